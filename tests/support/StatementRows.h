#pragma once
// The rows a statement gives, as text for comparing in tests: columns joined by '|', NULL as "NULL".
#include <QStringList>

#include "drivers/Connection.h"

namespace vorne::test {

inline QStringList statementRows(db::Statement& statement)
{
    QStringList rows;
    while (statement.step()) {
        QStringList values;
        for (int c = 0; c < statement.columnCount(); ++c)
            values << (statement.value(c).isNull() ? QStringLiteral("NULL") : statement.value(c).toString());
        rows << values.join(u'|');
    }
    return rows;
}

} // namespace vorne::test
