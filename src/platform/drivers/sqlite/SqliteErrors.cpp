/*
 * Turns engine result codes into the DatabaseError the caller throws. engineFaultText() words the
 * faults of machine and file, isBusy() marks those worth another try, and engineError() joins both
 * with the engine's own message.
 */
#include "drivers/sqlite/SqliteErrors.h"

#include <sqlite3.h>

namespace vorne::db::sqlite {

QString engineFaultText(int rc)
{
    // The low byte is the primary code: the extended 1034 (SQLITE_IOERR_FSYNC) becomes 10,
    // SQLITE_IOERR.
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("Disco cheio: não foi possível gravar no banco de dados.");
    case SQLITE_IOERR:
        return QStringLiteral("Erro de leitura ou gravação no arquivo do banco de dados.");
    case SQLITE_NOMEM:
        return QStringLiteral("Memória insuficiente para concluir a operação no banco de dados.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("O banco de dados está em uso por outro usuário e o tempo de espera se esgotou. Tente de novo.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("O arquivo do banco de dados está danificado ou não é um banco de dados do VORNE.");
    case SQLITE_READONLY:
        return QStringLiteral("O arquivo do banco de dados não pode ser gravado (somente leitura).");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Não foi possível abrir o arquivo do banco de dados.");
    default:
        return {};
    }
}

bool isBusy(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// The message belongs to the connection's latest call, so a reset or another statement in between
// could replace it.
DatabaseError engineError(sqlite3* db, int rc, const QString& sql)
{
    const QString engine = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const QString fault = engineFaultText(rc);
    // A routine's own statement (a sequence's NEXTVAL) that failed so is worded already.
    const bool worded = fault.isEmpty() || engine.startsWith(fault);
    return DatabaseError(worded ? engine : fault + QStringLiteral(" (") + engine + u')', rc, sql, isBusy(rc));
}

} // namespace vorne::db::sqlite
