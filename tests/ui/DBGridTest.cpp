#include "DataFixture.h"

#include "lang/Translation.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/Form.h"
#include "ui/PlainControls.h"
#include "ui/ScriptedUser.h"

#include "data/Field.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace vorne;
using namespace vorne::ui;

namespace {

struct GridForm : Form {
    GridForm(Application& app, data::DataSource& source) : Form(app)
    {
        setObjectName(QStringLiteral("F_Grade"));
        DBGrid1 = create<DBGrid>(QStringLiteral("DBGrid1"), this);
        DBGrid1->setGeometry(0, 0, 400, 200);
        DBGrid1->setDataSource(&source);
        DBGrid1->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 50);
        DBGrid1->addColumn(QStringLiteral("NOME"), QStringLiteral("Descrição"), 150);
        DBGrid1->addColumn(QStringLiteral("PERC"), QStringLiteral("Percentual"), 80)->setVisible(true);
        DBGrid1->setReadOnly(true);
        setKeyPreview(true);
        setClientSize(400, 220);
    }
    DBGrid* DBGrid1;
};

} // namespace

TEST(DBGrid, ColumnsTitlesAndDefaultColumns)
{
    test::DataFixture db;
    Application app;
    GridForm form(app, db.source);
    DBGrid& grid = *form.DBGrid1;
    ASSERT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(grid.column(2)->field(), db.query.fieldByName(QStringLiteral("PERC")));
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.columnWidth(1), 150);
    grid.column(0)->setVisible(false);
    EXPECT_TRUE(grid.isColumnHidden(0));

    grid.clearColumns(); // without columns of its own: one per visible field
    db.query.fieldOptions(QStringLiteral("DATA")).visible = false;
    db.query.close();
    db.query.open();
    QStringList names;
    for (Column* c : grid.columns())
        names.append(c->fieldName());
    EXPECT_EQ(names, (QStringList{"ID", "NOME", "PERC", "TIPO", "PROG"}));
}

TEST(DBGrid, EnterMovesTheSelectedColumnAndWraps)
{
    test::DataFixture db;
    Application app;
    ScriptedUser user(app);
    GridForm form(app, db.source);
    form.show();
    user.focus(form.DBGrid1);
    form.DBGrid1->setSelectedIndex(1);
    const std::vector<int> expected = {2, 0, 1};
    for (int column : expected) {
        user.press(form, Qt::Key_Return);
        EXPECT_EQ(form.DBGrid1->selectedIndex(), column);
    }
    EXPECT_EQ(form.focusWidget(), form.DBGrid1);
}

TEST(DBGrid, TitleClickAndDoubleClickReachTheirHandlers)
{
    test::DataFixture db;
    Application app;
    GridForm form(app, db.source);
    QString clicked;
    form.DBGrid1->onTitleClick = [&](Column* c) { clicked = c->fieldName(); };
    emit form.DBGrid1->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicked, QStringLiteral("NOME"));
}

TEST(DBGrid, TitleCaptionsAreTranslatable)
{
    test::DataFixture db;
    Application app;
    GridForm form(app, db.source);
    auto* siLang = form.create<lang::Translation>(QStringLiteral("siLang_F_Grade"), form);
    siLang->addText(QStringLiteral("DBGrid1"), QStringLiteral("Columns[1].Title.Caption"), {QString(), "Descripción"});
    siLang->translate(2);
    EXPECT_EQ(form.DBGrid1->column(1)->titleCaption(), QStringLiteral("Descripción"));
    siLang->translate(1);
    EXPECT_EQ(form.DBGrid1->column(1)->titleCaption(), QStringLiteral("Descrição"));
}

