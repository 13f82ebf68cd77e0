#include "drivers/oracle/OracleRewrites.h"

#include <QSet>
#include <cmath>
#include <optional>

#include "drivers/DatabaseError.h"

namespace vorne::db::oracle {

namespace {

constexpr size_t kNone = size_t(-1);

SqlToken word(const char* text, bool space = true) { return {SqlToken::Word, QLatin1String(text), space, -1}; }
SqlToken symbol(const char* text, bool space = false) { return {SqlToken::Symbol, QLatin1String(text), space, -1}; }
SqlToken number(const QString& text) { return {SqlToken::Number, text, true, -1}; }
SqlToken string(const char* text) { return {SqlToken::String, QLatin1String(text), false, -1}; }


// Words that cannot end an operand: a sign after them is unary.
bool isKeyword(const QString& upper)
{
    static const QSet<QString> words = {
        QStringLiteral("SELECT"), QStringLiteral("WHERE"), QStringLiteral("AND"), QStringLiteral("OR"),
        QStringLiteral("NOT"), QStringLiteral("WHEN"), QStringLiteral("THEN"), QStringLiteral("ELSE"),
        QStringLiteral("CASE"), QStringLiteral("ON"), QStringLiteral("BY"), QStringLiteral("IN"),
        QStringLiteral("IS"), QStringLiteral("LIKE"), QStringLiteral("BETWEEN"), QStringLiteral("AS"),
        QStringLiteral("SET"), QStringLiteral("VALUES"), QStringLiteral("RETURN"), QStringLiteral("FROM"),
        QStringLiteral("HAVING"), QStringLiteral("DISTINCT"), QStringLiteral("ALL"), QStringLiteral("ANY"),
        QStringLiteral("SOME"), QStringLiteral("EXISTS"), QStringLiteral("PRIOR"), QStringLiteral("INTO"),
        QStringLiteral("UNION"), QStringLiteral("INTERSECT"), QStringLiteral("MINUS"), QStringLiteral("EXCEPT"),
        QStringLiteral("LIMIT"), QStringLiteral("OFFSET"), QStringLiteral("ESCAPE"), QStringLiteral("USING"),
        QStringLiteral("RETURNING"), QStringLiteral("BEGIN"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
        QStringLiteral("INSERT"), QStringLiteral("GROUP"), QStringLiteral("ORDER"), QStringLiteral("JOIN"),
    };
    return words.contains(upper);
}

bool endsOperand(const SqlToken& t)
{
    switch (t.kind) {
    case SqlToken::Number:
    case SqlToken::String:
    case SqlToken::Parameter:
    case SqlToken::QuotedName:
        return true;
    case SqlToken::Word:
        return !isKeyword(t.name());
    default:
        return t.isSymbol(")");
    }
}

bool isSign(const SqlToken& t) { return t.isSymbol("-") || t.isSymbol("+"); }
bool isFactorOperator(const SqlToken& t) { return t.isSymbol("*") || t.isSymbol("/"); }
bool isComparison(const SqlToken& t)
{
    return t.isSymbol("=") || t.isSymbol("<>") || t.isSymbol("!=") || t.isSymbol("<") || t.isSymbol(">")
           || t.isSymbol("<=") || t.isSymbol(">=");
}

size_t closingParen(const Tokens& t, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < t.size(); ++i) {
        if (t[i].isSymbol("("))
            ++depth;
        else if (t[i].isSymbol(")") && --depth == 0)
            return i;
    }
    return kNone;
}

size_t openingParen(const Tokens& t, size_t close)
{
    int depth = 0;
    for (size_t i = close + 1; i-- > 0;) {
        if (t[i].isSymbol(")"))
            ++depth;
        else if (t[i].isSymbol("(") && --depth == 0)
            return i;
    }
    return kNone;
}

size_t chainStart(const Tokens& t, size_t k)
{
    while (k >= 2 && t[k - 1].isSymbol(".") && isName(t[k - 2]))
        k -= 2;
    return k;
}

size_t chainEnd(const Tokens& t, size_t k)
{
    while (k + 2 < t.size() && t[k + 1].isSymbol(".") && isName(t[k + 2]))
        k += 2;
    return k;
}

// First token of the primary expression (literal, name, call, parenthesis, CASE) ending at k.
size_t primaryStart(const Tokens& t, size_t k)
{
    if (t[k].isSymbol(")")) {
        size_t s = openingParen(t, k);
        if (s == kNone)
            return k;
        if (s > 0 && isName(t[s - 1]) && endsOperand(t[s - 1]))
            s = chainStart(t, s - 1);
        return s;
    }
    if (t[k].isWord("END")) {
        int depth = 0;
        for (size_t j = k + 1; j-- > 0;) {
            if (t[j].isWord("END"))
                ++depth;
            else if (t[j].isWord("CASE") && --depth == 0)
                return j;
        }
        return k;
    }
    return isName(t[k]) ? chainStart(t, k) : k;
}

// Last token of the primary expression starting at k.
size_t primaryEnd(const Tokens& t, size_t k)
{
    if (t[k].isSymbol("(")) {
        const size_t e = closingParen(t, k);
        return e == kNone ? k : e;
    }
    if (t[k].isWord("CASE")) {
        int depth = 0;
        for (size_t j = k; j < t.size(); ++j) {
            if (t[j].isWord("CASE"))
                ++depth;
            else if (t[j].isWord("END") && --depth == 0)
                return j;
        }
        return k;
    }
    if (!isName(t[k]))
        return k;
    const size_t e = chainEnd(t, k);
    if (e + 1 < t.size() && t[e + 1].isSymbol("(")) {
        const size_t close = closingParen(t, e + 1);
        return close == kNone ? e : close;
    }
    return e;
}

// The operand of an additive operator that ends at k: factors joined by * and /, a leading sign.
size_t termStart(const Tokens& t, size_t k)
{
    size_t s = primaryStart(t, k);
    while (s >= 2 && isFactorOperator(t[s - 1]) && endsOperand(t[s - 2]))
        s = primaryStart(t, s - 2);
    while (s >= 1 && isSign(t[s - 1]) && !(s >= 2 && endsOperand(t[s - 2])))
        --s;
    return s;
}

size_t termEnd(const Tokens& t, size_t k)
{
    while (k + 1 < t.size() && isSign(t[k]))
        ++k;
    size_t e = primaryEnd(t, k);
    while (e + 2 < t.size() && isFactorOperator(t[e + 1])) {
        size_t next = e + 2;
        while (next + 1 < t.size() && isSign(t[next]))
            ++next;
        e = primaryEnd(t, next);
    }
    return e;
}

bool isBinary(const Tokens& t, size_t i) { return i > 0 && i + 1 < t.size() && endsOperand(t[i - 1]); }

// Tokens to put before and after given tokens, and replacements, applied at once.
class Edits {
public:
    explicit Edits(size_t n) : m_before(n), m_after(n), m_replace(n) {}
    void prepend(size_t i, std::vector<SqlToken> tokens)
    {
        tokens.insert(tokens.end(), m_before[i].begin(), m_before[i].end());
        m_before[i] = std::move(tokens);
    }
    void append(size_t i, std::vector<SqlToken> tokens) { m_after[i].insert(m_after[i].end(), tokens.begin(), tokens.end()); }
    void replace(size_t i, std::vector<SqlToken> tokens) { m_replace[i] = std::move(tokens); m_replaced.push_back(i); }

