/*
 * Builds the database the driver tests run on and turns results into one comparable string. SetUp
 * opens an in-memory connection with the routines registered here, creates and fills the tables,
 * then adds a sequence. After that, query sends Oracle text through prepare, bind and step and
 * renders each value, while exec takes the same path and drops the text. The routines keep their
 * state in the connection's session, so a value set by one statement can be read by a later one,
 * and SetUp must have run before either helper.
 */
#include "DriverFixture.h"

#include "core/Exception.h"

namespace vorne::db::sqlite::test {

namespace {

// The two numbers after a name are the fewest and most arguments accepted. The flag is true for a
// procedure, callable from a block, and false for a function, callable in an expression.
RoutineRegistryPtr routines()
{
    auto registry = std::make_shared<RoutineRegistry>();
    registry->add({QStringLiteral("VORNE.PKG_VORNE.SET_EMPRESA"), 1, 1, true,
                   [](RoutineContext& c, const QVariantList& a) {
                       c.session[QStringLiteral("EMPRESA")] = a[0];
                       return QVariant();
                   }});
    // Before SET_EMPRESA has run the key is absent, so value() gives an invalid QVariant and the
    // SELECT sees NULL.
    registry->add({QStringLiteral("VORNE.PKG_VORNE.GET_EMPRESA"), 0, 0, false,
                   [](RoutineContext& c, const QVariantList&) { return c.session.value(QStringLiteral("EMPRESA")); }});
    registry->add({QStringLiteral("VORNE.PKG_VORNE.GET_NO_INSERT"), 0, 0, false,
                   [](RoutineContext&, const QVariantList&) { return QVariant(); }});
    registry->add({QStringLiteral("VORNE.SET_NLS_PARAMETERS"), 0, 0, true,
                   [](RoutineContext& c, const QVariantList&) {
                       c.session[QStringLiteral("NLS")] = true;
                       return QVariant();
                   }});
    registry->add({QStringLiteral("VORNE.PKG_ERRO.MENSAGEM_ERRO"), 1, 1, false,
                   [](RoutineContext&, const QVariantList& a) { return QVariant(QStringLiteral("Erro: ") + a[0].toString()); }});
    // The return type is spelled out because the body only throws, so the lambda would otherwise
    // be deduced as returning void.
    registry->add({QStringLiteral("VORNE.PKG_VORNE.FALHA"), 0, 0, false,
                   [](RoutineContext&, const QVariantList&) -> QVariant { throw Exception(QStringLiteral("Falha na rotina: ação")); }});
    // Prepares a second statement on the connection that is still stepping the caller's one.
    registry->add({QStringLiteral("VORNE.PKG_VORNE.CONTA_EMPRESAS"), 0, 0, false,
                   [](RoutineContext& c, const QVariantList&) {
                       auto st = c.connection.prepare(QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA"));
                       st->step();
                       return st->value(0);
                   }});
    // The throw comes before the assignment, so a refused role leaves the session's ROLE as it
    // was.
    registry->add({kSetRoleRoutine, 2, 2, true, [](RoutineContext& c, const QVariantList& a) {
                       if (a[1].toString() != QLatin1String("s3gredo"))
                           throw Exception(QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(a[0].toString()));
                       c.session[QStringLiteral("ROLE")] = a[0];
                       return QVariant();
                   }});
    return registry;
}

// The null test comes first, because a null QVariant may still carry a date or blob type.
QString render(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Bytes need not be text, so they are shown in hex: 89 50 4E 47 becomes 0x89504e47.
    if (v.typeId() == QMetaType::QByteArray)
        return QStringLiteral("0x") + QString::fromLatin1(v.toByteArray().toHex());
    return v.toString();
}

} // namespace

void DriverFixture::SetUp()
{
    // An in-memory SQLite database belongs to its connection, so each test starts from fresh rows
    // and may delete them freely.
    db = SqliteConnection::open(QStringLiteral(":memory:"), routines(), true);
    // The schema goes through the translator too: Oracle types, schema-qualified names.
    for (const char* ddl : {
             "CREATE TABLE VORNE_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) PRIMARY KEY, RAZAO_SOCIAL VARCHAR2(60),"
             " DATA_CADASTRO DATE, LOGOTIPO BLOB)",
             "CREATE TABLE vorne.vorne_session (NAME VARCHAR2(60), C_VALUE VARCHAR2(200), N_VALUE NUMBER)",
             "CREATE TABLE VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO NUMBER(10) PRIMARY KEY,"
             " SEQUENCIAL_CONDICAO_PAGAMENTO NUMBER(10), PERCENTUAL NUMBER(5,2), EMISSAO_INICIAL VARCHAR2(2))",
             "CREATE VIEW VORNE_VEN.V_PARCELA_CONDICAO AS SELECT P.* FROM VORNE_VEN.PARCELA_CONDICAO P",
             "INSERT INTO VORNE_FIS.EMPRESA VALUES (1, 'Frigorífico Ação', TO_DATE('15/03/2020', 'DD/MM/YYYY'), NULL)",
             "INSERT INTO VORNE_FIS.EMPRESA VALUES (2, 'Transportes Oeste', NULL, x'89504E47')",
             "INSERT INTO VORNE.VORNE_SESSION VALUES ('*BDE*USER NAME', 'ana', 2)",
             "INSERT INTO VORNE.VORNE_SESSION VALUES ('*BDE*LANGUAGE', '1', 1)",
             "INSERT INTO VORNE.VORNE_SESSION VALUES ('OUTRO', 'x', 0)",
             "INSERT INTO VORNE_VEN.PARCELA_CONDICAO VALUES (1, 10, 30, '1')",
             "INSERT INTO VORNE_VEN.PARCELA_CONDICAO VALUES (2, 10, 45.5, '16')",
             "INSERT INTO VORNE_VEN.PARCELA_CONDICAO VALUES (0, 10, 99, NULL)",
         })
        exec(QString::fromUtf8(ddl));
    // The rows above use keys 0, 1 and 2, so the first NEXTVAL, 3, can be inserted without a
    // clash.
    db->createSequence(QStringLiteral("Vorne_Ven.Sq_Parcela_Condicao"), 3);
}

QString DriverFixture::query(const QString& sql, const QVariantList& params)
{
    auto st = db->prepare(sql);
    // Positions count distinct parameter names, not occurrences: `:a + :B * :A` takes two values.
    for (int i = 0; i < params.size(); ++i)
        st->bind(i, params[i]);
    QStringList rows;
    // A statement without rows ends the loop at once and gives an empty string, whereas a row
    // holding a single NULL gives "NULL".
    while (st->step()) {
        QStringList columns;
        for (int c = 0; c < st->columnCount(); ++c)
            columns.append(render(st->value(c)));
        rows.append(columns.join(u'|'));
    }
    return rows.join(u';');
}

void DriverFixture::exec(const QString& sql, const QVariantList& params)
{
    query(sql, params);
}

} // namespace vorne::db::sqlite::test
