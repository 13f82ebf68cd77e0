/*
 * Adds a menu command that opens a modal list of billing types, building the screen anew for each
 * call and releasing it when the call ends.
 */
#include "host/samples/SampleScreens.h"

#include <QMenu>

#include "framework/MensagemErroBanco.h"
#include "host/samples/TF_EspecieCobranca.h"
#include "ui/Application.h"

namespace vorne::host::samples {

void addSampleScreens(QMenu* menu, const QString& databaseName)
{
    auto* application = new ui::Application; // Qt parent: the menu
    application->setParent(menu);
    framework::mostraErrosNaLinguagemDoBanco(*application, databaseName);
    menu->addAction(QStringLiteral("Espécies de cobrança (exemplo do framework)"), application, [application, databaseName] {
        application->run([application, databaseName] {
            auto* tela = application->create<TF_EspecieCobranca>(*application, databaseName);
            // Releases the screen from its destructor, so that it goes even when showModal leaves
            // by an exception.
            struct Libera {
                ui::Application* application;
                QObject* tela;
                ~Libera() { application->release(tela); }
            } libera{application, tela};
            tela->showModal();
        });
    });
}

} // namespace vorne::host::samples