    Tokens apply(const Tokens& t) const
    {
        Tokens out;
        out.reserve(t.size() + 16);
        std::vector<bool> replaced(t.size(), false);
        for (size_t i : m_replaced)
            replaced[i] = true;
        for (size_t i = 0; i < t.size(); ++i) {
            out.insert(out.end(), m_before[i].begin(), m_before[i].end());
            if (replaced[i])
                out.insert(out.end(), m_replace[i].begin(), m_replace[i].end());
            else
                out.push_back(t[i]);
            out.insert(out.end(), m_after[i].begin(), m_after[i].end());
        }
        return out;
    }

private:
    std::vector<std::vector<SqlToken>> m_before, m_after, m_replace;
    std::vector<size_t> m_replaced;
};

void sessionUser(Tokens& t)
{
    Edits edits(t.size());
    bool any = false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != SqlToken::Word || (i > 0 && t[i - 1].isSymbol(".")))
            continue;
        const bool followed = i + 1 < t.size() && (t[i + 1].isSymbol(".") || t[i + 1].isSymbol("("));
        if (t[i].isWord("USER") && !followed) {
            edits.replace(i, {word("SYS", t[i].spaceBefore), symbol("."), word("SYS_CONTEXT", false), symbol("("),
                              string("'USERENV'"), symbol(","), string("'SESSION_USER'"), symbol(")")});
            any = true;
        } else if (t[i].isWord("SYS_CONTEXT") && i + 1 < t.size() && t[i + 1].isSymbol("(")) {
            edits.prepend(i, {word("SYS", t[i].spaceBefore), symbol(".")});
            t[i].spaceBefore = false;
            any = true;
        }
    }
    if (any)
        t = edits.apply(t);
}

