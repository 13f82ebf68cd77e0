/*
 * Supplies the building blocks from which a new ERP database is filled: tables, base and demo
 * rows, logos, the role's password hash and the first sequence numbers. Schema statements go one
 * by one through the connection's own prepare, while the data scripts go straight to SQLite. The
 * order matters, since rows need their tables, logos need the company rows, and sequence starts
 * are read from keys already stored.
 */
#include "erpdb/ErpCreationSteps.h"

#include <QFile>
#include <QList>

#include <sqlite3.h>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/InstallationSettings.h"
#include "drivers/oracle/SqlTokenizer.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/CompanyLogo.h"
#include "erpdb/RolePasswordHash.h"

namespace vorne::erpdb {

namespace {

const QString kRolePasswordSetting = QStringLiteral("role_password");

// Values are bound by position, so `args` must follow the order of the placeholders in `sql`. Rows
// the statement may return are stepped over and dropped.
void exec(db::Connection& connection, const QString& sql, const QVariantList& args)
{
    auto st = connection.prepare(sql);
    for (int i = 0; i < args.size(); ++i)
        st->bind(i, args[i]);
    while (st->step()) {
    }
}

// Runs a script of SQLite statements (the data files) as it is written.
void runScript(db::sqlite::SqliteConnection& connection, const QString& name)
{
    // SQLite allocates this text on failure. It is copied into a QString before being freed, and
    // the throw comes last so that the buffer is not leaked.
    char* error = nullptr;
    const int rc = sqlite3_exec(connection.nativeHandle(), erpScript(name).toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw db::DatabaseError(QStringLiteral("%1: %2").arg(name, message), rc);
    }
}

} // namespace

QStringList schemaStatements() { return db::oracle::SqlTokenizer::scriptStatements(erpScript(QStringLiteral("schema.sql"))); }

QString erpScript(const QString& name)
{
    QFile file(QStringLiteral(":/erpdb/sql/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(Catalogue::tr("Recurso interno ausente: %1").arg(name));
    return QString::fromUtf8(file.readAll());
}

// Opens no transaction of its own: createErpDatabase begins one before this call and commits after
// the role and sequences are stored.
void fillEmbeddedDatabase(db::sqlite::SqliteConnection& connection, bool demoData)
{
    for (const QString& statement : schemaStatements())
        exec(connection, statement, {});
    runScript(connection, QStringLiteral("base.sql"));
    if (demoData) {
        runScript(connection, QStringLiteral("demo.sql"));
        storeLogos(connection);
    }
}

// Each sequence starts after the highest key already stored.
const SequenceSource kSequences[5] = {
    {"VORNE_VEN.SQ_CONDICAO_PAGAMENTO", "VORNE_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"},
    {"VORNE_VEN.SQ_PARCELA_CONDICAO", "VORNE_VEN.PARCELA_CONDICAO", "SEQUENCIAL_PARCELA_CONDICAO"},
    {"VORNE_VEN.SQ_CONDICAO_PAGAMENTO_ENTIDADE", "VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE", "ID_CONDICAO_PAGAMENTO_ENTIDADE"},
    {"VORNE_VEN.SQ_CONDICAO_PAGAMENTO_GRUPO", "VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO", "ID_CONDICAO_PAGAMENTO_GRUPO"},
    {"VORNE_VEN.SQ_CONDICAO_PAGAMENTO_ESP_COB", "VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB", "ID_CONDICAO_PAGAMENTO_ESP_COB"},
};

QString configuredRolePassword()
{
    // An empty value counts as unset. createErpDatabase asks for the password before it opens the
    // new file, so a missing setting stops it with nothing made.
    const QString password = installationSetting(kRolePasswordSetting);
    if (password.isEmpty()) {
        throw Exception(Catalogue::tr(
            "A senha do papel de acesso %1 não está configurada. Defina a variável de ambiente "
            "VORNE_ROLE_PASSWORD ou a linha \"role_password = <senha>\" no grupo [vorne] do arquivo "
            "vorne.conf (ao lado do executável, em ~/.config/vorne/ ou no caminho da variável "
            "VORNE_CONFIG).").arg(kRoleName));
    }
    return password;
}

void createRole(db::Connection& connection, const QString& password)
{
    const RolePasswordHash hash = RolePasswordHash::make(password);
    exec(connection,
         QStringLiteral("INSERT INTO SYS.ROLES (ROLE_NAME, SALT, ITERATIONS, PASSWORD_HASH) "
                        "VALUES (:role, :salt, :iterations, :hash)"),
         {kRoleName, QString::fromLatin1(hash.salt), hash.iterations, QString::fromLatin1(hash.hash)});
}

void storeLogos(db::Connection& connection)
{
    auto companies = connection.prepare(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNE_FIS.EMPRESA"));
    // The codes are read to the end first, so the updates below do not change the table while the
    // query is still stepping through it.
    QList<qint64> codes;
    while (companies->step())
        codes << companies->value(0).toLongLong();
    for (qint64 code : codes) {
        exec(connection,
             QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET LOGOTIPO = :logo WHERE CODIGO_EMPRESA = :empresa"),
             {companyLogoBitmap(int(code)), code});
    }
}

qint64 sequenceStart(db::Connection& connection, const SequenceSource& sequence)
{
    // Table and column names cannot be bound as parameters, so they are put into the text; they
    // come from kSequences. A highest key of 12 gives 13, and an empty table, whose MAX is null,
    // gives 1.
    auto st = connection.prepare(QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2")
                                     .arg(QLatin1String(sequence.key), QLatin1String(sequence.table)));
    // An aggregate without GROUP BY yields exactly one row, even on an empty table.
    st->step();
    return st->value(0).toLongLong();
}

} // namespace vorne::erpdb
