/*
 * Runs the life of one record on a modal form: an entry point takes the caller's query as
 * MainTable, puts it in insert or edit mode where needed and shows the form, while deletion needs
 * only a question. Buttons and menu items lead to the same click handlers, and closing passes
 * through FormClose, where GravaAlteracoes settles unsaved changes. Grava and ExcluiRegistro share
 * one pattern: change, apply, OnCommit, commit, and only then clear the cached updates. View-only
 * use depends on order: AlteraRegistro sets a flag, FormActivate does the locking once the form is
 * up, and the saved table lets DesbloqueiaControles undo it.
 */
#include "framework/TF_DetailGrid2.h"

#include "core/Catalogue.h"
#include "data/Database.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "datamodule/SharedServices.h"
#include "framework/PermissoesUsuario.h"
#include "lang/LanguageDispatcher.h"
#include "lang/Translation.h"
#include "ui/Application.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

#include <QRegularExpression>

using namespace vorne;
using vorne::data::DataSetState;
using vorne::ui::CloseAction;
using vorne::ui::MenuItem;
using vorne::ui::SpeedButton;

namespace {

const QString kSpeedButton = QStringLiteral("TSpeedButton");
const QString kMenuItem = QStringLiteral("TMenuItem");
const QString kDBGrid = QStringLiteral("TDBGrid");

// The data module's language dispatcher, when a data module holds "Data_Base". Found by name:
// a host linking its own copy of the data module's code shares only the platform's classes.
lang::LanguageDispatcher* dispatcherPrincipal()
{
    // Each step may find nothing: no database of that name, a database without a parent, or a
    // parent without the dispatcher. The result is then null.
    if (data::Database* db = data::Database::find(datamodule::kDataBase))
        if (QObject* module = db->parent())
            return module->findChild<lang::LanguageDispatcher*>(QStringLiteral("siLangDispatcher_Main"),
                                                                Qt::FindDirectChildrenOnly);
    return nullptr;
}

// Cancels a row still being edited when a display ends, however it ends.
class CancelaEdicaoPendente {
public:
    explicit CancelaEdicaoPendente(data::Query* table) : m_table(table) {}
    ~CancelaEdicaoPendente()
    {
        // A row that was posted or cancelled is in neither state and is left alone. The guarded
        // pointer covers a query destroyed while the form was open.
        if (m_table && (m_table->state() == DataSetState::Edit || m_table->state() == DataSetState::Insert))
            m_table->cancel();
    }
    CancelaEdicaoPendente(const CancelaEdicaoPendente&) = delete;
    CancelaEdicaoPendente& operator=(const CancelaEdicaoPendente&) = delete;

private:
    QPointer<data::Query> m_table;
};

// The fields the update object's delete statement finds the row by (its :OLD_ parameters), or
// the first field when it names none.
QStringList camposChave(const data::Query& table)
{
    // For "where COD = :OLD_COD and SEQ = :OLD_SEQ" the result is COD, SEQ. A parameter that
    // matches no field of the query is skipped, and one used twice, in whatever letter case, is
    // listed once.
    QStringList campos;
    if (const data::UpdateSql* update = table.updateObject()) {
        static const QRegularExpression old(QStringLiteral(":OLD_(\\w+)"), QRegularExpression::CaseInsensitiveOption);
        for (auto it = old.globalMatch(update->deleteSql.join(QLatin1Char('\n'))); it.hasNext();) {
            const QString nome = it.next().captured(1);
            if (table.findField(nome) && !campos.contains(nome, Qt::CaseInsensitive))
                campos.append(nome);
        }
    }
    // A query without fields yields an empty list.
    if (campos.isEmpty() && table.fieldCount() > 0)
        campos.append(table.field(0)->fieldName());
    return campos;
}

// Where the current row is: its key values and its place in the list.
struct PosicaoRegistro {
    // The two lists run in parallel: valores[i] is the value of campos[i].
    QStringList campos;
    QVariantList valores;
    int recNo;
};

PosicaoRegistro posicaoAtual(const data::Query& table)
{
    PosicaoRegistro posicao{camposChave(table), {}, table.recNo()};
    for (const QString& campo : posicao.campos)
        posicao.valores.append(table.fieldByName(campo)->value());
    return posicao;
}

// Reads the list again and goes back to the record, or to its place when it is gone.
void releNaPosicao(data::Query& table, const PosicaoRegistro& posicao)
{
    // Closing and opening runs the query again. With fields COD and SEQ the search is for
    // "COD;SEQ" with both values; if no row matches, the old place in the list is used, and an
    // empty list needs no positioning.
    table.close();
    table.open();
    if (table.isEmpty() || table.locate(posicao.campos.join(QLatin1Char(';')), posicao.valores))
        return;
    table.setRecNoOrLast(posicao.recNo);
}

} // namespace

