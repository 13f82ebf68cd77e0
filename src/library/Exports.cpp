// The entry points the host looks up by name. Argument positions are fixed: ignored arguments
// keep their place, the database handle is pointer-sized.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "freight_print/FreightPrint.h"
#include "library/Library.h"
#include "payment_conditions/U_Condicao_Pagamento.h"
#include "ui/Application.h"
#include "ui/ComponentSuite.h"
#include "webservices/Bindings.h"
#include "webservices/UDeDadosParaJSON.h"

#define VORNE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// What the module does when it goes away, whichever way: unloaded after LibExit, unloaded without
// it, or the process ending with the module still loaded. Its instance is made by the load hook
// after everything the hook builds, so the runtime tears it down before those.
struct ModuleLifetime {
    ModuleLifetime() = default;
    ModuleLifetime(const ModuleLifetime&) = delete;
    ModuleLifetime& operator=(const ModuleLifetime&) = delete;
    ~ModuleLifetime()
    {
        vorne::library::LibExit();
        vorne::ui::ComponentSuite::checkFinalizedAtUnload();
        UDeDadosParaJSON::finalization();
        vorne::webservices::unregisterBindings();
    }
};

// The start-up is posted to the host's event loop instead of running inside the loader, where the
// module's own initialisers may not have run yet; an export that needs it first runs it at once.
void postStartup()
{
    QTimer::singleShot(0, &vorne::library::LibraryApplication(), [] {
        try {
            vorne::library::LibraryStartup();
        } catch (const std::exception& e) {
            // No export is running to report it: the next DBSync tries again and reports it then.
            std::fprintf(stderr, "libvorneplugin: %s\n", e.what());
        }
    });
}

// Module load: the web-service registrations and the bank-slip field map, then the library's
// start-up as soon as the host's event loop turns (or at the first DBSync of a host that creates
// its Qt application later).
__attribute__((constructor)) void moduleLoad()
{
    // Nothing may escape a load hook: the loader would end the host's process.
    try {
        vorne::webservices::registerBindings();
        UDeDadosParaJSON::initialization();
        static ModuleLifetime lifetime;
        if (QCoreApplication::instance())
            postStartup();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "libvorneplugin: %s\n", e.what());
    }
}

} // namespace

VORNE_EXPORT void DBSync(quintptr /*ignored*/, void* Handle, quintptr /*ignored*/)
{
    vorne::library::DBSync(static_cast<vorne::db::Connection*>(Handle));
}

// Each call makes a new list, owned by the library's application object. A modal list is freed
// (and the reference cleared) when it closes or when the clock check refuses it; a non-modal one
// stays alive, hidden once closed, until LibExit.
VORNE_EXPORT void executa_condicao_pagamento(quintptr /*ignored*/, unsigned char Modal)
{
    vorne::library::LibraryStartup();
    vorne::ui::Application& app = vorne::library::LibraryApplication();
    auto* screen = app.create<TF_Condicao_Pagamento>(app);
    F_Condicao_Pagamento = screen;
    vorne::library::ExibeCondicaoPagamento(screen, Modal != 0, [screen] {
        if (F_Condicao_Pagamento == screen)
            F_Condicao_Pagamento = nullptr;
    });
}

VORNE_EXPORT void LibExit()
{
    vorne::library::LibExit();
}

namespace {

// A question of the print run is asked over the host's screen, through the application that holds
// the screen's print component; the library's own when the component belongs to none.
vorne::ui::Dialogs& dialogosDaImpressao(void* ref)
{
    auto* const* tela = static_cast<vorne::framework::FreightBillScreen**>(ref);
    if (tela && *tela)
        if (vorne::ui::Application* app = vorne::ui::Application::of(&(*tela)->Impressora()))
            return app->dialogs();
    return vorne::library::LibraryApplication().dialogs();
}

} // namespace

// The host passes the address of its variable that refers to its freight-bill screen; errors of
// the run reach the host as exceptions of the shared platform's classes.
VORNE_EXPORT void ex_impressao_frete_ctrc_quelmar(void* ref)
{
    vorne::library::LibraryStartup();
    vorne::freight_print::ImprimeFreteQuelmar(static_cast<vorne::framework::FreightBillScreen**>(ref), dialogosDaImpressao(ref));
}

VORNE_EXPORT void ex_Impressao_Frete_CTRC_Ostrevin(void* ref)
{
    vorne::library::LibraryStartup();
    vorne::freight_print::ImprimeFreteOstrevin(static_cast<vorne::framework::FreightBillScreen**>(ref), dialogosDaImpressao(ref));
}
