/*
 * Writes one changed row to the database with the statement stored for its kind of change. The
 * caller supplies the field values through a callback, so this code knows nothing of the dataset's
 * row storage. Binding precedes the first step, which executes the statement, and the affected row
 * count is read only after the last.
 */
#include "data/UpdateSql.h"

#include <QRegularExpression>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "drivers/Connection.h"

namespace vorne::data {

QStringList& UpdateSql::sql(UpdateKind kind)
{
    return kind == UpdateKind::Modify ? modifySql : kind == UpdateKind::Insert ? insertSql : deleteSql;
}

const QStringList& UpdateSql::sql(UpdateKind kind) const
{
    return kind == UpdateKind::Modify ? modifySql : kind == UpdateKind::Insert ? insertSql : deleteSql;
}

void UpdateSql::apply(UpdateKind kind, db::Connection& connection, const ValueOf& valueOf) const
{
    // Trimming makes a list of blank lines count as no statement, and puts the verb at the very
    // start for the check below.
    const QString text = sql(kind).join(QStringLiteral("\r\n")).trimmed();
    if (text.isEmpty())
        throw Exception(Catalogue::tr("Não há comando SQL de atualização para esta operação"));
    auto statement = connection.prepare(text);
    const QStringList names = statement->parameterNames();
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        // `OLD_ID` asks the callback for ID with the fetched value; `ID` asks for the current one.
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
            statement->bind(i, valueOf(name.mid(4), true));
        else
            statement->bind(i, valueOf(name, false));
    }
    while (statement->step()) {
    }
    const QString verb = text.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).toUpper();
    // A statement opening with another word, such as BEGIN, is not held to changing a row.
    if ((verb == QLatin1String("INSERT") || verb == QLatin1String("UPDATE") || verb == QLatin1String("DELETE"))
        && statement->rowsAffected() == 0)
        throw Exception(Catalogue::tr("Falha na atualização: o registro foi alterado ou excluído por outro usuário."));
}

} // namespace vorne::data
