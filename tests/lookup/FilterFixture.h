#pragma once
// An application with a scripted user, a scratch Oracle-dialect database "Data_Base" with a small
// table of people (number, text and date columns) and an open query over it: what a list screen
// hands the filter builder.
#include "data/Database.h"
#include "data/Query.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "ui/Application.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vorne::lookup::test {

inline const QString kBase = QStringLiteral("SELECT CODE, NAME, BORN FROM PEOPLE");

class FilterFixture : public ::testing::Test {
protected:
    FilterFixture() : user(app)
    {
        connection = db::sqlite::SqliteConnection::open(dir.filePath("filter.db"),
                                                        std::make_shared<db::sqlite::RoutineRegistry>(), true);
        connection->exec("CREATE TABLE PEOPLE (CODE NUMBER(9) PRIMARY KEY, NAME VARCHAR2(30), BORN DATE)");
        connection->exec("INSERT INTO PEOPLE VALUES (1, 'Ana', '2024-12-31 00:00:00')");
        connection->exec("INSERT INTO PEOPLE VALUES (2, 'O''Brien', '1990-05-01 00:00:00')");
        connection->exec("INSERT INTO PEOPLE VALUES (42, '42', NULL)");
        database.setDatabaseName("Data_Base");
        database.setHandle(connection.get());
        query.setDatabaseName("Data_Base");
        query.sql().add(kBase);
        query.open();
    }

    ui::ScriptedDialogs& dialogs() { return user.dialogs(); }

    QTemporaryDir dir;
    ui::Application app;
    ui::ScriptedUser user;
    db::ConnectionPtr connection;
    data::Database database;
    data::Query query;
};

} // namespace vorne::lookup::test
