#include "framework/MensagemErroBanco.h"

#include "core/Exception.h"
#include "data/Field.h"
#include "data/Query.h"
#include "lang/QtTranslations.h"
#include "ui/Application.h"

namespace vorne::framework {

namespace {

// The language is passed only when it is not Portuguese.
QString palavrasDoBanco(const QString& databaseName, const QString& mensagem, int idioma)
{
    data::Query q;
    q.setDatabaseName(databaseName);
    if (idioma == 1) {
        q.sql().add(kSQLMensagemErro.toString());
    } else {
        q.sql().add(kSQLMensagemErroIdioma.toString());
        q.paramByName(QStringLiteral("2")).setAsInteger(idioma);
    }
    q.paramByName(QStringLiteral("1")).setAsString(mensagem);
    q.open();
    return q.fieldByName(QStringLiteral("mensagem"))->asString();
}

} // namespace

QString mensagemErroBanco(const QString& databaseName, const QString& mensagem)
{
    // In Portuguese the database words the message as it always has; in the other languages it is
    // asked for their wording.
    const int idioma = lang::QtTranslations::language();
    if (idioma == 2 || idioma == 3) {
        try {
            return palavrasDoBanco(databaseName, mensagem, idioma);
        } catch (const Exception&) {
            // A database whose function takes no language still words the message, in Portuguese.
        }
    }
    return palavrasDoBanco(databaseName, mensagem, 1);
}

void mostraErrosNaLinguagemDoBanco(ui::Application& application, const QString& databaseName)
{
    application.setExceptionHandler([&application, databaseName](const std::exception& erro) {
        const QString mensagem = messageOf(erro);
        QString texto;
        try {
            texto = mensagemErroBanco(databaseName, mensagem);
        } catch (...) {
            // Without the database's wording the raw message is all there is to show.
            texto = mensagem;
        }
        application.dialogs().messageBox(texto, ui::MessageIcon::Error, ui::MessageButtons::Ok);
    });
}

} // namespace vorne::framework
