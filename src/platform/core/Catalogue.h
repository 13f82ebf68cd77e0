#pragma once
// Texts the program writes itself (messages, progress, summary and status lines, values shown as
// words) are marked where they are written, so that lupdate finds them and the catalogue check of
// the tests fails when one has no Spanish or English translation:
//   Catalogue::tr("Deseja excluir registro?")         the text in the language in force
//   QT_TRANSLATE_NOOP("VORNE", "Completa")            a constant, translated where it is shown
// A text with values takes them after the translation: Catalogue::tr("%1 cancelados").arg(n).
// Window texts (captions, labels, hints, column titles) need no mark: the window translator finds
// them on the window and the window checks cover them.
#include <QCoreApplication>

namespace vorne {

class Catalogue {
    // The context is lang::kTranslationContext (lang/WindowTranslator.h), written out for lupdate.
    Q_DECLARE_TR_FUNCTIONS(VORNE)
};

} // namespace vorne
