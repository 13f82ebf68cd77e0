#include "library/Library.h"

#include <QApplication>
#include <QPointer>
#include <exception>
#include <optional>
#include <type_traits>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/ModuleGlobal.h"
#include "data/DataSet.h"
#include "datamodule/SharedServices.h"
#include "datamodule/U_Datamodule_Library.h"
#include "lang/QtTranslations.h"
#include "library/U_Erro.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal2.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaGlobal5Report.h"
#include "ui/Application.h"
#include "ui/ComponentSuite.h"
#include "ui/Form.h"

vorne::GlobalRef<TDataModule_Library> DataModule_Library;

namespace vorne::library {

namespace {

// No destructor of its own: the application object goes with LibExit or with the module's end,
// never behind them at process exit.
ModuleGlobal<ui::Application> applicationSlot;

bool& startedUp()
{
    static bool started = false;
    return started;
}

// The global objects in start-up order: how each is made into its reference, and how the
// reference gives it up (cleared before the object is freed).
struct GlobalObject {
    void (*create)(ui::Application&);
    QObject* (*take)();
};

template <auto& Reference>
constexpr GlobalObject globalObject()
{
    using T = std::remove_pointer_t<decltype(Reference.get())>;
    return {[](ui::Application& app) {
                if constexpr (std::is_constructible_v<T, ui::Application&>)
                    Reference = app.create<T>(app);
                else
                    Reference = app.create<T>();
            },
            []() -> QObject* { return Reference.take(); }};
}

constexpr GlobalObject kGlobalObjects[] = {
    globalObject<F_PesquisaGlobal>(),        globalObject<F_PesquisaGlobal2>(), globalObject<F_PesquisaGlobal5>(),
    globalObject<F_PesquisaGlobal5Report>(), globalObject<F_Erro>(),            globalObject<DataModule_Library>(),
};

void releaseAtApplicationEnd();

// Frees what the start-up made, globals first in creation order, then the screens the exports
// left alive (non-modal lists), then the suite. Shared by LibExit, a failed start-up and the end
// of the host's Qt application.
void releaseEverything() noexcept
{
    qRemovePostRoutine(&releaseAtApplicationEnd);
    if (applicationSlot) {
        for (const GlobalObject& g : kGlobalObjects)
            applicationSlot->release(g.take());
        applicationSlot->releaseAll();
        applicationSlot.reset();
    }
    if (startedUp()) {
        startedUp() = false;
        ui::ComponentSuite::finalize();
    }
}

// Frees a modal screen and clears its reference when leaving the scope, also on error.
struct ModalScreenRelease {
    ModalScreenRelease(ui::Form* s, const std::function<void()>& clear) : screen(s), clearReference(clear) {}
    ModalScreenRelease(const ModalScreenRelease&) = delete;
    ModalScreenRelease& operator=(const ModalScreenRelease&) = delete;
    ui::Form* screen;
    const std::function<void()>& clearReference;
    ~ModalScreenRelease()
    {
        if (clearReference)
            clearReference();
        if (screen)
            LibraryApplication().release(screen);
    }
};

// The datasets open at a hand-over. Those holding what the clerk typed (a record being edited or
// inserted, changes not yet applied) stay as they are, so an editor keeps its input and can still
// save or ask; the others are closed before the connection is taken over and opened again after it,
// on the record they were on, so open lists and editors show their rows in the new session.
class OpenDataSets {
public:
    explicit OpenDataSets(data::Database& db)
    {
        for (data::DataSet* ds : db.dataSets()) {
            const bool typedInto = ds->state() == data::DataSetState::Edit
                                   || ds->state() == data::DataSetState::Insert || ds->updatesPending();
            if (typedInto)
                continue;
            m_closed.append({ds, ds->recNo()});
            ds->close();
        }
    }

    void reopen()
    {
        // A dataset may read another as it opens (an editor's child list takes its parameter from
        // the condition's record): one that fails waits for the others; when none of those left
        // opens, the last failure is the one reported.
        auto pending = m_closed;
        while (!pending.isEmpty()) {
            decltype(pending) failed;
            std::exception_ptr failure;
            for (const auto& entry : pending) {
                if (!entry.first || entry.first->active())
                    continue;
                try {
                    entry.first->open();
                    entry.first->setRecNo(entry.second);
                } catch (...) {
                    failed.append(entry);
                    failure = std::current_exception();
                }
            }
            if (failed.size() == pending.size())
                std::rethrow_exception(failure);
            pending = failed;
        }
    }

private:
    QList<QPair<QPointer<data::DataSet>, int>> m_closed;
};

// Windows must go while the host's Qt application still exists: a host that ends without LibExit
// destroys its application first, and this runs inside that destruction.
void releaseAtApplicationEnd()
{
    releaseEverything();
}

} // namespace

ui::Application& LibraryApplication()
{
    if (!applicationSlot)
        applicationSlot.reset(std::make_unique<ui::Application>());
    return *applicationSlot;
}

bool LibraryStartedUp()
{
    return startedUp();
}

void LibraryStartup()
{
    if (startedUp())
        return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw Exception(Catalogue::tr("O módulo VORNE precisa da aplicação do sistema para abrir suas janelas."));
    startedUp() = true;
    ui::ComponentSuite::initializeForLibrary();
    qAddPostRoutine(&releaseAtApplicationEnd);
    try {
        ui::Application& app = LibraryApplication();
        for (const GlobalObject& g : kGlobalObjects)
            g.create(app);
        applyWorkstationFormats();
        setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
    } catch (const std::exception& e) {
        // Nothing half-made stays reachable; the next hand-over tries again.
        releaseEverything();
        throw Exception(Catalogue::tr("Não foi possível iniciar o módulo VORNE: %1").arg(QString::fromUtf8(e.what())));
    }
}

void DBSync(db::Connection* Handle)
{
    LibraryStartup();
    ui::Application& app = LibraryApplication();
    app.createHandle();
    app.setExceptionHandler([&app](const std::exception& E) { F_Erro->Translate(&app, E); });
    data::Database& db = DataModule_Library->Database1;
    OpenDataSets openDataSets(db);
    db.setHandle(nullptr);
    db.setHandle(Handle);
    const QString params = datamodule::LeParametrosSessao();
    db.setHandle(nullptr);
    QStringList lines = params.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    db.setParams(lines);
    db.setHandle(Handle);
    bool ok = false;
    int language = db.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        language = 1;
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(language);
    lang::QtTranslations::setLanguage(DataModule_Library->siLangDispatcher_Main.activeLanguage());
    openDataSets.reopen();
}

void LibExit()
{
    releaseEverything();
}

std::function<QDateTime()>& WorkstationClock()
{
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

void ExibeCondicaoPagamento(ui::Form* Screen, bool Modal, const std::function<void()>& clearReference)
{
    std::optional<ModalScreenRelease> release;
    if (Modal)
        release.emplace(Screen, clearReference);
    const QDateTime server = datamodule::DataHoraServidor();
    const QDateTime local = WorkstationClock()();
    if (!Modal) {
        Screen->show();
        Screen->bringToFront();
        return;
    }
    constexpr qint64 tolerance = 3 * 60 * 60 * 1000; // 0.125 day
    const qint64 difference = local.msecsTo(server);
    if (difference > tolerance || difference < -tolerance) {
        LibraryApplication().dialogs().messageBox(kClockWarning, ui::MessageIcon::Warning, ui::MessageButtons::Ok);
        return;
    }
    Screen->showModal();
}

} // namespace vorne::library
