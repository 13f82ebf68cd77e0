/*
 * Opens the host's ERP connection, fixes the company it works on, and describes that connection to
 * the plug-in through rows in the session table. The constructor rejects a bad address or file
 * before connecting, then lends the open handle to the host's database component. The company is
 * checked first and made current afterwards, both on that one connection. Later changes to the
 * settings reach the connection or the table only when applyCompany or writeSessionParameters is
 * called again.
 */
#include "host/HostSession.h"

#include <QFileInfo>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/Database.h"
#include "datamodule/SharedServices.h"
#include "datamodule/U_Datamodule_Library.h"
#include "erpdb/ErpDatabase.h"

namespace vorne::host {

const QString kSQLEmpresaExiste = QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1");

HostSession::HostSession(SessionSettings settings) : m_settings(std::move(settings))
{
    // An address skips the file test below, since it names no file. Text with "://" that the ERP
    // layer does not recognise is refused here, so it is not reported as a missing file.
    const bool url = erpdb::isErpDatabaseUrl(m_settings.database);
    if (!url && m_settings.database.contains(QStringLiteral("://")))
        throw Exception(Catalogue::tr("Endereço de banco de dados não suportado por este host: %1. "
                                            "Informe o caminho de um arquivo do banco embutido ou um endereço "
                                            "postgresql://usuario@servidor:porta/banco.").arg(m_settings.database));
    if (!url && !QFileInfo::exists(m_settings.database))
        throw Exception(Catalogue::tr("Banco de dados não encontrado: %1").arg(m_settings.database));
    erpdb::ErpConnectionOptions options;
    options.user = m_settings.user;
    m_connection = erpdb::openErpConnection(m_settings.database, options);
    m_database.setDatabaseName(kHostDatabase);
    // Only the raw pointer is passed; m_connection keeps ownership and must outlive the
    // component's use of it.
    m_database.setHandle(m_connection.get());
    checkCompany();
    applyCompany();
}

void HostSession::checkCompany()
{
    auto st = m_connection->prepare(kSQLEmpresaExiste);
    st->bind(0, double(m_settings.company));
    if (!st->step() || st->value(0).toInt() == 0)
        throw Exception(Catalogue::tr("A empresa %1 não existe neste banco de dados.").arg(m_settings.company));
}

void HostSession::applyCompany()
{
    auto st = m_connection->prepare(datamodule::kSQLSetEmpresa.toString());
    st->bind(0, double(m_settings.company));
    // The rows are of no interest, but the statement has to be stepped until it reports the end.
    while (st->step()) {
    }
}

QStringList HostSession::parameterLines() const
{
    return {
        QStringLiteral("SERVER NAME=") + m_settings.database,
        QStringLiteral("USER NAME=") + m_settings.user,
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("LANGUAGE=") + QString::number(m_settings.language),
        QStringLiteral("DEFAULT COMPANY=") + QString::number(m_settings.company),
    };
}

void HostSession::writeSessionParameters()
{
    m_connection->exec(datamodule::kSQLApagaSessao.toString());
    auto insert = m_connection->prepare(
        QStringLiteral("insert into vorne.vorne_session (name, c_value, n_value) values (:name, :value, :n)"));
    const QStringList lines = parameterLines();
    for (int i = 0; i < lines.size(); ++i) {
        // Splits at the first '=' only, so a value with its own '=' stays whole: "SERVER NAME=a=b"
        // gives the name "SERVER NAME" and the value "a=b".
        const int eq = lines[i].indexOf('=');
        insert->reset();
        insert->bind(0, QStringLiteral("*BDE*") + lines[i].left(eq));
        insert->bind(1, lines[i].mid(eq + 1));
        // Numbers the rows from 1, keeping the line order in the table.
        insert->bind(2, qlonglong(i + 1));
        while (insert->step()) {
        }
    }
}

QString HostSession::languageName(int language)
{
    switch (language) {
    case 2: return QStringLiteral("Español");
    case 3: return QStringLiteral("English");
    default: return QStringLiteral("Português");
    }
}

HandOverStatus HostSession::handOverStatus()
{
    HandOverStatus status;
    status.language = m_settings.language;
    // The company current on the connection the plug-in shares: the one it works on.
    auto query = m_connection->prepare(QStringLiteral(
        "SELECT E.RAZAO_SOCIAL FROM VORNE_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = VORNE.PKG_VORNE.GET_EMPRESA"));
    // No matching row means the connection has no single company current, shown as "<Todas>".
    status.companyName = query->step() ? query->value(0).toString().toUpper() : QStringLiteral("<Todas>");
    return status;
}

} // namespace vorne::host
