#pragma once
// The session user's permission flags, as list and detail screens read them from the server's
// permission functions. True forbids the operation; only a value of exactly 1 forbids.
#include <QString>

namespace vorne::framework {

struct TPermissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// The statement the screens send; kept as written so every back end runs the same text.
inline const QString kSQLPermissoes = QStringLiteral(
    "SELECT NVL(vorne.pkg_vorne.get_NO_INSERT,0) NO_INSERT, NVL(vorne.pkg_vorne.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(vorne.pkg_vorne.get_NO_DELETE,0) NO_DELETE from DUAL");

// Runs on a temporary query on "Data_Base"; a failure propagates.
TPermissoes LePermissoes();

} // namespace vorne::framework
