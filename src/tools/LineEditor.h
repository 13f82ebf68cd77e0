#pragma once
// Line editing and history for vorne-sql's interactive shell, through libedit (BSD licence) when
// the build found it; otherwise plain reading of standard input. History lives in
// ~/.vorne_sql_history (the last 500 lines).
#include <QString>

namespace vorne::tools {

class LineEditor {
public:
    LineEditor();
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // Shows `prompt` and reads one line; false at end of input.
    bool readLine(const QString& prompt, QString& line);

private:
    QString m_historyFile;
};

} // namespace vorne::tools
