#pragma once
// What people write in the Oracle dialect (filter criteria, vorne-sql, the title-click sort) with
// the results Oracle gives, on a fresh demo database: one table for every back end. The rows that
// pin the Oracle functions come from the function table (OracleFunctionTable) and end it.
#include "ErpStatementCases.h"
#include "drivers/oracle/OracleFunctionTable.h"

namespace vorne::erpdb::test {

// Three rows of one column X: 'b', NULL and 'a'.
inline QString threeRows(const char* tail)
{
    return QStringLiteral("SELECT X FROM (SELECT 'b' X FROM DUAL UNION ALL SELECT NULL X FROM DUAL "
                          "UNION ALL SELECT 'a' X FROM DUAL) ")
           + QLatin1String(tail);
}

inline QString dual(const char* expressions)
{
    return QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(expressions));
}

// `term` a thousand times, joined by `op`.
inline QString thousand(const char* op, const char* term)
{
    QStringList terms;
    for (int i = 0; i < 1000; ++i)
        terms.append(QString::fromLatin1(term));
    return terms.join(QString::fromLatin1(op));
}

// The function table's case rows.
inline std::vector<StatementCase> oracleFunctionStatementCases()
{
    std::vector<StatementCase> cases;
    for (const db::oracle::OracleFunctionCase& c : db::oracle::oracleFunctionCases()) {
        StatementCase s{c.name, {}, dual(c.expressions), {}, {}};
        if (c.error)
            s.error = QString::fromUtf8(c.error);
        else
            s.expected = {QString::fromUtf8(c.row)};
        cases.push_back(std::move(s));
    }
    return cases;
}

