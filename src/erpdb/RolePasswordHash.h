#pragma once
// Salted password hashes for database roles (PBKDF2-HMAC-SHA256). The database keeps the salt,
// the iteration count and the hash; the password itself is never stored.
#include <QByteArray>
#include <QString>

namespace vorne::erpdb {

struct RolePasswordHash {
    QByteArray salt;   // hex
    int iterations = 0;
    QByteArray hash;   // hex

    // A new hash of `password` with a fresh random salt.
    static RolePasswordHash make(const QString& password);
    // Whether `password` gives this hash (compared in constant time).
    bool matches(const QString& password) const;
};

} // namespace vorne::erpdb
