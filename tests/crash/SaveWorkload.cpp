/*
 * Runs small transactions on payment conditions and their installments, then measures and checks
 * what they leave in the file. saveOnce wraps one insertion or one deletion, picked by the seed,
 * in a transaction, and passes a failure on after undoing it. stateOf reduces both tables to
 * figures that can be compared before and after an interrupted save. damageOf opens the file on a
 * connection of its own and turns each broken rule into a line of text. The database must first
 * have been built, as createEmptyErp does.
 */
#include "SaveWorkload.h"

#include <QStringList>
#include <cmath>

#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpDatabase.h"
#include "erpdb/ErpRoutines.h"

namespace vorne::test {

namespace {

// Gives the first column of the first row, or an invalid QVariant when there is no row, which the
// numeric conversions turn into 0. Values are bound by position, from 0.
QVariant scalar(db::Connection& connection, const QString& sql, const QVariantList& values = {})
{
    auto st = connection.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        st->bind(i, values[i]);
    return st->step() ? st->value(0) : QVariant();
}

void exec(db::Connection& connection, const QString& sql, const QVariantList& values = {})
{
    auto st = connection.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        st->bind(i, values[i]);
    // Stepped until no row is left, so that the statement runs to its end.
    while (st->step()) {
    }
}

void insertCondition(db::Connection& connection, uint32_t seed)
{
    // The key is drawn first because the code and each installment are built on it.
    const qint64 key = scalar(connection, QStringLiteral("SELECT VORNE_VEN.SQ_CONDICAO_PAGAMENTO.NEXTVAL FROM DUAL")).toLongLong();
    exec(connection,
         QStringLiteral("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, "
                        "DESCRICAO, TIPO_PAGAMENTO) VALUES (:k, :c, :d, 'P')"),
         {key, QStringLiteral("K%1").arg(key), QStringLiteral("Condição de teste %1").arg(seed)});
    // Seeds give 1 to 6 parts: seed 2 gives 3, seed 5 gives 6.
    const int parts = 1 + int(seed % 6);
    for (int i = 0; i < parts; ++i) {
        // All but the last get the rounded-down share and the last takes the rest, so the sum is
        // exactly 100: 33, 33, 34 for three parts, five times 16 and then 20 for six.
        const double percentage = i + 1 < parts ? std::floor(100.0 / parts) : 100.0 - std::floor(100.0 / parts) * (parts - 1);
        exec(connection,
             QStringLiteral("INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
                            "QUANTIDADE_DIAS, PERCENTUAL) VALUES (VORNE_VEN.SQ_PARCELA_CONDICAO.NEXTVAL, :k, :d, :p)"),
             {key, 30 * (i + 1), percentage});
    }
}

void deleteOldest(db::Connection& connection)
{
    // The sequence hands out rising keys, so the smallest belongs to the oldest condition. On an
    // empty table MIN gives null, and the save commits without a change.
    const QVariant key = scalar(connection, QStringLiteral("SELECT MIN(SEQUENCIAL_CONDICAO_PAGAMENTO) FROM VORNE_VEN.CONDICAO_PAGAMENTO"));
    if (key.isNull())
        return;
    // Installments go first, since they refer to the condition by its key.
    exec(connection, QStringLiteral("DELETE VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :k"), {key});
    exec(connection, QStringLiteral("DELETE VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :k"), {key});
}

} // namespace

void createEmptyErp(const QString& path)
{
    // Set before the database is created; a password already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("VORNE_ROLE_PASSWORD"))
        qputenv("VORNE_ROLE_PASSWORD", "SenhaDeTeste1");
    erpdb::createErpDatabase(path, {false});
}

void saveOnce(db::Connection& connection, uint32_t seed)
{
    // Outside the try: if begin fails, there is no transaction of this save to undo.
    connection.begin();
    try {
        // Of seeds 0 to 3, the first three insert and 3 deletes.
        if (seed % 4 == 3)
            deleteOldest(connection);
        else
            insertCondition(connection, seed);
        // Inside the try, so that a failing commit is rolled back like any other step.
        connection.commit();
    } catch (...) {
        // The save's own failure is what the caller must see; the rollback of a transaction the
        // engine already ended fails too and says nothing more.
        try {
            if (connection.inTransaction())
                connection.rollback();
        } catch (const db::DatabaseError&) {
        }
        // The inner handler is finished by now, so this rethrows the save's own exception and not
        // the one from the rollback.
        throw;
    }
}

ErpState stateOf(db::Connection& connection)
{
    // NVL turns the null sum of an empty table into 0. The percentages saved here are whole
    // numbers, so their sum is exact and can be compared with ==.
    return {scalar(connection, QStringLiteral("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO")).toLongLong(),
            scalar(connection, QStringLiteral("SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO")).toLongLong(),
            scalar(connection, QStringLiteral("SELECT NVL(SUM(PERCENTUAL), 0) FROM VORNE_VEN.PARCELA_CONDICAO")).toDouble()};
}

QString damageOf(const QString& path)
{
    auto connection = db::sqlite::SqliteConnection::open(path, erpdb::erpRoutines(), false);
    QStringList damage;
    // A sound file gives the single row "ok"; otherwise each row describes a problem.
    auto integrity = connection->prepare(QStringLiteral("SELECT * FROM PRAGMA_INTEGRITY_CHECK"));
    while (integrity->step())
        if (integrity->value(0).toString() != QLatin1String("ok"))
            damage << QStringLiteral("integridade: ") + integrity->value(0).toString();
    // Each row is one violation, and its first column names the table that holds the dangling
    // reference.
    auto keys = connection->prepare(QStringLiteral("SELECT * FROM PRAGMA_FOREIGN_KEY_CHECK"));
    while (keys->step())
        damage << QStringLiteral("chave estrangeira: ") + keys->value(0).toString();
    // Needs its own query: a condition without installments forms no group in the sum check below.
    const qint64 bare = scalar(*connection, QStringLiteral(
        "SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO C WHERE NOT EXISTS (SELECT 1 FROM VORNE_VEN.PARCELA_CONDICAO P "
        "WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO)")).toLongLong();
    if (bare)
        damage << QStringLiteral("%1 condições sem parcelas").arg(bare);
    // The tolerance allows for floating-point sums. A condition left with 33 and 33 is 34 short
    // and is counted.
    const qint64 partial = scalar(*connection, QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM VORNE_VEN.PARCELA_CONDICAO "
        "GROUP BY SEQUENCIAL_CONDICAO_PAGAMENTO HAVING ABS(SUM(PERCENTUAL) - 100) > 0.001) S")).toLongLong();
    if (partial)
        damage << QStringLiteral("%1 condições com parcelas incompletas").arg(partial);
    // A sequence behind the highest key would hand out keys already in use: with LAST_NUMBER 7 and
    // a highest key of 8, this counts 1.
    const qint64 behind = scalar(*connection, QStringLiteral(
        "SELECT COUNT(*) FROM SYS.SEQUENCES S WHERE S.NAME = 'VORNE_VEN.SQ_CONDICAO_PAGAMENTO' AND S.LAST_NUMBER < "
        "(SELECT NVL(MAX(SEQUENCIAL_CONDICAO_PAGAMENTO), 0) FROM VORNE_VEN.CONDICAO_PAGAMENTO)")).toLongLong();
    if (behind)
        damage << QStringLiteral("sequência atrás das chaves");
    return damage.join(u'\n');
}

} // namespace vorne::test
