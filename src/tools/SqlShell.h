#pragma once
// The statement loop of vorne-sql: runs Oracle-dialect statements on a connection and prints
// their results. Interactive input is read line by line; a statement ends with a line ending in
// ';' (a BEGIN ... END; block with the line ending in "END;"). Between statements a line may hold
// a command instead: `\d TABLE` describes a table's columns and types, `\q` leaves. Errors are
// printed, with the position in the statement of what the message names when it can be found,
// and the loop goes on; the exit status tells whether any statement failed.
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
    // Reads statements until end of input; false when any failed. `prompt` shows "SQL> ".
    bool runInteractive(QTextStream& in, bool prompt);
    // The same with lines from `readLine(prompt, line)`, false at end of input (a line editor).
    using LineReader = std::function<bool(const QString& prompt, QString& line)>;
    bool runLines(const LineReader& readLine);

    // The statement to send for typed text: blanks and, outside a block, the closing ';' removed.
    static QString statementText(const QString& typed);
    // Whether the text typed so far is a complete statement.
    static bool isComplete(const QString& typed);
    // Where in `statement` the failure `message` points (the name or character it quotes), or -1.
    static qsizetype errorPosition(const QString& statement, const QString& message);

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
