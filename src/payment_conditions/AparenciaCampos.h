#pragma once
// Looks the payment-condition screens give their edit boxes: the read-only key shown grey in
// navy bold, and boxes switched between window and button-face colour as they are enabled.
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "ui/Look.h"

namespace vorne::pagamento {

inline void corDeFundo(QWidget* control, const QColor& cor)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, cor);
    palette.setColor(QPalette::Disabled, QPalette::Base, cor);
    control->setPalette(palette);
}

// Speed buttons keep a fixed size: place and size them together.
inline void colocaBotao(QWidget* button, int left, int top, int width, int height)
{
    button->setFixedSize(width, height);
    button->move(left, top);
}

// Enabled with the window colour, or disabled with the button face.
inline void habilitaCampo(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    corDeFundo(control, enabled ? vorne::ui::look::white : vorne::ui::look::buttonFace);
}

// A disabled key box: grey, navy bold text.
inline void campoChave(QWidget* control)
{
    habilitaCampo(control, false);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, vorne::ui::look::navy);
    palette.setColor(QPalette::Disabled, QPalette::Text, vorne::ui::look::navy);
    control->setPalette(palette);
    QFont f = control->font();
    f.setBold(true);
    control->setFont(f);
}

} // namespace vorne::pagamento