[[noreturn]] void refuseRownum(const QString& sql)
{
    throw DatabaseError(QStringLiteral("ORA-00904: ROWNUM só é aceito na forma WHERE ROWNUM <= n (ou < n, = 1), "
                                       "ligada por AND e sem ORDER BY, GROUP BY ou UNION na mesma consulta; "
                                       "para os n primeiros de uma ordem, ordene numa sub-consulta."),
                        904, sql);
}

bool isLevelClause(const SqlToken& t)
{
    static const char* const words[] = {"ORDER", "GROUP", "UNION", "INTERSECT", "MINUS", "EXCEPT", "CONNECT", "HAVING"};
    for (const char* w : words)
        if (t.isWord(w))
            return true;
    return false;
}

bool isAggregate(const SqlToken& t)
{
    static const char* const words[] = {"COUNT", "SUM", "AVG", "MIN", "MAX"};
    for (const char* w : words)
        if (t.isWord(w))
            return true;
    return false;
}

// A query level whose select list aggregates or is DISTINCT, over one table: its FROM and the
// name the table goes by.
struct CountedSource {
    size_t from = 0;
    std::optional<SqlToken> alias; // none for a sub-query without alias
};

// Oracle numbers the rows before aggregating them (`SELECT COUNT(*) ... WHERE ROWNUM <= 3` is 3 at
// most) where LIMIT cuts after: such a level reads its table through a sub-query that LIMIT cuts.
// `rownumAt` is the ROWNUM of the level. Null for a level without aggregate or DISTINCT; a
// join is refused (its columns could not be reached through one sub-query).
std::optional<CountedSource> countedSource(const Tokens& t, size_t rownumAt, const QString& sql)
{
    size_t select = kNone;
    int depth = 0;
    for (size_t j = rownumAt; j-- > 0;) {
        if (t[j].isSymbol(")"))
            ++depth;
        else if (t[j].isSymbol("(") && depth-- == 0)
            break;
        else if (depth == 0 && t[j].isWord("SELECT"))
            select = j;
    }
    if (select == kNone)
        return std::nullopt;
    size_t from = kNone;
    bool counted = select + 1 < t.size() && t[select + 1].isWord("DISTINCT");
    depth = 0;
    for (size_t j = select + 1; j < rownumAt && from == kNone; ++j) {
        if (t[j].isSymbol("("))
            ++depth;
        else if (t[j].isSymbol(")"))
            --depth;
        else if (depth == 0 && t[j].isWord("FROM"))
            from = j;
        else if (isAggregate(t[j]) && j + 1 < t.size() && t[j + 1].isSymbol("("))
            counted = true;
    }
    if (!counted || from == kNone)
        return std::nullopt;
    // The one table (or sub-query) and its alias, up to the WHERE.
    size_t j = from + 1;
    std::optional<SqlToken> alias;
    if (j < t.size() && t[j].isSymbol("(")) {
        j = closingParen(t, j);
    } else if (j < t.size() && isName(t[j])) {
        const size_t first = j;
        j = chainEnd(t, j);
        // schema.table goes by its table's name, as Oracle lets `TABLE.COLUMN` name it
        if (j > first)
            alias = t[j];
    } else {
        refuseRownum(sql);
    }
    if (j == kNone)
        refuseRownum(sql);
    ++j;
    if (j < t.size() && t[j].isWord("AS"))
        ++j;
    if (j < t.size() && isName(t[j]) && !t[j].isWord("WHERE"))
        alias = t[j++];
    if (j >= t.size() || !t[j].isWord("WHERE"))
        refuseRownum(sql); // a join, or a clause before the WHERE
    return CountedSource{from, alias};
}

