#pragma once
// The insert, modify and delete statements that write a dataset's cached changes.
// Parameters bind by field name; a name prefixed OLD_ binds the field's value as fetched.
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "data/DataSetTypes.h"

namespace vorne::db {
class Connection;
}

namespace vorne::data {

class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject* parent = nullptr) : QObject(parent) {}

    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;

    QStringList& sql(UpdateKind kind);
    const QStringList& sql(UpdateKind kind) const;

    // Value of a field of the row being written; `old` asks for the fetched value.
    using ValueOf = std::function<QVariant(const QString& fieldName, bool old)>;
    // Runs the statement of `kind`; a DML statement that changes no row fails, since the record
    // was changed or removed by someone else since it was read.
    void apply(UpdateKind kind, db::Connection& connection, const ValueOf& valueOf) const;
};

} // namespace vorne::data
