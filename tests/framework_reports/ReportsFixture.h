#pragma once
// The demo ERP database as "Data_Base" with the session's company set, an application with a
// scripted user, and an open query over the receivable titles (number, text, date and value
// columns) behind a data source, for grids to print.
#include "erpdb/ErpDatabase.h"

#include "data/Database.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "ui/Application.h"
#include "ui/ScriptedUser.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vorne::framework::test {

// The role password an installation sets, for the creation of the database.
class RolePassword {
public:
    RolePassword() { qputenv("VORNE_ROLE_PASSWORD", "VorneTeste42"); }
    ~RolePassword() { qunsetenv("VORNE_ROLE_PASSWORD"); }
};

class ReportsFixture : public ::testing::Test {
protected:
    ReportsFixture() : user(app)
    {
        const QString path = dir.filePath(QStringLiteral("erp.db"));
        erpdb::createErpDatabase(path, {true});
        connection = erpdb::openErpConnection(path);
        connection->exec(QStringLiteral("BEGIN VORNE.PKG_VORNE.SET_EMPRESA(1); END;"));
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setHandle(connection.get());
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.sql().add(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_EMISSAO, VALOR"));
        query.sql().add(QStringLiteral("FROM VORNE_FIN.TITULO_RECEBER ORDER BY 1"));
        source.setDataSet(&query);
        query.open();
    }

    RolePassword password;
    QTemporaryDir dir;
    ui::Application app;
    ui::ScriptedUser user;
    db::ConnectionPtr connection;
    data::Database database;
    data::Query query;
    data::DataSource source;
};

} // namespace vorne::framework::test