TF_DetailGrid2::TF_DetailGrid2(ui::Form& owner) : Form(owner)
{
    FormCreate();
}

TF_DetailGrid2::TF_DetailGrid2(ui::Application& application) : Form(application)
{
    FormCreate();
}

void TF_DetailGrid2::FormCreate()
{
    setObjectName(QStringLiteral("F_DetailGrid2"));
    setBorderStyle(BorderStyle::Single);
    setClientSize(535, 245);
    setPosition(Position::ScreenCenter);
    setKeyPreview(true);

    const ui::StandardToolBar bar = ui::createStandardToolBar(*this);
    Panel_ToolBar = bar.panel;
    Panel_TopToolBar = bar.topStrip;
    ToolBar1 = bar.toolBar;
    Bevel_Panel = bar.bottomLine;
    const auto botao = [this](const char* name, const char* caption, const char* hint) {
        auto* b = create<SpeedButton>(QLatin1String(name), ToolBar1, QString::fromUtf8(caption), QString::fromUtf8(hint));
        b->setFixedSize(76, 26);
        return b;
    };
    B_Novo = botao("B_Novo", "&Novo", "Grava e insere um novo registro");
    B_Grava = botao("B_Grava", "&Grava", "Grava e fecha a tela");
    B_Sair = botao("B_Sair", "&Sair", "Fechar a tela");
    // The lambdas call the virtual handlers at click time, when the object is fully built, so a
    // descendant's override runs even though the wiring is done in this base constructor.
    B_Novo->onClick = [this](QObject* s) { B_NovoClick(s); };
    B_Grava->onClick = [this](QObject* s) { B_GravaClick(s); };
    B_Sair->onClick = [this](QObject* s) { B_SairClick(s); };

    PopupMenu1 = create<ui::PopupMenu>(QStringLiteral("PopupMenu1"), this);
    Novo1 = create<MenuItem>(QStringLiteral("Novo1"), PopupMenu1, QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = create<MenuItem>(QStringLiteral("Grava1"), PopupMenu1, QStringLiteral("&Grava"),
                              QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = create<MenuItem>(QStringLiteral("N1"), PopupMenu1, QStringLiteral("-"));
    Sair1 = create<MenuItem>(QStringLiteral("Sair1"), PopupMenu1, QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    // The menu items press the buttons instead of calling the handlers, so a shortcut and its
    // button follow one path.
    Novo1->onClick = [this](QObject*) { B_Novo->click(); };
    Grava1->onClick = [this](QObject*) { B_Grava->click(); };
    Sair1->onClick = [this](QObject*) { B_Sair->click(); };
    setPopupMenu(PopupMenu1);

    PopupMenu2 = create<ui::PopupMenu>(QStringLiteral("PopupMenu2"), this);
    Adiciona1 = create<MenuItem>(QStringLiteral("Adiciona1"), PopupMenu2, QStringLiteral("&Adiciona"),
                                 QKeySequence(Qt::Key_Insert));
    Modifica1 = create<MenuItem>(QStringLiteral("Modifica1"), PopupMenu2, QStringLiteral("&Modifica"),
                                 QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = create<MenuItem>(QStringLiteral("Exclui1"), PopupMenu2, QStringLiteral("&Exclui"),
                               QKeySequence(Qt::CTRL | Qt::Key_Delete));

    siLang_F_DetailGrid2 = create<lang::Translation>(QStringLiteral("siLang_F_DetailGrid2"), *this);
    // Each row holds a property name and its Portuguese, Spanish and English texts, separated by
    // tabs.
    siLang_F_DetailGrid2->loadTable(QStringLiteral("Novo1.Caption\t&Novo\t&Nuevo\t&New\n"
                                                   "Sair1.Caption\t&Sair\t&Salir\tE&xit\n"
                                                   "Adiciona1.Caption\t&Adiciona\t&Añade\t&Adds\n"
                                                   "Exclui1.Caption\t&Exclui\t&Borra\t&Delete\n"));
    siLang_F_DetailGrid2->setDispatcher(dispatcherPrincipal());

    onShow = [this](QObject* s) { FormShow(s); };
    onActivate = [this](QObject* s) { FormActivate(s); };
    onClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    onKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };

    // A do-nothing default, because calling an empty std::function throws; Grava and
    // ExcluiRegistro call OnCommit without testing it.
    OnCommit = [](bool) {};
    m_savedObjectsCount = 0;
}

void TF_DetailGrid2::LePermissoesUsuario()
{
    // Read again at each new or alter opening, so the form follows the rights in force at that
    // moment.
    const vorne::framework::TPermissoes p = vorne::framework::LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

void TF_DetailGrid2::ExibeModal()
{
    // MainTable must be set before this point, since the guard takes its pointer here. It acts
    // after the modal loop ends, also when an exception ends it.
    const CancelaEdicaoPendente cancela(MainTable);
    showModal();
}

void TF_DetailGrid2::NovoRegistro(data::Query& MTable)
{
    LePermissoesUsuario();
    // An earlier view-only display may have left controls locked and onShow detached; both must be
    // back before the form is shown, or the show handler would not run.
    DesbloqueiaControles();
    MainTable = &MTable;
    m_saveObjectsNow = false;
    Novo();
    ExibeModal();
}

void TF_DetailGrid2::AlteraRegistro(data::Query& MTable)
{
    MainTable = &MTable;
    LePermissoesUsuario();
    // An earlier lock moved the handler into entry 0. It is attached again here so that this
    // display initialises its controls.
    if (!onShow)
        onShow = m_savedObjects[0].OnShow;
    // Only a request: FormActivate does the locking. Locking here would detach onShow before the
    // form was shown.
    m_saveObjectsNow = NO_Update;
    Altera();
    ExibeModal();
}

QString TF_DetailGrid2::IdentificacaoRegistro(const data::Query& MTable) const
{
    if (!MTable.active() || MTable.isEmpty())
        return {};
    QStringList partes;
    const auto parte = [&](const QString& titulo, const data::Field* campo) {
        // Stops at two parts, and passes over a column that has no field.
        if (campo && partes.size() < 2)
            partes.append(titulo + QStringLiteral(": ") + campo->displayText());
    };
    const ui::DBGrid* grade = nullptr;
    if (const QWidget* dono = parentWidget())
        for (const ui::DBGrid* g : dono->findChildren<ui::DBGrid*>())
            if (!grade && g->dataSet() == &MTable)
                grade = g;
    if (grade) {
        for (const ui::Column* coluna : grade->columns())
            if (coluna->visible())
                parte(coluna->titleCaption(), coluna->field());
    } else {
        // Reached only when no grid shows the query. With fields labelled "Código" and "Descrição"
        // the result has two lines, such as "Código: 12" and "Descrição: Parafuso".
        for (int i = 0; i < MTable.fieldCount(); ++i)
            if (MTable.field(i)->visible())
                parte(MTable.field(i)->displayLabel(), MTable.field(i));
    }
    return partes.join(QLatin1Char('\n'));
}

void TF_DetailGrid2::ExcluiRegistro(data::Query& MTable)
{
    // Any answer but Yes leaves the row, and MainTable, as they were.
    if (application().dialogs().messageBoxWithDetail(Catalogue::tr("Deseja excluir registro?"),
                                                     IdentificacaoRegistro(MTable), ui::MessageIcon::Confirmation,
                                                     ui::MessageButtons::YesNo)
        != ui::ModalResult::Yes)
        return;
    MainTable = &MTable;
    // Taken before the delete, because afterwards the current row is a different one.
    const PosicaoRegistro posicao = posicaoAtual(MTable);
    data::Database& db = MainTable->database();
    // A transaction already open is joined rather than nested; the commit or rollback below then
    // ends that one.
    if (!db.inTransaction())
        db.startTransaction();
    try {
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        OnCommit(true);
        // Tested again because OnCommit runs caller code, which may have ended the transaction
        // itself.
        if (db.inTransaction())
            db.commit();
    } catch (...) {
        if (db.inTransaction())
            db.rollback();
        // The rollback undoes the database side only; the deletion still sits in the query's cache
        // and is dropped here before the list is read again.
        Cancela();
        // The refusal is what the user must see: a list that cannot be read again stays as it is.
        try {
            releNaPosicao(*MainTable, posicao);
        } catch (...) {
        }
        // Re-raises the first error: the inner handler has already finished, so a failed reread
        // does not replace it.
        throw;
    }
    // Reached only when nothing threw, so the cached changes are kept until the database has
    // accepted them.
    MainTable->commitUpdates();
}

void TF_DetailGrid2::ConsultaRegistro(data::Query& MTable)
{
    MainTable = &MTable;
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    // Shown directly, not through ExibeModal: no insert or edit was started here, so there is none
    // to cancel afterwards.
    showModal();
    B_Grava->setEnabled(true);
    B_Novo->setEnabled(true);
    Grava1->setEnabled(true);
    Novo1->setEnabled(true);
}

void TF_DetailGrid2::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid2::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid2::Grava()
{
    // Saving can start while an edit still has the focus, so its text must reach the field before
    // the post. It runs ahead of the transaction: an error in the exit handler leaves nothing to
    // roll back.
    ExecutaOnExit();
    data::Database& db = MainTable->database();
    if (!db.inTransaction())
        db.startTransaction();
    try {
        MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        if (db.inTransaction())
            db.commit();
    } catch (...) {
        if (db.inTransaction())
            db.rollback();
        // Unlike a failed delete, the cache is not discarded, so the user can correct the row and
        // save again. The error raised next also keeps B_GravaClick from closing the form.
        MainTable->edit();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid2::Cancela()
{
    MainTable->cancelUpdates();
}

void TF_DetailGrid2::ExecutaOnExit()
{
    // Anything other than a data edit in focus, or no focus at all, needs no work.
    auto* edit = qobject_cast<ui::DBEdit*>(focusWidget());
    if (!edit)
        return;
    // The handler is taken off the edit first; otherwise clearFocus below would trigger it and it
    // would run twice. The explicit null matters because a moved-from std::function has no defined
    // content.
    ui::NotifyEvent handler = std::move(edit->onExit);
    edit->onExit = nullptr;
    // Puts the handler and the focus back however the function ends, even when the handler throws.
    // If the handler destroys the edit, the guarded pointer is null and the slot, which lived
    // inside the edit, is not touched.
    struct Restaura {
        QPointer<ui::DBEdit> edit;
        ui::NotifyEvent& slot;
        ui::NotifyEvent handler;
        ~Restaura()
        {
            if (!edit)
                return;
            slot = std::move(handler);
            if (edit->isEnabled() && edit->isVisible() && edit->focusPolicy() != Qt::NoFocus)
                edit->setFocus(Qt::OtherFocusReason);
        }
    } restaura{edit, edit->onExit, handler};
    // The text goes into the field first, so the handler works with the new value.
    edit->updateRecord();
    edit->clearFocus();
    if (handler)
        handler(edit);
}

void TF_DetailGrid2::FormShow(QObject*)
{
    QWidget* field = FirstTabField;
    // Visibility is judged relative to the form, so the test also holds while the form itself is
    // not yet on screen. A field that cannot take the focus leaves it where it is.
    if (field && field->isEnabled() && field->isVisibleTo(this) && field->focusPolicy() != Qt::NoFocus)
        field->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid2::FormActivate(QObject*)
{
    if (!m_saveObjectsNow)
        return;
    show();
    BloqueiaControles();
    // Cleared so that coming back from a child dialog, which activates the form again, does not
    // repeat the lock.
    m_saveObjectsNow = false;
}

void TF_DetailGrid2::BloqueiaControles()
{
    // A second view-only opening must not record the locked states as the ones to give back.
    DesbloqueiaControles();
    m_savedObjects[0] = TSavedObject{};
    m_savedObjects[0].OnShow = std::move(onShow);
    // Emptied explicitly, since moving from a std::function does not guarantee that it ends up
    // empty.
    onShow = nullptr;
    // Entry 0 is taken by the show handler, so controls start at 1. Locking two buttons and one
    // grid fills entries 1 to 3 and leaves the count at 4.
    m_savedObjectsCount = 1;
    for (const auto& c : components()) {
        if (m_savedObjectsCount >= int(m_savedObjects.size()))
            break; // the table is full: further controls stay unlocked
        TSavedObject entry;
        entry.SavedObject = c.object;
        entry.SavedClass = c.className;
        // The class name must match exactly, so a control that reports another name is not locked.
        // B_Sair, like Sair1 below, is spared so the user can still leave.
        if (c.className == kSpeedButton && c.object != B_Sair) {
            auto* button = qobject_cast<SpeedButton*>(c.object);
            entry.Enabled = button->isEnabled();
            button->setEnabled(false);
        } else if (c.className == kMenuItem && c.object != Sair1) {
            auto* item = qobject_cast<MenuItem*>(c.object);
            entry.Enabled = item->isEnabled();
            item->setEnabled(false);
        } else if (c.className == kDBGrid) {
            auto* grid = qobject_cast<ui::DBGrid*>(c.object);
            entry.ReadOnly = grid->readOnly();
            grid->setReadOnly(true);
        } else {
            // Other components use up no entry, because the count rises only after a control was
            // locked.
            continue;
        }
        m_savedObjects[m_savedObjectsCount++] = std::move(entry);
    }
}

void TF_DetailGrid2::DesbloqueiaControles()
{
    // With a count of zero nothing happens, onShow included, so this may be called when nothing is
    // locked.
    for (int i = 0; i < m_savedObjectsCount; ++i) {
        TSavedObject& entry = m_savedObjects[i];
        if (i == 0) {
            onShow = entry.OnShow;
            continue;
        }
        // The control was destroyed since it was locked.
        if (!entry.SavedObject)
            continue;
        // The recorded state is given back, not simply "enabled": a button that was already
        // disabled before the lock stays disabled.
        if (entry.SavedClass == kSpeedButton)
            qobject_cast<SpeedButton*>(entry.SavedObject)->setEnabled(entry.Enabled);
        else if (entry.SavedClass == kMenuItem)
            qobject_cast<MenuItem*>(entry.SavedObject)->setEnabled(entry.Enabled);
        else if (entry.SavedClass == kDBGrid)
            qobject_cast<ui::DBGrid*>(entry.SavedObject)->setReadOnly(entry.ReadOnly);
    }
    m_savedObjectsCount = 0;
}

bool TF_DetailGrid2::GravaAlteracoes()
{
    // True means the caller may go on. Without a query, without update right or without cached
    // updates there is no question to ask.
    if (!MainTable || NO_Update || !MainTable->cachedUpdates())
        return true;
    // Text typed into the focused edit counts as a change too.
    if (auto* edit = qobject_cast<ui::DBEdit*>(focusWidget()))
        edit->updateRecord();
    // Either sign of a change is enough to ask; only when both are absent does the form go on
    // silently.
    if (!MainTable->updatesPending() && !datamodule::RegistroAlterado(MainTable))
        return true;
    switch (application().dialogs().messageBox(Catalogue::tr("Dados alterados. Deseja gravar o registro?"),
                                               ui::MessageIcon::Confirmation, ui::MessageButtons::YesNoCancel)) {
    case ui::ModalResult::Yes:
        // If the save fails, its exception passes through here, so the caller neither closes nor
        // starts a new record.
        Grava();
        return true;
    case ui::ModalResult::No:
        Cancela();
        return true;
    default:
        // Cancel, or any result other than Yes and No, keeps the user on the record.
        return false;
    }
}

void TF_DetailGrid2::FormClose(QObject*, CloseAction& Action)
{
    // The single gate for closing: B_SairClick and the close after a save both arrive here, and
    // None keeps the window open.
    if (!GravaAlteracoes())
        Action = CloseAction::None;
}

void TF_DetailGrid2::FormKeyPress(QObject*, QChar& Key)
{
    // Enter: next control; in a data grid the next column (wrapping); in a memo a line break.
    enterKeyPress(Key);
}

void TF_DetailGrid2::B_NovoClick(QObject* Sender)
{
    // A typed change is never saved, nor lost, without the question closing asks.
    if (!GravaAlteracoes())
        return;
    Novo();
    // Runs the show handler by hand, since the form is already visible and will not be shown
    // again. It is empty while the form is locked.
    if (onShow)
        onShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(QObject*)
{
    // An error in Grava skips the close, so the form stays open with the row.
    Grava();
    close();
}

void TF_DetailGrid2::B_SairClick(QObject*)
{
    // No question is asked here; close leads to FormClose, which asks it when needed.
    close();
}
