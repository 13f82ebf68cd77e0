/*
 * Gives each framework test its own copy of the demo database, lends the connection to the data
 * module and starts the session user with nothing forbidden; the SQL helpers use that connection
 * directly.
 */
#include "FrameworkFixture.h"


#include "ErpDemoDatabase.h"
#include "StatementRows.h"
#include "erpdb/ErpDatabase.h"

namespace framework_test {

FrameworkFixture::FrameworkFixture() : user(app)
{
    const QString path = vorne::test::copyOfDemoDatabase(dir.filePath(QStringLiteral("erp.db")));
    connection = vorne::erpdb::openErpConnection(path);
    dataModule.Database1.setHandle(connection.get());
    permissoes(0, 0, 0);
}

FrameworkFixture::~FrameworkFixture()
{
    // The data module holds a plain pointer to the connection, so it is closed and detached while
    // the connection still exists.
    dataModule.Database1.close();
    dataModule.Database1.setHandle(nullptr);
}

void FrameworkFixture::permissoes(int noInsert, int noUpdate, int noDelete)
{
    // Deleting first keeps one row at most, however often a test calls this.
    exec(QStringLiteral("DELETE FROM VORNE.PERMISSAO_USUARIO WHERE USUARIO = 'VORNE'"));
    if (noInsert >= 0)
        exec(QStringLiteral("INSERT INTO VORNE.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                            "VALUES ('VORNE', %1, %2, %3)")
                 .arg(noInsert)
                 .arg(noUpdate)
                 .arg(noDelete));
}

QStringList FrameworkFixture::rows(const QString& sql)
{
    return vorne::test::statementRows(*connection->prepare(sql));
}

void FrameworkFixture::exec(const QString& sql)
{
    connection->exec(sql);
}

} // namespace framework_test
