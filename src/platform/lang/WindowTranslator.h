#pragma once
// Whole windows in the session's language through Qt's translation system. Every caption, label,
// hint, menu item, tab, radio item and column title of a window is looked up in the context
// "VORNE" of the installed catalogues (lang/translations/vorne_*.ts), the Portuguese text the
// window was written with being the source text; Portuguese itself has no catalogue.
//
// The source of each text is kept on its object, so switching languages back and forth never
// translates a translation; a text the program changed since the last switch becomes the new
// source. Data is never touched: edits, data-bound labels, lists and combo items keep their text.
// Windows are translated when first shown and again at every language change (Qt's
// LanguageChange event), open windows included.
#include <QStringList>

#include "ui/Component.h"

class QWidget;

namespace vorne::lang {

inline constexpr char kTranslationContext[] = "VORNE";
// A widget whose text the program writes already translated carries this property (ui/Component.h).
using ui::kTranslatedByProgram;

class WindowTranslator {
public:
    // Installs the process-wide handler (language changes) and the translation every form runs
    // once shown (ui::Form::setWindowTranslation); idempotent, needs the Qt application object.
    // QtTranslations::setLanguage installs it before it installs a catalogue.
    static void install();
    static void translate(QWidget* window);
    // The source texts of a window that a catalogue must translate (those with a letter).
    static QStringList sourceTexts(QWidget* window);
};

} // namespace vorne::lang
