/*
 * Opens a private copy of the demo database in a temporary directory and lends its raw handle to
 * the data module, so direct SQL and Database1 share one connection.
 */
#include "PagamentoFixture.h"

#include "ErpDemoDatabase.h"
#include "StatementRows.h"
#include "erpdb/ErpDatabase.h"

namespace pagamento_test {

PagamentoFixture::PagamentoFixture() : user(app)
{
    const QString path = vorne::test::copyOfDemoDatabase(dir.filePath(QStringLiteral("erp.db")));
    connection = vorne::erpdb::openErpConnection(path);
    dataModule.Database1.setHandle(connection.get());
}

PagamentoFixture::~PagamentoFixture()
{
    // The module lets go of the handle before the members, connection included, are destroyed.
    dataModule.Database1.close();
    dataModule.Database1.setHandle(nullptr);
}

QStringList PagamentoFixture::rows(const QString& sql)
{
    return vorne::test::statementRows(*connection->prepare(sql));
}

QString PagamentoFixture::scalar(const QString& sql)
{
    const QStringList r = rows(sql);
    return r.isEmpty() ? QString() : r.first();
}

void PagamentoFixture::exec(const QString& sql)
{
    connection->exec(sql);
}

} // namespace pagamento_test
