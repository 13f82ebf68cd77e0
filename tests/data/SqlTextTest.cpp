#include <gtest/gtest.h>

#include "data/SqlText.h"

using namespace vorne::data;

TEST(SqlText, ParameterNames)
{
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
