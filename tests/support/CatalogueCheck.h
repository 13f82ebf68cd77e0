#pragma once
// The texts of a window that the Spanish or English catalogue does not translate, per language
// ("es: ..."), for a test to show whole. Empty when both catalogues cover the window.
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include "lang/WindowTranslator.h"

namespace vorne::test {

inline QStringList untranslatedTexts(QWidget* window)
{
    const QStringList texts = lang::WindowTranslator::sourceTexts(window);
    QStringList missing;
    for (const char* language : {"es", "en"}) {
        QTranslator catalogue;
        if (!catalogue.load(QStringLiteral(":/vorne/translations/vorne_") + QLatin1String(language))) {
            missing << QStringLiteral("%1: catalogue not found").arg(QLatin1String(language));
            continue;
        }
        for (const QString& text : texts)
            if (catalogue.translate(lang::kTranslationContext, text.toUtf8().constData()).isEmpty())
                missing << QStringLiteral("%1: %2").arg(QLatin1String(language), text);
    }
    return missing;
}

} // namespace vorne::test
