#include "drivers/qtsql/QtSqlStatement.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <cmath>

#include "core/Catalogue.h"
#include "drivers/qtsql/PgDialect.h"
#include "drivers/qtsql/QtSqlConnection.h"

namespace vorne::db::qtsql {

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// numeric text -> qlonglong when whole (and exact in a double), double otherwise.
QVariant numberValue(const QString& text)
{
    QString digits = text;
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    if (!digits.contains(u'.')) {
        bool ok = false;
        const qlonglong whole = digits.toLongLong(&ok);
        if (ok && std::llabs(whole) < 9'000'000'000'000'000LL)
            return whole;
    }
    return digits.toDouble();
}

// The type of a result column of Qt's ODBC driver (an ODBC SQL type code) as the PostgreSQL type
// that the rest of the statement reads the same way.
int odbcColumnType(int sqlType)
{
    using enum PgType;
    switch (sqlType) {
    case 2:   // SQL_NUMERIC
    case 3:   // SQL_DECIMAL
        return int(Numeric);
    case 4:   // SQL_INTEGER
        return int(Int4);
    case 5:   // SQL_SMALLINT
    case -6:  // SQL_TINYINT
        return int(Int2);
    case -5:  // SQL_BIGINT
        return int(Int8);
    case 6:   // SQL_FLOAT
    case 8:   // SQL_DOUBLE
        return int(Float8);
    case 7:   // SQL_REAL
        return int(Float4);
    case -7:  // SQL_BIT
        return int(Bool);
    case 1:   // SQL_CHAR
    case -8:  // SQL_WCHAR
        return int(Bpchar);
    case 12:  // SQL_VARCHAR
    case -9:  // SQL_WVARCHAR
        return int(Varchar);
    case -1:  // SQL_LONGVARCHAR
    case -10: // SQL_WLONGVARCHAR
        return int(Text);
    case 9:   // SQL_DATE
    case 91:  // SQL_TYPE_DATE
        return int(Date);
    case 11:  // SQL_TIMESTAMP
    case 93:  // SQL_TYPE_TIMESTAMP
        return int(Timestamp);
    case -2:  // SQL_BINARY
    case -3:  // SQL_VARBINARY
    case -4:  // SQL_LONGVARBINARY
        return int(Bytea);
    default:
        return 0;
    }
}

// A value bound for Oracle through ODBC keeps its type (Oracle converts as its session says);
// '' is NULL there too.
QVariant oracleValue(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return {};
    return value;
}

} // namespace

QtSqlStatement::QtSqlStatement(std::shared_ptr<QtSqlConnection> connection, std::shared_ptr<const PgTranslation> translation)
    : m_connection(std::move(connection)), m_translation(std::move(translation))
{
    m_queries.resize(m_translation->statements.size());
    for (qsizetype i = 0; i < m_translation->parameterNames.size(); ++i)
        m_values.append(QVariant());
}

QtSqlStatement::~QtSqlStatement() = default;

QVariant QtSqlStatement::serverValue(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return value;
    case QMetaType::Bool:
        return QString::number(value.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? QVariant(value.toDateTime().toString(kDateTimeFormat)) : QVariant();
    case QMetaType::QDate:
        return value.toDate().isValid() ? QVariant(value.toDate().startOfDay().toString(kDateTimeFormat)) : QVariant();
    default: {
        const QString text = value.toString();
        if (text.contains(QChar(0)))
            throw DatabaseError(Catalogue::tr("Valor de texto com o caractere U+0000, que o PostgreSQL não guarda."), -1);
        return text.isEmpty() ? QVariant() : QVariant(text); // Oracle: '' is NULL
    }
    }
}

void QtSqlStatement::bind(int index, const QVariant& value)
{
    if (index < 0 || index >= m_values.size())
        throw DatabaseError(QStringLiteral("parameter index %1 out of range").arg(index), -1, m_translation->shownSql);
    m_values[index] = value;
}

QSqlQuery& QtSqlStatement::run(size_t index)
{
    m_connection->countStatement(m_translation->shownSql);
    auto& query = m_queries[index];
    if (!query) {
        // libpq reads statement texts up to a NUL: the rest would be lost without a word.
        if (m_translation->statements[index].contains(QChar(0)))
            throw DatabaseError(QStringLiteral("ORA-00911: invalid character U+0000 (o comando não pôde ser lido por inteiro)"),
                                911, m_translation->shownSql);
        auto prepared = std::make_unique<QSqlQuery>(m_connection->database());
        prepared->setNumericalPrecisionPolicy(QSql::HighPrecision);
        // Forward only through ODBC alone: QPSQL then reads rows one by one, and a result
        // pending on the connection keeps it from looking up the tables of the columns (their
        // declared types).
        prepared->setForwardOnly(m_connection->viaOdbc());
        if (!prepared->prepare(m_translation->statements[index]))
            QtSqlConnection::fail(*prepared, m_translation->shownSql);
        query = std::move(prepared);
    }
    const QVariantList& source = m_translation->fixedValues.isEmpty() ? m_values : m_translation->fixedValues;
    const std::vector<int>& parameters = m_translation->statementParameters[index];
    const bool oracle = m_connection->driverName() == QLatin1String("oracle");
    for (size_t k = 0; k < parameters.size(); ++k) {
        const QVariant& value = source.value(parameters[k]);
        query->bindValue(int(k), oracle ? oracleValue(value) : serverValue(value));
    }
    if (!query->exec())
        QtSqlConnection::fail(*query, m_translation->shownSql);
    if (!query->isSelect())
        m_rowsAffected += query->numRowsAffected();
    return *query;
}

void QtSqlStatement::readColumns(const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    m_names.clear();
    m_declTypes.clear();
    m_types.clear();
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        m_names.append(PgTranslator::resultName(field.name()));
        m_types.push_back(m_connection->viaOdbc() ? odbcColumnType(field.typeID()) : field.typeID());
        // Only columns of a table or view have a declared type; expressions have none.
        m_declTypes.append(field.tableName().isEmpty() ? QString()
                                                       : PgDialect::declaredType(m_types.back(), field.length(), field.precision()));
    }
}