// The selection is a set of bookmarks: kept while the dataset moves and the grid reloads, given
// back in the dataset's order, lost with the records when the dataset is reopened.
TEST(DBGrid, SelectedRowsAreKeptAsBookmarksInTheDataSetOrder)
{
    test::DataFixture db;
    Application app;
    GridForm form(app, db.source);
    DBGrid& grid = *form.DBGrid1;
    grid.setMultiSelect(true);
    const data::Bookmark first = db.query.bookmarkAt(0), third = db.query.bookmarkAt(2);

    grid.selectBookmark(third);
    grid.selectBookmark(first);
    db.query.last(); // a move reloads the grid
    db.query.first();
    EXPECT_EQ(grid.selectedRows(), (QList<data::Bookmark>{first, third}));
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, {}));

    // What the user clicks reaches the set.
    grid.selectionModel()->select(grid.model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid.selectionModel()->select(grid.model()->index(0, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_EQ(grid.selectedRows(), (QList<data::Bookmark>{db.query.bookmarkAt(1), third}));

    grid.selectBookmarks({first, 0});
    EXPECT_EQ(grid.selectedRowCount(), 3);
    db.query.close();
    db.query.open();
    EXPECT_TRUE(grid.selectedRows().isEmpty());
    EXPECT_FALSE(grid.selectionModel()->hasSelection());
}

// Widths kept for the grid's life: a re-opened dataset (a sort, a filter, a refresh) rebuilds the
// columns, never the user's widths; Column::width() is what a listing prints.
TEST(DBGrid, AWidthTheUserGaveIsKeptAcrossReopens)
{
    test::DataFixture db;
    Application app;
    GridForm form(app, db.source);
    DBGrid& grid = *form.DBGrid1;
    form.show();
    grid.horizontalHeader()->resizeSection(1, 230); // what dragging the title's edge does
    EXPECT_EQ(grid.column(1)->width(), 230);
    db.query.close();
    db.query.open();
    EXPECT_EQ(grid.columnWidth(1), 230);
    EXPECT_EQ(grid.column(1)->width(), 230);
    EXPECT_EQ(grid.columnWidth(0), 50) << "the other columns keep their design widths";

    grid.clearColumns(); // default columns are rebuilt at every open
    db.query.close();
    db.query.open();
    grid.horizontalHeader()->resizeSection(0, 77);
    for (int i = 0; i < 2; ++i) {
        db.query.close();
        db.query.open();
        ASSERT_EQ(grid.column(0)->fieldName(), QStringLiteral("ID"));
        EXPECT_EQ(grid.column(0)->width(), 77);
        EXPECT_EQ(grid.columnWidth(0), 77);
    }
    EXPECT_EQ(grid.column(1)->width(), 230) << "kept by field name";
}

TEST(DBGrid, TheSortedColumnShowsAnArrowThatFollowsReopensAndClicks)
{
    test::DataFixture db;
    Application app;
    GridForm form(app, db.source);
    DBGrid& grid = *form.DBGrid1;
    QHeaderView* header = grid.horizontalHeader();
    EXPECT_FALSE(header->isSortIndicatorShown());

    grid.setSortMark(QStringLiteral("nome"), Qt::DescendingOrder);
    db.query.close();
    db.query.open();
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // A click whose handler does not sort leaves the arrow where the rows are sorted.
    grid.onTitleClick = [](Column*) {};
    emit header->sectionClicked(2);
    EXPECT_EQ(header->sortIndicatorSection(), 1);

    grid.setSortMark(QStringLiteral("NADA"), Qt::AscendingOrder); // not a column of the grid
    EXPECT_FALSE(header->isSortIndicatorShown());
    grid.clearSortMark();
    EXPECT_FALSE(header->isSortIndicatorShown());
    EXPECT_TRUE(grid.sortField().isEmpty());
}

// Ctrl+C on the grid: the selected rows (the current one without a multi-row selection) under the
// shown titles, one line each, cells separated by tabs as a spreadsheet pastes them into columns.
TEST(DBGrid, CtrlCCopiesTheSelectedRowsWithTheirTitles)
{
    test::DataFixture db;
    Application app;
    ScriptedUser user(app);
    GridForm form(app, db.source);
    DBGrid& grid = *form.DBGrid1;
    form.show();
    user.focus(&grid);
    struct Case {
        bool multi;
        QList<int> rows;
        QString expected;
    };
    const Case cases[] = {
        {false, {}, QStringLiteral("Código\tDescrição\tPercentual\n2\t30 dias\t50\n")},
        {true, {2, 0}, QStringLiteral("Código\tDescrição\tPercentual\n1\tÀ vista\t100\n3\tPeríodo\t\n")},
    };
    for (const Case& c : cases) {
        grid.setMultiSelect(c.multi);
        grid.clearSelectedRows();
        db.query.setRecNo(2);
        for (int row : c.rows)
            grid.selectBookmark(db.query.bookmarkAt(row));
        QGuiApplication::clipboard()->clear();
        user.press(form, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.expected) << "multi-select " << c.multi;
    }
}

// What the user did to the columns (hidden, moved, widened) is kept by field name across reopens
// and rebuilt default columns, can be taken and given back whole, and a reset gives the design.
TEST(DBGrid, TheUsersColumnLayoutIsKeptAndCanBeGivenBack)
{
    test::DataFixture db;
    Application app;
    GridForm form(app, db.source);
    DBGrid& grid = *form.DBGrid1;
    form.show();
    QHeaderView* header = grid.horizontalHeader();
    const auto shownNames = [&] {
        QStringList names;
        for (const Column* c : grid.shownColumns())
            names.append(c->fieldName());
        return names;
    };
    int changes = 0;
    QObject::connect(&grid, &DBGrid::userLayoutChanged, [&] { ++changes; });
    grid.setColumnShown(grid.column(0), false);
    header->moveSection(header->visualIndex(2), 0); // PERC dragged to the front
    header->resizeSection(1, 210);
    EXPECT_EQ(changes, 3);
    db.query.close();
    db.query.open();
    EXPECT_EQ(shownNames(), (QStringList{"PERC", "NOME"}));
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.columnWidth(1), 210);
    const GridLayout kept = grid.userLayout();

    grid.resetUserLayout();
    EXPECT_EQ(shownNames(), (QStringList{"ID", "NOME", "PERC"}));
    EXPECT_EQ(grid.columnWidth(1), 150);

    // Given back to another grid of the same window the next time it opens.
    GridForm again(app, db.source);
    again.show();
    again.DBGrid1->setUserLayout(kept);
    QStringList names;
    for (const Column* c : again.DBGrid1->shownColumns())
        names.append(c->fieldName());
    EXPECT_EQ(names, (QStringList{"PERC", "NOME"}));
    EXPECT_EQ(again.DBGrid1->columnWidth(1), 210);
    EXPECT_EQ(again.DBGrid1->userLayout(), kept);
}

// A list longer than its first block: the view reads more as it reaches the end of what it has,
// Ctrl+End goes to the last record of the whole list and Ctrl+A selects every record.
TEST(DBGrid, ReadsOnAsTheViewNeedsAndCtrlEndReachesTheLastRecord)
{
    test::DataFixture db;
    db.connection->begin();
    for (int id = 4; id <= 1000; ++id)
        db.connection->exec(QStringLiteral("INSERT INTO COND (ID, NOME) VALUES (%1, 'C%1')").arg(id));
    db.connection->commit();
    db.query.close();
    db.query.setFetchBlock(50);
    db.query.open();
    Application app;
    GridForm form(app, db.source);
    DBGrid& grid = *form.DBGrid1;
    form.show();
    QCoreApplication::processEvents();
    QAbstractItemModel& model = *grid.model();
    const int before = model.rowCount(); // the first block: it fills the grid
    EXPECT_EQ(before, 50);

    QList<int> firstRows;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int) { firstRows.append(first); });
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(firstRows.value(0), before);
    EXPECT_EQ(model.rowCount(), before + 50);
    EXPECT_EQ(db.query.recNo(), 1);

    grid.setFocus();
    QKeyEvent ctrlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::sendEvent(&grid, &ctrlEnd);
    EXPECT_EQ(db.query.recNo(), 1000);
    EXPECT_EQ(grid.currentIndex().row(), 999);
    EXPECT_FALSE(model.canFetchMore({}));

    db.query.close();
    db.query.open();
    grid.setMultiSelect(true);
    grid.selectAll();
    EXPECT_EQ(grid.selectedRowCount(), 1000);
}
