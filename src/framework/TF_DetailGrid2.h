#pragma once
// Base of every record detail screen: the modal window in which one row of a list screen's
// query is created, changed, viewed or deleted. The list screen hands its main query to one of
// the four entry points; the descendant binds its data-aware controls to it and re-initialises
// them in its show handler (FormShow, which runs at every display and after each "Novo").
//
// Saving and deleting run in a database transaction: post or delete, apply the cached updates,
// OnCommit, commit; on any error the transaction is rolled back and the error re-raised (after a
// failed save the row is back in edit mode with its changes, after a failed delete the cache is
// discarded). After every display started by New or Alter a row still being edited is cancelled,
// so only an explicit save keeps an edit.
//
// A user without update right sees the record view-only: on the first activation the form's
// speed buttons (but B_Sair), menu items (but Sair1) and plain data grids are locked and their
// states kept in the saved-object table, and the show handler is detached (so child dialogs
// closing do not re-initialise the record). The next NovoRegistro gives everything back. The
// table has room for 512 controls; controls beyond that are left unlocked.
#include <QPointer>
#include <array>
#include <functional>

#include "data/Query.h"
#include "ui/Form.h"

namespace vorne::lang {
class Translation;
}
namespace vorne::ui {
class Bevel;
class MenuItem;
class Panel;
class PopupMenu;
class SpeedButton;
class ToolBar;
} // namespace vorne::ui

// One saved control state; entry 0 of the table keeps the form's show handler instead.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass; // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
    vorne::ui::NotifyEvent OnShow;
    vorne::ui::NotifyEvent OnEnter;
    vorne::ui::NotifyEvent OnExit;
    vorne::ui::KeyDownEvent OnKeyDown;
};
using TSavedObjects = std::array<TSavedObject, 513>;

class TF_DetailGrid2 : public vorne::ui::Form {
    Q_OBJECT
public:
    // Owned by the list screen that uses it (or by an application object).
    explicit TF_DetailGrid2(vorne::ui::Form& owner);
    explicit TF_DetailGrid2(vorne::ui::Application& application);
    QString className() const override { return QStringLiteral("TF_DetailGrid2"); }

    // --- entry points, called by list screens with their main query ---
    void NovoRegistro(vorne::data::Query& MTable);
    void AlteraRegistro(vorne::data::Query& MTable);
    // Deletes the current row after confirmation, without showing the screen. The question names
    // the row (IdentificacaoRegistro); when the database refuses, the list is read again and the
    // current row stays where it was (the same record, or the same place if it is gone).
    void ExcluiRegistro(vorne::data::Query& MTable);
    // Shows the current row with save and new disabled; no permission query, no edit mode.
    void ConsultaRegistro(vorne::data::Query& MTable);

    // --- operations ---
    virtual void Novo();  // insert mode
    void Altera();        // edit mode
    virtual void Grava(); // saves in a transaction
    void Cancela();       // discards MainTable's cached updates
    // Before the record is left (closing, New): when it holds changes, asks "Dados alterados.
    // Deseja gravar o registro?"; Yes saves, No discards. False when the user cancels and stays.
    bool GravaAlteracoes();
    // Runs the focused data edit's exit handler once, with its typed text already in the field.
    void ExecutaOnExit();
    // How the delete question names the current row of `MTable`: the titles and values of the
    // first two visible columns of the owner's grid over it (as a rule the code and the
    // description), or of the first two fields when no grid shows it.
    virtual QString IdentificacaoRegistro(const vorne::data::Query& MTable) const;

    QPointer<vorne::data::Query> MainTable;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Inside the transaction, after the cached updates were applied and before the commit:
    // true after a deletion, false after a save.
    std::function<void(bool)> OnCommit;

    // The saved-object table as it stands (for inspection).
    const TSavedObjects& SavedObjects() const { return m_savedObjects; }
    int SavedObjectsCount() const { return m_savedObjectsCount; }

    vorne::ui::Panel* Panel_ToolBar;
    vorne::ui::Panel* Panel_TopToolBar;
    vorne::ui::ToolBar* ToolBar1;
    vorne::ui::Bevel* Bevel_Panel;
    vorne::ui::SpeedButton* B_Novo;
    vorne::ui::SpeedButton* B_Grava;
    vorne::ui::SpeedButton* B_Sair;
    vorne::ui::PopupMenu* PopupMenu1;
    vorne::ui::MenuItem* Novo1;
    vorne::ui::MenuItem* Grava1;
    vorne::ui::MenuItem* N1;
    vorne::ui::MenuItem* Sair1;
    // Offered to descendants for their detail grids; no handlers here.
    vorne::ui::PopupMenu* PopupMenu2;
    vorne::ui::MenuItem* Adiciona1;
    vorne::ui::MenuItem* Modifica1;
    vorne::ui::MenuItem* Exclui1;
    vorne::lang::Translation* siLang_F_DetailGrid2;

protected:
    // Event handlers; descendants override and call the inherited one.
    virtual void FormShow(QObject* Sender);
    virtual void FormActivate(QObject* Sender);
    virtual void FormClose(QObject* Sender, vorne::ui::CloseAction& Action);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    virtual void B_NovoClick(QObject* Sender);
    virtual void B_GravaClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);

private:
    void FormCreate();
    void LePermissoesUsuario();
    void ExibeModal();
    void BloqueiaControles();
    void DesbloqueiaControles();

    TSavedObjects m_savedObjects;
    int m_savedObjectsCount = 0;
    bool m_saveObjectsNow = false;
};
