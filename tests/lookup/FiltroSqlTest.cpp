// The SQL pieces of the filter builder and the comma text the list screens remember.
#include "FilterFixture.h"

#include "lookup/CommaText.h"
#include "lookup/FiltroSql.h"

namespace vorne::lookup::test {
namespace {

TEST(CommaText, WritesAndReadsBack)
{
    struct Case {
        QStringList items;
        QString text;
    };
    // Items are quoted when they hold a blank, a comma or a quote, or are empty; an inner quote is
    // doubled, so A"B is written "A""B". An empty list gives an empty text and reads back as no
    // items.
    const Case cases[] = {
        {{}, ""},
        {{"CODE"}, "CODE"},
        {{"NAME desc", "CODE"}, "\"NAME desc\",CODE"},
        {{"A\"B", ""}, "\"A\"\"B\",\"\""},
        {{"X,Y", "Z"}, "\"X,Y\",Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commaText(c.items), c.text);
        EXPECT_EQ(splitCommaText(c.text), c.items) << c.text.toStdString();
    }
}

TEST(CommaText, ReadsWhatTheListScreenRemembers)
{
    // A title-click sort leaves the quoted column name; blanks outside quotes separate items.
    EXPECT_EQ(splitCommaText("\"NAME\""), QStringList({"NAME"}));
    EXPECT_EQ(splitCommaText("  NAME desc , CODE"), QStringList({"NAME", "desc", "CODE"}));
    // A comma at the end announces one more item, so the result has an empty second entry.
    EXPECT_EQ(splitCommaText("A,"), QStringList({"A", ""}));
}

TEST(FiltroSql, OrderingQuotesWhatIsNotAPlainName)
{
    struct Case {
        QStringList items;
        QString order;
    };
    // A final desc, in either letter case, is split off and kept outside the quotes. What remains
    // is quoted as one name unless it is plain, so "1X" is quoted for its leading digit.
    const Case cases[] = {
        {{}, ""},
        {{"NAME desc", "CODE"}, "\"NAME\" desc,CODE"},
        {{"NAME DESC"}, "\"NAME\" DESC"},
        {{"DATA EMISSAO desc", "VALOR_1"}, "\"DATA EMISSAO\" desc,VALOR_1"},
        {{"A\"B"}, "\"A\"\"B\""},
        {{"X) UNION SELECT 1 --"}, "\"X) UNION SELECT 1 --\""},
        {{"1X"}, "\"1X\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ordemFiltro(c.items), c.order) << c.items.join('|').toStdString();
}

TEST(FiltroSql, LiteralWithoutAColumnIsWrittenAsTyped)
{
    // With no column there is no class to go by, so the text gets neither quotes nor conversion.
    EXPECT_EQ(literalFiltro(nullptr, "12"), QStringLiteral("12"));
}

} // namespace
} // namespace vorne::lookup::test
