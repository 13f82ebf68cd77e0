#pragma once
// What people write in the Oracle dialect (filter criteria, vorne-sql, the title-click sort) with
// the results Oracle gives, on a fresh demo database: one table for every back end.
#include "ErpStatementCases.h"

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

inline std::vector<StatementCase> oracleDialectCases()
{
    const QString installments = QStringLiteral(
        "SELECT SEQUENCIAL_PARCELA_CONDICAO S, EMISSAO_INICIAL E FROM VORNE_VEN.PARCELA_CONDICAO "
        "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO IN (17, 18)");
    return {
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
        {"empty_results_are_null", {},
         dual("NVL(TRIM('   '), 'nulo') A, NVL(REPLACE('abc', 'abc'), 'nulo') B, LTRIM('xxa', 'x') C, RTRIM('ab  ') || '|' D, "
              "REPLACE('a-b-c', '-', '') E, NVL(SUBSTR('abc', 5), 'nulo') F"),
         {}, {"nulo|nulo|a|ab||abc|nulo"}},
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
        {"round_half_away", {}, dual("ROUND(2.5) A, ROUND(-2.5) B, ROUND(1.005, 2) C, ROUND(1234.5678, -2) D, ROUND(7) E"),
         {}, {"3|-3|1.01|1200|7"}},
        {"trunc_numbers", {}, dual("TRUNC(12.789, 2) A, TRUNC(-12.7) B, TRUNC(1234, -2) C"), {}, {"12.78|-12|1200"}},
        // TRUNC, ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN
        {"trunc_dates", {},
         dual("TRUNC(TO_DATE('15/03/2024 10:30:00', 'DD/MM/YYYY HH24:MI:SS')) A, "
              "TRUNC(TO_DATE('15/03/2024', 'DD/MM/YYYY'), 'MM') B, TRUNC(TO_DATE('15/03/2024', 'DD/MM/YYYY'), 'YYYY') C"),
         {}, {"2024-03-15 00:00:00|2024-03-01 00:00:00|2024-01-01 00:00:00"}},
        {"add_months", {},
         dual("ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1) A, ADD_MONTHS(TO_DATE('29/02/2024', 'DD/MM/YYYY'), 12) B, "
              "ADD_MONTHS(TO_DATE('15/03/2024 08:00:00', 'DD/MM/YYYY HH24:MI:SS'), -2) C, "
              "ADD_MONTHS(TO_DATE('30/04/2024', 'DD/MM/YYYY'), 1) D"),
         {}, {"2024-02-29 00:00:00|2025-02-28 00:00:00|2024-01-15 08:00:00|2024-05-31 00:00:00"}},
        {"last_day", {}, dual("LAST_DAY(TO_DATE('10/02/2024', 'DD/MM/YYYY')) A, LAST_DAY(TO_DATE('10/12/2023 09:15:00', 'DD/MM/YYYY HH24:MI:SS')) B"),
         {}, {"2024-02-29 00:00:00|2023-12-31 09:15:00"}},
        {"months_between", {},
         dual("MONTHS_BETWEEN(TO_DATE('31/03/2024', 'DD/MM/YYYY'), TO_DATE('29/02/2024', 'DD/MM/YYYY')) A, "
              "MONTHS_BETWEEN(TO_DATE('15/03/2024', 'DD/MM/YYYY'), TO_DATE('01/02/2024', 'DD/MM/YYYY')) B, "
              "MONTHS_BETWEEN(TO_DATE('15/01/2024', 'DD/MM/YYYY'), TO_DATE('15/03/2024', 'DD/MM/YYYY')) C"),
         {}, {"1|1.45161290322581|-2"}},
        // TO_CHAR, TO_NUMBER, TO_DATE with the common models
        {"to_char_date", {},
         dual("TO_CHAR(TO_DATE('05/03/2024 14:07:09', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:MI:SS') A, "
              "TO_CHAR(TO_DATE('05/03/2024', 'DD/MM/YYYY'), 'YYYYMMDD') B"),
         {}, {"05/03/2024 14:07:09|20240305"}},
        {"to_char_number_models", {},
         dual("TO_CHAR(1234.5, 'FM9G999D00') A, TO_CHAR(0.5, 'FM990D00') B, TO_CHAR(-7, '000') C, TO_CHAR(5, '999') D, "
              "TO_CHAR(1.5, 'FM999D99') E, TO_CHAR(0.5, 'FM9D9') F, TO_CHAR(1234567, 'FM9,999,999') G, TO_CHAR(12345, '999') H"),
         {}, {"1,234.50|0.50|-007|   5|1.5|.5|1,234,567|####"}},
        {"to_number_models", {}, dual("TO_NUMBER('1,234.50', '9G999D99') A, TO_NUMBER(' 42 ') B, TO_NUMBER('-3.25') C"), {},
         {"1234.5|42|-3.25"}},
        {"to_number_invalid", {}, dual("TO_NUMBER('12a') A"), {}, {}, {}, {}, false, -1, QStringLiteral("ORA-01722")},
        {"to_date_models", {},
         dual("TO_DATE('05/03/2024 14:07', 'DD/MM/YYYY HH24:MI') A, TO_DATE('20240305', 'YYYYMMDD') B"), {},
         {"2024-03-05 14:07:00|2024-03-05 00:00:00"}},
        // DECODE, NVL2, INSTR, LPAD/RPAD
        {"decode", {}, dual("DECODE(2, 1, 'um', 2, 'dois', 'outro') A, DECODE(NULL, NULL, 'nulo', 'x') B, DECODE(3, 1, 'um') C"),
         {}, {"dois|nulo|NULL"}},
        {"nvl2", {}, dual("NVL2(NULL, 'a', 'b') A, NVL2(1, 'a', 'b') B, NVL2('', 1, 2) C"), {}, {"b|a|2"}},
        {"instr", {},
         dual("INSTR('banana', 'an') A, INSTR('banana', 'an', 1, 2) B, INSTR('banana', 'an', -1) C, "
              "INSTR('banana', 'x') D, INSTR('banana', 'a', -3, 2) E"),
         {}, {"2|4|4|0|2"}},
        {"pad", {},
         dual("LPAD('7', 3, '0') A, RPAD('ab', 5, '*') B, LPAD('abcdef', 3) C, LPAD(42, 5, '0') D, RPAD('x', 4) || '|' E, "
              "LPAD('a', 0) F"),
         {}, {"007|ab***|abc|00042|x   ||NULL"}},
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
}

} // namespace vorne::erpdb::test
