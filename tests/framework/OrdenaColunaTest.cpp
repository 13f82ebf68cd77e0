// The ORDER BY rewrite of title-click sorting, on the SQL lines alone.
#include "framework/OrdenaColuna.h"

#include "FrameworkFixture.h"

#include "data/SqlStrings.h"

namespace framework_test {
namespace {

TEST(OrdenaSQL, WrapsOnceAndReplacesTheOrdering)
{
    const QString base = QStringLiteral("SELECT A, \"B C\" FROM T\r\n");
    const QString wrapped = QStringLiteral("SELECT * FROM (SELECT A, \"B C\" FROM T\r\n) X\r\n/* Clausula ORDER BY */\r\n");
    struct Case {
        const char* column;
        TModoOrdem mode;
        QString expected;
        bool text = false;
    };
    // Each click works on the text the previous one left.
    const Case clicks[] = {
        {"A", TModoOrdem::Alterna, wrapped + "ORDER BY \"A\" ASC /* ORDER ASC */\r\n"},
        {"A", TModoOrdem::Alterna, wrapped + "ORDER BY \"A\" DESC /* ORDER DESC */\r\n"},
        {"A", TModoOrdem::Alterna, wrapped + "ORDER BY \"A\" ASC /* ORDER ASC */\r\n"},
        {"B C", TModoOrdem::Alterna, wrapped + "ORDER BY \"B C\" ASC /* ORDER ASC */\r\n"},
        {"A", TModoOrdem::SemDirecao, wrapped + "ORDER BY \"A\"\r\n"},
        {"A", TModoOrdem::Alterna, wrapped + "ORDER BY \"A\" ASC /* ORDER ASC */\r\n"},
        {"Q\"X", TModoOrdem::SemDirecao, wrapped + "ORDER BY \"Q\"\"X\"\r\n"},
        // A text column sorts in Portuguese order ("À Vista" among the A's), and still toggles.
        {"B C", TModoOrdem::Alterna, wrapped + "ORDER BY \"B C\" COLLATE PORTUGUES ASC /* ORDER ASC */\r\n", true},
        {"B C", TModoOrdem::Alterna, wrapped + "ORDER BY \"B C\" COLLATE PORTUGUES DESC /* ORDER DESC */\r\n", true},
    };
    vorne::data::SqlStrings sql;
    sql.setText(base);
    for (const Case& c : clicks) {
        OrdenaSQL(sql, QString::fromUtf8(c.column), c.mode, c.text);
        EXPECT_EQ(sql.text(), c.expected) << c.column;
    }
}

TEST(OrdenaSQL, CutsAtAMarkerInsideALine)
{
    // What the filter dialog writes: the marker follows the statement on the same line.
    vorne::data::SqlStrings sql;
    sql.setText(QStringLiteral("SELECT * FROM ( SELECT A FROM T\r\n) X where (A > 1)/* Clausula ORDER BY */ order by A"));
    OrdenaSQL(sql, QStringLiteral("A"), TModoOrdem::Alterna, false);
    EXPECT_EQ(sql.text(), QStringLiteral("SELECT * FROM ( SELECT A FROM T\r\n) X where (A > 1)\r\n/* Clausula ORDER BY */\r\n"
                                         "ORDER BY \"A\" ASC /* ORDER ASC */\r\n"));
}

} // namespace
} // namespace framework_test
