/*
 * Derives a salted hash from a role password and checks passwords against a kept one. The matching
 * side repeats the derivation with the salt and iteration count held in the record, so both must
 * be kept with the hash.
 */
#include "erpdb/RolePasswordHash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

namespace vorne::erpdb {

namespace {

// Applies to new hashes only; existing ones are checked with their own count.
constexpr int kIterations = 20000;
constexpr int kSaltBytes = 16;

// PBKDF2 with one block of HMAC-SHA256 output (32 bytes).
QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray blockIndex(4, '\0');
    qToBigEndian<quint32>(1, blockIndex.data());
    mac.addData(salt);
    mac.addData(blockIndex);
    QByteArray u = mac.result();
    QByteArray t = u;
    // The first round is done above, so 20000 iterations mean 19999 passes here.
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype k = 0; k < t.size(); ++k)
            t[k] = char(t[k] ^ u[k]);
    }
    return t;
}

bool equalConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // Differences are gathered without an early exit, so the time taken does not show where the
    // first one lies.
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

RolePasswordHash RolePasswordHash::make(const QString& password)
{
    QByteArray salt(kSaltBytes, '\0');
    for (auto& byte : salt)
        byte = char(QRandomGenerator::system()->bounded(256));
    return {salt.toHex(), kIterations, pbkdf2(password.toUtf8(), salt, kIterations).toHex()};
}

bool RolePasswordHash::matches(const QString& password) const
{
    // A default-constructed record has a count of 0 and matches no password.
    if (iterations <= 0)
        return false;
    const QByteArray computed = pbkdf2(password.toUtf8(), QByteArray::fromHex(salt), iterations);
    return equalConstantTime(computed, QByteArray::fromHex(hash));
}

} // namespace vorne::erpdb
