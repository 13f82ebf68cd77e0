// The SQL the lookups write, without a dialog.
#include "LookupFixture.h"

#include "data/SqlStrings.h"
#include "lookup/PesquisaSql.h"

using namespace vorne;
using namespace vorne::lookup;

namespace {

// Checks the functions that turn a search into SQL text, as plain string work with no dialog or
// connection. One group writes the condition: the quoted value, the column in the chosen case
// option and the pattern for a word search. Another lays out the wrapped statement and then
// replaces the line after its WHERE or ORDER BY marker. The last rewrites the ordering of a free
// statement when a title is clicked. Texts are mostly compared whole, so trailing blanks and line
// ends count.
TEST(PesquisaSql, PredicadoQuotesTheTrimmedValue)
{
    // A single quote in the value is doubled for each operator, but wildcards are escaped for LIKE
    // only. C++ doubles the backslashes again: the fifth case reads '%\%%' in SQL, which is
    // anything, a literal percent sign, anything.
    const struct {
        const char* operador;
        const char* valor;
        const char* esperado;
    } cases[] = {
        {"Contendo", " ab ", "LIKE '%ab%' ESCAPE '\\' "},
        {"Iniciado", "ab", "LIKE 'ab%' ESCAPE '\\' "},
        {"Finalizado", "ab", "LIKE '%ab' ESCAPE '\\' "},
        {"Contendo", "", "LIKE '%%' ESCAPE '\\' "},
        // The value's own wildcards are matched literally.
        {"Contendo", "%", "LIKE '%\\%%' ESCAPE '\\' "},
        {"Iniciado", "P_x", "LIKE 'P\\_x%' ESCAPE '\\' "},
        {"Finalizado", "a\\b", "LIKE '%a\\\\b' ESCAPE '\\' "},
        {"=", "O'Brien", "= 'O''Brien' "},
        {"<>", "x' OR '1'='1", "<> 'x'' OR ''1''=''1' "},
        {">=", "10", ">= '10' "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Predicado(QString::fromUtf8(c.operador), QString::fromUtf8(c.valor)), QString::fromUtf8(c.esperado))
            << c.operador << " " << c.valor;
}

TEST(PesquisaSql, CaseOptionsIgnoreCaseAndAccentsIdenticoDoesNot)
{
    // The pattern operators send column and value through TEXTO_BUSCA under both case options and
    // keep the text as typed. Identico leaves both sides bare, so case and accents count.
    const struct {
        CasoPesquisa caso;
        const char* operador;
        const char* esperado;
    } cases[] = {
        {CasoPesquisa::Maiusculas, "Contendo",
         "WHERE TEXTO_BUSCA(\"NO\"\"ME\") LIKE TEXTO_BUSCA('%AÇão d''Água%') ESCAPE '\\' "},
        {CasoPesquisa::Minusculas, "Iniciado", "WHERE TEXTO_BUSCA(\"NO\"\"ME\") LIKE TEXTO_BUSCA('AÇão d''Água%') ESCAPE '\\' "},
        {CasoPesquisa::Identico, "Contendo", "WHERE \"NO\"\"ME\" LIKE '%AÇão d''Água%' ESCAPE '\\' "},
        // Comparisons: the column in the option's case, and the value fully so (Ç and Á too).
        {CasoPesquisa::Maiusculas, "=", "WHERE Upper(\"NO\"\"ME\") = 'AÇÃO D''ÁGUA' "},
        {CasoPesquisa::Minusculas, "<>", "WHERE Lower(\"NO\"\"ME\") <> 'ação d''água' "},
    };
    // The column name holds a double quote, which has to be doubled inside the quoted identifier:
    // NO"ME becomes "NO""ME".
    for (const auto& c : cases)
        EXPECT_EQ(linhaWhere(QStringLiteral("NO\"ME"), c.caso, QString::fromUtf8(c.operador), QStringLiteral("AÇão d'Água")),
                  QString::fromUtf8(c.esperado));
}

TEST(PesquisaSql, SearchesReplaceTheirWhereLineAndSortsTheirOrdering)
{
    data::SqlStrings sql;
    // The blanks round the ordering column are trimmed before it is quoted, and the WHERE marker
    // has no line after it yet.
    sql.setLines(sqlPesquisa(QStringLiteral("SELECT A FROM T"), QStringLiteral(" A ")));
    EXPECT_EQ(sql.lines(), QStringList({"SELECT * FROM (", "SELECT A FROM T", ")", "/* Clausula WHERE */",
                                        "/* Clausula ORDER BY */", "ORDER BY \"A\""}));
    aplicaWhere(sql, QStringLiteral("WHERE 1"));
    aplicaWhere(sql, QStringLiteral("WHERE 2"));
    ordenaPorCampo(sql, QStringLiteral("B"), true);
    // Applied after the sort to show that the two lines are independent: WHERE 3 replaces WHERE 2
    // and the ordering by B stays.
    aplicaWhere(sql, QStringLiteral("WHERE 3"));
    EXPECT_EQ(sql.lines(), QStringList({"SELECT * FROM (", "SELECT A FROM T", ")", "/* Clausula WHERE */", "WHERE 3",
                                        "/* Clausula ORDER BY */", "ORDER BY \"B\" COLLATE PORTUGUES"}));
    // The last argument decides on COLLATE PORTUGUES; false leaves it out, and C takes the place
    // of B.
    ordenaPorCampo(sql, QStringLiteral("C"), false);
    EXPECT_EQ(sql.lines().last(), QStringLiteral("ORDER BY \"C\""));
    // The report's wrapper names the sub-select T and takes no initial ordering.
    EXPECT_EQ(sqlPesquisaReport(QStringLiteral("S")),
              QStringList({"SELECT T.*  FROM (", "S", ") T ", "/* Clausula WHERE */", "/* Clausula ORDER BY */"}));
}

TEST(PesquisaSql, WordSearchPatternAndActiveLine)
{
    // Mode 1 is contains, 2 starts with and 3 ends with. The text is trimmed and put in upper
    // case, accented letters included.
    EXPECT_EQ(padraoWordSearch(QStringLiteral(" ação "), 1), QStringLiteral("%AÇÃO%"));
    EXPECT_EQ(padraoWordSearch(QStringLiteral("ab"), 2), QStringLiteral("AB%"));
    EXPECT_EQ(padraoWordSearch(QStringLiteral("ab"), 3), QStringLiteral("%AB"));
    // The narrowing's own statement escapes the typed wildcards and compares without case or accents.
    EXPECT_EQ(padraoEstreito(QStringLiteral(" P_x% "), 2), QStringLiteral("P\\_x\\%%"));
    EXPECT_TRUE(sqlEstreitado(QStringLiteral("SELECT A FROM T"), QStringLiteral("A"), true)
                    .contains(QStringLiteral("TEXTO_BUSCA(X.\"A\") LIKE TEXTO_BUSCA(:PESQUISA_DIGITADA) ESCAPE '\\'")));
    EXPECT_EQ(linhaAtivo(QStringLiteral("ATIVO"), true, false), QStringLiteral(" AND \"ATIVO\" = 1 "));
    EXPECT_EQ(linhaAtivo(QStringLiteral("ATIVO"), false, true), QStringLiteral(" AND \"ATIVO\" = 0 "));
    // Both states wanted means no condition, so the line is empty.
    EXPECT_EQ(linhaAtivo(QStringLiteral("ATIVO"), true, true), QString());
}

TEST(PesquisaSql, TitleSortKeepsTheConditionAndTogglesTheDirection)
{
    // The direction is kept in the statement itself, as a comment after the ordering. With it a
    // second click flips the direction; without it the same ordering counts as a plain one and is
    // dropped.
    const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
    const QString desc = QStringLiteral(" DESC /* ORDER DESC */");
    // The condition and the ordering are put back with lower-case keywords, each after one added
    // blank. A blank already ahead of the keyword stays, hence the two blanks before where in the
    // third case.
    const struct {
        QString texto;
        QString esperado;
    } cases[] = {
        {"SELECT A FROM T\r\n", "SELECT A FROM T\r\n order by \"A\"" + asc},
        {"SELECT A FROM T\r\nWHERE B = :b\r\n", "SELECT A FROM T\r\n where B = :b order by \"A\"" + asc},
        {"SELECT A FROM T where B = 1 ORDER BY C\r\n", "SELECT A FROM T  where B = 1 order by \"A\"" + asc},
        {"SELECT A FROM T order by \"A\"" + asc + "\r\n", "SELECT A FROM T  order by \"A\"" + desc},
        {"SELECT A FROM T order by \"A\"" + desc + "\r\n", "SELECT A FROM T  order by \"A\"" + asc},
        // An ordering of exactly that column is dropped.
        {"SELECT A FROM T order by \"A\"\r\n", "SELECT A FROM T "},
        // An ORDER BY of a sub-query ahead of the WHERE: the condition stays.
        {"SELECT * FROM (SELECT A FROM T ORDER BY A) where A > 1\r\n",
         "SELECT * FROM (SELECT A FROM T ORDER BY A)  where A > 1 order by \"A\"" + asc},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ordenaPorTitulo(c.texto, QStringLiteral("A")), c.esperado) << c.texto.toStdString();
}

} // namespace
