#include "SampleScreens.h"

#include <QMenu>

#include "TF_EspecieCobranca.h"
#include "ui/Application.h"

namespace vorne::host {

void addSampleScreens(QMenu* menu)
{
    auto* application = new ui::Application; // Qt parent: the menu
    application->setParent(menu);
    menu->addAction(QStringLiteral("Espécies de cobrança (exemplo do framework)"), application, [application] {
        application->run([application] {
            auto* tela = application->create<TF_EspecieCobranca>(*application);
            struct Libera {
                ui::Application* application;
                QObject* tela;
                ~Libera() { application->release(tela); }
            } libera{application, tela};
            tela->showModal();
        });
    });
}

} // namespace vorne::host
