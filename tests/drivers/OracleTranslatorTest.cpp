// Oracle statements as the library writes them, run on a real embedded database.
#include "DriverFixture.h"
#include "data/SqlText.h"
#include "drivers/oracle/SqlTokenizer.h"
#include "drivers/sqlite/OracleTranslator.h"

namespace vorne::db::sqlite::test {

namespace {

// One statement and the rows it must give, or the rows a second query must give after it has run.
struct Case {
    const char* oracle;
    // One value for each distinct name, in order of first appearance: {2, 3} for `:a + :B * :A`
    // gives 2 + 3 * 2 = 8.
    QVariantList params;
    const char* check; // run after `oracle` when given; its rows are compared instead
    // Written as DriverFixture::query renders rows, so an empty string means no rows at all and a
    // NULL must be spelled out.
    const char* expected;
};

// Each entry gets its own database from SetUp, so entries may change data and their order does not
// matter. The expected values follow from the fixture's rows: the total of 75.5 is 30 + 45.5, as
// the row with key 0 and 99 is filtered out, and the BETWEEN query with 5 counts one row, since 5
// lies in 1 to 20 but not in 16 to 20, and a NULL bound matches nothing.
const Case kCases[] = {
    // Session hand-over and company context
    {"select * from vorne.vorne_session where name like '*BDE*%' order by n_value", {}, nullptr,
     "*BDE*LANGUAGE|1|1;*BDE*USER NAME|ana|2"},
    {"delete vorne.vorne_session where name like '*BDE*%'", {}, "SELECT NAME FROM VORNE.VORNE_SESSION", "OUTRO"},
    {"BEGIN VORNE.PKG_VORNE.SET_EMPRESA(:empresa); END;", {7.0}, "select VORNE.PKG_VORNE.Get_Empresa EMPRESA from dual", "7"},
    {"BEGIN VORNE.SET_NLS_PARAMETERS; END;", {}, nullptr, ""},
    {"SELECT NVL(vorne.pkg_vorne.get_NO_INSERT,0) NO_INSERT from DUAL", {}, nullptr, "0"},
    {"select RAZAO_SOCIAL NOME from VORNE_FIS.EMPRESA WHERE Codigo_Empresa=:empresa", {2.0}, nullptr, "Transportes Oeste"},
    {"BEGIN VORNE.PKG_VORNE.SET_EMPRESA(2); END;",
     {},
     "SELECT LOGOTIPO FROM VORNE_FIS.EMPRESA\r\n WHERE CODIGO_EMPRESA = VORNE.PKG_VORNE.GET_EMPRESA",
     "0x89504e47"},
    {"select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual", {QStringLiteral("ORA-00001")}, nullptr, "Erro: ORA-00001"},
    {"UPDATE DUAL SET DUMMY = DUMMY", {}, "SELECT * FROM DUAL", "X"},
    // Schema objects, aliases, DELETE without FROM
    {"SELECT EMPRESA.RAZAO_SOCIAL FROM VORNE_FIS.EMPRESA WHERE EMPRESA.CODIGO_EMPRESA = 1", {}, nullptr, "Frigorífico Ação"},
    {"SELECT e.razao_social FROM vorne_fis.empresa e, DUAL WHERE e.codigo_empresa = 2", {}, nullptr, "Transportes Oeste"},
    {"SELECT VORNE_FIS.EMPRESA.CODIGO_EMPRESA FROM Vorne_Fis.Empresa ORDER BY 1", {}, nullptr, "1;2"},
    {"SELECT X.* FROM (SELECT * FROM VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA > 1) X", {}, nullptr,
     "2|Transportes Oeste|NULL|0x89504e47"},
    {"SELECT \"VORNE_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\" FROM \"VORNE_FIS\".\"EMPRESA\" WHERE CODIGO_EMPRESA = 2", {}, nullptr,
     "Transportes Oeste"},
    {"update vorne_fis.empresa set razao_social = :nome where empresa.codigo_empresa = :cod", {QStringLiteral("Novo"), 2},
     "SELECT RAZAO_SOCIAL FROM VORNE_FIS.EMPRESA ORDER BY CODIGO_EMPRESA", "Frigorífico Ação;Novo"},
    {"UPDATE VORNE_FIS.EMPRESA E SET RAZAO_SOCIAL = 'Z' WHERE E.CODIGO_EMPRESA = 1", {},
     "SELECT RAZAO_SOCIAL FROM VORNE_FIS.EMPRESA ORDER BY 1", "Transportes Oeste;Z"},
    {"DELETE VORNE_FIS.EMPRESA WHERE EMPRESA.CODIGO_EMPRESA = 2", {}, "SELECT COUNT(*) FROM VORNE_FIS.EMPRESA", "1"},
    {"DELETE FROM vorne_fis.empresa e WHERE e.codigo_empresa = 1", {}, "SELECT CODIGO_EMPRESA FROM VORNE_FIS.EMPRESA", "2"},
    {"INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, PERCENTUAL) "
     "VALUES (vorne_ven.sq_parcela_condicao.NEXTVAL, :p)",
     {12.5},
     "SELECT SEQUENCIAL_PARCELA_CONDICAO, PERCENTUAL FROM VORNE_VEN.PARCELA_CONDICAO WHERE PERCENTUAL = 12.5",
     "3|12.5"},
    // Total, overlap and wrapper queries
    {"SELECT SUM(PERCENTUAL) TOTAL_PERCENTUAL FROM VORNE_VEN.V_PARCELA_CONDICAO \r\n"
     "WHERE (Sequencial_Condicao_Pagamento = :sequencial_condicao) \r\n AND Sequencial_Parcela_Condicao > 0 ",
     {10},
     nullptr,
     "75.5"},
    {"SELECT COUNT(*) N FROM VORNE_VEN.PARCELA_CONDICAO WHERE :i BETWEEN TO_NUMBER(EMISSAO_INICIAL) AND 20", {5.0}, nullptr, "1"},
    {"SELECT * FROM (\r\nselect RAZAO_SOCIAL from VORNE_FIS.EMPRESA\r\n) X\r\n/* Clausula WHERE */\r\n"
     "WHERE Upper(\"RAZAO_SOCIAL\") LIKE '%AÇÃO%' \r\n/* Clausula ORDER BY */\r\nORDER BY \"RAZAO_SOCIAL\"",
     {},
     nullptr,
     "Frigorífico Ação"},
    {"SELECT * FROM ( select CODIGO_EMPRESA from VORNE_FIS.EMPRESA) X where (\"CODIGO_EMPRESA\" = 2) and 1 = 0", {}, nullptr, ""},
    // Schema statements: no alias where a bare table name is needed
    {"CREATE TABLE VORNE_VEN.FILHO (ID NUMBER PRIMARY KEY, EMPRESA NUMBER(4) REFERENCES VORNE_FIS.EMPRESA(CODIGO_EMPRESA))",
     {}, "SELECT COUNT(*) FROM VORNE_VEN.FILHO", "0"},
    {"CREATE INDEX VORNE_FIS.IX_EMPRESA ON VORNE_FIS.EMPRESA (RAZAO_SOCIAL)", {},
     "SELECT NAME FROM SQLITE_MASTER WHERE TYPE = 'index' AND TBL_NAME = 'VORNE_FIS.EMPRESA' AND SQL IS NOT NULL", "VORNE_FIS.IX_EMPRESA"},
    // Functions
    {"SELECT TO_DATE('31/12/2024', 'DD-MM-YYYY') D, TO_DATE('1/2/2024 13:45:10', 'DD/MM/YYYY HH24:MI:SS') E FROM DUAL", {},
     nullptr, "2024-12-31 00:00:00|2024-02-01 13:45:10"},
    {"SELECT TO_CHAR(DATA_CADASTRO, 'DD/MM/YYYY') D, TO_CHAR(0.5) N FROM VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1", {},
     nullptr, "15/03/2020|.5"},
    {"SELECT TRUNC(TO_DATE('05/01/2024 10:30:00', 'DD/MM/YYYY HH24:MI:SS')) D, TRUNC(12.78) N, TRUNC(-1.25, 1) M FROM DUAL", {},
     nullptr, "2024-01-05 00:00:00|12|-1.2"},
    {"SELECT DECODE('CA', 'CO', 'Cobrança', 'CA', 'Carteira', 'Cartão') A, DECODE('XX', 'CO', 'Cobrança', 'Cartão') B,"
     " DECODE(NULL, NULL, 'nulo', 'x') C, DECODE(1, 2, 'dois') D FROM DUAL",
     {},
     nullptr,
     "Carteira|Cartão|nulo|NULL"},
    {"SELECT SUBSTR('abcdef', 0, 2) A, SUBSTR('abcdef', -2) B, SUBSTR('ação', 2, 2) C, SUBSTR('abc', 5) D FROM DUAL", {},
     nullptr, "ab|ef|çã|NULL"},
    {"SELECT UPPER('ação ü') U, LOWER('AÇÃO') L, UPPER(NULL) N FROM DUAL", {}, nullptr, "AÇÃO Ü|ação|NULL"},
    {"SELECT TO_NUMBER(' 12 ') A, TO_NUMBER('2.5') B, NVL(NULL, 'x') C FROM DUAL", {}, nullptr, "12|2.5|x"},
    {"SELECT COUNT(*) FROM DUAL WHERE '' IS NULL", {}, nullptr, "1"},
    {"SELECT COUNT(*) FROM VORNE_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE 'frig%'", {}, nullptr, "0"},
    // ROWNUM counts the rows before an aggregate or DISTINCT sees them, as in Oracle
    {"SELECT COUNT(*) FROM VORNE_FIS.EMPRESA WHERE ROWNUM <= 1", {}, nullptr, "1"},
    {"SELECT COUNT(EMPRESA.CODIGO_EMPRESA) C, MAX(1) M FROM VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA > 0 AND ROWNUM < 2", {},
     nullptr, "1|1"},
    {"SELECT SUM(E.CODIGO_EMPRESA * 0 + 1) FROM VORNE_FIS.EMPRESA E WHERE ROWNUM <= :n", {1}, nullptr, "1"},
    {"SELECT COUNT(*) FROM (SELECT * FROM VORNE_FIS.EMPRESA) WHERE ROWNUM = 1", {}, nullptr, "1"},
    {"SELECT CODIGO_EMPRESA FROM VORNE_FIS.EMPRESA WHERE ROWNUM <= 1 AND (SELECT COUNT(*) FROM DUAL) = 1", {}, nullptr, "1"},
    // Searches: case and accents ignored on both sides, wildcards escaped; Portuguese title order
    {"SELECT TEXTO_BUSCA('Cobrança ÀÉÎÕÜ ñ') T, TEXTO_BUSCA(NULL) N, TEXTO_BUSCA(12.5) D FROM DUAL", {}, nullptr,
     "cobranca aeiou n|NULL|12.5"},
    {"SELECT RAZAO_SOCIAL FROM VORNE_FIS.EMPRESA WHERE TEXTO_BUSCA(RAZAO_SOCIAL) LIKE TEXTO_BUSCA('%ACAO%') ESCAPE '\\'", {},
     nullptr, "Frigorífico Ação"},
    {"SELECT COUNT(*) FROM DUAL WHERE 'a_c%' LIKE 'a\\_c\\%' ESCAPE '\\' AND 'abcd' NOT LIKE 'a\\_c\\%' ESCAPE '\\'", {},
     nullptr, "1"},
    {"SELECT X FROM (SELECT 'Zebra' X FROM DUAL UNION ALL SELECT 'À Vista' FROM DUAL UNION ALL SELECT 'avulso' FROM DUAL"
     " UNION ALL SELECT 'Ágata' FROM DUAL) ORDER BY X COLLATE PORTUGUES",
     {}, nullptr, "À Vista;Ágata;avulso;Zebra"},
    {"SELECT X FROM (SELECT 'Zé' X FROM DUAL UNION ALL SELECT 'ação' FROM DUAL UNION ALL SELECT 'Ωmega' FROM DUAL"
     " UNION ALL SELECT 'Acao' FROM DUAL UNION ALL SELECT 'abc' FROM DUAL UNION ALL SELECT 'zebra' FROM DUAL"
     " UNION ALL SELECT 'ACAO' FROM DUAL UNION ALL SELECT 'ab' FROM DUAL UNION ALL SELECT 'Straße' FROM DUAL"
     " UNION ALL SELECT 'strasse' FROM DUAL) ORDER BY X COLLATE PORTUGUES",
     {}, nullptr, "ab;abc;ACAO;Acao;ação;strasse;Straße;Zé;zebra;Ωmega"},
    // Chains of +, - and ||, whatever their operands
    {"SELECT 'a' || NULL || 1.5 || '-' || TO_DATE('02/01/2024', 'DD/MM/YYYY') S, 1 + NULL - 2 N, 10 - 2 - 3 M FROM DUAL", {},
     nullptr, "a1.5-02/01/2024|NULL|5"},
    {"SELECT TO_DATE('01/01/2024', 'DD/MM/YYYY') + 1 - 0.5 + 0.5 - TO_DATE('01/01/2024', 'DD/MM/YYYY') D, "
     "1 + 2 || 'x' || (3 - 1) C FROM DUAL",
     {}, nullptr, "1|3x2"},
    // past the largest integer a sum goes on in floating point instead of overflowing
    {"SELECT 1 + LENGTH('ab' || 'c') + 1 N, 9223372036854775807 + 1 - 1 B FROM DUAL", {}, nullptr, "5|9223372036854776000"},
    // Quotes, comments and parameters are never rewritten inside
    {"SELECT 'vorne.pkg_vorne.get_empresa -- sysdate :x /* */' T FROM DUAL", {}, nullptr,
     "vorne.pkg_vorne.get_empresa -- sysdate :x /* */"},
    {"SELECT \"Data\" FROM (SELECT 1 \"Data\" FROM DUAL) X /* vorne_fis.empresa :p ' */ -- :q '", {}, nullptr, "1"},
    {"SELECT :a + :B * :A S FROM DUAL", {2, 3}, nullptr, "8"},
    {"SELECT :1 || '-' || :2 S FROM DUAL", {QStringLiteral("a"), QStringLiteral("b")}, nullptr, "a-b"},
    // Blocks and role
    {"BEGIN\r\n  VORNE.PKG_VORNE.SET_EMPRESA(3);\r\n  DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2;\r\nEND;", {},
     "SELECT VORNE.PKG_VORNE.GET_EMPRESA, (SELECT COUNT(*) FROM VORNE_FIS.EMPRESA) FROM DUAL", "3|1"},
    {"BEGIN  VORNE.PKG_VORNE.SET_EMPRESA(:e);  UPDATE VORNE_FIS.EMPRESA SET RAZAO_SOCIAL = :n WHERE CODIGO_EMPRESA = :e;END;",
     {1, QStringLiteral("Um")},
     "SELECT RAZAO_SOCIAL FROM VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = VORNE.PKG_VORNE.GET_EMPRESA",
     "Um"},
    {"SET ROLE VORNE_USER IDENTIFIED BY s3gredo", {}, nullptr, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing parameter would be printed as raw bytes instead of its statement.
void PrintTo(const Case& c, std::ostream* os) { *os << c.oracle; }

// The fixture supplies the database and the interface supplies GetParam, so SetUp runs again for
// each table entry.
class OracleStatements : public DriverFixture, public ::testing::WithParamInterface<Case> {};

// Compares rendered text, which checks the values, their order and their date or blob form in one
// go.
TEST_P(OracleStatements, RunAsOracleWould)
{
    const Case& c = GetParam();
    // The statement runs to its end before the check query is built, so the check sees its
    // effects. The parameters go to this statement alone; a check query has none.
    const QString result = query(QString::fromUtf8(c.oracle), c.params);
    // Both sides become UTF-8 std::string, so accented text is compared byte for byte and
    // GoogleTest can print it when it differs.
    EXPECT_EQ((c.check ? query(QString::fromUtf8(c.check)) : result).toStdString(), std::string(c.expected)) << c.oracle;
}

// The entries are numbered by position in the generated test names, so one added in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, OracleStatements, ::testing::ValuesIn(kCases));

// A statement that must fail, with the part of the message that tells the reader what is wrong. No
// parameters are bound.
struct ErrorCase {
    const char* oracle;
    const char* message; // the error's message contains this
};

// Names in the messages are expected as Oracle folds them: `vorne.pkg_vorne.get_nada` is reported
// as VORNE.PKG_VORNE.GET_NADA, while the quoted "abc" keeps its lower case. Both directions of
// misuse are here, a function called as a procedure and a procedure used in an expression. Some
// failures belong to the translation, others to the engine or to a function while a row is
// computed.
const ErrorCase kErrors[] = {
    {"SELECT vorne.pkg_vorne.get_nada FROM DUAL", "identifier 'VORNE.PKG_VORNE.GET_NADA' must be declared"},
    {"SELECT vorne.pkg_vorne.get_nada(1) FROM DUAL", "'VORNE.PKG_VORNE.GET_NADA'"},
    {"SELECT pkg_vorne.get_nada(1) FROM DUAL", "'PKG_VORNE.GET_NADA'"},
    {"SELECT vorne.nada(1) FROM DUAL", "'VORNE.NADA'"},
    {"BEGIN vorne.pkg_vorne.nada; END;", "'VORNE.PKG_VORNE.NADA'"},
    {"BEGIN VORNE.PKG_VORNE.GET_EMPRESA; END;", "is a function, not a procedure"},
    {"SELECT VORNE.PKG_VORNE.SET_EMPRESA(1) FROM DUAL", "is a procedure"},
    {"SELECT VORNE.PKG_ERRO.MENSAGEM_ERRO FROM DUAL", "wrong number or types of arguments in call to 'VORNE.PKG_ERRO.MENSAGEM_ERRO'"},
    {"SELECT * FROM vorne_ven.nada", "no such table: VORNE_VEN.NADA"},
    {"SELECT vorne_ven.sq_nada.NEXTVAL FROM DUAL", "ORA-02289: sequence does not exist: VORNE_VEN.SQ_NADA"},
    {"SELECT vorne_ven.sq_parcela_condicao.CURRVAL FROM DUAL", "CURRVAL is not yet defined"},
    {"SELECT 'abc FROM DUAL", "ORA-01756"},
    {"SELECT 1 FROM DUAL; DELETE FROM DUAL", "ORA-00933"},
    {"SELECT ? FROM DUAL", "ORA-00911"},
    {"SELECT \"abc\" FROM DUAL", "no such column: abc"},
    {"SELECT TO_DATE('31/02/2024', 'DD/MM/YYYY') FROM DUAL", "ORA-01839"},
    {"SELECT TO_DATE('31/12/2024 10', 'DD/MM/YYYY') FROM DUAL", "ORA-01830"},
    {"SELECT TO_NUMBER('1x') FROM DUAL", "ORA-01722"},
    {"INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO) VALUES (1)", "UNIQUE constraint failed"},
    {"BEGIN VORNE.SET_NLS_PARAMETERS END;", "ORA-06550"},
};

// Needed next to the overload for Case, since the two structs are unrelated types.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.oracle; }

class OracleErrors : public DriverFixture, public ::testing::WithParamInterface<ErrorCase> {};

// Checks the two things a caller gets from an error: a message naming the culprit and the
// statement that caused it.
TEST_P(OracleErrors, NameWhatIsWrong)
{
    const ErrorCase& c = GetParam();
    try {
        // Preparing and stepping both happen inside this call, so it makes no difference to the
        // test at which stage the error comes up.
        query(QString::fromUtf8(c.oracle));
        // Without this line a statement that wrongly succeeds would pass. It records the failure
        // and returns rather than throwing a DatabaseError, so the handler below does not swallow
        // it.
        FAIL() << "no error for " << c.oracle;
    } catch (const DatabaseError& e) {
        // A substring is enough, which leaves the wording around it free to change.
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        // The error has to carry the Oracle text exactly as the caller passed it, not the SQL it
        // was translated into.
        EXPECT_EQ(e.sql().toStdString(), std::string(c.oracle));
    }
}

// The prefix can repeat the one used for OracleStatements because the suite names differ.
INSTANTIATE_TEST_SUITE_P(Table, OracleErrors, ::testing::ValuesIn(kErrors));

// The dataset read `a::b` as no parameter, the tokenizer as the parameter B: the statement stopped
// with "Nenhum valor para o parâmetro". Both now read parameters with the one tokenizer.
TEST(ParameterReading, DatasetAndTranslatorFindTheSameParameters)
{
    // No database is opened: a null first member and a predicate that answers false to any name
    // are enough, as the test looks at nothing but the parameter names.
    const OracleTranslator translator({nullptr, [](const QString&) { return false; }});
    // The statements mix `::` casts, a colon between digits, names repeated in another case, and
    // colons inside literals, quoted names and comments. In the fifth one `:x`, `:y` and `:z` are
    // all text of some other kind, so C is the one parameter left.
    for (const char* sql : {"SELECT A::TEXT FROM T WHERE E = :1", "SELECT :a::b FROM T", "SELECT 1 FROM T WHERE X = 10:30 AND Y = :y",
                            "UPDATE T SET A = :v WHERE B = :w AND C = :V", "SELECT ':x', \":y\" FROM T WHERE C = :c -- :z", "SELECT :$a, :a#, :B FROM T WHERE :b = 1"}) {
        QStringList dataset;
        // Folds case and drops repeats to reach the form the driver reports: `:v`, `:w`, `:V`
        // become V, W.
        for (const QString& name : vorne::data::parameterNamesIn(QString::fromUtf8(sql)))
            if (!dataset.contains(name.toUpper()))
                dataset.append(name.toUpper());
        const QStringList driver = translator.translate(QString::fromUtf8(sql)).parameterNames;
        // List equality includes the order. Values are bound by position, so the same names in
        // another order would send a value to the wrong parameter.
        EXPECT_EQ(dataset, driver) << sql;
    }
}

// A chain of 40 terms overflowed the engine's parser (each operator a call nested in the next) and
// took time growing with the square of its length. Flat now, whatever the length.
TEST_F(DriverFixture, LongChainsOfTermsRunFlat)
{
    // Odd and even lengths are both present, so the last chain ends once on a 1 and elsewhere on a
    // 2.
    for (int n : {40, 63, 64, 1000, 8000}) {
        // One chain for each operator: a sum of ones, a concatenation of single letters, and a
        // subtraction whose result depends on the grouping.
        QStringList ones, letters, mixed;
        for (int i = 0; i < n; ++i) {
            ones.append(QStringLiteral("1"));
            letters.append(QStringLiteral("'a'"));
            // Alternates 1 and 2 starting with 1, the pattern the expected value below counts on.
            mixed.append(i % 2 ? QStringLiteral("2") : QStringLiteral("1"));
        }
        // The three chains share one statement, so a single run covers them, and LENGTH keeps the
        // result of the concatenation short.
        const QString sql = QStringLiteral("SELECT %1 S, LENGTH(%2) C, %3 M FROM DUAL")
                                .arg(ones.join(QStringLiteral(" + ")), letters.join(QStringLiteral(" || ")),
                                     mixed.join(QStringLiteral(" - ")));
        // 1 - 2 - 1 - 2 ...: left to right, as Oracle reads it
        const int m = 1 - (n / 2) * 2 - ((n - 1) / 2);
        // The first arg() fills both %1 places, as the sum of n ones and the length of n letters
        // are both n: 40 terms give 40|40|-58.
        EXPECT_EQ(query(sql), QStringLiteral("%1|%1|%2").arg(n).arg(m)) << n;
    }
}

// Scripts (the ERP schema) are cut at each `;` outside literals and comments.
TEST(ScriptReading, StatementsAreCutAtSemicolonsOutsideLiteralsAndComments)
{
    // Puts a semicolon in each place where it must not cut: a line comment, a literal, a block
    // comment, and a literal that also holds a double quote and a doubled single quote. The double
    // quote must not open a quoted name, and the doubled quote must not end the literal. The last
    // statement has no semicolon of its own.
    const QString script = QStringLiteral("-- a; b\nCREATE TABLE VORNE.T (A VARCHAR2(2) DEFAULT ';');\n\n"
                                          "/* c; */ INSERT INTO VORNE.T VALUES ('\"'';');;\n-- fim;\nDROP TABLE VORNE.T");
    // Three pieces come back. The separating semicolon and the blank lines between statements are
    // dropped, a comment stays with the statement after it, and the end of the script closes the
    // last piece.
    EXPECT_EQ(oracle::SqlTokenizer::scriptStatements(script),
              QStringList({QStringLiteral("-- a; b\nCREATE TABLE VORNE.T (A VARCHAR2(2) DEFAULT ';')"),
                           QStringLiteral("/* c; */ INSERT INTO VORNE.T VALUES ('\"'';')"),
                           QStringLiteral("-- fim;\nDROP TABLE VORNE.T")}));
    // With the quote left open there is no telling where the statement ends, so the whole script
    // is refused instead of being returned as one piece.
    EXPECT_THROW(oracle::SqlTokenizer::scriptStatements(QStringLiteral("SELECT 'x; FROM DUAL")), DatabaseError);
}

} // namespace
} // namespace vorne::db::sqlite::test
