#pragma once
// Connection and Statement: what the dataset engine needs of a database back end.
//
// Statements are given in Oracle SQL exactly as the library writes them; each driver translates
// to its engine. Parameters are written `:name` (also `:1`); names are case-insensitive and a name
// used twice is one parameter. Values travel as QVariant: null, qlonglong, double, QString,
// QDateTime (also QDate), QByteArray. A driver returns DATE columns as QDateTime whatever the
// engine stores. Every failure throws DatabaseError.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "drivers/DatabaseError.h"

namespace vorne::db {

class Statement {
public:
    virtual ~Statement() = default;

    // Distinct parameter names in order of first appearance, upper-cased.
    virtual QStringList parameterNames() const = 0;
    // Binds parameter `index` (position in parameterNames()).
    virtual void bind(int index, const QVariant& value) = 0;

    // Executes on the first call, fetches afterwards; true while a row is current.
    virtual bool step() = 0;
    // Back to before the first step, bindings kept.
    virtual void reset() = 0;

    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    // Declared Oracle-style type of the column ("NUMBER(10,2)", "VARCHAR2(60)", "DATE", "BLOB"),
    // looked up through views and sub-selects; empty for expressions.
    virtual QString columnDeclType(int column) const = 0;
    virtual QVariant value(int column) const = 0;

    // Rows changed by the last INSERT, UPDATE or DELETE.
    virtual qint64 rowsAffected() const = 0;

    // The caller reads the result about `rows` at a time, and may leave it half read for long (a
    // list on screen): a server driver then keeps the result on the server and sends it in blocks.
    // Called before the first step; 0 (the default) reads as the driver likes.
    virtual void readInBlocks(int rows) { (void)rows; }
};

class Connection {
public:
    virtual ~Connection() = default;

    virtual std::unique_ptr<Statement> prepare(const QString& sql) = 0;
    // Runs a statement without parameters to its end.
    void exec(const QString& sql)
    {
        auto st = prepare(sql);
        while (st->step()) {
        }
    }

    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
    // Savepoints inside a transaction: a part of it that can be undone alone.
    virtual void savepoint(const QString& name) = 0;
    virtual void releaseSavepoint(const QString& name) = 0;
    virtual void rollbackToSavepoint(const QString& name) = 0;

    // Short name of the back end ("sqlite", "postgresql", "oracle").
    virtual QString driverName() const = 0;

    // Fault injection for tests: the `nth` statement executed from now on (1 = the next one)
    // fails with a DatabaseError; 0 disarms.
    virtual void failStatement(int nth) = 0;
};

using ConnectionPtr = std::shared_ptr<Connection>;

} // namespace vorne::db
