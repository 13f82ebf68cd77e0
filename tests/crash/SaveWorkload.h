#pragma once
// Multi-row saves on the ERP database as the payment-condition editor makes them: a condition and
// its installments (percentages summing 100) in one transaction, or a condition deleted with its
// installments; and the checks that must hold whatever interrupted them.
#include <QString>
#include <cstdint>

#include "drivers/Connection.h"

namespace vorne::test {

// A fresh ERP database without demo rows at `path`.
void createEmptyErp(const QString& path);

// One save chosen by `seed`: a new condition with 1 to 6 installments, or (one time in four, when
// there is one) the deletion of the oldest condition with its installments. All or nothing: on a
// failure the transaction is rolled back and the failure rethrown.
void saveOnce(db::Connection& connection, uint32_t seed);

struct ErpState {
    qint64 conditions = 0;
    qint64 installments = 0;
    double percentages = 0;   // sum over every installment
    bool operator==(const ErpState&) const = default;
};
ErpState stateOf(db::Connection& connection);

// Empty when the file is sound: PRAGMA integrity_check, foreign keys, no condition without its
// installments, every condition's installments summing 100, sequences ahead of the keys.
QString damageOf(const QString& path);

} // namespace vorne::test
