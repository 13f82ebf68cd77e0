/*
 * Reads Oracle SQL in one pass from left to right and hands it on as tokens that carry their text,
 * their start and whether a gap came before them. A single scanner serves three uses: translation
 * and the cutting of scripts run it strictly, so the first fault throws, while the search for
 * parameters runs it leniently and keeps what was read before an open quote or comment. Script
 * statements are cut from the original text by token position, so the comments and spacing inside
 * them survive.
 */
#include "drivers/oracle/SqlTokenizer.h"

#include "drivers/DatabaseError.h"

namespace vorne::db::oracle {

namespace {

// '$' and '#' may continue a word but not start one: a$1 is one word, while $1 matches no branch
// of scan() and is refused.
bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }
// ASCII digits only, unlike isLetterOrNumber(), so a number token never holds digits of another
// script.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The operators and punctuation of the dialect; any other character outside a literal, a quoted
// name or a comment is refused rather than handed to an engine that may read it differently (a
// NUL, for one, ends the text SQLite reads).
bool isDialectSymbol(QChar c)
{
    static constexpr char16_t symbols[] = u"()+-*/<>=!|,;.:%&^~";
    // The array ends with the literal's own zero; without the s != 0 test a NUL in the text would
    // match it and pass as a symbol.
    for (char16_t s : symbols)
        if (s != 0 && c == s)
            return true;
    return false;
}

QString describe(QChar c)
{
    // Padded to four hex digits, so a NUL reads U+0000; a character that would not show in a
    // message is given by its code alone.
    const QString code = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return c.isPrint() && !c.isSpace() ? QStringLiteral("'%1' (%2)").arg(c).arg(code) : code;
}

// Reads the text once for both uses: strict for translation (every fault is an error), lenient for
// the dataset's parameter list, which is read while SQL lines are still being added.
std::vector<SqlToken> scan(const QString& sql, bool strict)
{
    std::vector<SqlToken> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    bool space = false;
    // Returns in lenient mode, so the code after each call must leave the loop or step past the
    // character itself.
    auto fail = [&](const QString& message) {
        if (strict)
            throw DatabaseError(message, 1, sql);
    };
    // Takes the pending gap flag and clears it, so a gap counts for the next token only.
    auto push = [&](SqlToken::Kind kind, qsizetype start, qsizetype end) {
        tokens.push_back({kind, sql.mid(start, end - start), space, start});
        space = false;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            space = true;
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // Stops at the line break, which the whitespace branch then consumes.
            while (i < n && sql[i] != u'\n')
                ++i;
            space = true;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0) {
                fail(QStringLiteral("ORA-01742: comment not properly terminated"));
                break;
            }
            i = end + 2;
            space = true;
        } else if (c == u'\'' || c == u'"') {
            const qsizetype start = i++;
            bool closed = false;
            while (i < n) {
                if (sql[i] == c) {
                    // A doubled quote is an escaped one: 'it''s' stays a single token, both inner
                    // quotes included.
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                ++i;
            }
            if (!closed) {
                fail(c == u'\'' ? QStringLiteral("ORA-01756: quoted string not properly terminated")
                                : QStringLiteral("ORA-01740: missing double quote in identifier"));
                // In lenient mode the open literal gives no token and ends the reading, so a ':'
                // inside it is not taken for a parameter.
                break;
            }
            push(c == u'\'' ? SqlToken::String : SqlToken::QuotedName, start, i);
        } else if (c == u':' && i + 1 < n && isWordChar(sql[i + 1]) && !(i > 0 && sql[i - 1].isDigit())) {
            // (after a digit it is a time such as 10:30, not a parameter)
            const qsizetype start = i++;
            while (i < n && isWordChar(sql[i]))
                ++i;
            push(SqlToken::Parameter, start, i);
        } else if (isWordStart(c)) {
            const qsizetype start = i;
            while (i < n && isWordChar(sql[i]))
                ++i;
            push(SqlToken::Word, start, i);
        } else if (isDigit(c) || (c == u'.' && i + 1 < n && isDigit(sql[i + 1]))) {
            const qsizetype start = i;
            while (i < n && (isDigit(sql[i]) || sql[i] == u'.'))
                ++i;
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                // Looks ahead before accepting an exponent: 2e+3 is one number, but in 2em the 'e'
                // is left to begin the word em.
                qsizetype j = i + 1;
                if (j < n && (sql[j] == u'+' || sql[j] == u'-'))
                    ++j;
                if (j < n && isDigit(sql[j])) {
                    i = j;
                    while (i < n && isDigit(sql[i]))
                        ++i;
                }
            }
            push(SqlToken::Number, start, i);
        } else if (isDialectSymbol(c)) {
            // `::` is one symbol, so what follows it is never read as a parameter.
            static const char* const pairs[] = {"<>", "!=", "<=", ">=", "||", ":=", "=>", "::"};
            // A ':' turned down by the parameter branch arrives here: the one in 10:30 stays a
            // single symbol, while := is taken as a pair.
            qsizetype len = 1;
            if (i + 1 < n) {
                const QString two = sql.mid(i, 2);
                for (const char* p : pairs)
                    if (two == QLatin1String(p))
                        len = 2;
            }
            push(SqlToken::Symbol, i, i + len);
            i += len;
        } else {
            fail(QStringLiteral("ORA-00911: invalid character %1 at position %2").arg(describe(c)).arg(i + 1));
            ++i;
        }
    }
    return tokens;
}

} // namespace

QString SqlToken::name() const
{
    switch (kind) {
    case Word:
        return text.toUpper();
    case QuotedName:
        // Case is kept, and a doubled quote becomes one: "a""B" gives a"B. scan() pushes a quoted
        // name only when it is closed, so both outer quotes are there to cut.
        return text.mid(1, text.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    case Parameter:
        return text.mid(1).toUpper();
    default:
        return text;
    }
}

std::vector<SqlToken> SqlTokenizer::tokenize(const QString& sql) { return scan(sql, true); }

QStringList SqlTokenizer::parameterNames(const QString& sql)
{
    QStringList names;
    for (const SqlToken& t : scan(sql, false))
        if (t.kind == SqlToken::Parameter)
            names.append(t.text.mid(1));
    return names;
}

QStringList SqlTokenizer::scriptStatements(const QString& script)
{
    // The whole script is scanned before the first cut, so a fault in its last statement refuses
    // all of it. For "A; ;B" the result is A and B: the empty middle has no token and is dropped,
    // as is a stretch holding only comments.
    QStringList statements;
    qsizetype from = 0;
    bool content = false;
    for (const SqlToken& t : scan(script, true)) {
        if (!t.isSymbol(";")) {
            content = true;
            continue;
        }
        if (content)
            statements.append(script.mid(from, t.position - from).trimmed());
        from = t.position + 1;
        content = false;
    }
    // The last statement may come without its ';'.
    if (content)
        statements.append(script.mid(from).trimmed());
    return statements;
}

} // namespace vorne::db::oracle
