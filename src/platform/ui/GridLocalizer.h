#pragma once
// Texts of the grids by resource id, loaded from an INI file ("traducaodevexpress.ini"):
//
//   [Languages]
//   Count=2
//   0=English
//   1=Português
//
//   [Português]
//   sGridNoDataInfoText=<Sem dados para exibir>
//
// [Languages] names the languages by position counting from 0 (Count may be omitted); each
// language has a section of its name with one "resource-id=text" line per text. The text is
// everything after the first '='. Lines starting with ';' or '#' are comments. UTF-8, or
// Latin-1 when the file is not valid UTF-8.
//
// The active localizer is the process-wide one the grids read their texts through; without one,
// or for an id the selected language lacks, a grid keeps its built-in English text.
#include <QHash>
#include <QObject>
#include <QStringList>
#include <vector>

namespace vorne::ui {

class GridLocalizer : public QObject {
    Q_OBJECT
public:
    explicit GridLocalizer(QObject* parent = nullptr);
    ~GridLocalizer() override;

    // Throws vorne::Exception when the file cannot be read.
    void loadFromFile(const QString& path);
    void loadFromText(const QString& text);

    int languageCount() const { return static_cast<int>(m_languages.size()); }
    QStringList languageNames() const;
    // 0-based; an index out of range selects the last language.
    void setLanguageIndex(int index);
    int languageIndex() const { return m_index; }

    void setActive(bool active);
    bool active() const { return current() == this; }

    QString text(const QString& id, const QString& fallback) const;

    static GridLocalizer* current();
    // The text of the active localizer, or the fallback.
    static QString currentText(const QString& id, const QString& fallback);

private:
    struct Language {
        QString name;
        QHash<QString, QString> texts;
    };
    std::vector<Language> m_languages;
    int m_index = 0;
};

} // namespace vorne::ui
