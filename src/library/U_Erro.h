#pragma once
// The library's message window. Every exception that escapes an event handler of a library
// window ends in Translate (the application's handler once DBSync has run):
//  - an error of the database's online accounting check ("CTB_ONLINE" in its message, case as
//    written) is not shown: the pending inconsistencies are recorded, listed on the accounting
//    screen when there are any, and reset afterwards;
//  - any other error is shown in the database's wording (vorne.pkg_erro.mensagem_erro) in this
//    borderless window, which keeps the raw message for "Copiar informações técnicas" (a button
//    and the memo's pop-up menu). The copy adds the date and time, the session's user and
//    database (never a password) and the program's version after the messages.
// Translate lets no second error out: when its own database calls fail, the raw message is shown.
#include "core/GlobalRef.h"
#include "ui/Form.h"

#include <QStringView>
#include <exception>

namespace vorne::library {
// The statements the message window sends, by name, so that the statement tests of every back end
// run the very text sent: the accounting inconsistencies recorded, then reset (the wording of a
// message is the framework's, MensagemErroBanco.h).
inline constexpr QStringView kSQLGravaInconsistencia = u"BEGIN  VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
inline constexpr QStringView kSQLZeraInconsistencia =
    u"BEGIN  VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE VORNE_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
} // namespace vorne::library

namespace vorne::ui {
class Image;
class Memo;
class MenuItem;
class PopupMenu;
class SpeedButton;
} // namespace vorne::ui

class TF_Erro : public vorne::ui::Form {
    Q_OBJECT
public:
    explicit TF_Erro(vorne::ui::Application& application);
    QString className() const override { return QStringLiteral("TF_Erro"); }

    void Translate(QObject* Sender, const std::exception& E);
    void SpeedButton1Click(QObject* Sender);
    void Copiarinformaestcnicas1Click(QObject* Sender);

    vorne::ui::Image* Image1;
    vorne::ui::SpeedButton* SpeedButton1;
    vorne::ui::SpeedButton* SpeedButton2; // "Copiar informações técnicas", as the pop-up menu's item
    vorne::ui::Image* Image2;
    vorne::ui::Memo* Memo1;
    vorne::ui::PopupMenu* PopupMenu1;
    vorne::ui::MenuItem* Copiarinformaestcnicas1;
    vorne::ui::MenuItem* Fechar1;

    // The raw message of the last exception shown.
    QString sMensagemTecnica;
    // For a database error, the engine's code and the statement that failed; empty otherwise.
    QString sDetalhesBanco;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Records, lists and resets the inconsistencies; the reset runs whatever happened before it.
    void ProcessaInconsistencias();
    void ExibeMensagem(const QString& mensagem);
    QString MensagemUsuario(const QString& mensagem);
};

// The global message window; empty before start-up and after LibExit.
extern vorne::GlobalRef<TF_Erro> F_Erro;

