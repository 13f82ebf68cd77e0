/*
 * Reads shell lines and keeps a history between sessions when libedit is built in; without it,
 * lines come from standard input and nothing is remembered. The history is loaded and filtered on
 * construction, grows through remember() and is written back on destruction.
 */
#include "tools/LineEditor.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "tools/SqlShell.h"

#ifdef VORNE_HAVE_LIBEDIT
#include <editline/readline.h>
#endif

namespace vorne::tools {

LineEditor::LineEditor(const std::function<bool(const QString& line)>& forget)
    : m_historyFile(QDir::home().filePath(QStringLiteral(".vorne_sql_history")))
{
#ifdef VORNE_HAVE_LIBEDIT
    using_history();
    stifle_history(500);
    read_history(QFile::encodeName(m_historyFile).constData());
    // Earlier versions kept every line typed, passwords included: those lines go.
    QList<QByteArray> kept;
    // Lines to keep are copied first, because clear_history() frees the entries' text.
    for (int i = 0; i < history_length; ++i) {
        const HIST_ENTRY* entry = history_get(history_base + i);
        if (entry && entry->line && !forget(QString::fromUtf8(entry->line)))
            kept << QByteArray(entry->line);
    }
    clear_history();
    for (const QByteArray& line : kept)
        add_history(line.constData());
#else
    Q_UNUSED(forget);
#endif
}

LineEditor::~LineEditor()
{
#ifdef VORNE_HAVE_LIBEDIT
    // Statements may hold data of the company: the file is its owner's alone.
    const mode_t previous = umask(077);
    // The mask keeps a newly created file closed to others from its first moment; setPermissions
    // below also covers one that already existed.
    write_history(QFile::encodeName(m_historyFile).constData());
    umask(previous);
    QFile::setPermissions(m_historyFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
}

bool LineEditor::readLine(const QString& prompt, QByteArray& line)
{
#ifdef VORNE_HAVE_LIBEDIT
    char* text = readline(prompt.toLocal8Bit().constData());
    // Null means end of input; a blank line is an empty string.
    if (!text)
        return false;
    line = QByteArray(text);
    // readline() hands over a malloc'd buffer, and line already holds a copy.
    std::free(text);
    return true;
#else
    // Static, so the open input and its read-ahead buffer survive from one call to the next.
    static QTextStream out(stdout);
    static QFile in;
    if (!in.isOpen())
        in.open(stdin, QIODevice::ReadOnly);
    out << prompt;
    out.flush();
    return SqlShell::readLineFrom(in, line);
#endif
}

void LineEditor::remember(const QString& typed)
{
#ifdef VORNE_HAVE_LIBEDIT
    // A statement over several lines becomes one entry per line.
    for (const QString& line : typed.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            add_history(line.toUtf8().constData());
    }
#else
    Q_UNUSED(typed);
#endif
}

} // namespace vorne::tools
