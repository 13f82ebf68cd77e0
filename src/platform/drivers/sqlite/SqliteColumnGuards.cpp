/*
 * Builds the SQL for temporary triggers that enforce declared column sizes, which SQLite itself
 * does not check. The tables and their columns are read from the open database, each declared type
 * is turned into a limit, and each limit into a condition with an Oracle error text. Nothing is
 * changed here: the statements are returned for the caller to run in the order given, drops of
 * earlier guards first. Being temporary, the triggers belong to the connection and leave the
 * stored schema alone.
 */
#include "drivers/sqlite/SqliteColumnGuards.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace vorne::db::sqlite {

namespace {

// The LIKE pattern in columnGuardStatements() repeats this prefix to find earlier guards; change
// both together, or old triggers are left behind.
const QString kGuardPrefix = QStringLiteral("vorne_guard_");

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString literal(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// "VORNE_VEN.CONDICAO_PAGAMENTO" and "DESCRICAO" as Oracle names them: "VORNE_VEN"."CONDICAO_PAGAMENTO"."DESCRICAO".
QString oracleColumnName(const QString& table, const QString& column)
{
    // A table's SQLite name holds schema and object with a dot between them, so splitting it gives
    // Oracle's separately quoted parts.
    QStringList parts = table.split(u'.');
    parts << column;
    for (QString& part : parts)
        part = u'"' + part + u'"';
    return parts.join(u'.');
}

// For Length, size is the greatest number of characters. For Digits, size is the precision, of
// which scale digits come after the point.
struct Limit {
    enum Kind { None, Length, Digits } kind = None;
    int size = 0;
    int scale = 0;
};

Limit limitOf(const QString& declaredType)
{
    // The closing parenthesis is not required, so VARCHAR2(20 CHAR) gives 20 just as VARCHAR2(20)
    // does.
    static const QRegularExpression textRe(QStringLiteral("^\\s*N?(?:VAR)?CHAR2?\\s*\\(\\s*(\\d+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numberRe(QStringLiteral("^\\s*NUMBER\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (const auto m = textRe.match(declaredType); m.hasMatch())
        return {Limit::Length, m.captured(1).toInt(), 0};
    if (const auto m = numberRe.match(declaredType); m.hasMatch()) {
        const int precision = m.captured(1).toInt();
        // NUMBER(10) has no second group, which converts to a scale of 0. Plain NUMBER does not
        // match at all and stays without a limit.
        const int scale = m.captured(2).toInt();
        if (precision > scale)
            return {Limit::Digits, precision, scale};
    }
    return {};
}

QString refusal(const QString& table, const QString& column, const QString& declaredType)
{
    // Meant for columns that have a limit: whatever is not a length gets the precision message.
    const Limit limit = limitOf(declaredType);
    if (limit.kind == Limit::Length)
        return QStringLiteral("ORA-12899: valor grande demais para a coluna %1 (máximo: %2)")
            .arg(oracleColumnName(table, column))
            .arg(limit.size);
    return QStringLiteral("ORA-01438: valor maior que a precisão da coluna %1 (%2)")
        .arg(oracleColumnName(table, column), declaredType.trimmed().toUpper());
}

// One row's columns: (name, declared type).
QList<std::pair<QString, QString>> columnsOf(sqlite3* db, const QString& table)
{
    QList<std::pair<QString, QString>> out;
    sqlite3_stmt* raw = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA main.table_info(%1)").arg(quoted(table)).toUtf8();
    // A failed prepare leaves no statement to finalize. The empty result means the table gets no
    // guards.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &raw, nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(raw) == SQLITE_ROW)
        out.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1))),
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 2)))});
    sqlite3_finalize(raw);
    return out;
}

QStringList namesOf(sqlite3* db, const char* sql)
{
    QStringList out;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(raw) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
    sqlite3_finalize(raw);
    return out;
}

// A guard's condition for `column` of `declaredType` as the value `row` ("NEW") holds it; empty
// for a type without limits.
QString columnGuardCondition(const QString& column, const QString& declaredType, const QString& row)
{
    const Limit limit = limitOf(declaredType);
    const QString value = row + u'.' + quoted(column);
    switch (limit.kind) {
    case Limit::Length:
        // A NULL makes the comparison NULL, which WHERE treats as false, so NULL passes.
        return QStringLiteral("length(%1) > %2").arg(value).arg(limit.size);
    case Limit::Digits:
        // Rounds to the scale before comparing, so NUMBER(5,2) must stay below 1e3: 999.99 passes,
        // while 999.999 rounds to 1000 and is refused. The typeof test leaves NULL and text out.
        return QStringLiteral("typeof(%1) IN ('integer', 'real') AND abs(round(%1, %2)) >= 1e%3")
            .arg(value)
            .arg(limit.scale)
            .arg(limit.size - limit.scale);
    case Limit::None:
        break;
    }
    return {};
}

} // namespace

QStringList columnGuardStatements(sqlite3* db)
{
    QStringList out;
    // The underscores are escaped because a bare one matches any character in LIKE.
    for (const QString& old : namesOf(db, "SELECT name FROM temp.sqlite_master WHERE type = 'trigger'"
                                          " AND name LIKE 'vorne\\_guard\\_%' ESCAPE '\\'"))
        out << QStringLiteral("DROP TRIGGER temp.%1").arg(quoted(old));
    const QStringList tables = namesOf(db, "SELECT name FROM main.sqlite_master WHERE type = 'table'"
                                           " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    for (int t = 0; t < tables.size(); ++t) {
        QStringList onInsert;
        QStringList onUpdate;
        for (const auto& [column, type] : columnsOf(db, tables[t])) {
            const QString inserted = columnGuardCondition(column, type, QStringLiteral("NEW"));
            if (inserted.isEmpty())
                continue;
            // RAISE runs only if the WHERE that follows holds. ABORT undoes the current statement
            // but keeps the transaction open.
            const QString raise = QStringLiteral("SELECT RAISE(ABORT, %1) WHERE ").arg(literal(refusal(tables[t], column, type)));
            onInsert << raise + inserted + u';';
            // Only a changed value is checked, so a row that already holds an oversized value can
            // still be updated in its other columns. IS NOT also compares NULLs properly.
            onUpdate << raise + inserted + QStringLiteral(" AND NEW.%1 IS NOT OLD.%1;").arg(quoted(column));
        }
        if (onInsert.isEmpty())
            continue;
        const QString head = QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 BEGIN ");
        // Triggers are numbered by the table's place in the sorted list, so the numbers shift as
        // tables come and go. This is why the drops must run first. The body is appended after
        // arg(), which leaves any % in it untouched.
        out << head.arg(quoted(kGuardPrefix + QStringLiteral("i%1").arg(t)), QStringLiteral("INSERT"), quoted(tables[t]))
                   + onInsert.join(u' ') + QStringLiteral(" END");
        out << head.arg(quoted(kGuardPrefix + QStringLiteral("u%1").arg(t)), QStringLiteral("UPDATE"), quoted(tables[t]))
                   + onUpdate.join(u' ') + QStringLiteral(" END");
    }
    return out;
}

} // namespace vorne::db::sqlite
