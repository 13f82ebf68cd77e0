#pragma once
// A failed statement: the engine's message (what users see, translated by the database later),
// the engine's code and the statement as sent.
#include "core/Exception.h"

namespace vorne::db {

class DatabaseError : public Exception {
public:
    DatabaseError(QString message, int code = 0, QString sql = {})
        : Exception(std::move(message)), m_code(code), m_sql(std::move(sql)) {}
    int code() const noexcept { return m_code; }
    const QString& sql() const noexcept { return m_sql; }

private:
    int m_code;
    QString m_sql;
};

} // namespace vorne::db
