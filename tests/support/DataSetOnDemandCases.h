#pragma once
// The contract of a dataset read on demand, over a result many blocks long, for any engine: the
// same cases run on the embedded database and on PostgreSQL.
#include <QList>
#include <QPair>
#include <gtest/gtest.h>
#include <memory>

#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "drivers/Connection.h"

namespace vorne::data::test {

class OnDemandList {
public:
    static constexpr int kRows = 1000;
    static constexpr int kBlock = 50;

    // Fills `table` (ID 1..kRows, NAME "N<id>") through `connection`, reachable as `databaseName`;
    // creates it first unless the engine's test did (ID NUMBER(9) PRIMARY KEY, NAME VARCHAR2(30)).
    OnDemandList(db::Connection& connection, QString databaseName, QString table, bool create = true)
        : m_connection(connection), m_databaseName(std::move(databaseName)), m_table(std::move(table))
    {
        if (create)
            connection.exec("CREATE TABLE " + m_table + " (ID NUMBER(9) PRIMARY KEY, NAME VARCHAR2(30))");
        connection.begin();
        auto insert = connection.prepare("INSERT INTO " + m_table + " (ID, NAME) VALUES (:ID, :NAME)");
        for (int id = 1; id <= kRows; ++id) {
            insert->reset();
            insert->bind(0, id);
            insert->bind(1, QStringLiteral("N%1").arg(id));
            insert->step();
        }
        connection.commit();
        m_update.modifySql = QStringList{"UPDATE " + m_table + " SET NAME = :NAME WHERE ID = :OLD_ID"};
        m_update.deleteSql = QStringList{"DELETE FROM " + m_table + " WHERE ID = :OLD_ID"};
        m_update.insertSql = QStringList{"INSERT INTO " + m_table + " (ID, NAME) VALUES (:ID, :NAME)"};
    }

    // The list in ID order, read kBlock rows at a time.
    std::unique_ptr<Query> query(bool cached = false, const QString& where = QStringLiteral("1 = 1"))
    {
        auto q = std::make_unique<Query>();
        q->setDatabaseName(m_databaseName);
        q->sql().add("SELECT ID, NAME FROM " + m_table + " WHERE " + where + " ORDER BY ID");
        q->setFetchBlock(kBlock);
        q->setCachedUpdates(cached);
        q->setUpdateObject(&m_update);
        return q;
    }

    QString nameInTable(int id)
    {
        auto st = m_connection.prepare("SELECT NAME FROM " + m_table + " WHERE ID = :ID");
        st->bind(0, id);
        return st->step() ? st->value(0).toString() : QStringLiteral("<none>");
    }

    int id(const Query& q) const { return q.fieldByName("ID")->asInteger(); }

    // Every row once, in order, through next() across the block edges.
    void walksEveryRowOnceAcrossBlocks()
    {
        auto q = query();
        q->open();
        EXPECT_EQ(q->recordCount(), kBlock);
        EXPECT_FALSE(q->allFetched());
        int expected = 1;
        for (; !q->eof(); q->next())
            ASSERT_EQ(id(*q), expected++);
        EXPECT_EQ(expected, kRows + 1);
        EXPECT_TRUE(q->allFetched());
        EXPECT_EQ(q->recordCount(), kRows);

        // A result of exactly one block is known whole at once; a block of 0 reads all at open.
        auto exact = query(false, QStringLiteral("ID <= %1").arg(kBlock));
        exact->open();
        EXPECT_TRUE(exact->allFetched());
        EXPECT_EQ(exact->recordCount(), kBlock);
        auto whole = query();
        whole->setFetchBlock(0);
        whole->open();
        EXPECT_TRUE(whole->allFetched());
        EXPECT_EQ(whole->recordCount(), kRows);
    }

