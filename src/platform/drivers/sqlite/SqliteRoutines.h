#pragma once
// Stored routines of the embedded engine: C++ functions registered under their Oracle names.
// The SQLite driver's translator turns `VORNE.PKG_VORNE.GET_EMPRESA` (with or without
// parentheses), procedure calls inside BEGIN ... END; blocks and `SET ROLE r IDENTIFIED BY p`
// into calls of these routines.
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

namespace vorne::db::sqlite {

class SqliteConnection;

// What a routine sees while it runs: the connection it was called on (a routine may run further
// statements on it) and that connection's own session state (company context, enabled role...).
struct RoutineContext {
    SqliteConnection& connection;
    QVariantHash& session;
};

using RoutineFunction = std::function<QVariant(RoutineContext&, const QVariantList& args)>;

struct Routine {
    QString name;        // qualified, upper case: "VORNE.PKG_VORNE.GET_NO_INSERT", "VORNE.SET_NLS_PARAMETERS"
    int minArgs = 0;
    int maxArgs = 0;
    bool procedure = false;   // procedures are only called as statements of a BEGIN ... END; block
    RoutineFunction function; // throws vorne::Exception (or DatabaseError) to fail the statement
};

// Name of the routine that `SET ROLE <role> IDENTIFIED BY <password>` calls, with the role and the
// password as its two text arguments.
inline const QString kSetRoleRoutine = QStringLiteral("SYS.SET_ROLE");

class RoutineRegistry {
public:
    void add(Routine routine) { m_routines.insert(routine.name.toUpper(), std::move(routine)); }
    const Routine* find(const QString& qualifiedName) const
    {
        auto it = m_routines.constFind(qualifiedName.toUpper());
        return it == m_routines.constEnd() ? nullptr : &*it;
    }
    const QHash<QString, Routine>& all() const { return m_routines; }

private:
    QHash<QString, Routine> m_routines;
};

using RoutineRegistryPtr = std::shared_ptr<const RoutineRegistry>;

} // namespace vorne::db::sqlite
