#pragma once
// How an error reaches the clerk in the database's wording (vorne.pkg_erro.mensagem_erro): the
// plug-in's message window and the host's own windows word errors the same way, each asking the
// database its screens work on.
#include <QString>
#include <QStringView>

namespace vorne::ui {
class Application;
}

namespace vorne::framework {

// The statements sent, by name, so that the statement tests of every back end run the very text
// sent: the wording in Portuguese, and in the language given.
inline constexpr QStringView kSQLMensagemErro = u"select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual";
inline constexpr QStringView kSQLMensagemErroIdioma = u"select vorne.pkg_erro.mensagem_erro(:1, :2) mensagem from dual";

// `mensagem` as the database words it, in the session's language (Portuguese when the database's
// function takes no language). Throws when the database cannot be asked.
QString mensagemErroBanco(const QString& databaseName, const QString& mensagem);

// Errors of the windows of `application` shown in an error box in the database's wording (the
// raw message when the database cannot word it). vorne::Abort stays silent, as everywhere.
void mostraErrosNaLinguagemDoBanco(ui::Application& application, const QString& databaseName);

} // namespace vorne::framework
