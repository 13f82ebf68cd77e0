/*
 * Switches the process's language by swapping Qt translators kept in one function-local static. A
 * switch loads the new catalogues before it removes the old ones, so a failed load leaves the
 * earlier language in force. It needs an existing application object and returns false without
 * one.
 */
#include "lang/QtTranslations.h"

#include "lang/WindowTranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace vorne::lang {

namespace {

// Key names as the ERP's users read them on their keyboards and in its manuals: the main Enter
// key is "Enter" in every language, as "Alt+Enter" is written all over the screens.
class KeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;
    // With no file loaded the base class reports itself empty, and Qt announces no language change
    // when an empty translator is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(source, "Return") == 0)
            return QStringLiteral("Enter");
        // A null string makes Qt ask the next translator.
        return {};
    }
};

struct State {
    std::unique_ptr<QTranslator> catalogue;
    std::unique_ptr<QTranslator> windows; // our own, for whole windows; none for Portuguese
    std::unique_ptr<KeyNames> keyNames;
    // 0 until a first switch succeeds, so that even a first request for language 1 loads its
    // catalogue.
    int language = 0;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

QString QtTranslations::localeName(int language)
{
    switch (language) {
    case 2: return QStringLiteral("es");
    case 3: return QStringLiteral("en");
    default: return QStringLiteral("pt_BR");
    }
}

int QtTranslations::workstationLanguage()
{
    // The first variable that is not empty decides, whatever it names: LC_ALL=C with LANG=en_US
    // gives 1.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        // Cuts territory, encoding and modifier: "es_AR.UTF-8" and "es@euro" both give "es".
        const QString language = name.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
        if (language == u"es")
            return 2;
        if (language == u"en")
            return 3;
        return 1;
    }
    return 1;
}

bool QtTranslations::setLanguage(int language)
{
    if (language < 1 || language > 3)
        language = 1;
    State& s = state();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (s.language == language)
        return true;
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QStringLiteral("qtbase_") + localeName(language), directory))
        return false;
    std::unique_ptr<QTranslator> windows;
    if (language != 1) {
        windows = std::make_unique<QTranslator>();
        if (!windows->load(QStringLiteral(":/vorne/translations/vorne_") + localeName(language)))
            return false;
    }
    WindowTranslator::install();
    if (s.catalogue)
        QCoreApplication::removeTranslator(s.catalogue.get());
    if (s.windows)
        QCoreApplication::removeTranslator(s.windows.get());
    s.catalogue = std::move(catalogue);
    s.windows = std::move(windows);
    QCoreApplication::installTranslator(s.catalogue.get());
    // Qt asks the latest installed translator first. The key names are therefore taken out and put
    // back after the catalogues; left in place, they would be asked after a new catalogue that may
    // have its own text for "Return".
    if (s.windows)
        QCoreApplication::installTranslator(s.windows.get());
    // Installed last, searched first.
    if (s.keyNames)
        QCoreApplication::removeTranslator(s.keyNames.get());
    else
        s.keyNames = std::make_unique<KeyNames>();
    QCoreApplication::installTranslator(s.keyNames.get());
    s.language = language;
    return true;
}

int QtTranslations::language()
{
    return state().language;
}

} // namespace vorne::lang
