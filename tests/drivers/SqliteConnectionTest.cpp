// Behaviour of the embedded connection beyond single statements: values, blocks, transactions,
// fault injection, sequences, routines, clock, column metadata.
#include "DriverFixture.h"

#include <sqlite3.h>

#include "core/Exception.h"
#include "drivers/oracle/OracleStatementShape.h"

#include <QTemporaryDir>
#include <thread>

namespace vorne::db::sqlite::test {

namespace {

using Connections = DriverFixture;

// Covers dates in both directions: bound as Qt values, stored, then read back from a column,
// through functions and from a literal.
TEST_F(Connections, DatesRoundTripAndComeBackAsDateTime)
{
    // A leap day one second before midnight, so a lost time part or a shifted day would show. It
    // has no milliseconds, which the stored form would not keep.
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58));
    exec(QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET DATA_CADASTRO = :d WHERE CODIGO_EMPRESA = 1"), {when});
    // A QDate without a time has to be stored as midnight of that day, which the second row
    // checks.
    exec(QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET DATA_CADASTRO = :d WHERE CODIGO_EMPRESA = 2"), {QDate(2023, 1, 2)});

    // The five columns differ in how their type can be known: a declared DATE, a function over
    // one, a function of literals, a declared VARCHAR2 and a bare literal.
    auto st = db->prepare(QStringLiteral(
        "SELECT DATA_CADASTRO, NVL(DATA_CADASTRO, SYSDATE) N, TO_DATE('02/01/2023', 'DD/MM/YYYY') T,"
        " RAZAO_SOCIAL, '2024-01-01 00:00:00' LITERAL_TEXT FROM VORNE_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->value(0), QVariant(when));
    // The column is not NULL, so NVL gives the stored date and SYSDATE plays no part in the
    // result.
    EXPECT_EQ(st->value(1), QVariant(when));
    EXPECT_EQ(st->value(2).typeId(), QMetaType::QDateTime);
    EXPECT_EQ(st->value(3).typeId(), QMetaType::QString);
    // An expression with the stored date form reads as a date (documented rule).
    EXPECT_EQ(st->value(4).typeId(), QMetaType::QDateTime);
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->value(0), QVariant(QDateTime(QDate(2023, 1, 2), QTime(0, 0))));
    EXPECT_EQ(st->value(0), st->value(2)); // compares equal to TO_DATE of the same day
}

// The counterpart of the literal in the test above: the same text read from a column declared
// VARCHAR2 stays a string, because there the declared type decides.
TEST_F(Connections, TextColumnHoldingDateLikeTextStaysText)
{
    exec(QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET RAZAO_SOCIAL = '2024-01-01 00:00:00' WHERE CODIGO_EMPRESA = 1"));
    auto st = db->prepare(QStringLiteral("SELECT RAZAO_SOCIAL FROM VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->value(0).typeId(), QMetaType::QString);
}

// Oracle does not tell an empty string from NULL, so binding one has to store NULL.
TEST_F(Connections, EmptyStringBindsNull)
{
    // A default QString is null, while the one in the next statement is empty but not null. Qt
    // tells them apart and the binding must not.
    exec(QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET RAZAO_SOCIAL = :n WHERE CODIGO_EMPRESA = 1"), {QString()});
    exec(QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET RAZAO_SOCIAL = :n WHERE CODIGO_EMPRESA = 2"), {QStringLiteral("")});
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA WHERE RAZAO_SOCIAL IS NULL")), QStringLiteral("2"));
}

// Binds directly and not through query, whose rendering to text would hide the kind of each value.
TEST_F(Connections, ValuesKeepTheirKinds)
{
    auto st = db->prepare(QStringLiteral("SELECT :i I, :d D, :b B, :t T FROM DUAL"));
    st->bind(0, 42);
    st->bind(1, 2.5);
    // The explicit length matters: the first byte is NUL, and a length found by scanning for the
    // terminator would be zero.
    st->bind(2, QByteArray("\0\1", 2));
    st->bind(3, QStringLiteral("ação"));
    ASSERT_TRUE(st->step());
    // SQLite integers are 64 bits wide, so an int is expected back as qlonglong.
    EXPECT_EQ(st->value(0), QVariant(qlonglong(42)));
    EXPECT_EQ(st->value(1), QVariant(2.5));
    EXPECT_EQ(st->value(2), QVariant(QByteArray("\0\1", 2)));
    EXPECT_EQ(st->value(3), QVariant(QStringLiteral("ação")));
}

TEST_F(Connections, ColumnNamesAndDeclaredTypesAsOracleGivesThem)
{
    // The third case reads through this view and a subselect, and the declared types of the table
    // must still come through.
    exec(QStringLiteral("CREATE VIEW VORNE_FIS.V_EMPRESA AS SELECT E.CODIGO_EMPRESA, E.DATA_CADASTRO FROM VORNE_FIS.EMPRESA E"));
    struct {
        const char* sql;
        QStringList names;
        QStringList types;
    } cases[] = {
        {"select codigo_empresa, razao_social, data_cadastro, logotipo from vorne_fis.empresa",
         {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "DATA_CADASTRO", "LOGOTIPO"},
         {"NUMBER(4)", "VARCHAR2(60)", "DATE", "BLOB"}},
        {"SELECT * FROM (select e.* from vorne_fis.empresa e) X",
         {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "DATA_CADASTRO", "LOGOTIPO"},
         {"NUMBER(4)", "VARCHAR2(60)", "DATE", "BLOB"}},
        {"select t.* from (SELECT * FROM VORNE_FIS.V_EMPRESA)t", {"CODIGO_EMPRESA", "DATA_CADASTRO"}, {"NUMBER(4)", "DATE"}},
        {"SELECT SYSDATE \"Data\", COUNT(*) n FROM DUAL", {"Data", "N"}, {"", ""}},
    };
    // Names and types are read without a step, so they have to be known once the statement is
    // prepared. A bare n comes back as N, the quoted "Data" keeps its case, and an expression such
    // as COUNT(*) has an empty declared type.
    for (const auto& c : cases) {
        auto st = db->prepare(QString::fromUtf8(c.sql));
        QStringList names, types;
        for (int i = 0; i < st->columnCount(); ++i) {
            names.append(st->columnName(i));
            types.append(st->columnDeclType(i));
        }
        EXPECT_EQ(names, c.names) << c.sql;
        EXPECT_EQ(types, c.types) << c.sql;
    }
}

// The order of this list is the order of bind positions. `:EMPRESA` repeats `:Empresa`, and the
// colons in the literal and the comment do not count, so `:1` sits at position 2.
TEST_F(Connections, ParameterNamesAreDistinctUpperCaseInOrder)
{
    auto st = db->prepare(QStringLiteral("SELECT :Empresa, :nome, :EMPRESA, ':x', :1 FROM DUAL -- :y"));
    EXPECT_EQ(st->parameterNames(), QStringList({"EMPRESA", "NOME", "1"}));
}

// A block is undone as a whole when one of its statements fails, without touching what the
// surrounding transaction had done before it.
TEST_F(Connections, FailingStatementInBlockLeavesNothingOfTheBlock)
{
    db->begin();
    exec(QStringLiteral("DELETE VORNE.VORNE_SESSION WHERE NAME = 'OUTRO'")); // earlier work of the transaction
    // The first block fails in a routine called for an argument, after a DELETE has run. The
    // second empties the table, inserts key 1, then fails on inserting it again, so a partial undo
    // would leave other rows than the original two.
    const char* blocks[] = {
        "BEGIN DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2; VORNE.PKG_VORNE.SET_EMPRESA(VORNE.PKG_VORNE.FALHA); END;",
        "BEGIN DELETE VORNE_FIS.EMPRESA; INSERT INTO VORNE_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1); "
        "INSERT INTO VORNE_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1); END;",
    };
    for (const char* block : blocks)
        EXPECT_THROW(exec(QString::fromUtf8(block)), DatabaseError) << block;
    // Undoing the block must not end the caller's transaction.
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(query(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNE_FIS.EMPRESA ORDER BY 1")), QStringLiteral("1;2"));
    db->commit();
    // Three session rows less OUTRO leave two, so the earlier delete survived both failed blocks
    // and was committed.
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM VORNE.VORNE_SESSION")), QStringLiteral("2"));

    // Outside a transaction too, and a block that succeeds is kept.
    EXPECT_THROW(exec(QString::fromUtf8(blocks[1])), DatabaseError);
    // A block run on its own must not leave a transaction open after its failure.
    EXPECT_FALSE(db->inTransaction());
    // `NULL;` is the statement that does nothing in a PL/SQL block and has to be accepted. There
    // is no commit here, so the block has to keep its own work.
    exec(QStringLiteral("BEGIN DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2; NULL; END;"));
    EXPECT_EQ(query(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNE_FIS.EMPRESA")), QStringLiteral("1"));
}

// Lets a test make a chosen statement fail to see how its caller recovers.
TEST_F(Connections, InjectedFailureStopsTheChosenStatementOnly)
{
    // The count starts from this call and begin() does not use it up: the first DELETE is number
    // one and the second is number two.
    db->failStatement(2);
    db->begin();
    exec(QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    try {
        exec(QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"));
        FAIL() << "second statement ran";
    } catch (const DatabaseError& e) {
        // An injected failure carries its statement just as a real one does.
        EXPECT_EQ(e.sql(), QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"));
    }
    db->rollback();
    // Both companies are back, so the DELETE that had succeeded was rolled back with the rest.
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA")), QStringLiteral("2"));
    exec(QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2")); // disarmed after firing
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA")), QStringLiteral("1"));

    // Inside a block: the second statement fails, the first is undone.
    db->failStatement(2);
    // Statements inside a block are counted one by one, so number two is the DELETE on the session
    // table and not the next whole block.
    EXPECT_THROW(exec(QStringLiteral("BEGIN DELETE VORNE_FIS.EMPRESA; DELETE VORNE.VORNE_SESSION; END;")), DatabaseError);
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA")), QStringLiteral("1"));
}

// SQLite normally leaves foreign keys unchecked until a connection turns them on, so this pins a
// setting of the connection as much as the REFERENCES clause.
TEST_F(Connections, ForeignKeysAreEnforced)
{
    exec(QStringLiteral("CREATE TABLE VORNE_VEN.FILHO (ID NUMBER PRIMARY KEY,"
                        " EMPRESA NUMBER(4) REFERENCES VORNE_FIS.EMPRESA(CODIGO_EMPRESA))"));
    exec(QStringLiteral("INSERT INTO VORNE_VEN.FILHO VALUES (1, 2)"));
    // Company 9 does not exist. The next statement tries the opposite side, removing company 2
    // while a child row still refers to it.
    EXPECT_THROW(exec(QStringLiteral("INSERT INTO VORNE_VEN.FILHO VALUES (2, 9)")), DatabaseError);
    EXPECT_THROW(exec(QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2")), DatabaseError);
}

// SQLite takes declared lengths and precisions as hints, so the connection has to enforce Oracle's
// limits itself.
TEST_F(Connections, TextsAndNumbersBeyondTheirDeclaredColumnAreRefusedAsOracleRefusesThem)
{
    // A table made after the connection opened is guarded too, from its next statement on; a
    // value stored before (here by the engine itself, straight after the table) stays as it is.
    exec(QStringLiteral("CREATE TABLE VORNE_VEN.LIMITES (ID NUMBER(10) PRIMARY KEY, CODIGO VARCHAR2(10), SIGLA CHAR(1),"
                        " TAXA NUMBER(7,2), LIVRE NUMBER, NOTA CLOB)"));
    // Goes straight to the engine to plant a text of 22 characters in a VARCHAR2(10) column. The
    // schema and table form a single quoted name here, because that is how the table is stored. It
    // has to come before the next statement on the connection, which would bring the guard into
    // force.
    ASSERT_EQ(sqlite3_exec(db->nativeHandle(), "INSERT INTO \"VORNE_VEN.LIMITES\" (ID, CODIGO) VALUES (10, 'longo demais, de antes')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Gives the message of the refusal, or an empty string when the statement was accepted.
    const auto refusal = [this](const QString& sql) {
        try {
            exec(sql);
        } catch (const DatabaseError& e) {
            return e.message();
        }
        return QString();
    };
    // The cases run in order on one table, and the updates need rows 1, 5 and 10. NUMBER(7,2)
    // leaves five digits before the point: -99999.994 rounds to -99999.99 and fits, while
    // 99999.999 rounds to 100000.00 and does not. 'Ação Ação!' is 10 characters, though 14 bytes
    // in UTF-8.
    const struct {
        const char* sql;
        const char* refusal; // start of the message; empty: accepted
    } cases[] = {
        {"INSERT INTO VORNE_VEN.LIMITES (ID, CODIGO) VALUES (1, '1234567890')", ""},
        {"INSERT INTO VORNE_VEN.LIMITES (ID, CODIGO) VALUES (2, '12345678901')",
         "ORA-12899: valor grande demais para a coluna \"VORNE_VEN\".\"LIMITES\".\"CODIGO\" (máximo: 10)"},
        {"INSERT INTO VORNE_VEN.LIMITES (ID, CODIGO) VALUES (3, 'Ação Ação!')", ""}, // characters, not bytes
        {"INSERT INTO VORNE_VEN.LIMITES (ID, SIGLA) VALUES (4, 'AB')", "ORA-12899"},
        {"INSERT INTO VORNE_VEN.LIMITES (ID, TAXA) VALUES (5, 99999.99)", ""},
        {"INSERT INTO VORNE_VEN.LIMITES (ID, TAXA) VALUES (6, -99999.994)", ""}, // rounded to the scale, it fits
        {"INSERT INTO VORNE_VEN.LIMITES (ID, TAXA) VALUES (7, 99999.999)",
         "ORA-01438: valor maior que a precisão da coluna \"VORNE_VEN\".\"LIMITES\".\"TAXA\" (NUMBER(7,2))"},
        {"INSERT INTO VORNE_VEN.LIMITES (ID, TAXA) VALUES (8, 99999999)", "ORA-01438"},
        {"INSERT INTO VORNE_VEN.LIMITES (ID, LIVRE, NOTA) VALUES (9, 123456789012345, 'texto sem limite')", ""},
        {"INSERT INTO VORNE_VEN.LIMITES (ID) VALUES (12345678901)", "ORA-01438"},
        {"UPDATE VORNE_VEN.LIMITES SET CODIGO = '12345678901' WHERE ID = 1", "ORA-12899"},
        {"UPDATE VORNE_VEN.LIMITES SET TAXA = 100000 WHERE ID = 5", "ORA-01438"},
        {"UPDATE VORNE_VEN.LIMITES SET TAXA = 1 WHERE ID = 10", ""}, // the stored code is not changed
    };
    for (const auto& c : cases) {
        const QString got = refusal(QString::fromUtf8(c.sql));
        const QString expected = QString::fromUtf8(c.refusal);
        // An expected acceptance is tested by itself, since any message starts with the empty
        // string and a refusal would otherwise pass unnoticed.
        EXPECT_TRUE(expected.isEmpty() ? got.isEmpty() : got.startsWith(expected)) << c.sql << " -> " << got.toStdString();
    }
    // Rows 1, 3, 5, 6 and 9 were accepted and row 10 was there before. A refused INSERT leaves no
    // row behind.
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM VORNE_VEN.LIMITES")), QStringLiteral("6"));
}

// Two transactions in a row on one connection: the first is undone and the second kept.
TEST_F(Connections, TransactionsCommitAndRollBack)
{
    EXPECT_FALSE(db->inTransaction());
    db->begin();
    EXPECT_TRUE(db->inTransaction());
    exec(QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    db->rollback();
    EXPECT_FALSE(db->inTransaction());
    db->begin();
    exec(QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"));
    db->commit();
    // Company 1 came back with the rollback, and company 2 is gone with the commit.
    EXPECT_EQ(query(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNE_FIS.EMPRESA")), QStringLiteral("1"));
}

TEST_F(Connections, RowsAffected)
{
    // Prepared once and run twice with different values, so the count has to belong to the latest
    // run.
    auto update = db->prepare(QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET RAZAO_SOCIAL = 'x' WHERE CODIGO_EMPRESA > :c"));
    update->bind(0, 0);
    // An UPDATE gives no row, so step() returns false although it did its work.
    EXPECT_FALSE(update->step());
    EXPECT_EQ(update->rowsAffected(), 2);
    // SQLite takes new values only after a reset, so this has to come between the step and the
    // next bind.
    update->reset();
    update->bind(0, 1);
    update->step();
    // With the bound at 1 only company 2 qualifies. A count carried over from the first run would
    // give 3.
    EXPECT_EQ(update->rowsAffected(), 1);

    // NEXTVAL advances the stored sequence, yet to the caller this is a query, so it reports no
    // affected rows.
    auto select = db->prepare(QStringLiteral("SELECT VORNE_VEN.SQ_PARCELA_CONDICAO.NEXTVAL FROM DUAL"));
    select->step();
    select->step();
    EXPECT_EQ(select->rowsAffected(), 0);
}

// Names match whatever their case, so the different spellings below all reach one sequence.
TEST_F(Connections, SequencesCountFromTheirStartByTheirIncrement)
{
    // Starts at 10 and moves by 5. The first NEXTVAL gives the start itself, the second 15.
    db->createSequence(QStringLiteral("VORNE_VEN.SQ_CINCO"), 10, 5);
    EXPECT_EQ(query(QStringLiteral("SELECT vorne_ven.sq_cinco.NEXTVAL S FROM DUAL")), QStringLiteral("10"));
    EXPECT_EQ(query(QStringLiteral("SELECT Vorne_Ven.Sq_Cinco.NEXTVAL SEQUENCIAL FROM DUAL")), QStringLiteral("15"));
    // CURRVAL repeats the last number handed out without taking a new one.
    EXPECT_EQ(query(QStringLiteral("SELECT VORNE_VEN.SQ_CINCO.CURRVAL FROM DUAL")), QStringLiteral("15"));
    // The fixture's sequence has not moved while the other one counted.
    EXPECT_EQ(query(QStringLiteral("SELECT VORNE_VEN.SQ_PARCELA_CONDICAO.NEXTVAL FROM DUAL")), QStringLiteral("3"));
    // The same name in lower case is a duplicate and is refused, leaving the existing sequence in
    // place.
    EXPECT_THROW(db->createSequence(QStringLiteral("vorne_ven.sq_cinco")), DatabaseError);
}

// The routine throws a plain Exception from inside the engine's call. It has to come out as a
// DatabaseError with the same text, accents included and nothing added around it.
TEST_F(Connections, RoutineErrorsCarryExactlyTheirMessage)
{
    try {
        query(QStringLiteral("SELECT VORNE.PKG_VORNE.FALHA FROM DUAL"));
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Falha na rotina: ação"));
    }
}

TEST_F(Connections, RoutineMayQueryItsConnectionWhileTheCallerSteps)
{
    // The routine runs its own SELECT for each outer row while the outer statement is still open,
    // and neither may disturb the other.
    EXPECT_EQ(query(QStringLiteral("SELECT CODIGO_EMPRESA, VORNE.PKG_VORNE.CONTA_EMPRESAS FROM VORNE_FIS.EMPRESA ORDER BY 1")),
              QStringLiteral("1|2;2|2"));
    // SET_EMPRESA has not been called on this connection, so the session has no company to give.
    EXPECT_EQ(query(QStringLiteral("SELECT VORNE.PKG_VORNE.GET_EMPRESA FROM DUAL")), QStringLiteral("NULL"));
}

// The statement text and the message can end up in logs and dialogs, so neither may repeat what
// was typed as the password.
TEST_F(Connections, RolePasswordNeverShowsInErrors)
{
    exec(QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY s3gredo"));
    // The role is kept in the session by the routine that the fixture registers for SET ROLE.
    EXPECT_EQ(db->session().value(QStringLiteral("ROLE")), QVariant(QStringLiteral("VORNE_USER")));
    // One well-formed statement with a wrong password, then three malformed ones. Masking may not
    // depend on the statement being valid, since a typing error is reported with its text too.
    for (const char* sql : {"SET ROLE VORNE_USER IDENTIFIED BY errada", "SET ROLE VORNE_USER IDENTIFIED BY 'err'ada'",
                            "SET ROLE VORNE_USER IDENTIFIED errada", "SET ROLE VORNE_USER errada"}) {
        try {
            exec(QString::fromUtf8(sql));
            FAIL() << sql;
        } catch (const DatabaseError& e) {
            // The first letters are enough, so a password masked just in part would also be
            // caught.
            EXPECT_FALSE(e.sql().contains(QLatin1String("err"))) << e.sql().toStdString();
            EXPECT_FALSE(e.message().contains(QLatin1String("err'ada"))) << e.message().toStdString();
        }
    }
}

// A NUL outside a literal was a symbol to the tokenizer and ended the text SQLite read:
// `DELETE FROM T\0 WHERE ...` deleted every row. Every character the dialect lacks is refused, and
// a statement the engine did not read whole is never run.
TEST_F(Connections, StatementsWithForeignCharactersOrCutShortAreRefused)
{
    // Taken before the cases run, to compare with the count at the end.
    const QString rows = query(QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA"));
    // Run as written, the first four match no row or are refused, but cut short or misread they
    // could delete the whole table. U+0661 is a digit to Unicode and to QChar::isDigit, though not
    // in SQL.
    const struct {
        // A QString and not a char pointer, which would end at the NUL character these cases need.
        QString sql;
        // Empty when the wording does not matter: every message contains the empty string, so the
        // case asks just for a refusal.
        const char* message;
    } cases[] = {
        {QStringLiteral("DELETE FROM VORNE_FIS.EMPRESA") + QChar(0) + QStringLiteral(" WHERE CODIGO_EMPRESA = -1"), "ORA-00911: invalid character U+0000"},
        {QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = -1 ") + QChar(0x1F), "U+001F"},
        {QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = -1 \\ OR 1 = 1"), "'\\' (U+005C)"},
        {QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = \u0661"), "U+0661"},
        {QStringLiteral("DELETE VORNE_FIS.EMPRESA WHERE RAZAO_SOCIAL = 'x") + QChar(0) + QStringLiteral("' OR 1 = 1"), ""},
    };
    for (const auto& c : cases) {
        try {
            exec(c.sql);
            // Does not return from the test, so the remaining cases still run and the final count
            // is still checked.
            ADD_FAILURE() << "ran: " << c.sql.toStdString();
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }
    // An unchanged count shows that no shortened DELETE got through before its error was raised.
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA")), rows);
}

// The role password showed in the statement kept for error reports when a comment came before
// SET ROLE or a blank other than a space separated the words.
TEST_F(Connections, RolePasswordIsMaskedWhateverComesBeforeOrBetween)
{
    // Built from code points because a no-break space, an ideographic space and a zero-width space
    // cannot be told apart, or seen, in the source.
    const QString nbsp(QChar(0x00A0)), ideographic(QChar(0x3000)), zeroWidth(QChar(0x200B));
    // The variations are a comment in front, unusual blanks between the words, lower case, quoted
    // names and passwords, a quote left open and a NUL at the end. Each has to fail, so that there
    // is an error whose text can be searched.
    const QString statements[] = {
        QStringLiteral("/**/SET ROLE VORNE_USER IDENTIFIED BY errada"),
        QStringLiteral("-- x\nSET ROLE VORNE_USER IDENTIFIED BY errada"),
        QStringLiteral("SET") + nbsp + QStringLiteral("ROLE") + nbsp + QStringLiteral("VORNE_USER") + nbsp + QStringLiteral("IDENTIFIED BY errada"),
        QStringLiteral("set/* a */role\tVORNE_USER") + ideographic + QStringLiteral("identified by \"errada\""),
        QStringLiteral("SET") + zeroWidth + QStringLiteral("ROLE VORNE_USER IDENTIFIED BY errada"),
        QStringLiteral("  SET ROLE \"VORNE_USER\" IDENTIFIED BY 'errada"),
        QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY errada") + QChar(0),
    };
    for (const QString& sql : statements) {
        try {
            exec(sql);
            ADD_FAILURE() << "ran: " << sql.toStdString();
        } catch (const DatabaseError& e) {
            EXPECT_FALSE(e.sql().contains(QLatin1String("errada"))) << e.sql().toStdString();
            EXPECT_FALSE(e.message().contains(QLatin1String("errada"))) << e.message().toStdString();
        }
        // Tests the masking function by itself as well, outside the handler, so it is checked even
        // for a statement that ran.
        EXPECT_FALSE(oracle::shownSql(sql).contains(QLatin1String("errada"))) << sql.toStdString();
    }
}

TEST_F(Connections, SysdateFollowsTheServerClockOffset)
{
    // Each statement of the same text reads the clock again, also when it reuses the engine's one.
    for (const qint64 offset : {5 * 3600, -5 * 3600}) {
        // The offset is in seconds and is added to this machine's clock.
        db->setServerClockOffset(offset);
        // The text is the same in both passes, and the statement of the first is released at the
        // end of its pass, so the second can pick up the prepared one.
        auto st = db->prepare(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
        ASSERT_TRUE(st->step());
        const QDateTime server = st->value(0).toDateTime();
        // Two seconds allow for a slow run. The offsets lie ten hours apart, so a time kept from
        // the first pass would be far outside that.
        EXPECT_LE(qAbs(server.secsTo(QDateTime::currentDateTime().addSecs(offset))), 2) << offset;
    }
}

// Statements of one text share what the engine prepared, one after the other: each starts from
// its first row with only its own values bound, two open at once do not meet, and a change of the
// schema between them shows in the columns.
TEST_F(Connections, StatementsOfOneTextReuseThePreparedOneCleanly)
{
    // `:A` appears twice but is one parameter. Left unbound it is NULL, which makes the condition
    // true for each row, so a value left over from an earlier use would show as missing rows.
    const QString sql = QStringLiteral("SELECT * FROM VORNE.PROBE WHERE :A IS NULL OR A = :A ORDER BY A");
    exec(QStringLiteral("CREATE TABLE VORNE.PROBE (A NUMBER)"));
    exec(QStringLiteral("INSERT INTO VORNE.PROBE (A) SELECT 1 FROM DUAL UNION ALL SELECT 2 FROM DUAL"));
    {
        // The inner scope destroys the statement before its last row has been read, the state in
        // which a reused one could go wrong.
        auto first = db->prepare(sql);
        first->bind(0, 2);
        ASSERT_TRUE(first->step());
        EXPECT_EQ(first->value(0).toInt(), 2);
    } // left half read, with a value bound
    auto again = db->prepare(sql);
    // Prepared while the other is still alive, so the two must not share a position.
    auto beside = db->prepare(sql);
    ASSERT_TRUE(again->step()); // nothing bound: every row
    EXPECT_EQ(again->value(0).toInt(), 1);
    ASSERT_TRUE(beside->step());
    // Moves this statement to row 2 while the other stays on row 1.
    ASSERT_TRUE(beside->step());
    EXPECT_EQ(beside->value(0).toInt(), 2);
    // The other goes on from its own position, untouched by the steps in between.
    ASSERT_TRUE(again->step());
    EXPECT_EQ(again->value(0).toInt(), 2);
    // This is the smart pointer's reset, which gives up the statement, unlike the statement's own
    // reset() that rewinds it. Both are let go before the table is altered.
    again.reset();
    beside.reset();

    // Names the table as the engine stores it, schema and table in one quoted name.
    exec(QStringLiteral("ALTER TABLE \"VORNE.PROBE\" ADD COLUMN B VARCHAR2(10) DEFAULT 'x'"));
    auto altered = db->prepare(sql);
    ASSERT_TRUE(altered->step());
    // The `*` has to be expanded again. A prepared statement reused as it was would still show one
    // column.
    ASSERT_EQ(altered->columnCount(), 2);
    EXPECT_EQ(altered->columnName(1), QStringLiteral("B"));
    // The row is older than the column and reads its default.
    EXPECT_EQ(altered->value(1).toString(), QStringLiteral("x"));
}

TEST_F(Connections, StatementsOutliveTheirCaller)
{
    auto st = db->prepare(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNE_FIS.EMPRESA ORDER BY 1"));
    // Releases the fixture's own pointer, so query and exec cannot be used from here on.
    db.reset(); // the statement holds the connection
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->value(0), QVariant(qlonglong(1)));
}

// A sequence's NEXTVAL writes, also from inside a SELECT: while another workstation is saving, it
// waits for the write lock as every other write does, instead of failing at once as busy.
TEST(SqliteSequences, NextvalInASelectWaitsForAnotherWriter)
{
    // Two connections need a file to share, as an in-memory database would be private to each.
    // Declared first, the directory is destroyed last, after both connections are closed.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("seq.db"));
    auto saving = SqliteConnection::open(file, nullptr, true);
    // Without a start given, the first number is 1, which the end of the test relies on.
    saving->createSequence(QStringLiteral("SQ_ESPERA"));
    auto numbering = SqliteConnection::open(file, nullptr);

    saving->begin();
    // The update makes sure the write lock is really held before the other connection asks for a
    // number.
    saving->exec(QStringLiteral("UPDATE DUAL SET DUMMY = 'Y'"));
    // Commits from a second thread because this one will be waiting inside step(). From here until
    // the join, `saving` is used by that thread alone.
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        saving->commit();
    });
    QVariant next;
    // The error is caught here so that the join below is reached: destroying a thread that has not
    // been joined ends the whole program.
    try {
        auto st = numbering->prepare(QStringLiteral("SELECT SQ_ESPERA.NEXTVAL FROM DUAL"));
        if (st->step())
            next = st->value(0);
    } catch (const DatabaseError& e) {
        // Records the failure and goes on. FAIL() would return from the test before the join.
        ADD_FAILURE() << e.what();
    }
    other.join();
    // Had no number come back, the empty QVariant would convert to 0 and fail here.
    EXPECT_EQ(next.toLongLong(), 1);
}

// The third argument is left out, so nothing may be created. The error has to come from open
// itself and not from the first statement.
TEST_F(Connections, OpeningAMissingFileWithoutCreateFails)
{
    EXPECT_THROW(SqliteConnection::open(QStringLiteral("/nonexistent/dir/erp.db"), nullptr), DatabaseError);
}

} // namespace
} // namespace vorne::db::sqlite::test
