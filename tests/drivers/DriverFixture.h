#pragma once
// A small ERP-like database in memory: two companies, a session table, installments with a view,
// a sequence and routines shaped like the ERP's (company context, error wording, role, a failing
// one and one that queries its own connection).
#include <gtest/gtest.h>

#include "drivers/sqlite/SqliteConnection.h"

namespace vorne::db::sqlite::test {

class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Runs `sql` with `params` (by position) and renders the rows: columns joined by '|', rows by
    // ';', NULL as "NULL", dates as yyyy-MM-dd HH:mm:ss, blobs as 0x and hex.
    QString query(const QString& sql, const QVariantList& params = {});
    void exec(const QString& sql, const QVariantList& params = {});

    std::shared_ptr<SqliteConnection> db;
};

} // namespace vorne::db::sqlite::test
