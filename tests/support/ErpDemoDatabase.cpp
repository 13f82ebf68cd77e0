/*
 * Runs the slow creation inside a function-local static on the first request and gives callers
 * plain file copies, so a test's writes never reach the template.
 */
#include "ErpDemoDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "erpdb/ErpDatabase.h"

namespace vorne::test {

namespace {
QString demoTemplate()
{
    // Declared before path, whose initializer needs it; static lifetime keeps the template until
    // the process ends.
    static QTemporaryDir dir;
    static const QString path = [] {
        // The role password of an installation, only while the template is made.
        const QByteArray previous = qgetenv("VORNE_ROLE_PASSWORD");
        qputenv("VORNE_ROLE_PASSWORD", "DemoDeTeste1");
        const QString file = dir.filePath(QStringLiteral("demo.db"));
        erpdb::createErpDatabase(file, {true});
        if (previous.isEmpty())
            qunsetenv("VORNE_ROLE_PASSWORD");
        else
            qputenv("VORNE_ROLE_PASSWORD", previous);
        return file;
    }();
    return path;
}
} // namespace

QString copyOfDemoDatabase(const QString& path)
{
    // QFile::copy never overwrites, so an existing target also throws.
    if (!QFile::copy(demoTemplate(), path))
        throw std::runtime_error("cannot copy the demo database");
    return path;
}

} // namespace vorne::test
