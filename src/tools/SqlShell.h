#pragma once
// The statement loop of vorne-sql: runs Oracle-dialect statements on a connection and prints
// their results. Interactive input is read line by line; a statement ends with a line ending in
// ';' (a BEGIN ... END; block with the line ending in "END;"). Errors are printed and the loop
// goes on; the exit status tells whether any statement failed.
#include <QTextStream>

#include "drivers/Connection.h"

namespace vorne::tools {

class SqlShell {
public:
    SqlShell(db::ConnectionPtr connection, QTextStream& out, QTextStream& err);

    // Runs one statement; false (message printed) when it failed.
    bool run(const QString& statement);
    // Reads statements until end of input; false when any failed. `prompt` shows "SQL> ".
    bool runInteractive(QTextStream& in, bool prompt);

    // The statement to send for typed text: blanks and, outside a block, the closing ';' removed.
    static QString statementText(const QString& typed);
    // Whether the text typed so far is a complete statement.
    static bool isComplete(const QString& typed);

private:
    db::ConnectionPtr m_connection;
    QTextStream& m_out;
    QTextStream& m_err;
};

} // namespace vorne::tools
