/*
 * Parses a PostgreSQL address strictly into its parts and refuses whatever does not belong in one,
 * each refusal being an exception that says what to write instead. The checks run in order: the
 * scheme, the syntax, the password, the database name and last the options. The reverse direction
 * builds a text for messages from user, host, port and database only.
 */
#include "drivers/qtsql/PgConnectionInfo.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::db::qtsql {

namespace {

[[noreturn]] void invalid(const QString& url, const QString& why)
{
    throw Exception(Catalogue::tr("Endereço de banco de dados inválido \"%1\": %2").arg(url, why));
}

} // namespace

bool PgConnectionInfo::isUrl(const QString& text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

PgConnectionInfo PgConnectionInfo::fromUrl(const QString& url)
{
    if (!isUrl(url))
        invalid(url, QStringLiteral("use postgresql://usuario@servidor:porta/banco."));
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        invalid(url, parsed.errorString());
    // Shown without the password: the message must not repeat it.
    const QString shown = parsed.toString(QUrl::RemovePassword);
    if (!parsed.password().isEmpty())
        invalid(shown, QStringLiteral("a senha não pode fazer parte do endereço; defina-a na configuração "
                                      "\"pg_password\" da instalação, em PGPASSWORD ou em ~/.pgpass."));
    PgConnectionInfo info;
    info.host = parsed.host();
    // Stays -1 when the address names no port, which displayText() then leaves out.
    info.port = parsed.port(-1);
    info.user = parsed.userName();
    // The path starts with its slash: /loja gives "loja". A missing path gives an empty name and
    // /a/b gives "a/b"; both are refused.
    info.databaseName = parsed.path().mid(1);
    if (info.databaseName.isEmpty() || info.databaseName.contains(u'/'))
        invalid(shown, QStringLiteral("informe o nome do banco depois da barra."));
    static const QStringList allowed = {QStringLiteral("sslmode"), QStringLiteral("connect_timeout"),
                                        QStringLiteral("application_name")};
    // Anchored at both ends and applied to the decoded value: sslmode=require passes, while a
    // value with a space, a quote or a ';' could start another option and is refused, as is an
    // empty one.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_.-]+")));
    for (const auto& [key, value] : QUrlQuery(parsed).queryItems(QUrl::FullyDecoded)) {
        // Keys are compared with their case, so SSLMODE is not accepted.
        if (!allowed.contains(key) || !plain.match(value).hasMatch())
            invalid(shown, QStringLiteral("opção não aceita: %1").arg(key));
        info.options.append(key + u'=' + value);
    }
    return info;
}

QString PgConnectionInfo::displayText() const
{
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += user + u'@';
    text += host;
    if (port > 0)
        text += u':' + QString::number(port);
    return text + u'/' + databaseName;
}

} // namespace vorne::db::qtsql
