#pragma once
// Looks the payment-condition screens give their edit boxes: the read-only key shown grey in
// navy bold, and boxes switched between window and button-face colour as they are enabled.
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <initializer_list>

#include "ui/Look.h"

namespace vorne::payment_conditions {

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

// A grid column's width: the one asked for, but never less than its title needs at the grid's
// font (titles are not clipped whatever the default font size).
inline int larguraParaTitulo(const QWidget* grade, const QString& titulo, int largura)
{
    const int necessaria = QFontMetrics(grade->font()).horizontalAdvance(titulo) + 20;
    return std::max(largura, necessaria);
}

// Where the edit boxes of a column of labels start: clear of the widest label.
inline int colunaDosCampos(const std::initializer_list<const QWidget*> rotulos, int minimo)
{
    int x = minimo;
    for (const QWidget* r : rotulos)
        x = std::max(x, r->x() + r->sizeHint().width() + 10);
    return x;
}

// Moves the controls right, all by the same distance, until each label ends 10 pixels before the
// first of them: labels never touch their boxes, whatever the font.
inline void afastaDosRotulos(const std::initializer_list<QWidget*> rotulos,
                             const std::initializer_list<QWidget*> controles)
{
    int limite = 0;
    for (const QWidget* r : rotulos)
        limite = std::max(limite, r->x() + r->sizeHint().width() + 10);
    int inicio = INT_MAX;
    for (const QWidget* c : controles)
        inicio = std::min(inicio, c->x());
    if (limite <= inicio)
        return;
    for (QWidget* c : controles)
        c->move(c->x() + limite - inicio, c->y());
}

} // namespace vorne::payment_conditions
