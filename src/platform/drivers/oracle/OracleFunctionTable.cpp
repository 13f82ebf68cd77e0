/*
 * Keeps the Oracle functions and their expected results as two constant tables, and derives from
 * the first table the two lookups that other code needs. Both tables and the name index are
 * function-local statics built on first use, so no call order is needed and what they return stays
 * valid until the program ends. The index and the rename map are computed from the function rows,
 * so a new row reaches both without another edit. Function rows refer to case rows by text alone,
 * and nothing here checks that a named case exists.
 */
#include "drivers/oracle/OracleFunctionTable.h"

namespace vorne::db::oracle {

namespace {

// Short forms that keep the table rows readable; the unnamed namespace keeps them local to this
// source.
constexpr Provision Emulated = Provision::Emulated;
constexpr Provision Native = Provision::Native;
constexpr Provision Rewritten = Provision::Rewritten;

} // namespace

// Builds the table on the first call and hands out the same vector afterwards. It must stay
// unchanged once built, because the name index holds pointers to its elements.
const std::vector<OracleFunction>& oracleFunctions()
{
    // The first provision pair is SQLite's and the second PostgreSQL's; both have the same type,
    // so swapping them would still compile. SUBSTR, TRIM and REPLACE are Emulated on SQLite under
    // the engine's own names because its built-ins give an empty text where Oracle gives NULL, and
    // UPPER and LOWER because its built-ins change only ASCII letters. Names must be written in
    // capitals, since the index uses them as keys unchanged.
    static const std::vector<OracleFunction> functions = {
        {"NVL", 2, 2, "the first argument, or the second when the first is NULL ('' being NULL)",
         {Native, "IFNULL"}, {Native, "coalesce"}, {"empty_results_are_null", "arguments_counted"}},
        {"NVL2", 3, 3, "the second argument when the first is not NULL, else the third",
         {Emulated, "vorne_nvl2"}, {Rewritten, ""}, {"nvl2"}},
        {"DECODE", 3, -1, "the result paired with the first search value equal to the first argument (NULL equal to "
                          "NULL), else the last argument of an even count, else NULL",
         {Emulated, "vorne_decode"}, {Rewritten, ""}, {"decode"}},
        {"TO_DATE", 1, 2, "text read as a date by a format model (DD MM YYYY RRRR YY RR HH24 HH12 HH MI SS); a date "
                          "stays itself",
         {Emulated, "vorne_to_date"}, {Emulated, "sys.to_date"}, {"to_date_models", "to_char_date"}},
        {"TO_CHAR", 1, 2, "a date or number as text, by a format model when given (a number without trailing zeros "
                          "nor the zero before the point otherwise)",
         {Emulated, "vorne_to_char"}, {Emulated, "sys.to_char"}, {"to_char_date", "to_char_number_models"}},
        {"TO_NUMBER", 1, 2, "text read as a number, by a format model when given; ORA-01722 when it is none",
         {Emulated, "vorne_to_number"}, {Emulated, "sys.to_number"}, {"to_number_models", "to_number_invalid"}},
        {"TRUNC", 1, 2, "a date cut to its day (or to the unit of a format: MM, YYYY), a number cut to n decimals",
         {Emulated, "vorne_trunc"}, {Emulated, "sys.trunc"}, {"trunc_dates", "trunc_numbers"}},
        {"ROUND", 1, 2, "a number rounded half away from zero to n decimals (n may be negative)",
         {Emulated, "vorne_round"}, {Emulated, "sys.round"}, {"round_half_away"}},
        {"ADD_MONTHS", 2, 2, "the date n months later, the time of day kept; a month's last day gives the other's last",
         {Emulated, "vorne_add_months"}, {Emulated, "sys.add_months"}, {"add_months"}},
        {"LAST_DAY", 1, 1, "the last day of the date's month, the time of day kept",
         {Emulated, "vorne_last_day"}, {Emulated, "sys.last_day"}, {"last_day"}},
        {"MONTHS_BETWEEN", 2, 2, "months from the second date to the first: whole when the days match or both are "
                                 "last days, else with the rest in 31-day months",
         {Emulated, "vorne_months_between"}, {Emulated, "sys.months_between"}, {"months_between"}},
        {"INSTR", 2, 4, "the position of the n-th occurrence of a text from a position (backwards when negative), 0 "
                        "when absent",
         {Emulated, "vorne_instr"}, {Emulated, "sys.instr"}, {"instr"}},
        {"LPAD", 2, 3, "text (or a number as text) filled on the left, or cut, to a width; NULL when empty",
         {Emulated, "vorne_lpad"}, {Emulated, "sys.lpad"}, {"pad"}},
        {"RPAD", 2, 3, "text filled on the right, or cut, to a width; NULL when empty",
         {Emulated, "vorne_rpad"}, {Emulated, "sys.rpad"}, {"pad"}},
        {"SUBSTR", 2, 3, "part of a text from a position (from the end when negative, 0 as 1); NULL when empty",
         {Emulated, "substr"}, {Emulated, "sys.substr"}, {"empty_results_are_null"}},
        {"TRIM", 1, 1, "text without blanks at either end; NULL when nothing is left",
         {Emulated, "trim"}, {Emulated, "sys.trim"}, {"empty_results_are_null"}},
        {"LTRIM", 1, 2, "text without the given characters (blanks) on the left; NULL when nothing is left",
         {Emulated, "ltrim"}, {Emulated, "sys.ltrim"}, {"empty_results_are_null"}},
        {"RTRIM", 1, 2, "text without the given characters (blanks) on the right; NULL when nothing is left",
         {Emulated, "rtrim"}, {Emulated, "sys.rtrim"}, {"empty_results_are_null"}},
        {"REPLACE", 2, 3, "text with every occurrence of a text replaced (removed without a third argument); NULL when "
                          "nothing is left",
         {Emulated, "replace"}, {Emulated, "sys.replace"}, {"empty_results_are_null"}},
        {"UPPER", 1, 1, "text in capitals, accented letters included", {Emulated, "upper"}, {Native, "upper"},
         {"change_case"}},
        {"LOWER", 1, 1, "text in small letters, accented letters included", {Emulated, "lower"}, {Native, "lower"},
         {"change_case"}},
        {"TEXTO_BUSCA", 1, 1, "what searches compare: the text (a number or date as || writes it) in small letters "
                              "without accents",
         {Emulated, "texto_busca"}, {Emulated, "texto_busca"}, {"texto_busca"}},
    };
    return functions;
}

// The match is exact and case-sensitive: "NVL" finds its row, "nvl" gives null. The pointer leads
// into the static table, so the caller must not delete it.
const OracleFunction* oracleFunction(const QString& upperName)
{
    // Filled once by the lambda, which first makes the function table complete. The table is
    // therefore also destroyed after this index, and the pointers never outlive the rows.
    static const QHash<QString, const OracleFunction*> byName = [] {
        QHash<QString, const OracleFunction*> names;
        // The loop variable has to be a reference: with a copy, the address stored below would be
        // that of a local that is gone after each pass. Should two rows share a name, the later
        // one would replace the earlier in the index.
        for (const OracleFunction& f : oracleFunctions())
            names.insert(QString::fromLatin1(f.name), &f);
        return names;
    }();
    // A missing key yields a default-constructed value, which for a pointer is null.
    return byName.value(upperName);
}

const std::vector<OracleFunctionCase>& oracleFunctionCases()
{
    // A row expects either a result or an error; error rows put nullptr in the result's place.
    // Compare the result as one whole string, since a value may itself hold the separator: in the
    // first case D is "ab|", so the joined row reads "ab||abc". Some values worth tracing:
    // MONTHS_BETWEEN from 1 February to 15 March is 1 + 14/31 = 1.4516..., and INSTR('banana',
    // 'a', -3, 2) starts at position 4, counts the "a" there first and finds the second at 2.
    static const std::vector<OracleFunctionCase> cases = {
        {"empty_results_are_null",
         "NVL(TRIM('   '), 'nulo') A, NVL(REPLACE('abc', 'abc'), 'nulo') B, LTRIM('xxa', 'x') C, RTRIM('ab  ') || '|' D, "
         "REPLACE('a-b-c', '-', '') E, NVL(SUBSTR('abc', 5), 'nulo') F",
         "nulo|nulo|a|ab||abc|nulo"},
        {"round_half_away", "ROUND(2.5) A, ROUND(-2.5) B, ROUND(1.005, 2) C, ROUND(1234.5678, -2) D, ROUND(7) E",
         "3|-3|1.01|1200|7"},
        {"trunc_numbers", "TRUNC(12.789, 2) A, TRUNC(-12.7) B, TRUNC(1234, -2) C", "12.78|-12|1200"},
        {"trunc_dates",
         "TRUNC(TO_DATE('15/03/2024 10:30:00', 'DD/MM/YYYY HH24:MI:SS')) A, "
         "TRUNC(TO_DATE('15/03/2024', 'DD/MM/YYYY'), 'MM') B, TRUNC(TO_DATE('15/03/2024', 'DD/MM/YYYY'), 'YYYY') C",
         "2024-03-15 00:00:00|2024-03-01 00:00:00|2024-01-01 00:00:00"},
        {"add_months",
         "ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1) A, ADD_MONTHS(TO_DATE('29/02/2024', 'DD/MM/YYYY'), 12) B, "
         "ADD_MONTHS(TO_DATE('15/03/2024 08:00:00', 'DD/MM/YYYY HH24:MI:SS'), -2) C, "
         "ADD_MONTHS(TO_DATE('30/04/2024', 'DD/MM/YYYY'), 1) D",
         "2024-02-29 00:00:00|2025-02-28 00:00:00|2024-01-15 08:00:00|2024-05-31 00:00:00"},
        {"last_day",
         "LAST_DAY(TO_DATE('10/02/2024', 'DD/MM/YYYY')) A, "
         "LAST_DAY(TO_DATE('10/12/2023 09:15:00', 'DD/MM/YYYY HH24:MI:SS')) B",
         "2024-02-29 00:00:00|2023-12-31 09:15:00"},
        {"months_between",
         "MONTHS_BETWEEN(TO_DATE('31/03/2024', 'DD/MM/YYYY'), TO_DATE('29/02/2024', 'DD/MM/YYYY')) A, "
         "MONTHS_BETWEEN(TO_DATE('15/03/2024', 'DD/MM/YYYY'), TO_DATE('01/02/2024', 'DD/MM/YYYY')) B, "
         "MONTHS_BETWEEN(TO_DATE('15/01/2024', 'DD/MM/YYYY'), TO_DATE('15/03/2024', 'DD/MM/YYYY')) C",
         "1|1.45161290322581|-2"},
        {"to_char_date",
         "TO_CHAR(TO_DATE('05/03/2024 14:07:09', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:MI:SS') A, "
         "TO_CHAR(TO_DATE('05/03/2024', 'DD/MM/YYYY'), 'YYYYMMDD') B",
         "05/03/2024 14:07:09|20240305"},
        {"to_char_number_models",
         "TO_CHAR(1234.5, 'FM9G999D00') A, TO_CHAR(0.5, 'FM990D00') B, TO_CHAR(-7, '000') C, TO_CHAR(5, '999') D, "
         "TO_CHAR(1.5, 'FM999D99') E, TO_CHAR(0.5, 'FM9D9') F, TO_CHAR(1234567, 'FM9,999,999') G, TO_CHAR(12345, '999') H",
         "1,234.50|0.50|-007|   5|1.5|.5|1,234,567|####"},
        {"to_number_models", "TO_NUMBER('1,234.50', '9G999D99') A, TO_NUMBER(' 42 ') B, TO_NUMBER('-3.25') C",
         "1234.5|42|-3.25"},
        {"to_number_invalid", "TO_NUMBER('12a') A", nullptr, "ORA-01722"},
        {"to_date_models", "TO_DATE('05/03/2024 14:07', 'DD/MM/YYYY HH24:MI') A, TO_DATE('20240305', 'YYYYMMDD') B",
         "2024-03-05 14:07:00|2024-03-05 00:00:00"},
        {"decode", "DECODE(2, 1, 'um', 2, 'dois', 'outro') A, DECODE(NULL, NULL, 'nulo', 'x') B, DECODE(3, 1, 'um') C",
         "dois|nulo|NULL"},
        {"nvl2", "NVL2(NULL, 'a', 'b') A, NVL2(1, 'a', 'b') B, NVL2('', 1, 2) C", "b|a|2"},
        // Counted by the translators from the table, so that no engine takes what Oracle refuses
        // (PostgreSQL's coalesce would take three).
        {"arguments_counted", "NVL(NULL, 1, 2) A", nullptr, "ORA-00939"},
        {"instr",
         "INSTR('banana', 'an') A, INSTR('banana', 'an', 1, 2) B, INSTR('banana', 'an', -1) C, "
         "INSTR('banana', 'x') D, INSTR('banana', 'a', -3, 2) E",
         "2|4|4|0|2"},
        {"pad",
         "LPAD('7', 3, '0') A, RPAD('ab', 5, '*') B, LPAD('abcdef', 3) C, LPAD(42, 5, '0') D, RPAD('x', 4) || '|' E, "
         "LPAD('a', 0) F",
         "007|ab***|abc|00042|x   ||NULL"},
        {"change_case", "UPPER('ação é') A, LOWER('AÇÃO É') B, UPPER(NULL) C, LOWER('') D", "AÇÃO É|ação é|NULL|NULL"},
        {"texto_busca",
         "TEXTO_BUSCA('Cobrança À Vista') A, TEXTO_BUSCA(12.5) B, TEXTO_BUSCA(TO_DATE('05/03/2024', 'DD/MM/YYYY')) C, "
         "TEXTO_BUSCA(NULL) D",
         "cobranca a vista|12.5|05/03/2024|NULL"},
    };
    return cases;
}

// Builds a new map on each call, so a translator does better to keep the result than to ask per
// token. A missing key can mean that the engine uses the same name, that the call is rewritten, or
// that the function is not in the table; oracleFunction tells these apart. For SQLite, NVL gives
// IFNULL and SUBSTR has no entry; for PostgreSQL, NVL gives coalesce and SUBSTR gives sys.substr.
QHash<QString, QString> engineFunctionNames(OracleDialectTarget target)
{
    QHash<QString, QString> names;
    for (const OracleFunction& f : oracleFunctions()) {
        // Every target other than Sqlite takes the PostgreSQL column, so a new enumerator would
        // need its own branch here.
        const EngineFunction& engine = target == OracleDialectTarget::Sqlite ? f.sqlite : f.postgres;
        const QString name = QString::fromLatin1(engine.name);
        // Rewritten functions have no engine name to write, so they must be left out before names
        // are compared; otherwise DECODE on PostgreSQL would get an entry. Ignoring case drops
        // pairs such as UPPER and upper, while a sys. prefix always counts as a different name.
        if (engine.provision != Provision::Rewritten && name.compare(QLatin1String(f.name), Qt::CaseInsensitive) != 0)
            names.insert(QString::fromLatin1(f.name), name);
    }
    return names;
}

} // namespace vorne::db::oracle
