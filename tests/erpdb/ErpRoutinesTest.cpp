// Behaviour of the stored routines and of database creation.
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "ErpTestDatabase.h"

namespace vorne::erpdb::test {
namespace {

// The answers come from package functions evaluated in the session that asks, so the same text
// gives different flags on different connections. NVL turns a missing answer into 0, which means
// allowed.
const QString kPermissions = QStringLiteral(
    "SELECT NVL(vorne.pkg_vorne.get_NO_INSERT,0) NO_INSERT, NVL(vorne.pkg_vorne.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(vorne.pkg_vorne.get_NO_DELETE,0) NO_DELETE from DUAL");

TEST(ErpRoutines, PermissionsFollowTheSessionUser)
{
    ErpTestDatabase database;
    auto admin = database.open();
    // These rows must be in place before the loop opens the connections of SO_INSERE and DOIS,
    // which read them.
    admin->exec(QStringLiteral("INSERT INTO VORNE.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('SO_INSERE', 0, 1, 1)"));
    admin->exec(QStringLiteral("INSERT INTO VORNE.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DOIS', 2, 0, 0)"));
    const struct {
        const char* user;
        const char* flags;
    } users[] = {
        {"VORNE", "0|0|0"},      // no row: everything allowed
        {"consulta", "1|1|1"},   // user names are upper case, as Oracle's
        {"VENDAS", "0|0|1"},
        {"SO_INSERE", "0|1|1"},
        {"DOIS", "2|0|0"},       // only 1 forbids; the value is passed on as stored
    };
    for (const auto& u : users) {
        // The user is fixed when the connection is opened, hence a new connection for each case.
        auto connection = database.open(QString::fromLatin1(u.user));
        // The flags are in the order insert, update, delete: "0|1|1" lets SO_INSERE insert but
        // neither update nor delete.
        EXPECT_EQ(rows(*connection, kPermissions), QStringList{QString::fromLatin1(u.flags)}) << u.user;
    }
}

TEST(ErpRoutines, ErrorWordingFromMessagePatterns)
{
    ErpTestDatabase database;
    auto connection = database.open();
    // The raw texts come from both Oracle and SQLite, and the same trouble must read the same from
    // either: the NOT NULL failure and ORA-01400 both end in the sentence about NOME, without
    // schema or table. When the raw text names only a constraint, as ORA-00001 does, the duplicate
    // message leaves the column out.
    const struct {
        const char* raw;
        const char* wording;
    } cases[] = {
        {"ORA-20001: Cliente bloqueado para faturamento.", "Cliente bloqueado para faturamento."},
        {"UNIQUE constraint failed: VORNE_VEN.CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO",
         "Registro duplicado: já existe um registro com o mesmo valor em VORNE_VEN.CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO."},
        {"ORA-00001: unique constraint (VORNE_VEN.UK_CONDICAO) violated",
         "Registro duplicado: já existe um registro com o mesmo valor."},
        {"FOREIGN KEY constraint failed", "Operação não permitida: o registro está relacionado a outros registros."},
        {"NOT NULL constraint failed: VORNE_VEN.ENTIDADE.NOME", "O campo NOME é de preenchimento obrigatório."},
        {"ORA-01400: cannot insert NULL into (\"VORNE_VEN\".\"ENTIDADE\".\"NOME\")", "O campo NOME é de preenchimento obrigatório."},
        {"ORA-01979: missing or invalid password for role 'VORNE_USER'",
         "Senha inválida para o papel de acesso ao banco de dados. Verifique a configuração da instalação."},
        {"no such table: VORNE_VEN.NADA", "Tabela ou visão inexistente: VORNE_VEN.NADA."},
        // System and engine states a clerk can meet, each with what to do.
        {"database is locked", "O registro está em uso por outro usuário. Tente novamente em instantes."},
        {"attempt to write a readonly database",
         "O banco de dados está somente para leitura: nada foi gravado. Verifique as permissões do arquivo do banco ou avise o suporte."},
        {"database or disk is full", "Não há espaço livre no disco: nada foi gravado. Libere espaço no disco e tente novamente."},
        {"unable to open database file",
         "Arquivo não encontrado ou inacessível. Verifique se o caminho está certo e se o arquivo existe."},
        {"Não foi possível gravar /tmp/x.pdf: Permission denied",
         "Permissão negada: este usuário não tem acesso ao arquivo ou objeto. Peça o acesso ao administrador do sistema."},
        {"server closed the connection unexpectedly",
         "A conexão com o servidor do banco de dados foi perdida. Verifique a rede e entre novamente no sistema; o que não foi gravado precisa ser refeito."},
        {"ORA-20999: ", "ORA-20999: "},                          // nothing to say: the raw text
        {"Erro de rede inesperado", "Erro de rede inesperado"},  // no pattern: the raw text
    };
    for (const auto& c : cases) {
        // The raw text is bound, not pasted into the statement, because some messages contain
        // apostrophes, such as the one about the role.
        EXPECT_EQ(rows(*connection, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                       {QString::fromUtf8(c.raw)}),
                  QStringList{QString::fromUtf8(c.wording)})
            << c.raw;
    }
    // No message in, no message out: NULL stays NULL, which rows() shows as the text "NULL".
    EXPECT_EQ(rows(*connection, QStringLiteral("select vorne.pkg_erro.mensagem_erro(NULL) mensagem from dual")),
              QStringList{QStringLiteral("NULL")});
}

// The wording in the session's language: 1 Portuguese, 2 Spanish, 3 English; the Portuguese where a
// row has no translation; the application's own text and an unknown message as they came.
TEST(ErpRoutines, ErrorWordingInTheSessionLanguage)
{
    ErpTestDatabase database;
    auto connection = database.open();
    // This must run before the INSERT below, which adds a row without translations and would make
    // the count 1.
    EXPECT_EQ(rows(*connection, QStringLiteral("SELECT COUNT(*) N FROM VORNE.MENSAGEM_ERRO WHERE MENSAGEM_ES IS NULL "
                                               "OR MENSAGEM_EN IS NULL")),
              QStringList{QStringLiteral("0")});
    // The C++ literal "\\1" reaches the table as \1, the word caught by the parentheses: "só
    // teste" gives "Só em português: teste." The Spanish and English columns are left NULL on
    // purpose, so that language 3 has to fall back on this text.
    connection->exec(QStringLiteral("INSERT INTO VORNE.MENSAGEM_ERRO (ORDEM, PADRAO, MENSAGEM) VALUES (1, '^só ([a-z]+)', 'Só em português: \\1.')"));
    const struct {
        const char* raw;
        // A QVariant, so that a case can also bind NULL. NULL and the unknown language 7 both give
        // the Portuguese wording.
        QVariant language;
        const char* wording;
    } cases[] = {
        {"UNIQUE constraint failed: VORNE_MAT.FAMILIA.NOME", 1,
         "Registro duplicado: já existe um registro com o mesmo valor em VORNE_MAT.FAMILIA.NOME."},
        // The embedded engine's refusals of values beyond their column (SqliteColumnGuards).
        {"ORA-12899: valor grande demais para a coluna \"VORNE_VEN\".\"CONDICAO_PAGAMENTO\".\"DESCRICAO\" (máximo: 60)", 1,
         "Texto longo demais para o campo DESCRICAO: no máximo 60 caracteres. Abrevie o texto digitado."},
        {"ORA-01438: valor maior que a precisão da coluna \"VORNE_VEN\".\"CONDICAO_PAGAMENTO_GRUPO\".\"ACRESCIMO_FINANCEIRO\" "
         "(NUMBER(7,2))", 3, "Value too large for the field ACRESCIMO_FINANCEIRO. Check the value typed."},
        {"UNIQUE constraint failed: VORNE_MAT.FAMILIA.NOME", 2,
         "Registro duplicado: ya existe un registro con el mismo valor en VORNE_MAT.FAMILIA.NOME."},
        {"UNIQUE constraint failed: VORNE_MAT.FAMILIA.NOME", 3,
         "Duplicate record: a record with the same value already exists in VORNE_MAT.FAMILIA.NOME."},
        {"UNIQUE constraint failed: VORNE_MAT.FAMILIA.NOME", QVariant(),
         "Registro duplicado: já existe um registro com o mesmo valor em VORNE_MAT.FAMILIA.NOME."},
        {"UNIQUE constraint failed: VORNE_MAT.FAMILIA.NOME", 7,
         "Registro duplicado: já existe um registro com o mesmo valor em VORNE_MAT.FAMILIA.NOME."},
        {"database is locked", 3, "The record is in use by another user. Try again in a moment."},
        {"database is locked", 2, "El registro está en uso por otro usuario. Inténtelo de nuevo en unos instantes."},
        {"ORA-20002: Limite de crédito excedido", 3, "Limite de crédito excedido"},
        {"só teste", 3, "Só em português: teste."},
        {"Erro de rede inesperado", 2, "Erro de rede inesperado"},
    };
    // The two-argument form takes the language explicitly. The language is printed with the raw
    // text on failure because several cases share the same raw text.
    for (const auto& c : cases)
        EXPECT_EQ(rows(*connection, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1, :2) mensagem from dual"),
                       {QString::fromUtf8(c.raw), c.language}),
                  QStringList{QString::fromUtf8(c.wording)})
            << c.raw << " " << c.language.toString().toStdString();
}

TEST(ErpRoutines, EngineErrorsGetTheirWording)
{
    ErpTestDatabase database;
    auto connection = database.open();
    // Here the engine itself raises the errors, so a change in its own texts that no longer fits
    // the patterns shows up. The cases lean on demo rows: code '001' must already exist, and
    // condition 7 must have installments. The INSERT takes the key 99 so that the clash reported
    // is the one on the code.
    const struct {
        const char* statement;
        const char* wording;
    } cases[] = {
        {"INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO) VALUES (99, '001')",
         "Registro duplicado: já existe um registro com o mesmo valor em VORNE_VEN.CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO."},
        // A condition with installments cannot lose its header.
        {"DELETE VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7",
         "Operação não permitida: o registro está relacionado a outros registros."},
        {"INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA) VALUES (9)", "O campo NOME é de preenchimento obrigatório."},
        {"SELECT VORNE_VEN.SQ_NAO_EXISTE.NEXTVAL FROM DUAL", "A sequência VORNE_VEN.SQ_NAO_EXISTE não existe."},
        // What a clerk meets through the filter builder's free criterion.
        {"SELECT 1 X FROM DUAL WHERE 1 = 1 'PIX'",
         "Erro de sintaxe no comando, perto de 'PIX'. Confira o critério digitado (textos entre apóstrofos, datas com "
         "TO_DATE); se o erro continuar, avise o suporte."},
        {"SELECT * FROM (SELECT 1 X FROM DUAL) X WHERE (X = 1,5)",
         "Comando inválido: há uma lista de valores onde se espera um só (um número digitado com vírgula num critério "
         "SQL, por exemplo). Confira o critério digitado."},
        {"SELECT NADA FROM DUAL",
         "O campo NADA não existe nesta consulta. Confira o nome no critério digitado; se o erro continuar, avise o suporte."},
        {"SELECT 1 X FROM DUAL WHERE NOME = 'abc",
         "Erro de sintaxe no comando. Confira o critério digitado (textos entre apóstrofos, datas com TO_DATE); se o erro "
         "continuar, avise o suporte."},
    };
    for (const auto& c : cases) {
        // errorOf gives the message of the failed statement, or an empty string if it succeeded.
        const QString raw = errorOf(*connection, QString::fromUtf8(c.statement));
        // A statement that succeeds leaves nothing to word and may have changed the demo rows the
        // other cases need, so the test stops here.
        ASSERT_FALSE(raw.isEmpty()) << c.statement;
        EXPECT_EQ(rows(*connection, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual"), {raw}),
                  QStringList{QString::fromUtf8(c.wording)})
            << raw.toStdString();
    }
}

TEST(ErpRoutines, ErrorWordingSkipsBrokenPatternRows)
{
    ErpTestDatabase database;
    auto connection = database.open();
    // The unclosed parenthesis makes this pattern an invalid regular expression. Anyone who can
    // edit the table can enter such a row, and it must not keep the valid patterns from being
    // applied: the ORA-20002 prefix is still removed below.
    connection->exec(QStringLiteral("INSERT INTO VORNE.MENSAGEM_ERRO (ORDEM, PADRAO, MENSAGEM) VALUES (1, '(sem fecho', 'nunca')"));
    EXPECT_EQ(rows(*connection, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                   {QStringLiteral("ORA-20002: Limite de crédito excedido")}),
              QStringList{QStringLiteral("Limite de crédito excedido")});
}

TEST(ErpRoutines, RolePasswordCheckedAgainstStoredHash)
{
    ErpTestDatabase database;
    auto connection = database.open();
    // An empty error text means the role was granted.
    EXPECT_EQ(errorOf(*connection, QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY ") + kTestRolePassword), QString());
    EXPECT_EQ(errorOf(*connection, QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY vorneteste42")),
              QStringLiteral("ORA-01979: missing or invalid password for role 'VORNE_USER'"));
    // A role that does not exist gets a different error from a wrong password. Only the code is
    // compared, not the rest of the text.
    EXPECT_TRUE(errorOf(*connection, QStringLiteral("SET ROLE OUTRO_PAPEL IDENTIFIED BY x")).startsWith(QStringLiteral("ORA-01919")));

    // Only a salted hash is kept: the clear password is nowhere in the file.
    connection.reset();
    // The file is read as plain bytes, past the engine, so the password would be found in whatever
    // table or page it had been left. The connection is released first.
    QFile file(database.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains(kTestRolePassword));
    // A password merely written out in hexadecimal would slip past the check above.
    EXPECT_FALSE(content.contains(QByteArray(kTestRolePassword).toHex()));
}

TEST(ErpRoutines, CompanyAndNlsArePerConnection)
{
    ErpTestDatabase database;
    auto first = database.open();
    auto second = database.open();
    // Both connections are open on the same database at once, so a value kept in the database
    // instead of the session would show up in the other one.
    expectCompanyAndNlsPerConnection(*first, *second);
}

TEST(ErpRoutines, HandOverParametersArePerConnection)
{
    ErpTestDatabase database;
    auto first = database.open();
    auto second = database.open();
    // The lambda lets the check open a further connection of its own while the first two exist. It
    // captures the database by reference, which is fine because the database outlives the call.
    expectHandOverPerConnection(*first, *second, [&] { return database.open(); });
}

TEST(ErpRoutines, OnlineAccountingCheckRefusesUntilReset)
{
    ErpTestDatabase database;
    auto connection = database.open();
    const QString check = QStringLiteral("BEGIN VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.VERIFICA_INCONSISTENCIA; END;");
    // A new session has no notes, so the check passes; this is the starting point that the reset
    // at the end must restore.
    EXPECT_EQ(errorOf(*connection, check), QString());

    // 300 characters are more than the 250 that the query below cuts to, so the full and the
    // shortened description can be told apart.
    const QString longText = QString(300, u'x');
    connection->exec(QStringLiteral("BEGIN VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(3, SYSDATE, 1, 'NF', '000001', '%1'); END;")
                         .arg(longText));
    // The check only refuses; it does not use up the note, which is still there to be recorded
    // further down.
    EXPECT_TRUE(errorOf(*connection, check).contains(QStringLiteral("CTB_ONLINE")));

    // The notes survive the rollback of the refused work and are recorded on request.
    connection->begin();
    // Gives the transaction some real work to undo. The note was registered before it began and
    // must not go with it.
    connection->exec(QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET TELEFONE = NULL"));
    connection->rollback();
    connection->exec(QStringLiteral("BEGIN  VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
    // The statement keeps its \r\n line ends and its mix of i.* with a computed column, so the
    // engine has to accept both.
    const QStringList recorded = rows(*connection, QStringLiteral(
        "select i.*,\r\n       substr(i.descricao_erro, 1, 250) descricao\r\n  from vorne_fis.inconsistencia_contabilizacao i\r\n"
        "order by i.data,\r\n         i.especie"));
    // Fatal, because first() below needs a row.
    ASSERT_EQ(recorded.size(), 1);
    // Splitting on '|' works because none of the registered values contains one. Index 5 is the
    // full description, the last column of i.*, and index 6 is the substr added after it.
    const QStringList columns = recorded.first().split(u'|');
    EXPECT_EQ(columns[5].size(), 300);
    EXPECT_EQ(columns[6].size(), 250);

    // One block drops both traces, the session's notes and the recorded rows. The check and the
    // count that follow confirm one each.
    connection->exec(QStringLiteral("BEGIN  VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE VORNE_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"));
    EXPECT_EQ(errorOf(*connection, check), QString());
    EXPECT_EQ(rows(*connection, QStringLiteral("select count(*) from vorne_fis.inconsistencia_contabilizacao")), QStringList{QStringLiteral("0")});
}

TEST(ErpDatabaseCreation, WithoutConfiguredPasswordFailsAndLeavesNoFile)
{
    // Must be declared before the creation is tried, and stays in force until the end of the test.
    NoRolePasswordConfigured noPassword;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("erp.db"));
    // Written out instead of EXPECT_THROW because the message matters too: it has to name both
    // VORNE_ROLE_PASSWORD and role_password.
    try {
        createErpDatabase(path, {true});
        ADD_FAILURE() << "created without a password";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("VORNE_ROLE_PASSWORD"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("role_password")));
    }
    // A leftover file would also block the next attempt, since creation refuses a path that
    // already exists.
    EXPECT_FALSE(QFile::exists(path));
}

// New database files were made 0644 under the usual umask: other users could read the ERP.
TEST(ErpDatabaseCreation, NewFileIsTheOwnersOnly)
{
    // Creation fails without a role password, so one is configured for the length of the test.
    RolePasswordEnvironment password;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("erp.db"));
    createErpDatabase(path, {false});
    // Qt reports the rights of the current user next to those of the owner, so the User bits are
    // masked out. A 0600 file then leaves exactly ReadOwner and WriteOwner; 0644 would also leave
    // ReadGroup and ReadOther and fail.
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(ErpDatabaseCreation, ExistingFileIsNeverOverwritten)
{
    RolePasswordEnvironment password;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("erp.db"));
    {
        // The inner scope closes the file, so its content is on disk before the creation is tried.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("dados do usuário");
    }
    // With the password configured, a missing one cannot be the cause of this exception; the
    // existing file is.
    EXPECT_THROW(createErpDatabase(path, {true}), Exception);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("dados do usuário"));
    // Opening does not create either: a path without a file is an error, not a new empty database.
    EXPECT_THROW(openErpConnection(dir.filePath(QStringLiteral("outro.db"))), Exception);
}

TEST(ErpDatabaseCreation, EmptyDatabaseHasObjectsButNoDemoRows)
{
    // With false the schema is built without the demo rows, as for a real installation.
    ErpTestDatabase database(false);
    auto connection = database.open();
    EXPECT_EQ(rows(*connection, QStringLiteral("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO")), QStringList{QStringLiteral("0")});
    // The configuration row is not demo data; it has to be there in an empty database too.
    EXPECT_EQ(rows(*connection, QStringLiteral("SELECT CALCULO_FATURAMENTO FROM VORNE.CONFIG_VORNE")), QStringList{QStringLiteral("METODO_H")});
    // With no rows loaded, the first key handed out is 1.
    EXPECT_EQ(rows(*connection, QStringLiteral("SELECT VORNE_VEN.SQ_CONDICAO_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL")), QStringList{QStringLiteral("1")});
    // The hash of the role password is stored whether or not demo rows are wanted, so the role can
    // be set here as well.
    EXPECT_EQ(errorOf(*connection, QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY ") + kTestRolePassword), QString());
}

} // namespace
} // namespace vorne::erpdb::test
