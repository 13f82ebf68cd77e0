#pragma once
// The session's language for the whole process, so the host and the plug-in speak alike: Qt's own
// texts (the buttons of message and input boxes, the file and print dialogs, key names in menus)
// from Qt's catalogues as Debian installs them (qt6-translations-l10n), and our windows' texts
// from our catalogues (see WindowTranslator). Installing them makes Qt send every window a
// LanguageChange event, which re-translates the open windows.
// Languages are numbered as the hand-over numbers them: 1 Portuguese, 2 Spanish, 3 English.
#include <QString>

namespace vorne::lang {

class QtTranslations {
public:
    // Loads the catalogue of `language` (a number outside 1..3 is 1) in place of the previous one.
    // False when the catalogue is not installed: Qt's texts then stay as they were, which must not
    // stop a session from starting.
    static bool setLanguage(int language);
    static int language();
    // The catalogue's locale name: "pt_BR", "es", "en".
    static QString localeName(int language);
    // The language the workstation's messages are set to (LC_ALL, LC_MESSAGES, LANG): 2 for Spanish,
    // 3 for English, otherwise 1 (Portuguese, also where no language is named, as in C).
    static int workstationLanguage();
};

} // namespace vorne::lang
