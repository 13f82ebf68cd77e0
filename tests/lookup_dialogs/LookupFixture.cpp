#include "LookupFixture.h"

#include <QFile>

#include "ErpDatabase.h"
#include "data/Query.h"

namespace lookup_test {
namespace {

// The demo database is made once; each test works on its own copy.
QString demoDatabase()
{
    static QTemporaryDir templateDir;
    static const QString path = [] {
        const QByteArray previous = qgetenv("VORNE_ROLE_PASSWORD");
        qputenv("VORNE_ROLE_PASSWORD", "PesquisaTeste1");
        const QString file = templateDir.filePath(QStringLiteral("demo.db"));
        vorne::erpdb::createErpDatabase(file, {true});
        if (previous.isEmpty())
            qunsetenv("VORNE_ROLE_PASSWORD");
        else
            qputenv("VORNE_ROLE_PASSWORD", previous);
        return file;
    }();
    return path;
}

} // namespace

LookupFixture::LookupFixture() : user(app)
{
    const QString path = dir.filePath(QStringLiteral("erp.db"));
    if (!QFile::copy(demoDatabase(), path))
        throw std::runtime_error("cannot copy the demo database");
    connection = vorne::erpdb::openErpConnection(path);
    dataModule.Database1.setHandle(connection.get());
    pesquisa1 = app.create<TF_PesquisaGlobal>(app);
    pesquisa2 = app.create<TF_PesquisaGlobal2>(app);
    pesquisa5 = app.create<TF_PesquisaGlobal5>(app);
    report = app.create<TF_PesquisaGlobal5Report>(app);
}

LookupFixture::~LookupFixture()
{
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
