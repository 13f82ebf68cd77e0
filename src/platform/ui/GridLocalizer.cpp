/*
 * Parses the INI text line by line into a list of languages, then finds a text by the selected
 * index and the id. Loading a file decodes its bytes and passes them to the text loader, which
 * replaces the whole list and re-applies the selected index. One process-wide pointer names the
 * active localizer; the static lookups go through it, and the destructor clears it when it points
 * at the object being destroyed.
 */
#include "ui/GridLocalizer.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/GlobalRef.h"

#include <QFile>
#include <QMap>

namespace vorne::ui {

namespace {

// Constant-initialised with no destructor: a localizer freed by a module's shut-down at process
// exit still finds it whole (a function-local QPointer may already be gone by then).
constinit GlobalRef<GridLocalizer> activeLocalizer;

QString decode(const QByteArray& bytes)
{
    // fromUtf8 puts U+FFFD in place of bytes it cannot decode, so finding one means the file is
    // read as Latin-1.
    const QString text = QString::fromUtf8(bytes);
    return text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : text;
}

} // namespace

GridLocalizer::GridLocalizer(QObject* parent) : QObject(parent) {}

GridLocalizer::~GridLocalizer()
{
    if (activeLocalizer == this)
        activeLocalizer = nullptr;
}

void GridLocalizer::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw vorne::Exception(Catalogue::tr("Não foi possível ler o arquivo %1.").arg(path));
    loadFromText(decode(file.readAll()));
}

void GridLocalizer::loadFromText(const QString& text)
{
    QMap<QString, QHash<QString, QString>> sections; // upper-case section name -> entries
    QString section;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            // A section that appears twice adds to the same entries, and a repeated id keeps its
            // last text.
            section = trimmed.mid(1, trimmed.size() - 2).trimmed().toUpper();
            continue;
        }
        // Cuts the untrimmed line, so spaces around the text survive: "a=b=c" gives id "a" and
        // text "b=c".
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            sections[section].insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }

    const QHash<QString, QString> header = sections.value(QStringLiteral("LANGUAGES"));
    bool ok = false;
    // Without a usable Count, positions are counted up to the first gap: 0, 1 and 3 give 2.
    int count = header.value(QStringLiteral("Count")).trimmed().toInt(&ok);
    if (!ok)
        for (count = 0; header.contains(QString::number(count)); ++count) {}

    std::vector<Language> languages;
    for (int i = 0; i < count; ++i) {
        const QString name = header.value(QString::number(i)).trimmed();
        // A language without a section keeps its position with no texts, so its lookups return the
        // fallback.
        languages.push_back({name, sections.value(name.toUpper())});
    }
    m_languages = std::move(languages);
    setLanguageIndex(m_index);
}

QStringList GridLocalizer::languageNames() const
{
    QStringList names;
    for (const Language& language : m_languages)
        names.append(language.name);
    return names;
}

void GridLocalizer::setLanguageIndex(int index)
{
    // With two languages, 5 becomes 1; with none the index becomes -1, which text() answers with
    // the fallback.
    m_index = index >= 0 && index < languageCount() ? index : languageCount() - 1;
}

void GridLocalizer::setActive(bool active)
{
    if (active)
        activeLocalizer = this;
    else if (activeLocalizer == this)
        activeLocalizer = nullptr;
}

QString GridLocalizer::text(const QString& id, const QString& fallback) const
{
    if (m_index < 0 || m_index >= languageCount())
        return fallback;
    return m_languages[m_index].texts.value(id, fallback);
}

GridLocalizer* GridLocalizer::current()
{
    return activeLocalizer;
}

QString GridLocalizer::currentText(const QString& id, const QString& fallback)
{
    GridLocalizer* localizer = current();
    return localizer ? localizer->text(id, fallback) : fallback;
}

} // namespace vorne::ui