bool QtSqlStatement::step()
{
    if (!m_started) {
        m_started = true;
        m_done = false;
        m_rowsAffected = 0;
        if (m_translation->block) {
            m_done = true;
            m_connection->atomically(true, [this] {
                for (size_t i = 0; i < m_queries.size(); ++i) {
                    QSqlQuery& query = run(i);
                    if (m_translation->resultIsRefusal && query.next() && !query.value(0).isNull()) {
                        const QString refusal = query.value(0).toString();
                        query.finish();
                        throw DatabaseError(refusal, refusal.mid(4, 5).toInt(), m_translation->shownSql);
                    }
                    query.finish();
                }
            });
            return false;
        }
        m_connection->atomically(false, [this] { readColumns(run(0)); });
    }
    if (m_done)
        return false;
    QSqlQuery& query = *m_queries.front();
    if (query.next())
        return true;
    m_done = true;
    return false;
}

void QtSqlStatement::reset()
{
    for (auto& query : m_queries)
        if (query)
            query->finish();
    m_started = false;
    m_done = false;
}

QVariant QtSqlStatement::value(int column) const
{
    const QVariant v = m_queries.front()->value(column);
    if (v.isNull())
        return {};
    switch (static_cast<PgType>(m_types[column])) {
    case PgType::Numeric:
        return numberValue(v.toString());
    case PgType::Int2:
    case PgType::Int4:
    case PgType::Int8:
    case PgType::Bool:
        return v.toLongLong();
    case PgType::Float4:
    case PgType::Float8:
        return v.toDouble();
    case PgType::Date:
        return v.toDate().startOfDay();
    case PgType::Timestamp:
    case PgType::TimestampTz:
    case PgType::Bytea:
        return v;
    default:
        if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
            return {}; // Oracle has no empty string
        return v;
    }
}

} // namespace vorne::db::qtsql