// One `ROWNUM <= n` at a time: the first left in the statement.
bool rownum(Tokens& t, const QString& sql)
{
    size_t i = 0;
    while (i < t.size() && !t[i].isWord("ROWNUM"))
        ++i;
    if (i == t.size())
        return false;
    if (!(i > 0 && (t[i - 1].isWord("WHERE") || t[i - 1].isWord("AND")) && i + 2 < t.size()))
        refuseRownum(sql);
    const SqlToken& op = t[i + 1];
    const SqlToken& bound = t[i + 2];
    if (!(op.isSymbol("<=") || op.isSymbol("<") || op.isSymbol("="))
        || !(bound.kind == SqlToken::Number || bound.kind == SqlToken::Parameter))
        refuseRownum(sql);
    // The condition must hold for the whole level: joined by AND, no OR, no clause that Oracle
    // applies after numbering the rows.
    int depth = 0;
    for (size_t j = i; j-- > 0;) {
        if (t[j].isSymbol(")"))
            ++depth;
        else if (t[j].isSymbol("(")) {
            if (depth-- == 0)
                break;
        } else if (depth == 0 && t[j].isWord("OR"))
            refuseRownum(sql);
        else if (depth == 0 && t[j].isWord("WHERE"))
            break;
    }
    size_t levelEnd = t.size();
    depth = 0;
    for (size_t j = i + 3; j < t.size(); ++j) {
        if (t[j].isSymbol("("))
            ++depth;
        else if (t[j].isSymbol(")")) {
            if (depth-- == 0) {
                levelEnd = j;
                break;
            }
        } else if (depth == 0 && (t[j].isSymbol(";") || t[j].isWord("FOR"))) {
            levelEnd = j;
            break;
        } else if (depth == 0 && (t[j].isWord("OR") || isLevelClause(t[j])))
            refuseRownum(sql);
    }
    const std::optional<CountedSource> counted = countedSource(t, i, sql);
    std::vector<SqlToken> count;
    if (op.isSymbol("<=")) {
        count = {bound};
    } else if (op.isSymbol("<")) {
        if (bound.kind == SqlToken::Number)
            count = {number(QString::number(qMax(0LL, qint64(std::ceil(bound.text.toDouble())) - 1)))};
        else
            count = {symbol("(", true), bound, symbol("-", true), number(QStringLiteral("1")), symbol(")")};
    } else {
        if (bound.kind != SqlToken::Number || bound.text.toDouble() < 1)
            refuseRownum(sql);
        count = {number(bound.text.toDouble() == 1 ? QStringLiteral("1") : QStringLiteral("0"))};
    }
    count.front().spaceBefore = true;
    Edits edits(t.size());
    edits.replace(i, {number(QStringLiteral("1"))});
    edits.replace(i + 1, {symbol("=", true)});
    edits.replace(i + 2, {number(QStringLiteral("1"))});
    std::vector<SqlToken> limit{word("LIMIT")};
    limit.insert(limit.end(), count.begin(), count.end());
    if (counted) {
        // The rows are numbered, and cut, before the aggregate or DISTINCT sees them.
        edits.append(counted->from, {symbol("(", true), word("SELECT"), symbol("*", true), word("FROM")});
        limit.push_back(symbol(")", true));
        if (counted->alias) {
            SqlToken alias = *counted->alias;
            alias.spaceBefore = true;
            alias.position = -1;
            limit.push_back(alias);
        }
    }
    if (levelEnd == t.size())
        edits.append(t.size() - 1, limit);
    else
        edits.prepend(levelEnd, limit);
    t = edits.apply(t);
    return true;
}