    // Positions, locate, last and bookmarks reach rows not read yet, reading only what they need.
    void movesReachRowsNotReadYet()
    {
        auto q = query();
        q->open();
        q->setRecNo(kBlock);
        q->next();
        EXPECT_EQ(id(*q), kBlock + 1);
        EXPECT_EQ(q->recordCount(), 2 * kBlock);
        q->prior();
        EXPECT_EQ(id(*q), kBlock);

        q->setRecNo(333);
        EXPECT_EQ(id(*q), 333);
        EXPECT_LT(q->recordCount(), kRows);

        EXPECT_TRUE(q->locate("ID", 777));
        EXPECT_EQ(id(*q), 777);
        EXPECT_LT(q->recordCount(), kRows);
        const Bookmark far = q->bookmark();
        q->first();
        q->gotoBookmark(far);
        EXPECT_EQ(q->fieldByName("NAME")->asString(), "N777");

        EXPECT_FALSE(q->locate("NAME", "N0"));
        EXPECT_TRUE(q->allFetched());
        EXPECT_EQ(id(*q), 777);

        auto again = query();
        again->open();
        again->last();
        EXPECT_EQ(id(*again), kRows);
        EXPECT_EQ(again->recordCount(), kRows);
        EXPECT_TRUE(again->eof());

        // A refresh: re-opened and located, wherever the record now is.
        q->close();
        q->open();
        EXPECT_TRUE(q->locate("ID", 901));
        EXPECT_EQ(q->recNo(), 901);
    }

    // Listeners learn of rows read on demand as rows added, the current record unchanged.
    void listenersHearOfRowsRead()
    {
        auto q = query();
        DataSource source;
        source.setDataSet(q.get());
        q->open();
        QList<QPair<int, int>> fetched;
        QObject::connect(&source, &DataSource::rowsFetched, [&](int first, int last) { fetched.append({first, last}); });
        EXPECT_EQ(q->fetchMore(), kBlock);
        EXPECT_EQ(fetched, (QList<QPair<int, int>>{{kBlock, 2 * kBlock - 1}}));
        EXPECT_EQ(id(*q), 1);
        q->fetchAll();
        EXPECT_EQ(q->recordCount(), kRows);
        EXPECT_EQ(q->fetchMore(), 0);
    }

    // Writes while the list is half read: the rest of the list still comes, each row once.
    void writesWhileHalfRead()
    {
        auto q = query();
        q->open();
        q->setRecNo(600);
        q->edit();
        q->fieldByName("NAME")->setAsString("Seiscentos");
        q->post();
        EXPECT_EQ(nameInTable(600), "Seiscentos");
        q->next();
        EXPECT_EQ(id(*q), 601);
        q->deleteRecord();
        EXPECT_EQ(nameInTable(601), "<none>");
        EXPECT_EQ(id(*q), 602);
        int expected = 602;
        for (; !q->eof(); q->next())
            ASSERT_EQ(id(*q), expected++);
        EXPECT_EQ(expected, kRows + 1);
        EXPECT_EQ(q->recordCount(), kRows - 1);
    }

    // Cached updates far down the list: applied, or all brought back, rows read since kept in order.
    void cachedUpdatesFarDown()
    {
        auto q = query(true);
        q->open();
        q->setRecNo(700);
        q->edit();
        q->fieldByName("NAME")->setAsString("Setecentos");
        q->post();
        q->setRecNo(20);
        q->deleteRecord();
        q->last();
        q->cancelUpdates();
        EXPECT_EQ(q->recordCount(), kRows);
        for (int row : {1, 20, 700, kRows}) {
            q->setRecNo(row);
            EXPECT_EQ(id(*q), row);
        }
        EXPECT_EQ(q->fieldByName("NAME")->asString(), QStringLiteral("N%1").arg(kRows));

        q->close();
        q->open();
        q->setRecNo(700);
        q->edit();
        q->fieldByName("NAME")->setAsString("Setecentos");
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        EXPECT_EQ(nameInTable(700), "Setecentos");
        EXPECT_FALSE(q->updatesPending());

        // An appended record goes after the last row of the whole result.
        q->first();
        q->append();
        q->fieldByName("ID")->setAsInteger(kRows + 1);
        q->post();
        EXPECT_EQ(q->recNo(), kRows + 1);
        q->applyUpdates();
        q->commitUpdates();
        EXPECT_EQ(nameInTable(kRows + 1), "");
    }

private:
    db::Connection& m_connection;
    QString m_databaseName;
    QString m_table;
    UpdateSql m_update;
};

} // namespace vorne::data::test
