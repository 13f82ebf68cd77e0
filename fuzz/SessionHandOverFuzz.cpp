// The session hand-over on any rows of the session table: the parameter text lists exactly the
// "*BDE*" rows in n_value order, every "*BDE*" removed from their names; afterwards none of them is
// left and every other row is. (A value holding a line break would split its line: the text format
// has no escape, and the host writes plain values.)
#include <QStringList>
#include <algorithm>

#include "FuzzCheck.h"
#include "data/Database.h"
#include "datamodule/SharedServices.h"
#include "drivers/DatabaseError.h"
#include "drivers/sqlite/SqliteConnection.h"

using namespace vorne;

namespace {

struct Session {
    std::shared_ptr<db::sqlite::SqliteConnection> connection;
    data::Database database;

    Session()
    {
        connection = db::sqlite::SqliteConnection::open(QStringLiteral(":memory:"), nullptr, true);
        connection->exec(QStringLiteral("CREATE TABLE vorne.vorne_session (NAME VARCHAR2(100), C_VALUE VARCHAR2(4000), N_VALUE NUMBER)"));
        database.setDatabaseName(datamodule::kDataBase);
        database.setHandle(connection.get());
    }
};

struct Row {
    QString name, value;
    qint64 order;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Session session;
    session.connection->exec(QStringLiteral("DELETE FROM vorne.vorne_session"));
    std::vector<Row> rows;
    const QStringList lines = fuzz::text(data, size).split(u'\n');
    for (qsizetype i = 0; i < lines.size() && i < 64; ++i) {
        const QString& line = lines[i];
        const qsizetype cut = line.indexOf(u'\x1f');
        Row row{cut < 0 ? line : line.left(cut), cut < 0 ? QString() : line.mid(cut + 1),
                (qint64(line.isEmpty() ? 0 : line[0].unicode() & 0xff) << 8) | i};
        auto insert = session.connection->prepare(QStringLiteral("INSERT INTO vorne.vorne_session VALUES (:n, :v, :o)"));
        insert->bind(0, row.name);
        insert->bind(1, row.value);
        insert->bind(2, row.order);
        try {
            while (insert->step()) {
            }
        } catch (const db::DatabaseError&) {
            continue; // longer than its column: a row no host can leave in the table
        }
        rows.push_back(row);
    }
    std::vector<Row> expected;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(expected), [](const Row& r) { return r.name.startsWith(QLatin1String("*BDE*")); });
    std::sort(expected.begin(), expected.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
    QString text;
    for (const Row& r : expected)
        text += QString(r.name).remove(QStringLiteral("*BDE*")) + u'=' + r.value + QStringLiteral("\r\n");

    const QString handed = datamodule::LeParametrosSessao();
    fuzz::check(handed == text, "parâmetros da sessão na ordem de n_value", handed + QStringLiteral("\n---\n") + text);
    auto left = session.connection->prepare(QStringLiteral("SELECT COUNT(*) FROM vorne.vorne_session"));
    left->step();
    fuzz::check(left->value(0).toLongLong() == qint64(rows.size() - expected.size()), "só as linhas *BDE* são apagadas");
    fuzz::check(datamodule::LeParametrosSessao().isEmpty(), "a passagem é lida uma vez só");
    return 0;
}