// `expr op 12` -> `TO_NUMBER(expr) op 12` when expr is a whole side: a name, a call or a text.
void numberComparisons(Tokens& t)
{
    Edits edits(t.size());
    bool any = false;
    auto wrap = [&](size_t from, size_t to) {
        edits.prepend(from, {word("TO_NUMBER"), symbol("(")});
        t[from].spaceBefore = false;
        edits.append(to, {symbol(")")});
        any = true;
    };
    auto wrappable = [&](size_t from, size_t to) {
        if (t[from].kind == SqlToken::String)
            return from == to;
        return isName(t[from]) && !isKeyword(t[from].name()) && !t[from].isWord("NULL") && !t[from].isWord("TO_NUMBER");
    };
    auto numberAt = [&](size_t k, bool forward) {
        if (forward) {
            if (k < t.size() && isSign(t[k]))
                ++k;
            return k < t.size() && t[k].kind == SqlToken::Number && !(k + 1 < t.size() && (isSign(t[k + 1]) || isFactorOperator(t[k + 1]) || t[k + 1].isSymbol("||")));
        }
        return t[k].kind == SqlToken::Number && !(k > 0 && (isSign(t[k - 1]) || isFactorOperator(t[k - 1]) || t[k - 1].isSymbol("||")));
    };
    bool inSet = false; // `SET a = 1, b = 2` of an UPDATE assigns, it does not compare
    int depth = 0;
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        if (t[i].isSymbol("("))
            ++depth;
        else if (t[i].isSymbol(")"))
            --depth;
        else if (t[i].isSymbol(";"))
            inSet = false;
        else if (depth == 0 && t[i].isWord("SET"))
            inSet = true;
        else if (depth == 0 && t[i].isWord("WHERE"))
            inSet = false;
        if (!isComparison(t[i]) || (inSet && depth == 0 && t[i].isSymbol("=")))
            continue;
        if (numberAt(i + 1, true)) {
            const size_t start = primaryStart(t, i - 1);
            const bool whole = start == 0 || !(isSign(t[start - 1]) || isFactorOperator(t[start - 1]) || t[start - 1].isSymbol("||"));
            if (whole && wrappable(start, i - 1))
                wrap(start, i - 1);
        } else if (numberAt(i - 1, false)) {
            const size_t end = primaryEnd(t, i + 1);
            const bool whole = end + 1 >= t.size() || !(isSign(t[end + 1]) || isFactorOperator(t[end + 1]) || t[end + 1].isSymbol("||"));
            if (whole && wrappable(i + 1, end))
                wrap(i + 1, end);
        }
    }
    if (any)
        t = edits.apply(t);
}

// Oracle divides numbers exactly: 10 / 4 is 2.5 where both engines divide integers to 2.
void division(Tokens& t, OracleDialectTarget target)
{
    struct Operation {
        size_t at, left, right;
    };
    std::vector<Operation> operations;
    for (size_t i = 0; i < t.size(); ++i) {
        if (!t[i].isSymbol("/") || !isBinary(t, i))
            continue;
        size_t right = i + 1;
        while (right + 1 < t.size() && isSign(t[right]))
            ++right;
        right = primaryEnd(t, right);
        size_t left = primaryStart(t, i - 1);
        for (;;) {
            if (left >= 2 && t[left - 1].isSymbol("*") && endsOperand(t[left - 2]))
                left = primaryStart(t, left - 2);
            else if (left >= 2 && !operations.empty() && operations.back().at == left - 1)
                left = operations.back().left; // a / b / c is (a / b) / c
            else
                break;
        }
        operations.push_back({i, left, right});
    }
    if (operations.empty())
        return;
    Edits edits(t.size());
    for (const Operation& o : operations) {
        if (target == OracleDialectTarget::Postgres) {
            edits.append(o.right, {symbol("::NUMERIC")});
            continue;
        }
        edits.prepend(o.left, {word("VORNE_DIV"), symbol("(")});
        t[o.left].spaceBefore = false;
        edits.replace(o.at, {symbol(",")});
        edits.append(o.right, {symbol(")")});
    }
    t = edits.apply(t);
}

