#include "FrameworkFixture.h"

#include <QFile>

#include "ErpDatabase.h"

namespace framework_test {
namespace {

// The demo database is made once; each test works on its own copy.
QString demoDatabase()
{
    static QTemporaryDir templateDir;
    static const QString path = [] {
        const QByteArray previous = qgetenv("VORNE_ROLE_PASSWORD");
        qputenv("VORNE_ROLE_PASSWORD", "FrameworkTeste1");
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

FrameworkFixture::FrameworkFixture() : user(app)
{
    const QString path = dir.filePath(QStringLiteral("erp.db"));
    if (!QFile::copy(demoDatabase(), path))
        throw std::runtime_error("cannot copy the demo database");
    connection = vorne::erpdb::openErpConnection(path);
    dataModule.Database1.setHandle(connection.get());
    permissoes(0, 0, 0);
}

FrameworkFixture::~FrameworkFixture()
{
    dataModule.Database1.close();
    dataModule.Database1.setHandle(nullptr);
}

void FrameworkFixture::permissoes(int noInsert, int noUpdate, int noDelete)
{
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
    auto st = connection->prepare(sql);
    QStringList result;
    while (st->step()) {
        QStringList values;
        for (int c = 0; c < st->columnCount(); ++c)
            values << (st->value(c).isNull() ? QStringLiteral("NULL") : st->value(c).toString());
        result << values.join(u'|');
    }
    return result;
}

void FrameworkFixture::exec(const QString& sql)
{
    connection->exec(sql);
}

} // namespace framework_test
