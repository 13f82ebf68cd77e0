/*
 * Checks the helpers that scan and build SQL text; no database is opened. Tables of cases pair an
 * input with the names or the fault expected from it. Quotes and comments matter most to the
 * parameter scan, which would otherwise report names that the database never sees as parameters.
 */
#include <gtest/gtest.h>

#include "data/SqlText.h"

using namespace vorne::data;

TEST(SqlText, ParameterNames)
{
    // A colon counts only when a name follows it outside quotes and comments: := and :: are
    // skipped, and the doubled quote in 'it''s :not' does not end the string.
    const struct {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"select * from t where a = :a and b = :B1", {"a", "B1"}},
        {"select ':x', \":y\" from t where c = :c", {"c"}},
        {"select 1 -- :x\nfrom t /* :y */ where d=:d", {"d"}},
        {"BEGIN x := 1; VORNE.PKG_VORNE.SET_EMPRESA(:empresa); END;", {"empresa"}},
        {"select a::text from t where e = :1", {"1"}},
        {"select 'it''s :not' from t where f = :f_2", {"f_2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parameterNamesIn(c.sql), c.names) << c.sql;
}

TEST(SqlText, Quoting)
{
    EXPECT_EQ(quoteString("O'Brien"), "'O''Brien'");
    EXPECT_EQ(quoteString(""), "''");
    EXPECT_EQ(quoteIdentifier("NOME"), "\"NOME\"");
    EXPECT_EQ(quoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST(SqlText, LikePatternsTakeTypedWildcardsLiterally)
{
    // The backslash is escaped along with _ and %, since it is the character named in the ESCAPE
    // clause. Without the doubling of C++ literals the result reads P\_x 100\% a\\b.
    EXPECT_EQ(escapeLike("P_x 100% a\\b"), "P\\_x 100\\% a\\\\b");
    EXPECT_EQ(searchCondition("\"A\"", "'x%'"), "TEXTO_BUSCA(\"A\") LIKE TEXTO_BUSCA('x%') ESCAPE '\\'");
    EXPECT_EQ(titleSortItem("\"A\"", true), "\"A\" COLLATE PORTUGUES");
    EXPECT_EQ(titleSortItem("\"A\"", false), "\"A\"");
}

// What a person may type as a criterion, judged before any database sees it.
TEST(SqlText, ConditionFaults)
{
    // Empty parentheses are accepted after a function name, as in F(), but not as a group or as
    // the list after IN. Sequence use is found in either letter case.
    const struct {
        const char* condition;
        ConditionFault fault;
    } cases[] = {
        {"", ConditionFault::None},
        {"\"A\" = 1 AND (B <> 'x' OR C IS NOT NULL)", ConditionFault::None},
        {"A NOT LIKE 'a\\_%' ESCAPE '\\' AND B BETWEEN 1 AND 2 AND NOT C IN (1, -2)", ConditionFault::None},
        {"EXISTS (SELECT * FROM T WHERE T.X = A) AND SYSDATE >= TRUNC(SYSDATE) AND F() = 1", ConditionFault::None},
        {"A = 1 AND ", ConditionFault::Incomplete},
        {" OR A = 1", ConditionFault::Incomplete},
        {"A = 1 AND  ) ", ConditionFault::Incomplete},
        {" ( A = 1", ConditionFault::Incomplete},
        {"A = 1 ) ", ConditionFault::Incomplete},
        {"A = ", ConditionFault::Incomplete},
        {"= 1", ConditionFault::Incomplete},
        {"A = = 1", ConditionFault::Incomplete},
        {"A = 1 AND ( ) ", ConditionFault::Incomplete},
        {"A IN ()", ConditionFault::Incomplete},
        {"NOT", ConditionFault::Incomplete},
        {"A = 'aberto", ConditionFault::Incomplete},
        {"VORNE_VEN.SQ_X.NEXTVAL > 0", ConditionFault::Sequence},
        {"A = sq_x.currval", ConditionFault::Sequence},
    };
    for (const auto& c : cases)
        EXPECT_EQ(conditionFault(QString::fromUtf8(c.condition)), c.fault) << c.condition;
}
