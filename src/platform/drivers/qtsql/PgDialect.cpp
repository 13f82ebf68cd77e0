#include "drivers/qtsql/PgDialect.h"

namespace vorne::db::qtsql {

namespace {

const char* const kScript = R"sql(
CREATE SCHEMA IF NOT EXISTS sys;

CREATE TABLE IF NOT EXISTS sys.dual (dummy varchar(1));
INSERT INTO sys.dual (dummy) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM sys.dual);

CREATE OR REPLACE FUNCTION sys.fail(message text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION '%', message;
END $$;

CREATE OR REPLACE FUNCTION sys.session_get(key text) RETURNS text LANGUAGE sql VOLATILE AS $$
    SELECT coalesce(nullif(current_setting('vorne.state', true), ''), '{}')::jsonb ->> key
$$;

CREATE OR REPLACE FUNCTION sys.session_set(key text, value jsonb) RETURNS void LANGUAGE sql VOLATILE AS $$
    SELECT set_config('vorne.state',
        (coalesce(nullif(current_setting('vorne.state', true), ''), '{}')::jsonb
         || jsonb_build_object(key, coalesce(value, 'null'::jsonb)))::text, false)
$$;

CREATE OR REPLACE FUNCTION sys.sysdate() RETURNS timestamp LANGUAGE sql VOLATILE AS $$
    SELECT date_trunc('second', statement_timestamp()::timestamp
        + make_interval(secs => coalesce(nullif(current_setting('vorne.clock_offset', true), ''), '0')::float8))
$$;

-- Dates bound by the driver arrive as 'YYYY-MM-DD HH24:MI:SS' text whatever the format.
CREATE OR REPLACE FUNCTION sys.to_date(value text, fmt text) RETURNS timestamp
LANGUAGE plpgsql STABLE SET timezone = 'UTC' AS $$
BEGIN
    IF value IS NULL OR fmt IS NULL OR btrim(value) = '' THEN
        RETURN NULL;
    END IF;
    IF value ~ '^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$' THEN
        RETURN value::timestamp;
    END IF;
    RETURN to_timestamp(btrim(value), fmt) AT TIME ZONE 'UTC';
END $$;
CREATE OR REPLACE FUNCTION sys.to_date(value text) RETURNS timestamp LANGUAGE sql STABLE AS $$
    SELECT sys.to_date(value, 'DD/MM/YYYY HH24:MI:SS')
$$;
CREATE OR REPLACE FUNCTION sys.to_date(value timestamp, fmt text) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT value
$$;

CREATE OR REPLACE FUNCTION sys.to_char(value timestamp, fmt text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT nullif(pg_catalog.to_char(value, fmt), '')
$$;
CREATE OR REPLACE FUNCTION sys.to_char(value timestamp) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT pg_catalog.to_char(value, 'DD/MM/YYYY')
$$;
-- Oracle writes numbers without trailing zeros and without the zero before the point: 0.5 -> ".5".
CREATE OR REPLACE FUNCTION sys.to_char(value numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(trim_scale(value)::text, '^(-?)0\.', '\1.')
$$;
CREATE OR REPLACE FUNCTION sys.to_char(value text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(value, '')
$$;

CREATE OR REPLACE FUNCTION sys.to_number(value text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN value IS NULL OR btrim(value) = '' THEN NULL
        WHEN value ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$' THEN btrim(value)::numeric
        ELSE sys.fail('ORA-01722: invalid number')::numeric
    END
$$;
CREATE OR REPLACE FUNCTION sys.to_number(value numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT value
$$;

CREATE OR REPLACE FUNCTION sys.trunc(value timestamp, unit text) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN value IS NULL OR unit IS NULL THEN NULL
        WHEN upper(btrim(unit)) IN ('DD', 'DDD', 'J') THEN date_trunc('day', value)
        WHEN upper(btrim(unit)) IN ('MM', 'MON', 'MONTH') THEN date_trunc('month', value)
        WHEN upper(btrim(unit)) IN ('YYYY', 'YY', 'YEAR') THEN date_trunc('year', value)
        ELSE sys.fail('ORA-01899: bad precision specifier')::timestamp
    END
$$;
CREATE OR REPLACE FUNCTION sys.trunc(value timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT date_trunc('day', value)
$$;
-- A bound date arrives as a quoted literal of no type: with this overload it is read as a date
-- (numbers arrive unquoted, so they still reach the numeric overloads).
CREATE OR REPLACE FUNCTION sys.trunc(value text) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT date_trunc('day', value::timestamp)
$$;
CREATE OR REPLACE FUNCTION sys.trunc(value numeric, digits integer) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT pg_catalog.trunc(value, digits)
$$;
CREATE OR REPLACE FUNCTION sys.trunc(value numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT pg_catalog.trunc(value)
$$;

CREATE OR REPLACE FUNCTION sys.substr(value text, pos numeric, len numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN value IS NULL OR pos IS NULL OR len IS NULL OR trunc(len) < 1 THEN NULL
        ELSE nullif(substring(value FROM s.start FOR trunc(len)::integer), '')
    END
    FROM (SELECT CASE WHEN trunc(pos) > 0 THEN trunc(pos)::integer
                      WHEN trunc(pos) = 0 THEN 1
                      ELSE char_length(value) + trunc(pos)::integer + 1 END AS start) s
    WHERE s.start >= 1
$$;
CREATE OR REPLACE FUNCTION sys.substr(value text, pos numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT sys.substr(value, pos, char_length(value))
$$;

CREATE OR REPLACE FUNCTION sys.nextval(seq_name text) RETURNS bigint LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    target regclass := to_regclass(lower(seq_name));
BEGIN
    IF target IS NULL OR (SELECT relkind FROM pg_class WHERE oid = target) <> 'S' THEN
        RAISE EXCEPTION 'ORA-02289: sequence does not exist: %', seq_name;
    END IF;
    RETURN pg_catalog.nextval(target);
END $$;

CREATE OR REPLACE FUNCTION sys.currval(seq_name text) RETURNS bigint LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    target regclass := to_regclass(lower(seq_name));
BEGIN
    IF target IS NULL THEN
        RAISE EXCEPTION 'ORA-02289: sequence does not exist: %', seq_name;
    END IF;
    RETURN pg_catalog.currval(target);
EXCEPTION WHEN object_not_in_prerequisite_state THEN
    RAISE EXCEPTION 'ORA-08002: sequence %.CURRVAL is not yet defined in this session', seq_name;
END $$;
)sql";

} // namespace

QString PgDialect::script() { return QString::fromUtf8(kScript); }

QString PgDialect::declaredType(int oid, int length, int precision)
{
    using enum PgType;
    switch (static_cast<PgType>(oid)) {
    case Numeric:
        if (length <= 0)
            return QStringLiteral("NUMBER");
        if (precision <= 0)
            return QStringLiteral("NUMBER(%1)").arg(length);
        return QStringLiteral("NUMBER(%1,%2)").arg(length).arg(precision);
    case Varchar:
        return length > 0 ? QStringLiteral("VARCHAR2(%1)").arg(length) : QStringLiteral("VARCHAR2(4000)");
    case Bpchar:
        return QStringLiteral("CHAR(%1)").arg(length > 0 ? length : 1);
    case Date:
    case Timestamp:
    case TimestampTz:
        return QStringLiteral("DATE");
    case Bytea:
        return QStringLiteral("BLOB");
    case Text:
        return QStringLiteral("CLOB");
    case Int2:
        return QStringLiteral("NUMBER(5)");
    case Int4:
        return QStringLiteral("NUMBER(10)");
    case Int8:
        return QStringLiteral("NUMBER(19)");
    case Bool:
        return QStringLiteral("NUMBER(1)");
    case Float4:
        return QStringLiteral("BINARY_FLOAT");
    case Float8:
        return QStringLiteral("BINARY_DOUBLE");
    default:
        return {};
    }
}

} // namespace vorne::db::qtsql
