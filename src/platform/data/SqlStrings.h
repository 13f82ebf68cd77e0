#pragma once
// The text of a statement as a list of lines. Its full text joins the lines with CR LF (each line
// ended by CR LF), as the screens read and write it. Every change tells the owner.
#include <QString>
#include <QStringList>
#include <functional>

namespace vorne::data {

class SqlStrings {
public:
    explicit SqlStrings(std::function<void()> changed = {}) : m_changed(std::move(changed)) {}

    const QStringList& lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    const QString& at(int index) const { return m_lines.at(index); }
    const QString& operator[](int index) const { return m_lines.at(index); }
    int indexOf(const QString& line) const;

    void clear();
    void add(const QString& line);
    void insert(int index, const QString& line);
    void set(int index, const QString& line);
    void removeAt(int index);
    void setLines(const QStringList& lines);

    QString text() const;
    // Splits at CR LF, LF or CR.
    void setText(const QString& text);

private:
    void changed()
    {
        if (m_changed)
            m_changed();
    }
    QStringList m_lines;
    std::function<void()> m_changed;
};

} // namespace vorne::data
