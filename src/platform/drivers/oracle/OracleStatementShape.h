#pragma once
// What every back end's translator reads the same way from the library's Oracle SQL: where a
// statement's tokens end, the statements of a `BEGIN ...; ...; END;` block and the parts of a
// `SET ROLE` statement. Each throws the Oracle-style error of a malformed statement.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "drivers/DatabaseError.h"
#include "drivers/oracle/SqlTokenizer.h"

namespace vorne::db::oracle {

using Tokens = std::vector<SqlToken>;

// Index past the statement's last token, trailing semicolons left out; fails on an empty text.
size_t statementEnd(const Tokens& t, const QString& sql);

struct TokenRange {
    size_t from;
    size_t to; // past the last token
    bool dml;  // SELECT, INSERT, UPDATE, DELETE or WITH; otherwise a procedure call
};

// The statements of a block that starts at t[0] = BEGIN and ends at t[end - 1] = END, `NULL;`
// left out.
std::vector<TokenRange> blockStatements(const Tokens& t, size_t end, const QString& sql);

struct SetRole {
    QString role;
    QVariant password; // null when the statement names none
};
// The role and password of `SET ROLE r [IDENTIFIED BY p]`, or nothing for another statement.
std::optional<SetRole> setRoleOf(const Tokens& t, size_t end, const QString& sql);

// The statement as errors may show it: whatever follows a SET ROLE's role name may hold the
// password, even in a misspelt statement or one wrapped in parentheses, a block or another
// statement, and is masked.
QString shownSql(const QString& sql);

// A message about `sql` as errors may show it: a word or quoted text of what shownSql() masks that
// the message repeats (an engine quoting the token it stumbled on) is masked too.
QString shownMessage(const QString& message, const QString& sql);

// Runs `translate(sql)` (returning a result with a `shownSql` member). For a statement whose shown
// text differs, the result and any failure carry the shown text, and the failure's message is
// shown as shownMessage() shows it.
template <class Result, class Translate>
Result translateShown(const QString& sql, Translate&& translate)
{
    const QString shown = shownSql(sql);
    if (shown == sql)
        return translate(sql);
    try {
        Result result = translate(sql);
        result.shownSql = shown;
        return result;
    } catch (const DatabaseError& e) {
        throw DatabaseError(shownMessage(e.message(), sql), e.code(), shown);
    }
}

} // namespace vorne::db::oracle
