#pragma once
// What a person would see cut off in a window: a caption wider than its button or label, or a
// control standing partly outside its parent (a radio button across its group box's edge).
#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace framework_test {

inline QStringList recortes(const QWidget& janela)
{
    QStringList achados;
    for (const QWidget* w : janela.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&janela) || w->isWindow())
            continue;
        QString texto;
        if (const auto* botao = qobject_cast<const QAbstractButton*>(w))
            texto = botao->text();
        else if (const auto* rotulo = qobject_cast<const QLabel*>(w); rotulo && !rotulo->wordWrap())
            texto = rotulo->text();
        if (texto.isEmpty())
            continue;
        const QString nome = w->objectName().isEmpty() ? texto : w->objectName();
        // A tool button's caption needs its text and a small margin; other controls their size hint.
        const auto* ferramenta = qobject_cast<const QToolButton*>(w);
        const int precisa = ferramenta ? w->fontMetrics().horizontalAdvance(QString(texto).remove(QLatin1Char('&'))) + 4
                                       : w->sizeHint().width();
        if (precisa > w->width())
            achados << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(nome, texto).arg(precisa).arg(w->width());
        if (const QWidget* pai = w->parentWidget(); pai && !pai->rect().contains(w->geometry()))
            achados << QStringLiteral("%1: outside %2").arg(nome, pai->objectName());
    }
    return achados;
}

} // namespace framework_test
