/*
 * Builds and takes down the surroundings shared by the lookup dialog tests. A copy of the demo
 * database is opened, its connection is handed to the data module, and the four dialogs are then
 * created inside the application object. Teardown runs the other way round.
 */
#include "LookupFixture.h"


#include "ErpDemoDatabase.h"
#include "data/Query.h"
#include "erpdb/ErpDatabase.h"

namespace lookup_test {

LookupFixture::LookupFixture() : user(app)
{
    const QString path = vorne::test::copyOfDemoDatabase(dir.filePath(QStringLiteral("erp.db")));
    connection = vorne::erpdb::openErpConnection(path);
    dataModule.Database1.setHandle(connection.get());
    pesquisa1 = app.create<TF_PesquisaGlobal>(app);
    pesquisa2 = app.create<TF_PesquisaGlobal2>(app);
    pesquisa5 = app.create<TF_PesquisaGlobal5>(app);
    report = app.create<TF_PesquisaGlobal5Report>(app);
}

LookupFixture::~LookupFixture()
{
    // The dialogs go first, because their queries work through Database1; only then is it closed
    // and detached from the connection.
    app.releaseAll();
    dataModule.Database1.close();
    dataModule.Database1.setHandle(nullptr);
}

void LookupFixture::exec(const QString& sql)
{
    connection->exec(sql);
}

QStringList LookupFixture::coluna(vorne::data::Query& query, const QString& campo)
{
    QStringList valores;
    const int indice = query.fieldByName(campo)->index();
    for (int linha = 0; linha < query.recordCount(); ++linha)
        valores.append(query.displayTextAt(linha, indice));
    return valores;
}

} // namespace lookup_test
