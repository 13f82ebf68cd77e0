// Oracle statements as the library writes them and the PostgreSQL text they become (no server).
#include <gtest/gtest.h>

#include "ErpTestDatabase.h"
#include "drivers/DatabaseError.h"
#include "drivers/qtsql/PgTranslator.h"

namespace vorne::db::qtsql::test {
namespace {

// Keys are the upper-case dotted Oracle names, and each entry pairs the PostgreSQL name with a
// flag that is true for procedures. The flag decides where a call is allowed: SET_EMPRESA (true)
// runs as a statement in a block but is refused inside a SELECT, and GET_NO_INSERT (false) is the
// reverse. A routine absent here is refused by name, so a new row in the tables below that calls
// another routine needs an entry first.
PgRoutineCatalog catalog()
{
    return {
        {QStringLiteral("VORNE.PKG_VORNE.GET_NO_INSERT"), {QStringLiteral("vorne.pkg_vorne__get_no_insert"), false}},
        {QStringLiteral("VORNE.PKG_VORNE.SET_EMPRESA"), {QStringLiteral("vorne.pkg_vorne__set_empresa"), true}},
        {QStringLiteral("VORNE.SET_NLS_PARAMETERS"), {QStringLiteral("vorne.set_nls_parameters"), true}},
        {QStringLiteral("VORNE.PKG_ERRO.MENSAGEM_ERRO"), {QStringLiteral("vorne.pkg_erro__mensagem_erro"), false}},
    };
}

// One translation: the Oracle text, the exact PostgreSQL text, and the upper-cased parameter names
// joined by commas in order of first appearance. Leaving out the third field asserts that the
// statement has no named parameters, not that they go unchecked.
struct Case {
    const char* oracle;
    const char* postgres; // statements joined by " ; "
    const char* parameters = "";
};

// The comparison is on the whole text, so spacing and letter case in the expected strings matter.
// Some rows show rules that are easy to miss. Nested sub-selects are numbered from the inside out,
// so the inner one is vorne_subselect_1. ROWNUM <= 5 leaves 1 = 1 behind, which keeps the WHERE
// clause valid, and moves the 5 to LIMIT. The SET ROLE row uses $1 and $2 yet lists no parameter
// names, because those values come from the statement itself.
const Case kCases[] = {
    {"SELECT NVL(vorne.pkg_vorne.get_NO_INSERT,0) NO_INSERT from DUAL",
     "SELECT coalesce(vorne.pkg_vorne__get_no_insert(),0) NO_INSERT from DUAL"},
    {"select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual", "select vorne.pkg_erro__mensagem_erro($1) mensagem from dual", "1"},
    {"SELECT SYSDATE \"Data\" FROM DUAL", "SELECT sys.sysdate() \"Data\" FROM DUAL"},
    {"SELECT VORNE_VEN.SQ_CONDICAO_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL",
     "SELECT sys.nextval('VORNE_VEN.SQ_CONDICAO_PAGAMENTO') SEQUENCIAL FROM DUAL"},
    {"delete vorne.vorne_session where name like '*BDE*%'", "DELETE FROM vorne.vorne_session where name like '*BDE*%'"},
    {"DELETE FROM vorne.vorne_session", "DELETE FROM vorne.vorne_session"},
    // Parameters: case-insensitive, one number per name; '' is NULL; quotes and comments kept whole.
    {"SELECT :Inicial, :final, :INICIAL, '' X, ':nao', '--' FROM DUAL /* :nem */",
     "SELECT $1, $2, $1, NULL X, ':nao', '--' FROM DUAL", "INICIAL,FINAL"},
    // Quoted names: Oracle's upper-case spelling of unquoted names, other quoted names as written.
    {"SELECT \"DESCRICAO\", \"Descrição\", X.\"CÓDIGO\" FROM T X ORDER BY \"DESCRICAO\"",
     "SELECT \"descricao\", \"Descrição\", X.\"código\" FROM T X ORDER BY \"descricao\""},
    {"SELECT TO_DATE('01/03/2024', 'DD/MM/YYYY'), TO_CHAR(D), TO_NUMBER(N), TRUNC(D), SUBSTR(S, 1, 2) FROM T",
     "SELECT sys.to_date('01/03/2024', 'DD/MM/YYYY'), sys.to_char(D), sys.to_number(N), sys.trunc(D), sys.substr(S, 1, 2) FROM T"},
    {"SELECT DECODE(A, 1, 'um', NULL, 'nada', 'outro') FROM T",
     "SELECT CASE WHEN (A) IS NOT DISTINCT FROM (1) THEN ('um') WHEN (A) IS NOT DISTINCT FROM (NULL) THEN ('nada') "
     "ELSE ('outro') END FROM T"},
    {"SELECT A FROM T MINUS SELECT A FROM U", "SELECT A FROM T EXCEPT SELECT A FROM U"},
    // Sub-selects in FROM get the alias PostgreSQL requires; named ones and scalar ones do not.
    {"SELECT * FROM (SELECT A FROM T) WHERE A = 1", "SELECT * FROM (SELECT A FROM T) AS vorne_subselect_1 WHERE sys.to_number(A) = 1"},
    {"SELECT * FROM (SELECT A FROM T) X, (SELECT B FROM U)", "SELECT * FROM (SELECT A FROM T) X, (SELECT B FROM U) AS vorne_subselect_1"},
    {"SELECT A, (SELECT MAX(B) FROM U) M FROM T", "SELECT A, (SELECT MAX(B) FROM U) M FROM T"},
    {"SELECT * FROM ( SELECT * FROM (SELECT A FROM T) )", "SELECT * FROM ( SELECT * FROM (SELECT A FROM T) AS vorne_subselect_1 ) AS vorne_subselect_2"},
    // Blocks: procedure calls with or without parentheses, DML, NULL;
    {"BEGIN VORNE.PKG_VORNE.SET_EMPRESA(:empresa); VORNE.SET_NLS_PARAMETERS; END;",
     "SELECT vorne.pkg_vorne__set_empresa($1) ; SELECT vorne.set_nls_parameters()", "EMPRESA"},
    {"BEGIN NULL; DELETE T WHERE A = :a; UPDATE U SET B = :b WHERE A = :a; END;",
     "DELETE FROM T WHERE A = $1 ; UPDATE U SET B = $1 WHERE A = $2", "A,B"},
    {"SET ROLE VORNE_USER IDENTIFIED BY segredo", "SELECT sys.set_role($1, $2)"},
    // Oracle's arithmetic, concatenation and division; ROWNUM as LIMIT; USER
    {"SELECT A || B, D - 1, 10 / 4, USER FROM T WHERE ROWNUM <= 5",
     "SELECT sys.to_char(A) OPERATOR(SYS.||) sys.to_char(B), D OPERATOR(SYS.-) 1, 10 / 4::NUMERIC, SYS.SYS_CONTEXT('USERENV','SESSION_USER') FROM T "
     "WHERE 1 = 1 LIMIT 5"},
    // Definitions: Oracle's column types as the ones that read back as them; an index in its table's schema.
    {"CREATE TABLE VORNE.T (DATA DATE NOT NULL, V NUMBER(7,2) DEFAULT 0, N NUMBER, S VARCHAR2(10), F BLOB, C CHAR(2))",
     "CREATE TABLE VORNE.T (DATA TIMESTAMP(0) NOT NULL, V NUMERIC(7,2) DEFAULT 0, N NUMERIC, S VARCHAR(10), F BYTEA, C CHAR(2))"},
    {"CREATE INDEX VORNE_VEN.IX_T ON VORNE_VEN.T(A)", "CREATE INDEX IX_T ON VORNE_VEN.T(A)"},
    {"CREATE VIEW VORNE.V AS SELECT NUMBER, DATE FROM VORNE.T", "CREATE VIEW VORNE.V AS SELECT NUMBER, DATE FROM VORNE.T"},
};

// Runs the whole table through a single translator, so nothing may carry over from one statement
// to the next. Three rows expect the alias vorne_subselect_1, which holds only if the numbering
// starts again for each translation.
TEST(PgTranslator, OracleStatementsBecomePostgres)
{
    const PgRoutineCatalog routines = catalog();
    // The translator gets a pointer to the catalog, so the catalog is a named local that lives
    // longer than the translator.
    const PgTranslator translator(&routines);
    for (const Case& c : kCases) {
        const PgTranslation t = translator.translate(QString::fromUtf8(c.oracle));
        // A block can give several statements, and joining them lets one string check their
        // number, order and text together.
        EXPECT_EQ(t.statements.join(QLatin1String(" ; ")), QString::fromUtf8(c.postgres)) << c.oracle;
        EXPECT_EQ(t.parameterNames.join(u','), QString::fromUtf8(c.parameters)) << c.oracle;
    }
}

// Placeholders count from $1 again in each statement of a block, while the parameter names are
// listed once for the whole block. statementParameters links the two: for each statement it holds,
// in placeholder order, the zero-based index of the name to bind.
TEST(PgTranslator, BlockStatementsNumberTheirOwnParameters)
{
    const PgRoutineCatalog routines = catalog();
    const PgTranslation t = PgTranslator(&routines).translate(
        QStringLiteral("BEGIN DELETE T WHERE A = :a; UPDATE U SET B = :b WHERE A = :a; END;"));
    // Stops the test here when the count is wrong, since the next lines index both entries.
    ASSERT_EQ(t.statementParameters.size(), 2u);
    EXPECT_EQ(t.statementParameters[0], std::vector<int>({0}));
    // With the names A (0) and B (1), the UPDATE uses :b first and :a second, so its $1 takes
    // index 1 and its $2 takes index 0. Binding in the order of the names would swap the two
    // values.
    EXPECT_EQ(t.statementParameters[1], std::vector<int>({1, 0}));
}

// The password must be handed over as a bound value and appear neither in the SQL that is sent nor
// in the text kept for showing.
TEST(PgTranslator, RolePasswordTravelsAsAValueAndIsMaskedInReports)
{
    const PgRoutineCatalog routines = catalog();
    const PgTranslation t = PgTranslator(&routines).translate(QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY segredo"));
    EXPECT_TRUE(t.resultIsRefusal);
    // The order has to match sys.set_role($1, $2): the role name first, then the password.
    EXPECT_EQ(t.fixedValues, QVariantList({QStringLiteral("VORNE_USER"), QStringLiteral("segredo")}));
    EXPECT_FALSE(t.statements.join(u' ').contains(QLatin1String("segredo")));
    EXPECT_FALSE(t.shownSql.contains(QLatin1String("segredo")));
}

// The PostgreSQL side shows the same masked text: comments before SET ROLE and blanks other than
// spaces between its words used to leave the password in the text kept for error reports.
TEST(PgTranslator, RolePasswordIsMaskedWhateverComesBeforeOrBetween)
{
    const PgRoutineCatalog routines = catalog();
    const PgTranslator translator(&routines);
    const QString nbsp(QChar(0x00A0));
    // The blanks are a no-break space and an em space. The last two entries are harder: a NUL
    // after the password stays part of the QString, and U+200B is a format character that
    // QChar::isSpace does not count as a blank, so a search based on blanks alone would not see
    // SET and ROLE as two words.
    const QString statements[] = {
        QStringLiteral("/**/SET ROLE VORNE_USER IDENTIFIED BY segredo"),
        QStringLiteral("-- x\nSET ROLE VORNE_USER IDENTIFIED BY segredo"),
        QStringLiteral("SET") + nbsp + QStringLiteral("ROLE VORNE_USER") + QChar(0x2003) + QStringLiteral("IDENTIFIED BY segredo"),
        QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY segredo") + QChar(0),
        QStringLiteral("SET") + QChar(0x200B) + QStringLiteral("ROLE VORNE_USER IDENTIFIED BY segredo"),
    };
    for (const QString& sql : statements) {
        // Whether each spelling is translated or refused is left open. Both ways out are checked,
        // because the text can surface through the translation or through the exception.
        try {
            const PgTranslation t = translator.translate(sql);
            EXPECT_FALSE(t.shownSql.contains(QLatin1String("segredo"))) << t.shownSql.toStdString();
            EXPECT_FALSE(t.statements.join(u' ').contains(QLatin1String("segredo")));
        } catch (const DatabaseError& e) {
            EXPECT_FALSE(e.sql().contains(QLatin1String("segredo"))) << e.sql().toStdString();
            // The message is checked apart from the SQL, since an error that quotes the offending
            // words would carry the password too.
            EXPECT_FALSE(e.message().contains(QLatin1String("segredo")));
        }
    }
}

// A statement that cannot be translated must throw a DatabaseError instead of passing through half
// changed. The rows cover unknown routines, functions and procedures used in each other's place,
// two statements outside a block, SET ROLE without BY, and DECODE with too few arguments.
TEST(PgTranslator, RefusesWhatItCannotRun)
{
    const PgRoutineCatalog routines = catalog();
    const PgTranslator translator(&routines);
    const struct {
        const char* oracle;
        // Only a part of the message, so the wording around the routine name or ORA code may
        // change freely.
        const char* error;
    } cases[] = {
        {"SELECT VORNE.PKG_NADA.FUNCAO(1) FROM DUAL", "VORNE.PKG_NADA.FUNCAO"},
        {"BEGIN VORNE.PKG_NADA.PROC; END;", "VORNE.PKG_NADA.PROC"},
        {"SELECT VORNE.PKG_VORNE.SET_EMPRESA(1) FROM DUAL", "procedure"},
        {"BEGIN VORNE.PKG_VORNE.GET_NO_INSERT; END;", "not a procedure"},
        {"SELECT 1 FROM DUAL; SELECT 2 FROM DUAL", "ORA-00933"},
        {"SET ROLE VORNE_USER IDENTIFIED segredo", "ORA-00933"},
        {"SELECT DECODE(A) FROM T", "ORA-00938"},
    };
    for (const auto& c : cases) {
        try {
            translator.translate(QString::fromUtf8(c.oracle));
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining rows still run.
            ADD_FAILURE() << "no error: " << c.oracle;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.error))) << e.message().toStdString();
            // This matters for the malformed SET ROLE row: the password must be masked even when
            // the statement does not parse.
            EXPECT_FALSE(e.sql().contains(QLatin1String("segredo")));
        }
    }
}

TEST(PgTranslator, NamesMapBothWays)
{
    // The double underscore marks the border between package and routine, while single ones belong
    // to the names: vorne plus pkg_vorne__get_empresa gives three dotted parts.
    EXPECT_EQ(PgTranslator::oracleRoutineName(QStringLiteral("vorne"), QStringLiteral("pkg_vorne__get_empresa")),
              QStringLiteral("VORNE.PKG_VORNE.GET_EMPRESA"));
    EXPECT_EQ(PgTranslator::resultName(QStringLiteral("no_insert")), QStringLiteral("NO_INSERT"));
    // A name with a capital in it must have been quoted, as PostgreSQL folds unquoted names to
    // lower case. It therefore stays as written, while the all-lower-case no_insert is turned to
    // upper case.
    EXPECT_EQ(PgTranslator::resultName(QStringLiteral("Descrição")), QStringLiteral("Descrição"));
}

} // namespace
} // namespace vorne::db::qtsql::test
