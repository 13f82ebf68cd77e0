/*
 * Reads the user's three prohibitions from the server in a single row and turns each into a flag.
 */
#include "framework/PermissoesUsuario.h"

#include "data/Query.h"
#include "datamodule/SharedServices.h"

using vorne::data::Query;

namespace {

bool proibido(const Query& q, const char* coluna)
{
    const vorne::data::Field* f = q.fieldByName(QLatin1String(coluna));
    // Null is ruled out before the number is read; 0 or 2 leaves the operation allowed.
    return !f->isNull() && f->asInteger() == 1;
}

} // namespace

namespace vorne::framework {

TPermissoes LePermissoes()
{
    Query q;
    q.setDatabaseName(vorne::datamodule::kDataBase);
    q.sql().add(kSQLPermissoes);
    q.open();
    TPermissoes result;
    result.NO_Insert = proibido(q, "NO_INSERT");
    result.NO_Update = proibido(q, "NO_UPDATE");
    result.NO_Delete = proibido(q, "NO_DELETE");
    return result;
}

} // namespace vorne::framework
