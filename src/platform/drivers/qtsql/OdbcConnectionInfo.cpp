#include "drivers/qtsql/OdbcConnectionInfo.h"

#include <QRegularExpression>
#include <QUrl>

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::db::qtsql {

bool OdbcConnectionInfo::isUrl(const QString& text)
{
    return text.startsWith(QLatin1String("odbc://"), Qt::CaseInsensitive);
}

OdbcConnectionInfo OdbcConnectionInfo::fromUrl(const QString& url)
{
    const QString rest = url.mid(7);
    // The name goes into the driver's connection text, where ';', '=' and braces have a meaning.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.\\- ]+$"));
    // Comes before the other check because that one's message quotes the address, while this one
    // must not repeat a password typed before the '@'.
    if (rest.contains(u'@'))
        throw Exception(Catalogue::tr("Endereço de banco de dados inválido \"odbc://...\": usuário e senha não fazem parte "
                                       "do endereço; use os da fonte de dados ODBC ou as configurações \"odbc_user\" e "
                                       "\"odbc_password\" da instalação."));
    // Decoded before the pattern is applied: Minha%20Base passes as "Minha Base", while a%3Bb
    // becomes "a;b" and is refused. An empty name fails too, as the pattern needs one character.
    const QString name = QUrl::fromPercentEncoding(rest.toUtf8());
    if (!isUrl(url) || !plain.match(name).hasMatch())
        throw Exception(Catalogue::tr("Endereço de banco de dados inválido \"%1\": use odbc://NOME_DA_FONTE_DE_DADOS "
                                       "(letras, dígitos, espaço, '_', '.' e '-').")
                            .arg(url));
    OdbcConnectionInfo info;
    info.dataSource = name;
    return info;
}

} // namespace vorne::db::qtsql
