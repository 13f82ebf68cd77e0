/*
 * Cuts SQL text into tokens in one pass from left to right. Blanks and comments yield no token;
 * they survive only as a flag on the token that follows. The order of the tests matters, since
 * comments, parameters and decimals begin with characters that would otherwise be read as symbols.
 * Every branch moves forward or throws, so the loop ends. Token text stays as written, and the
 * normal form of a name is worked out only when asked for.
 */
#include "drivers/sqlite/SqlTokenizer.h"

#include "drivers/DatabaseError.h"

namespace vorne::db::sqlite {

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
// Digits, $ and # may continue a word but not start one. Letters are Unicode letters, so ação is a
// single word.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

[[noreturn]] void fail(const QString& message, const QString& sql)
{
    throw DatabaseError(message, 1, sql);
}

} // namespace

QString SqlToken::name() const
{
    switch (kind) {
    case Word:
        return text.toUpper();
    case QuotedName:
        // Removes the outer quotes and undoubles the inner ones but keeps the case: "a""b" gives
        // a"b. Unquoted words and parameters are folded to upper case instead, so :id and :ID are
        // the same name.
        return text.mid(1, text.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    case Parameter:
        return text.mid(1).toUpper();
    default:
        return text;
    }
}

std::vector<SqlToken> SqlTokenizer::tokenize(const QString& sql)
{
    std::vector<SqlToken> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    bool space = false;
    auto push = [&](SqlToken::Kind kind, qsizetype start, qsizetype end) {
        tokens.push_back({kind, sql.mid(start, end - start), space});
        // Cleared after each token, so the flag tells only of the gap directly before the next
        // one.
        space = false;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            space = true;
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            space = true;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                fail(QStringLiteral("ORA-01742: comment not properly terminated"), sql);
            i = end + 2;
            space = true;
        } else if (c == u'\'' || c == u'"') {
            const qsizetype start = i++;
            for (;;) {
                if (i >= n)
                    fail(c == u'\'' ? QStringLiteral("ORA-01756: quoted string not properly terminated")
                                    : QStringLiteral("ORA-01740: missing double quote in identifier"),
                         sql);
                if (sql[i] == c) {
                    // A doubled quote is part of the text, not its end: 'it''s' is one token of
                    // seven characters.
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            push(c == u'\'' ? SqlToken::String : SqlToken::QuotedName, start, i);
        } else if (c == u':' && i + 1 < n && isWordChar(sql[i + 1]) && !(i > 0 && sql[i - 1].isDigit())) {
            // (after a digit it is a time such as 10:30, not a parameter, as the dataset engine reads it)
            const qsizetype start = i++;
            // Digits are word characters, so :1 is read here like :name. In := no word character
            // follows the colon, which leaves it to the symbols.
            while (i < n && isWordChar(sql[i]))
                ++i;
            push(SqlToken::Parameter, start, i);
        } else if (isWordStart(c)) {
            const qsizetype start = i;
            while (i < n && isWordChar(sql[i]))
                ++i;
            push(SqlToken::Word, start, i);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            const qsizetype start = i;
            while (i < n && (sql[i].isDigit() || sql[i] == u'.'))
                ++i;
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                // An exponent needs a digit after the optional sign: 1e5 is one number, while 1em
                // gives the number 1 and the word em.
                qsizetype j = i + 1;
                if (j < n && (sql[j] == u'+' || sql[j] == u'-'))
                    ++j;
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit())
                        ++i;
                }
            }
            push(SqlToken::Number, start, i);
        } else if (c == u'?' || c == u'@' || c == u'$') {
            // SQLite reads these characters as parameter marks of its own. A $ inside a word was
            // already taken with the word.
            fail(QStringLiteral("ORA-00911: invalid character: %1").arg(c), sql);
        } else {
            static const char* const pairs[] = {"<>", "!=", "<=", ">=", "||", ":=", "=>"};
            qsizetype len = 1;
            // Listed pairs stay together as one symbol; any other character stands alone.
            if (i + 1 < n) {
                const QString two = sql.mid(i, 2);
                for (const char* p : pairs)
                    if (two == QLatin1String(p))
                        len = 2;
            }
            push(SqlToken::Symbol, i, i + len);
            i += len;
        }
    }
    return tokens;
}

} // namespace vorne::db::sqlite
