#pragma once
// Splits Oracle SQL into tokens for the translator. String literals, quoted identifiers, comments
// and :name parameters come out whole, so nothing inside them is ever rewritten.
#include <QString>
#include <QStringList>
#include <vector>

namespace vorne::db::oracle {

struct SqlToken {
    enum Kind { Word, QuotedName, String, Number, Parameter, Symbol };
    Kind kind;
    QString text;          // as written (quotes included for String and QuotedName)
    bool spaceBefore;      // whitespace or a comment separated it from the previous token
    qsizetype position = -1; // where it starts in the text (-1: written by a rewrite)

    // Word in upper case; QuotedName without quotes; parameter name upper-cased without ':'.
    QString name() const;
    bool isWord(const char* upperWord) const { return kind == Word && text.compare(QLatin1String(upperWord), Qt::CaseInsensitive) == 0; }
    bool isSymbol(const char* symbol) const { return kind == Symbol && text == QLatin1String(symbol); }
};

// A name: a word or a quoted name.
inline bool isName(const SqlToken& t) { return t.kind == SqlToken::Word || t.kind == SqlToken::QuotedName; }

class SqlTokenizer {
public:
    // Comments and whitespace are dropped (remembered as spaceBefore). Throws DatabaseError on an
    // unterminated literal or comment, or on a character outside literals that the dialect does
    // not have (`?`, `@`, SQLite's `$name`, a NUL or any other control character...).
    static std::vector<SqlToken> tokenize(const QString& sql);
    // The `:name` parameters as written (case kept, repeats kept), read exactly as tokenize() reads
    // them but without failing: the one reader of parameters for datasets and drivers alike.
    static QStringList parameterNames(const QString& sql);
    // The statements of a script of plain statements (no BEGIN ... END; blocks), cut at each `;`
    // outside literals and comments, without the `;`; throws as tokenize() does.
    static QStringList scriptStatements(const QString& script);
};

} // namespace vorne::db::oracle
