/*
 * Creates an ERP database in a temporary directory, opens it and offers short helpers for reading
 * one value and adding session rows.
 */
#pragma once
// A fresh ERP database (no demo rows) with its connection, for one test.
#include <QTemporaryDir>

#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpDatabase.h"

namespace vorne::test {

struct ErpFixture {
    // Declared first so that it is destroyed last, after the connection member that uses a file
    // inside it.
    QTemporaryDir dir;
    QString path;
    db::ConnectionPtr connection;

    explicit ErpFixture(bool demo = false)
    {
        // Keeps a password already set; otherwise the test one stays for the whole process.
        if (qEnvironmentVariableIsEmpty("VORNE_ROLE_PASSWORD"))
            qputenv("VORNE_ROLE_PASSWORD", "SenhaDeTeste1");
        path = dir.filePath("erp.db");
        erpdb::createErpDatabase(path, {.demoData = demo});
        connection = erpdb::openErpConnection(path);
    }

    db::sqlite::SqliteConnection& sqlite() { return static_cast<db::sqlite::SqliteConnection&>(*connection); }

    QVariant scalar(const QString& sql)
    {
        auto st = connection->prepare(sql);
        // No row gives an invalid QVariant.
        return st->step() ? st->value(0) : QVariant();
    }

    void addSession(const QString& name, const QString& value, int order)
    {
        auto st = connection->prepare("insert into vorne.vorne_session (name, c_value, n_value) values (:n, :v, :o)");
        st->bind(0, name);
        st->bind(1, value);
        st->bind(2, order);
        while (st->step()) {
        }
    }
};

} // namespace vorne::test
