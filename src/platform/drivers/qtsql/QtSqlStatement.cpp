#include "drivers/qtsql/QtSqlStatement.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlRecord>
#include <atomic>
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

QtSqlStatement::~QtSqlStatement() { closeCursor(); }

namespace {

// `sql` with each parameter $N outside quotes and comments written as `literalOf(N)`.
QString withLiterals(const QString& sql, const std::function<QString(int)>& literalOf)
{
    QString out;
    out.reserve(sql.size() + 64);
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        qsizetype end = i + 1;
        if (c == u'\'' || c == u'"') {
            while (end < n && sql[end] != c)
                ++end;
            ++end; // a doubled quote is two quoted runs side by side: the same text
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (end < n && sql[end] != u'\n')
                ++end;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            end = sql.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? n : end + 2;
        } else if (c == u'$' && end < n && sql[end].isDigit() && (i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == u'_'))) {
            while (end < n && sql[end].isDigit())
                ++end;
            out += literalOf(QStringView(sql).mid(i + 1, end - i - 1).toInt());
            i = end;
            continue;
        }
        out += QStringView(sql).mid(i, std::min(end, n) - i);
        i = end;
    }
    return out;
}

QString cursorName()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("vorne_lista_%1").arg(++counter);
}

} // namespace

bool QtSqlStatement::usesServerCursor() const
{
    static const QRegularExpression select(QStringLiteral("^\\s*(SELECT|WITH)\\b"), QRegularExpression::CaseInsensitiveOption);
    // A query that locks its rows runs whole inside its transaction, as written.
    static const QRegularExpression locking(QStringLiteral("\\bFOR\\s+(UPDATE|SHARE|NO\\s+KEY|KEY\\s+SHARE)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (m_blockRows <= 0 || m_translation->block || m_translation->statements.size() != 1 || m_connection->viaOdbc()
        || m_connection->driverName() != QLatin1String("postgresql"))
        return false;
    const QString& sql = m_translation->statements.front();
    return select.match(sql).hasMatch() && !locking.match(sql).hasMatch();
}

void QtSqlStatement::declareCursor()
{
    // DECLARE cannot be prepared: its parameters go as literals, written by the driver as it writes
    // those of every prepared statement it runs.
    QSqlDriver* driver = m_connection->database().driver();
    const QVariantList& source = m_translation->fixedValues.isEmpty() ? m_values : m_translation->fixedValues;
    const std::vector<int>& parameters = m_translation->statementParameters.front();
    const QString select = withLiterals(m_translation->statements.front(), [&](int number) {
        const QVariant value = number >= 1 && number <= int(parameters.size()) ? serverValue(source.value(parameters[number - 1])) : QVariant();
        QSqlField field(QString(), value.isNull() ? QMetaType(QMetaType::QString) : value.metaType());
        field.setValue(value);
        return driver->formatValue(field);
    });
    const QString name = cursorName();
    m_connection->atomically(false, [&] {
        QSqlQuery declare(m_connection->database());
        if (!declare.exec(QStringLiteral("DECLARE %1 NO SCROLL CURSOR WITH HOLD FOR ").arg(name) + select))
            QtSqlConnection::fail(declare, m_translation->shownSql);
    });
    m_cursorName = name;
}

bool QtSqlStatement::fetchBlock()
{
    struct CursorGone {};
    // Under the connection's savepoint, as any statement: a failure inside a transaction undoes
    // only itself.
    const auto run = [this](const QString& command, bool mayBeGone) {
        auto query = std::make_unique<QSqlQuery>(m_connection->database());
        query->setNumericalPrecisionPolicy(QSql::HighPrecision);
        m_connection->atomically(false, [&] {
            if (query->exec(command))
                return;
            // 34000: the cursor went with a rollback of the transaction it was declared in.
            if (mayBeGone && query->lastError().nativeErrorCode() == QLatin1String("34000"))
                throw CursorGone{};
            QtSqlConnection::fail(*query, m_translation->shownSql);
        });
        return query;
    };
    const QString fetch = QStringLiteral("FETCH FORWARD %1 FROM ").arg(m_blockRows);
    std::unique_ptr<QSqlQuery> block;
    try {
        block = run(fetch + m_cursorName, true);
    } catch (const CursorGone&) {
        m_block.reset();
        m_cursorName.clear();
        declareCursor();
        if (m_rowsGiven > 0)
            run(QStringLiteral("MOVE FORWARD %1 FROM %2").arg(m_rowsGiven).arg(m_cursorName), false);
        block = run(fetch + m_cursorName, false);
    }
    m_blockSize = block->size();
    if (m_names.isEmpty() && block->record().count() > 0)
        readColumns(*block);
    m_block = std::move(block);
    return m_blockSize > 0;
}

void QtSqlStatement::closeCursor() noexcept
{
    m_block.reset();
    if (m_cursorName.isEmpty())
        return;
    const QString close = QStringLiteral("CLOSE ") + m_cursorName;
    m_cursorName.clear();
    try {
        // Under the savepoint: closing a cursor that went with a rolled-back transaction fails, and
        // must not spoil the transaction in progress.
        m_connection->atomically(false, [&] {
            QSqlQuery query(m_connection->database());
            if (!query.exec(close))
                QtSqlConnection::fail(query, close);
        });
    } catch (...) {
        // A cursor the server no longer has (rolled back, or a lost connection) needs no close.
    }
}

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
        if (usesServerCursor()) {
            m_connection->countStatement(m_translation->shownSql);
            m_rowsGiven = 0;
            declareCursor();
            fetchBlock();
        } else {
            m_connection->atomically(false, [this] { readColumns(run(0)); });
        }
    }
    if (m_done)
        return false;
    if (!m_cursorName.isEmpty()) {
        for (;;) {
            if (m_block && m_block->next()) {
                ++m_rowsGiven;
                return true;
            }
            if (m_block && m_blockSize < m_blockRows)
                break; // a short block is the last one
            if (!fetchBlock())
                break;
        }
        closeCursor();
        m_done = true;
        return false;
    }
    QSqlQuery& query = *m_queries.front();
    if (query.next())
        return true;
    m_done = true;
    return false;
}

void QtSqlStatement::reset()
{
    closeCursor();
    for (auto& query : m_queries)
        if (query)
            query->finish();
    m_started = false;
    m_done = false;
}

QVariant QtSqlStatement::value(int column) const
{
    const QVariant v = current().value(column);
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