// `TO_CHAR(` before t[from] and `)` after t[to].
void toText(Edits& edits, Tokens& t, size_t from, size_t to)
{
    edits.prepend(from, {word("TO_CHAR", t[from].spaceBefore), symbol("(")});
    t[from].spaceBefore = false;
    edits.append(to, {symbol(")")});
}

// One level's chain a op b op c ...: Oracle's +, - and || share a precedence and bind left to right.
struct Chain {
    size_t left = 0;          // first token of the first operand
    std::vector<size_t> ops;  // the operators
    std::vector<size_t> ends; // last token of each operator's right operand
};

// The chains of `t`, each found in one pass: an operator right after the end of a chain's last
// operand continues that chain, whatever lies between its operands.
std::vector<Chain> chains(const Tokens& t)
{
    std::vector<Chain> found;
    std::vector<size_t> chainEndingAt(t.size(), kNone);
    for (size_t i = 0; i < t.size(); ++i) {
        if (!(isSign(t[i]) || t[i].isSymbol("||")) || !isBinary(t, i))
            continue;
        size_t c = chainEndingAt[i - 1];
        if (c == kNone) {
            c = found.size();
            found.push_back({termStart(t, i - 1), {}, {}});
        }
        const size_t right = termEnd(t, i + 1);
        found[c].ops.push_back(i);
        found[c].ends.push_back(right);
        chainEndingAt[right] = c;
    }
    return found;
}

// SQLite: VORNE_CHAIN(a, '+', b, '||', c ...), flat whatever the length. A call takes at most 127
// arguments, so past kStepsPerCall steps they are grouped in VORNE_STEPS(...) calls, themselves
// grouped kGroupsPerCall at a time: a tree a few levels deep, written in one pass.
constexpr size_t kStepsPerCall = 62;
constexpr size_t kGroupsPerCall = 126;

void writeChainCall(Edits& edits, Tokens& t, const Chain& chain)
{
    const size_t n = chain.ops.size();
    // The group sizes, in steps, of each level of VORNE_STEPS (none when the steps fit one call).
    std::vector<size_t> levels;
    for (size_t size = kStepsPerCall, groups = n; groups > (levels.empty() ? kStepsPerCall : kGroupsPerCall);
         size *= kGroupsPerCall) {
        levels.push_back(size);
        groups = (n + size - 1) / size;
    }
    edits.prepend(chain.left, {word("VORNE_CHAIN", t[chain.left].spaceBefore), symbol("(")});
    t[chain.left].spaceBefore = false;
    for (size_t k = 0; k < n; ++k) {
        std::vector<SqlToken> step{symbol(",")};
        for (size_t level = levels.size(); level-- > 0;)
            if (k % levels[level] == 0)
                step.insert(step.end(), {word("VORNE_STEPS"), symbol("(")});
        const SqlToken& op = t[chain.ops[k]];
        step.push_back({SqlToken::String, QLatin1Char('\'') + op.text + QLatin1Char('\''), true, -1});
        step.push_back(symbol(","));
        edits.replace(chain.ops[k], std::move(step));
        std::vector<SqlToken> closing;
        for (size_t size : levels)
            if ((k + 1) % size == 0 || k + 1 == n)
                closing.push_back(symbol(")"));
        if (k + 1 == n)
            closing.push_back(symbol(")"));
        if (!closing.empty())
            edits.append(chain.ends[k], std::move(closing));
    }
}

