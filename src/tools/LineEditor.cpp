#include "LineEditor.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

#ifdef VORNE_HAVE_LIBEDIT
#include <editline/readline.h>
#endif

namespace vorne::tools {

LineEditor::LineEditor() : m_historyFile(QDir::home().filePath(QStringLiteral(".vorne_sql_history")))
{
#ifdef VORNE_HAVE_LIBEDIT
    using_history();
    stifle_history(500);
    read_history(QFile::encodeName(m_historyFile).constData());
#endif
}

LineEditor::~LineEditor()
{
#ifdef VORNE_HAVE_LIBEDIT
    write_history(QFile::encodeName(m_historyFile).constData());
#endif
}

bool LineEditor::readLine(const QString& prompt, QString& line)
{
#ifdef VORNE_HAVE_LIBEDIT
    char* text = readline(prompt.toLocal8Bit().constData());
    if (!text)
        return false;
    line = QString::fromLocal8Bit(text);
    if (!line.trimmed().isEmpty())
        add_history(text);
    std::free(text);
    return true;
#else
    static QTextStream in(stdin);
    static QTextStream out(stdout);
    out << prompt;
    out.flush();
    return in.readLineInto(&line);
#endif
}

} // namespace vorne::tools
