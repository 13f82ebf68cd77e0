/*
 * Drives datasets over a scratch SQLite table and checks state changes, event order, navigation,
 * cached updates, field types and value limits. A test builds a TestDb, takes a query from it or
 * sets up its own, then moves, edits and posts; where writing matters, it reads the table back
 * through the connection and not through the dataset. With cached updates a post stays in the
 * dataset until applyUpdates writes it. The TestDb has to be built before the query, since an
 * editable query points at the update statements stored inside it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TestDb.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "data/DataSource.h"

using namespace vorne;
using namespace vorne::data;
using vorne::data::test::TestDb;

namespace {

// Records every event of a dataset by name.
struct EventLog {
    QStringList names;
    void attach(DataSet& ds)
    {
        auto on = [this](const char* name) { return [this, name](DataSet&) { names << name; }; };
        ds.beforeOpen = on("beforeOpen");
        ds.afterOpen = on("afterOpen");
        ds.beforeInsert = on("beforeInsert");
        ds.onNewRecord = on("onNewRecord");
        ds.afterInsert = on("afterInsert");
        ds.beforeEdit = on("beforeEdit");
        ds.afterEdit = on("afterEdit");
        ds.beforePost = on("beforePost");
        ds.afterPost = on("afterPost");
        ds.beforeCancel = on("beforeCancel");
        ds.afterCancel = on("afterCancel");
        ds.beforeDelete = on("beforeDelete");
        ds.afterDelete = on("afterDelete");
        ds.beforeScroll = on("beforeScroll");
        ds.afterScroll = on("afterScroll");
    }
    QString take()
    {
        // Emptying the list on each call means an expectation covers just the events since the
        // previous take().
        const QString s = names.join(',');
        names.clear();
        return s;
    }
};

} // namespace

TEST(DataSet, StatesAndEventOrder)
{
    TestDb t;
    auto q = t.editable();
    EventLog log;
    log.attach(*q);

    q->open();
    EXPECT_EQ(log.take(), "beforeOpen,afterOpen,afterScroll");
    EXPECT_EQ(q->state(), DataSetState::Browse);
    EXPECT_EQ(q->recordCount(), 3);

    q->append();
    // Appending leaves the current record, so a scroll pair is interleaved with the insert pair;
    // onNewRecord comes before afterInsert, so defaults are set by the time afterInsert runs.
    EXPECT_EQ(log.take(), "beforeInsert,beforeScroll,onNewRecord,afterInsert,afterScroll");
    EXPECT_EQ(q->state(), DataSetState::Insert);
    q->fieldByName("ID")->setAsInteger(4);
    q->post();
    EXPECT_EQ(log.take(), "beforePost,afterPost");
    EXPECT_EQ(q->state(), DataSetState::Browse);

    q->edit();
    EXPECT_EQ(log.take(), "beforeEdit,afterEdit");
    q->fieldByName("NAME")->setAsString("X");
    q->cancel();
    EXPECT_EQ(log.take(), "beforeCancel,afterCancel");
    // The row posted above has only its ID, so cancel brings back a null NAME and not the typed X.
    EXPECT_TRUE(q->fieldByName("NAME")->isNull());

    q->deleteRecord();
    EXPECT_EQ(log.take(), "beforeDelete,beforeScroll,afterDelete,afterScroll");
    EXPECT_EQ(q->recordCount(), 3);

    // Writing outside edit mode is refused; moving while editing posts the change.
    EXPECT_THROW(q->fieldByName("NAME")->setAsString("Y"), Exception);
    q->first();
    q->edit();
    q->fieldByName("NAME")->setAsString("Alfa 2");
    q->next();
    EXPECT_EQ(q->state(), DataSetState::Browse);
    q->first();
    EXPECT_EQ(q->fieldByName("NAME")->asString(), "Alfa 2");
}

TEST(DataSet, UntouchedInsertIsDroppedOnMoveAndNewRecordDefaultsDoNotCount)
{
    TestDb t;
    auto q = t.editable();
    // A value set here is a default: it does not raise modified(), so the insert still counts as
    // untouched.
    q->onNewRecord = [](DataSet& ds) { ds.fieldByName("PRICE")->setAsFloat(1); };
    q->open();
    q->append();
    EXPECT_FALSE(q->modified());
    // Moving off an unmodified insert discards it instead of posting it, so the count stays at the
    // three fetched rows and no update is queued.
    q->first();
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_FALSE(q->updatesPending());
}

TEST(DataSet, AbortInBeforePostKeepsTheRecordInEdit)
{
    TestDb t;
    auto q = t.editable();
    // The Abort thrown here passes out through post() before the record leaves edit mode, so the
    // typed value survives for another try.
    q->beforePost = [](DataSet&) { abortSilently(); };
    q->open();
    q->edit();
    q->fieldByName("NAME")->setAsString("Z");
    EXPECT_THROW(q->post(), Abort);
    EXPECT_EQ(q->state(), DataSetState::Edit);
    EXPECT_EQ(q->fieldByName("NAME")->asString(), "Z");
}

TEST(DataSet, NavigationBofEofRecNo)
{
    TestDb t;
    Query q;
    q.setDatabaseName("DATA_BASE");
    q.sql().add("SELECT ID FROM ITEM ORDER BY ID");
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    QList<qint64> ids;
    for (; !q.eof(); q.next())
        ids << q.fieldByName("id")->asInteger();
    EXPECT_EQ(ids, (QList<qint64>{1, 2, 3}));
    // The next() that set eof did not move past the last row, so recNo is still 3 and prior()
    // lands on 2.
    EXPECT_EQ(q.recNo(), 3);
    q.prior();
    EXPECT_EQ(q.recNo(), 2);
    q.last();
    EXPECT_TRUE(q.eof());
    q.setRecNo(1);
    EXPECT_EQ(q.fieldByName("ID")->asInteger(), 1);

    Query empty;
    empty.setDatabaseName("Data_Base");
    // A false condition still yields the column list, so the ID field exists and reads as null.
    empty.sql().add("SELECT ID FROM ITEM WHERE 1=0");
    empty.open();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.eof() && empty.bof());
    EXPECT_EQ(empty.recNo(), 0);
    EXPECT_TRUE(empty.fieldByName("ID")->isNull());
}

TEST(DataSet, CachedUpdatesAppliedInOneTransaction)
{
    TestDb t;
    auto q = t.editable();
    q->open();
    q->append();
    q->fieldByName("ID")->setAsInteger(10);
    q->fieldByName("NAME")->setAsString("Nova");
    q->fieldByName("BORN")->setAsDateTime(QDateTime(QDate(2024, 2, 29), QTime(8, 0)));
    q->post();
    q->first();
    q->edit();
    q->fieldByName("PRICE")->setAsFloat(11.25);
    // oldValue still gives what was fetched. Both 10.5 and 11.25 are exact in binary, so comparing
    // the doubles for equality works here.
    EXPECT_EQ(q->fieldByName("PRICE")->oldValue().toDouble(), 10.5);
    EXPECT_EQ(q->fieldByName("PRICE")->newValue().toDouble(), 11.25);
    q->post();
    q->locate("ID", 2);
    q->deleteRecord();

    EXPECT_TRUE(q->updatesPending());
    EXPECT_EQ(t.count(), 3); // nothing written yet
    t.database.applyUpdates({q.get()});
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(t.count("ID = 10 AND NAME = 'Nova' AND BORN = '2024-02-29 08:00:00'"), 1);
    EXPECT_EQ(t.count("ID = 1 AND PRICE = 11.25"), 1);
    EXPECT_EQ(t.count("ID = 2"), 0);
    EXPECT_FALSE(t.database.inTransaction());
}

TEST(DataSet, FailedApplyRollsBackAndKeepsTheCache)
{
    TestDb t;
    auto q = t.editable();
    q->open();
    q->edit();
    q->fieldByName("NAME")->setAsString("Primeiro");
    q->post();
    q->append();
    q->fieldByName("ID")->setAsInteger(11);
    q->post();

    // The argument counts statements ahead: 2 lets one through and fails the next, 0 switches the
    // fault off. Failing the second one shows that a statement which had already succeeded is
    // undone too.
    t.connection->failStatement(2); // the UPDATE runs, the INSERT fails
    EXPECT_ANY_THROW(t.database.applyUpdates({q.get()}));
    t.connection->failStatement(0);
    EXPECT_FALSE(t.database.inTransaction());
    EXPECT_EQ(t.count("NAME = 'Primeiro'"), 0);
    EXPECT_EQ(t.count("ID = 11"), 0);
    EXPECT_TRUE(q->updatesPending());

    t.database.applyUpdates({q.get()});
    EXPECT_EQ(t.count("NAME = 'Primeiro'"), 1);
    EXPECT_EQ(t.count("ID = 11"), 1);
}

TEST(DataSet, CancelUpdatesRestoresTheFetchedRows)
{
    TestDb t;
    auto q = t.editable();
    q->open();
    // The comma operator runs next() first, so the bookmark is taken on row 2 while that row still
    // exists.
    const Bookmark second = (q->next(), q->bookmark());
    q->deleteRecord();
    q->first();
    q->edit();
    q->fieldByName("NAME")->setAsString("mudado");
    q->post();
    q->append();
    q->fieldByName("ID")->setAsInteger(99);
    q->post();
    // Undoes one change of each kind: the deleted Beta returns, the edited name goes back to Alfa
    // and row 99 vanishes, which gives the three fetched rows again.
    q->cancelUpdates();
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(q->recordCount(), 3);
    q->first();
    EXPECT_EQ(q->fieldByName("NAME")->asString(), "Alfa");
    ASSERT_TRUE(q->bookmarkValid(second));
    q->gotoBookmark(second);
    EXPECT_EQ(q->fieldByName("NAME")->asString(), "Beta");
}

TEST(DataSet, RowChangedByOthersFailsTheUpdate)
{
    TestDb t;
    auto q = t.editable();
    q->open();
    q->edit();
    q->fieldByName("NAME")->setAsString("meu");
    q->post();
    // The row vanishes behind the dataset's back. The UPDATE then matches no row, which is no
    // error in SQL, so the failure has to come from checking how many rows were changed.
    t.connection->exec("DELETE FROM ITEM WHERE ID = 1");
    EXPECT_THROW(t.database.applyUpdates({q.get()}), Exception);
    EXPECT_TRUE(q->updatesPending());
}

TEST(DataSet, WithoutCacheAPostIsWrittenAtOnceAndAQueryWithoutUpdateObjectIsReadOnly)
{
    TestDb t;
    auto q = t.editable();
    // editable() turns the cache on, so it is switched off before opening; the post then reaches
    // the table without applyUpdates.
    q->setCachedUpdates(false);
    q->open();
    q->edit();
    q->fieldByName("NAME")->setAsString("direto");
    q->post();
    EXPECT_EQ(t.count("NAME = 'direto'"), 1);

    Query ro;
    ro.setDatabaseName("Data_Base");
    ro.sql().add("SELECT * FROM ITEM");
    ro.open();
    EXPECT_THROW(ro.edit(), Exception);
}

TEST(DataSet, FieldClassesFromDeclaredTypesAlsoThroughWrappersAndJoins)
{
    TestDb t;
    // QTY has no precision, so it maps to Float, whereas ID as NUMBER(9) maps to Integer. The
    // single TAG row belongs to item 1, so the join returns just that item.
    t.connection->exec("CREATE TABLE TAG (ITEM_ID NUMBER(9), LABEL VARCHAR2(10), QTY NUMBER)");
    t.connection->exec("INSERT INTO TAG VALUES (1, 'x', 2)");
    Query q;
    q.setDatabaseName("Data_Base");
    q.sql().add("SELECT * FROM (SELECT I.ID, I.NAME, I.PRICE, I.BORN, I.PIC, I.NOTE, T.QTY, T.LABEL");
    q.sql().add("FROM ITEM I JOIN TAG T ON T.ITEM_ID = I.ID) X");
    q.open();
    const struct {
        const char* name;
        FieldType type;
    } cases[] = {{"ID", FieldType::Integer}, {"NAME", FieldType::String}, {"PRICE", FieldType::Float},
                 {"BORN", FieldType::DateTime}, {"PIC", FieldType::Blob}, {"NOTE", FieldType::Memo},
                 {"QTY", FieldType::Float}, {"LABEL", FieldType::String}};
    for (const auto& c : cases)
        EXPECT_EQ(q.fieldByName(c.name)->dataType(), c.type) << c.name;
    EXPECT_EQ(q.fieldByName("NAME")->size(), 30);
    EXPECT_EQ(q.fieldByName("BORN")->asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(q.fieldByName("BORN")->asString(), "05/03/2024");
}

TEST(DataSet, LocateAndBookmarks)
{
    TestDb t;
    Query q;
    q.setDatabaseName("Data_Base");
    q.sql().add("SELECT * FROM ITEM ORDER BY ID");
    q.open();
    EXPECT_TRUE(q.locate("NAME", "beta", {.caseInsensitive = true}));
    EXPECT_EQ(q.recNo(), 2);
    // A failed locate leaves the cursor where it was, on row 2.
    EXPECT_FALSE(q.locate("NAME", "beta"));
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_TRUE(q.locate("NAME", "Çã", {.partialKey = true}));
    EXPECT_TRUE(q.locate("ID;PRICE", QVariantList{1, 10.5}));
    const Bookmark b = q.bookmark();
    q.last();
    q.gotoBookmark(b);
    EXPECT_EQ(q.fieldByName("ID")->asInteger(), 1);
    q.close();
    q.open();
    EXPECT_FALSE(q.bookmarkValid(b)); // bookmarks belong to one opening
}

TEST(DataSet, SourcesHearChangesUnlessControlsAreDisabled)
{
    TestDb t;
    auto q = t.editable();
    DataSource source;
    source.setDataSet(q.get());
    int data = 0, fields = 0;
    QObject::connect(&source, &DataSource::dataChanged, [&] { ++data; });
    QObject::connect(&source, &DataSource::fieldChanged, [&](Field*) { ++fields; });
    q->open();
    EXPECT_GT(data, 0);
    data = 0;
    q->disableControls();
    // Two moves made while disabled must reach the source as a single dataChanged when controls
    // are enabled again.
    q->next();
    q->next();
    EXPECT_EQ(data, 0);
    q->enableControls();
    EXPECT_EQ(data, 1);
    q->edit();
    q->fieldByName("NAME")->setAsString("n");
    EXPECT_EQ(fields, 1);
}

TEST(DataSet, BlobModifiedAndConversions)
{
    TestDb t;
    auto q = t.editable();
    q->open();
    q->edit();
    EXPECT_FALSE(q->fieldByName("PIC")->blobModified());
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // string and leave it empty.
    q->fieldByName("PIC")->setAsBytes(QByteArray("\x00\x01", 2));
    EXPECT_TRUE(q->fieldByName("PIC")->blobModified());
    EXPECT_THROW(q->fieldByName("PRICE")->setAsString("abc"), Exception);
    EXPECT_THROW(q->fieldByName("BORN")->setAsString("31/02/2024"), Exception);
    q->fieldByName("BORN")->setAsString("31/12/2024");
    EXPECT_EQ(q->fieldByName("BORN")->asDateTime().date(), QDate(2024, 12, 31));
    q->fieldByName("NAME")->setAsString("");
    EXPECT_TRUE(q->fieldByName("NAME")->isNull()); // an empty text is stored as null
    q->cancel();
    EXPECT_FALSE(q->fieldByName("PIC")->blobModified());
}

// Fields point at their display settings: adding settings for other names later must not move them.
TEST(DataSet, FieldSettingsStayPutWhenMoreNamesAreAdded)
{
    TestDb t;
    Query q;
    q.setDatabaseName("Data_Base");
    q.sql().add("SELECT * FROM ITEM ORDER BY ID");
    q.open();
    q.fieldByName("PRICE")->setDisplayFormat("#,##0.00");
    // Enough new names to make a growing container reallocate, which would leave the PRICE field
    // pointing at freed settings if they were stored by value in one block.
    for (int i = 0; i < 500; ++i)
        q.fieldOptions(QString("OUTRO_%1").arg(i)).displayLabel = "x";
    EXPECT_EQ(q.fieldByName("PRICE")->displayFormat(), "#,##0.00");
    EXPECT_EQ(q.fieldByName("NAME")->displayLabel(), "NAME");
}

TEST(DataSet, PostRefusesByNameWhatTheColumnCannotHoldAndKeepsWhatWasStored)
{
    const FormatSettings antes = formatSettings();
    formatSettings().decimalSeparator = u',';
    formatSettings().thousandSeparator = u'.';
    TestDb t;
    // A row stored before the limits were kept (written by the bare engine): saving another
    // field of it still works.
    sqlite3* engine = nullptr;
    ASSERT_EQ(sqlite3_open(t.dir.filePath("t.db").toUtf8().constData(), &engine), SQLITE_OK);
    // Forty characters in a VARCHAR2(30) column: SQLite itself does not enforce the declared
    // length.
    const QByteArray legado = "UPDATE ITEM SET NAME = '" + QByteArray(40, 'x') + "' WHERE ID = 3";
    EXPECT_EQ(sqlite3_exec(engine, legado.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(engine);
    auto q = t.editable();
    q->open();
    EXPECT_EQ(q->fieldByName("PRICE")->precision(), 12);
    EXPECT_EQ(q->fieldByName("PRICE")->scale(), 2);
    EXPECT_EQ(q->fieldByName("NAME")->precision(), 0);
    // Refusal messages name the field by its display label; PRICE and ID have none set and appear
    // under the column name.
    q->fieldByName("NAME")->setDisplayLabel("Nome");
    // NUMBER(12,2) leaves 12 - 2 = 10 digits before the decimal point, so the limit is
    // 9999999999.99; surplus decimals alone are no reason to refuse. NUMBER(9) allows nine digits,
    // and 1234567890 has ten.
    const struct {
        const char* field;
        QVariant value;
        const char* refusal; // empty: accepted
    } cases[] = {
        {"NAME", QString(30, u'a'), ""},
        {"NAME", QString(31, u'a'), "O campo 'Nome' aceita no máximo 30 caracteres; o texto informado tem 31."},
        {"PRICE", 9999999999.99, ""},
        {"PRICE", -9999999999.99, ""},
        {"PRICE", 10000000000.0, "O campo 'PRICE' aceita valores até 9.999.999.999,99."},
        {"PRICE", 9999999999.999, "O campo 'PRICE' aceita valores até 9.999.999.999,99."}, // rounds up to 10^10
        {"PRICE", 12.345, ""},                                                            // rounded by the server
        {"ID", 1234567890, "O campo 'ID' aceita valores até 999.999.999."},
    };
    for (const auto& c : cases) {
        q->first();
        q->edit();
        q->fieldByName(c.field)->setValue(c.value);
        try {
            q->post();
            EXPECT_STREQ(c.refusal, "") << c.field << " " << c.value.toString().toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal)) << c.field;
            // A refused post keeps the record in edit, so it must be cancelled before the next
            // case calls first(), which would try to post it again.
            EXPECT_EQ(q->state(), DataSetState::Edit);
            q->cancel();
        }
    }
    // Row 3 holds the 40-character NAME. Only PRICE changes, and the post goes through because
    // untouched fields are not measured.
    q->locate("ID", 3);
    q->edit();
    q->fieldByName("PRICE")->setAsFloat(1);
    EXPECT_NO_THROW(q->post());
    formatSettings() = antes;
}
