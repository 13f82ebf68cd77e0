#pragma once
// Line editing and history for vorne-sql's interactive shell, through libedit (BSD licence) when
// the build found it; otherwise plain reading of standard input. History lives in
// ~/.vorne_sql_history (the last 500 lines), readable by its owner only; it holds the statements
// the shell hands to remember(), never a line as it is read.
#include <QByteArray>
#include <QString>
#include <functional>

namespace vorne::tools {

class LineEditor {
public:
    // `forget` tells the lines of an earlier history that must not stay in it.
    explicit LineEditor(const std::function<bool(const QString& line)>& forget);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // Shows `prompt` and reads one line; false at end of input.
    bool readLine(const QString& prompt, QByteArray& line);
    // Keeps the lines of a statement typed in the history.
    void remember(const QString& typed);

private:
    QString m_historyFile;
};

} // namespace vorne::tools
