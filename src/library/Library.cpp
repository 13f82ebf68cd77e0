#include "Library.h"

#include <QApplication>
#include <optional>
#include <vector>

#include "SharedServices.h"
#include "TF_PesquisaGlobal.h"
#include "TF_PesquisaGlobal2.h"
#include "TF_PesquisaGlobal5.h"
#include "TF_PesquisaGlobal5Report.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "core/FormatSettings.h"
#include "ui/Application.h"
#include "ui/ComponentSuite.h"
#include "ui/Form.h"

namespace vorne::library {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

std::unique_ptr<ui::Application>& applicationSlot()
{
    static std::unique_ptr<ui::Application> app;
    return app;
}

bool& startedUp()
{
    static bool started = false;
    return started;
}

// The global objects in start-up order: how each is made and the reference that holds it.
struct GlobalObject {
    const char* name;
    std::function<QObject*(ui::Application&)> create;
    std::function<QObject*&()> reference;
};

const std::vector<GlobalObject>& globalObjects()
{
    static const std::vector<GlobalObject> objects = {
        {"F_PesquisaGlobal",
         [](ui::Application& app) -> QObject* { return app.create<TF_PesquisaGlobal>(app); },
         []() -> QObject*& { return reinterpret_cast<QObject*&>(F_PesquisaGlobal); }},
        {"F_PesquisaGlobal2",
         [](ui::Application& app) -> QObject* { return app.create<TF_PesquisaGlobal2>(app); },
         []() -> QObject*& { return reinterpret_cast<QObject*&>(F_PesquisaGlobal2); }},
        {"F_PesquisaGlobal5",
         [](ui::Application& app) -> QObject* { return app.create<TF_PesquisaGlobal5>(app); },
         []() -> QObject*& { return reinterpret_cast<QObject*&>(F_PesquisaGlobal5); }},
        {"F_PesquisaGlobal5Report",
         [](ui::Application& app) -> QObject* { return app.create<TF_PesquisaGlobal5Report>(app); },
         []() -> QObject*& { return reinterpret_cast<QObject*&>(F_PesquisaGlobal5Report); }},
        {"F_Erro",
         [](ui::Application& app) -> QObject* { return app.create<TF_Erro>(app); },
         []() -> QObject*& { return reinterpret_cast<QObject*&>(F_Erro); }},
        {"DataModule_Library",
         [](ui::Application& app) -> QObject* { return app.create<TDataModule_Library>(); },
         []() -> QObject*& { return reinterpret_cast<QObject*&>(DataModule_Library); }},
    };
    return objects;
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

} // namespace

ui::Application& LibraryApplication()
{
    auto& app = applicationSlot();
    if (!app)
        app = std::make_unique<ui::Application>();
    return *app;
}

void LibraryStartup()
{
    if (startedUp())
        return;
    startedUp() = true;
    ui::ComponentSuite::initializeForLibrary();
    ui::Application& app = LibraryApplication();
    for (const GlobalObject& g : globalObjects())
        g.reference() = g.create(app);
    setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
}

void DBSync(db::Connection* Handle)
{
    LibraryStartup();
    ui::Application& app = LibraryApplication();
    app.createHandle();
    app.setExceptionHandler([&app](const std::exception& E) { F_Erro->Translate(&app, E); });
    data::Database& db = DataModule_Library->Database1;
    db.closeDataSets();
    db.close();
    db.setHandle(Handle);
    const QString params = LeParametrosSessao();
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
}

void LibExit()
{
    if (!applicationSlot())
        return;
    ui::Application& app = *applicationSlot();
    for (const GlobalObject& g : globalObjects()) {
        QObject* object = g.reference();
        g.reference() = nullptr;
        if (object)
            app.release(object);
    }
    // Screens the exports left alive (non-modal lists) go with the module too.
    app.releaseAll();
    applicationSlot().reset();
    startedUp() = false;
    ui::ComponentSuite::finalize();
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
    const QDateTime server = DataHoraServidor();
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
