// The entry points the host looks up by name. Argument positions are fixed: ignored arguments
// keep their place, the database handle is pointer-sized.
#include <QCoreApplication>
#include <cstdio>

#include "Bindings.h"
#include "FreightPrint.h"
#include "Library.h"
#include "U_Condicao_Pagamento.h"
#include "UDeDadosParaJSON.h"
#include "ui/Application.h"
#include "ui/ComponentSuite.h"

#define VORNE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Module load: the web-service registrations and the bank-slip field map first, then the
// library's start-up, which needs the host's Qt application; a host that loads the module before
// creating it gets the start-up at its first DBSync instead.
__attribute__((constructor)) void moduleLoad()
{
    // Nothing may escape a load hook: the loader would end the host's process.
    try {
        vorne::webservices::registerBindings();
        vorne::webservices::UDeDadosParaJSON::initialization();
        if (QCoreApplication::instance())
            vorne::library::LibraryStartup();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "libvorneplugin: %s\n", e.what());
    }
}

// The registries live in the platform library, which outlives this module: our entries leave
// with us.
__attribute__((destructor)) void moduleUnload()
{
    vorne::ui::ComponentSuite::checkFinalizedAtUnload();
    vorne::webservices::UDeDadosParaJSON::finalization();
    vorne::webservices::unregisterBindings();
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
    vorne::ui::Application& app = vorne::library::LibraryApplication();
    F_Condicao_Pagamento = app.create<TF_Condicao_Pagamento>(app);
    vorne::library::ExibeCondicaoPagamento(F_Condicao_Pagamento, Modal != 0, [] { F_Condicao_Pagamento = nullptr; });
}

VORNE_EXPORT void LibExit()
{
    vorne::library::LibExit();
}

// The host passes the address of its variable that refers to its freight-bill screen; errors of
// the run reach the host as exceptions of the shared platform's classes.
VORNE_EXPORT void ex_impressao_frete_ctrc_quelmar(void* ref)
{
    vorne::freight::ImprimeFreteQuelmar(static_cast<vorne::freight::FreightBillScreen**>(ref));
}

VORNE_EXPORT void ex_Impressao_Frete_CTRC_Ostrevin(void* ref)
{
    vorne::freight::ImprimeFreteOstrevin(static_cast<vorne::freight::FreightBillScreen**>(ref));
}