// PostgreSQL: OPERATOR(SYS.+) and the like, the operands of || made text as Oracle writes them
// (the server cannot choose between text and number for a literal without type: 'Peso: ' || 0.5).
void writeChainOperators(Edits& edits, Tokens& t, const Chain& chain)
{
    bool leftIsText = false;
    for (size_t k = 0; k < chain.ops.size(); ++k) {
        const size_t at = chain.ops[k];
        SqlToken sign = t[at];
        sign.spaceBefore = false;
        const bool concat = sign.isSymbol("||");
        edits.replace(at, {word("OPERATOR", true), symbol("("), word("SYS", false), symbol("."), sign, symbol(")")});
        if (concat) {
            if (!leftIsText) // all the chain so far
                toText(edits, t, chain.left, at - 1);
            toText(edits, t, at + 1, chain.ends[k]);
        }
        leftIsText = concat;
    }
}

void arithmetic(Tokens& t, OracleDialectTarget target)
{
    const std::vector<Chain> found = chains(t);
    if (found.empty())
        return;
    Edits edits(t.size());
    for (const Chain& chain : found) {
        if (target == OracleDialectTarget::Postgres)
            writeChainOperators(edits, t, chain);
        else
            writeChainCall(edits, t, chain);
    }
    t = edits.apply(t);
}

bool endsOrderItem(const SqlToken& t)
{
    static const char* const words[] = {"LIMIT", "OFFSET", "FETCH", "FOR", "UNION", "INTERSECT", "MINUS",
                                        "EXCEPT", "ROWS", "RANGE", "GROUPS"};
    for (const char* w : words)
        if (t.isWord(w))
            return true;
    return t.isSymbol(";");
}

void nullOrder(Tokens& t)
{
    Edits edits(t.size());
    bool any = false;
    auto finish = [&](size_t from, size_t to, bool nulls) { // [from, to)
        if (to <= from || nulls)
            return;
        edits.append(to - 1, t[to - 1].isWord("DESC") ? std::vector<SqlToken>{word("NULLS"), word("FIRST")}
                                                     : std::vector<SqlToken>{word("NULLS"), word("LAST")});
        any = true;
    };
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (!t[i].isWord("ORDER") || !t[i + 1].isWord("BY"))
            continue;
        size_t from = i + 2;
        bool nulls = false;
        int depth = 0;
        size_t j = from;
        for (; j < t.size(); ++j) {
            if (t[j].isSymbol("(")) {
                ++depth;
            } else if (t[j].isSymbol(")")) {
                if (depth-- == 0)
                    break;
            } else if (depth == 0 && t[j].isSymbol(",")) {
                finish(from, j, nulls);
                from = j + 1;
                nulls = false;
            } else if (depth == 0 && endsOrderItem(t[j])) {
                break;
            } else if (depth == 0 && t[j].isWord("NULLS")) {
                nulls = true;
            }
        }
        finish(from, j, nulls);
    }
    if (any)
        t = edits.apply(t);
}

// SQLite has no row locks: a transaction there holds the whole database's write lock from its
// start (BEGIN IMMEDIATE), so what FOR UPDATE asks is already held and the clause is left out.
void forUpdate(Tokens& t)
{
    int depth = 0;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].isSymbol("("))
            ++depth;
        else if (t[i].isSymbol(")"))
            --depth;
        else if (depth == 0 && t[i].isWord("FOR") && t[i + 1].isWord("UPDATE")) {
            size_t end = i + 2;
            while (end < t.size() && !t[end].isSymbol(";"))
                ++end;
            t.erase(t.begin() + std::ptrdiff_t(i), t.begin() + std::ptrdiff_t(end));
        }
    }
}

} // namespace

void rewriteOracleForms(Tokens& tokens, OracleDialectTarget target, const QString& sql)
{
    if (tokens.empty() || tokens[0].isWord("CREATE") || tokens[0].isWord("ALTER") || tokens[0].isWord("DROP")
        || tokens[0].isWord("SET"))
        return;
    sessionUser(tokens);
    while (rownum(tokens, sql)) {
    }
    numberComparisons(tokens);
    division(tokens, target);
    arithmetic(tokens, target);
    if (target == OracleDialectTarget::Sqlite) {
        nullOrder(tokens);
        forUpdate(tokens);
    }
}

} // namespace vorne::db::oracle