inline std::vector<StatementCase> oracleDialectCases()
{
    const QString installments = QStringLiteral(
        "SELECT SEQUENCIAL_PARCELA_CONDICAO S, EMISSAO_INICIAL E FROM VORNE_VEN.PARCELA_CONDICAO "
        "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO IN (17, 18)");
    std::vector<StatementCase> cases = {
        // NULL order: last ascending, first descending, as the statement says otherwise
        {"nulls_last_ascending", {}, threeRows("ORDER BY X"), {}, {"a", "b", "NULL"}},
        {"nulls_first_descending", {}, threeRows("ORDER BY X DESC"), {}, {"NULL", "b", "a"}},
        {"nulls_first_asked", {}, threeRows("ORDER BY X NULLS FIRST"), {}, {"NULL", "a", "b"}},
        {"nulls_last_descending_asked", {}, threeRows("t ORDER BY t.X DESC NULLS LAST, 1"), {}, {"b", "a", "NULL"}},
        {"title_sort_empty_last", {},
         QStringLiteral("SELECT * FROM (") + threeRows("") +
             QStringLiteral(") X\r\n/* Clausula ORDER BY */\r\nORDER BY \"X\" ASC /* ORDER ASC */"),
         {}, {"a", "b", "NULL"}},
        {"title_sort_empty_first_descending", {},
         QStringLiteral("SELECT * FROM (") + threeRows("") +
             QStringLiteral(") X\r\n/* Clausula ORDER BY */\r\nORDER BY \"X\" DESC /* ORDER DESC */"),
         {}, {"NULL", "b", "a"}},
        {"window_order", {}, QStringLiteral("SELECT X, ROW_NUMBER() OVER (ORDER BY X) N FROM (") + threeRows(") ORDER BY 2"), {},
         {"a|1", "b|2", "NULL|3"}},
        // || ignores NULL; '' is NULL
        {"concat_null", {}, dual("'x' || NULL A, NULL || 'y' B, '' || NULL C, 'a' || '' || 'b' D"), {}, {"x|y|NULL|ab"}},
        {"concat_number", {}, dual("'Peso: ' || 0.5 A, 12 || 'kg' B, 'n' || (1 + 2) C"), {}, {"Peso: .5|12kg|n3"}},
        {"concat_parameter", {}, dual("'[' || :a || ']' A"), {QString()}, {"[]"}},
        {"empty_text_is_null", {}, dual("NVL('', 'vazio') A, CASE WHEN '' IS NULL THEN 1 ELSE 0 END B, NVL(:p, 'vazio') C"),
         {QString()}, {"vazio|1|vazio"}},
        // Dates: ± days, date - date in days
        {"date_plus_days", {}, dual("TO_DATE('28/02/2024', 'DD/MM/YYYY') + 1 A, 1 + TO_DATE('31/12/2023', 'DD/MM/YYYY') B"), {},
         {"2024-02-29 00:00:00|2024-01-01 00:00:00"}},
        {"date_minus_fraction", {}, dual("TO_DATE('01/03/2024 12:00:00', 'DD/MM/YYYY HH24:MI:SS') - 0.5 A"), {},
         {"2024-03-01 00:00:00"}},
        {"date_minus_date", {},
         dual("TO_DATE('10/03/2024', 'DD/MM/YYYY') - TO_DATE('01/03/2024', 'DD/MM/YYYY') A, "
              "TO_DATE('02/03/2024 12:00:00', 'DD/MM/YYYY HH24:MI:SS') - TO_DATE('01/03/2024', 'DD/MM/YYYY') B"),
         {}, {"9|1.5"}},
        {"sysdate_minus_one", {},
         dual("TRUNC(SYSDATE) - TRUNC(SYSDATE - 1) A, CASE WHEN SYSDATE - 1 < SYSDATE THEN 1 ELSE 0 END B"), {}, {"1|1"}},
        {"date_parameter_minus_date", {}, dual(":d - TO_DATE('01/03/2024', 'DD/MM/YYYY') A"), {day(2024, 3, 11)}, {"10"}},
        {"bills_of_a_week", {},
         QStringLiteral("SELECT NUMERO_CTRC FROM VORNE_FIS.V_CONHECIMENTO_FRETE WHERE CODIGO_EMPRESA = 1 "
                        "AND DATA_EMISSAO BETWEEN TO_DATE('15/03/2024', 'DD/MM/YYYY') - 7 AND TO_DATE('15/03/2024', 'DD/MM/YYYY')"),
         {}, {"1022"}},
        // Numbers
        {"number_arithmetic", {}, dual("7 - 2 - 1 A, 2 + 3 * 4 B, 10 / 4 C, 10 / 5 D, -2 - -3 E, 2 * (3 - 1) F"), {},
         {"4|14|2.5|2|1|4"}},
        // ROWNUM in its simple form
        {"rownum_first_rows", {},
         QStringLiteral("SELECT CODIGO_FAMILIA FROM (SELECT CODIGO_FAMILIA FROM VORNE_MAT.FAMILIA ORDER BY CODIGO_FAMILIA DESC) "
                        "WHERE ROWNUM <= 2"),
         {}, {"5", "4"}},
        {"rownum_less_and", {},
         QStringLiteral("SELECT NOME FROM VORNE_MAT.FAMILIA WHERE CODIGO_FAMILIA > 1 AND ROWNUM < 2"), {}, {}, {}, {}, false, 1},
        {"rownum_one_parameter", {},
         QStringLiteral("SELECT COUNT(*) N FROM (SELECT 1 FROM VORNE_MAT.FAMILIA WHERE ROWNUM <= :n)"), {qlonglong(3)}, {"3"}},
        // ROWNUM numbers the rows before an aggregate sees them: 3, not the 22 conditions
        {"rownum_count", {}, QStringLiteral("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE ROWNUM <= 3"), {}, {"3"}},
        {"rownum_sum_alias", {},
         QStringLiteral("SELECT SUM(C.LIMITE_DIAS * 0 + 1) FROM VORNE_VEN.CONDICAO_PAGAMENTO C WHERE C.DESTINO = 'T' AND ROWNUM < 5"),
         {}, {"4"}},
        {"rownum_other_form_refused", {}, QStringLiteral("SELECT NOME FROM VORNE_MAT.FAMILIA WHERE ROWNUM > 1"), {}, {}, {}, {},
         false, -1, QStringLiteral("ROWNUM")},
        // A thousand terms of + and || (40 overflowed the embedded engine's parser)
        {"long_chains", {},
         QStringLiteral("SELECT %1 S, LENGTH(%2) C FROM DUAL").arg(thousand(" + ", "1"), thousand(" || ", "'a'")), {},
         {"1000|1000"}},
        // USER and SYS_CONTEXT
        {"session_user", {}, dual("USER U, SYS_CONTEXT('USERENV', 'SESSION_USER') S"), {}, {"VORNE|VORNE"}},
        // Text compared with a number compares as numbers
        {"text_compared_with_number", {},
         QStringLiteral("SELECT S FROM (") + installments + QStringLiteral(") WHERE E > 9 ORDER BY S"), {}, {"24", "26", "27"}},
        {"text_literal_equals_number", {}, dual("CASE WHEN '014' = 14 THEN 1 ELSE 0 END A, CASE WHEN 9 < '10' THEN 1 ELSE 0 END B"),
         {}, {"1|1"}},
        {"update_assigns_numbers", {}, QStringLiteral("UPDATE VORNE_MAT.FAMILIA SET NOME = 'X' || CODIGO_FAMILIA WHERE CODIGO_FAMILIA = 5"),
         {}, {}, QStringLiteral("SELECT NOME FROM VORNE_MAT.FAMILIA WHERE CODIGO_FAMILIA = 5"), {"X5"}},
    };
    for (StatementCase& c : oracleFunctionStatementCases())
        cases.push_back(std::move(c));
    return cases;
}

} // namespace vorne::erpdb::test
