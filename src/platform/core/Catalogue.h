#pragma once
// Texts the program writes itself (messages, progress, summary and status lines, values shown as
// words) are marked where they are written, so that lupdate finds them and the catalogue check of
// the tests fails when one has no Spanish or English translation:
//   Catalogue::tr("Deseja excluir registro?")         the text in the language in force
//   QT_TRANSLATE_NOOP("VORNE", "Completa")            a constant, translated where it is shown
//                                                     with Catalogue::translated(kCompleta)
// A text with values takes them after the translation: Catalogue::tr("%1 cancelados").arg(n).
// Window texts (captions, labels, hints, column titles) need no mark: the window translator finds
// them on the window and the window checks cover them.
#include <QCoreApplication>

namespace vorne {

class Catalogue {
    // The context is lang::kTranslationContext (lang/WindowTranslator.h), written out for lupdate.
    Q_DECLARE_TR_FUNCTIONS(VORNE)

public:
    // A text with a letter; figures and punctuation are never looked up.
    static bool translatable(const QString& text);
    // A text held in a variable (a marked constant, a window's caption, a message handed to a
    // message box) in the language in force: the catalogue's translation, or the text itself
    // (Portuguese, the source language, has no catalogue).
    static QString translated(const QString& text);
};

} // namespace vorne
