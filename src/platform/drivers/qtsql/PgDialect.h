#pragma once
// What the Oracle dialect needs inside a PostgreSQL database, and the type names it reports.
//
// script() creates (or replaces) in schema sys: the one-row table DUAL, and the functions the
// translator writes for Oracle's (those OracleFunctionTable has PostgreSQL emulate, and no others:
// a test holds the script to the table): sysdate() (statement time in the server's time zone plus the
// session's clock offset, whole seconds), to_date, to_char, to_number, trunc, substr with Oracle's
// rules ('' is NULL, SUBSTR position 0 is 1, negative positions count from the end, ORA- errors),
// add_months, last_day, months_between, instr, lpad, rpad, round, number format models, the
// operators sys.+, sys.- and sys.|| (date arithmetic, NULL-ignoring concatenation), nextval/currval
// by the Oracle sequence name (ORA-02289 / ORA-08002 naming it), texto_busca and the collation
// portugues for searches and title sorts (as on the embedded engine), and
// session_get/session_set: the routines' per-session state (JSON in the setting "vorne.state").
// That state is Oracle package state, not data: QtSqlConnection keeps it across a rollback.
#include <QString>

namespace vorne::db::qtsql {

// Type identifiers of the PostgreSQL catalog (pg_type.oid), fixed since forever.
enum class PgType : int {
    Bool = 16, Bytea = 17, Int8 = 20, Int2 = 21, Int4 = 23, Text = 25, Float4 = 700, Float8 = 701,
    Bpchar = 1042, Varchar = 1043, Date = 1082, Timestamp = 1114, TimestampTz = 1184, Numeric = 1700,
};

class PgDialect {
public:
    static QString script();

    // The setting holding the routines' session state, and the one holding the clock offset.
    static constexpr const char* kStateSetting = "vorne.state";
    static constexpr const char* kClockOffsetSetting = "vorne.clock_offset";

    // Oracle-style declared type of a result column of PostgreSQL type `oid`, with the length and
    // precision Qt decodes from the type modifier ("NUMBER(10,2)", "VARCHAR2(60)", "DATE", "BLOB").
    static QString declaredType(int oid, int length, int precision);
    // The column type that declaredType() reads back as the Oracle type `upperName` (VARCHAR2 ->
    // VARCHAR, NUMBER -> NUMERIC, DATE -> TIMESTAMP(0), BLOB -> BYTEA, CLOB -> TEXT), the length
    // and precision written after it as they are; empty for a name that is the same on both.
    static QString columnType(const QString& upperName);
};

} // namespace vorne::db::qtsql
