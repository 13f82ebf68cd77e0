#pragma once
// The statement loop of vorne-sql: runs Oracle-dialect statements on a connection and prints
// their results. Interactive input is read line by line; a statement ends with a line ending in
// ';' (a BEGIN ... END; block with the line ending in "END;"). Between statements a line may hold
// a command instead: `\d TABLE` describes a table's columns and types, `\q` leaves. Errors are
// printed, with the position in the statement of what the message names when it can be found,
// and the loop goes on; the exit status tells whether any statement failed.
// Statements arrive as bytes and must be UTF-8: one that is not is refused with the position of
// its first bad byte, never run with U+FFFD in its place. A statement that holds a password (a SET
// ROLE in any wrapping, IDENTIFIED BY) is shown masked in errors and never kept in the history.
#include <QByteArray>
#include <QIODevice>
#include <QTextStream>
#include <functional>

#include "drivers/Connection.h"

namespace vorne::tools {

class SqlShell {
public:
    SqlShell(db::ConnectionPtr connection, QTextStream& out, QTextStream& err);

    // Results as CSV (a header line, values separated by commas, quoted where needed) instead of
    // an aligned table.
    void setCsv(bool csv) { m_csv = csv; }

    // Runs one statement (or one `\` command); false (message printed) when it failed.
    bool run(const QString& statement);
    // Runs the statement typed as `bytes` (statementText of it), refused when not valid UTF-8.
    bool runTyped(const QByteArray& bytes);
    // Reads statements until end of input; false when any failed. `prompt` shows "SQL> ".
    bool runInteractive(QIODevice& in, bool prompt);
    // The same with lines from `readLine(prompt, line)`, false at end of input (a line editor).
    // Each statement or command read, unless it holds a password, is handed to `remember`.
    using LineReader = std::function<bool(const QString& prompt, QByteArray& line)>;
    using Remember = std::function<void(const QString& typed)>;
    bool runLines(const LineReader& readLine, const Remember& remember = {});

    // The statement to send for typed text: blanks and, outside a block, the closing ';' removed.
    static QString statementText(const QString& typed);
    // Whether the text typed so far is a complete statement.
    static bool isComplete(const QString& typed);
    // Where in `statement` the failure `message` points (the name or character it quotes), or -1.
    static qsizetype errorPosition(const QString& statement, const QString& message);
    // Whether typed text holds a password: a SET ROLE, wrapped or not, or an IDENTIFIED BY.
    static bool holdsPassword(const QString& typed);
    // One line of `in` without its line end; false at end of input.
    static bool readLineFrom(QIODevice& in, QByteArray& line);

private:
    bool describe(const QString& table);
    void printError(const QString& statement, const QString& message);
    void printRows(db::Statement& st, bool hasRow);

    db::ConnectionPtr m_connection;
    QTextStream& m_out;
    QTextStream& m_err;
    bool m_csv = false;
};

} // namespace vorne::tools
