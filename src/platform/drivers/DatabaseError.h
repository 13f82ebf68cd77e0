#pragma once
// A failed statement: the engine's message (what users see, translated by the database later),
// the engine's code and the statement as sent.
#include "core/Exception.h"

namespace vorne::db {

class DatabaseError : public Exception {
public:
    DatabaseError(QString message, int code = 0, QString sql = {}, bool busy = false)
        : Exception(std::move(message)), m_code(code), m_sql(std::move(sql)), m_busy(busy) {}
    int code() const noexcept { return m_code; }
    // Another session held what the statement needed past the wait (a write lock, a locked row):
    // worth trying again, and never to be reported as anything else.
    bool busy() const noexcept { return m_busy; }
    // The statement as sent, a role password masked.
    const QString& sql() const noexcept { return m_sql; }
    // What a support person needs beyond the message: the engine's code and the statement.
    QString details() const
    {
        QString text = QStringLiteral("Código do erro no banco: %1").arg(m_code);
        if (!m_sql.isEmpty())
            text += QStringLiteral("\nComando: ") + m_sql;
        return text;
    }

private:
    int m_code;
    QString m_sql;
    bool m_busy;
};

} // namespace vorne::db
