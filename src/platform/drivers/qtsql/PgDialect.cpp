/*
 * Gives a PostgreSQL database the Oracle behaviour that translated statements count on, and maps
 * column types between the two. The larger part is an SQL script that fills the schema sys with
 * functions and operators of Oracle's meaning: NULL for empty text, dates with a time of day,
 * arithmetic in days. The C++ part only hands that script out and answers two lookups, one from a
 * server type to the Oracle declaration, the other from an Oracle type name to the server's.
 * Nothing here connects to a database or runs the script.
 */
#include "drivers/qtsql/PgDialect.h"

#include <QHash>

namespace vorne::db::qtsql {

namespace {

// Written to be run again over an earlier installation: objects are created if absent or replaced,
// and operators, which have no CREATE OR REPLACE, are dropped first. Order matters, since the
// server checks the body of an SQL function when it is created: sys.fail comes before
// sys.to_number, sys.last_day before sys.months_between, and the arithmetic functions before their
// operators. Replacing a function cannot change its return type or rename its arguments; such a
// change needs a DROP before it. The raw string keeps the backslashes of the patterns as they are.
// The pg_catalog prefix makes a wrapper such as sys.trunc reach the server's own function whatever
// the search path.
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
-- Oracle's arithmetic: date + days, date - days, date - date in days (with the fraction of the
-- time of day). The translator writes a binary +, - or || as OPERATOR(sys.+) and the like.
CREATE OR REPLACE FUNCTION sys.date_plus(value timestamp, days numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT value + round(days * 86400) * interval '1 second'
$$;
CREATE OR REPLACE FUNCTION sys.plus_date(days numeric, value timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT sys.date_plus(value, days)
$$;
CREATE OR REPLACE FUNCTION sys.date_minus(value timestamp, days numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT sys.date_plus(value, -days)
$$;
CREATE OR REPLACE FUNCTION sys.date_diff(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT extract(epoch FROM a - b) / 86400
$$;
CREATE OR REPLACE FUNCTION sys.number_plus(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT a + b
$$;
CREATE OR REPLACE FUNCTION sys.number_minus(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT a - b
$$;
-- Oracle's ||: a NULL operand counts as empty text. The translator turns both operands into text
-- with sys.to_char first (numbers and dates as Oracle writes them).
CREATE OR REPLACE FUNCTION sys.oracle_concat(a text, b text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(coalesce(a, '') || coalesce(b, ''), '')
$$;

-- Operators of an earlier script: dropping one that is not there is no news to the person running it.
SET client_min_messages = warning;
DROP OPERATOR IF EXISTS sys.+ (timestamp, numeric);
DROP OPERATOR IF EXISTS sys.+ (numeric, timestamp);
DROP OPERATOR IF EXISTS sys.+ (numeric, numeric);
DROP OPERATOR IF EXISTS sys.- (timestamp, numeric);
DROP OPERATOR IF EXISTS sys.- (timestamp, timestamp);
DROP OPERATOR IF EXISTS sys.- (numeric, numeric);
DROP OPERATOR IF EXISTS sys.|| (text, text);
RESET client_min_messages;
CREATE OPERATOR sys.+ (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = sys.date_plus);
CREATE OPERATOR sys.+ (LEFTARG = numeric, RIGHTARG = timestamp, FUNCTION = sys.plus_date);
CREATE OPERATOR sys.+ (LEFTARG = numeric, RIGHTARG = numeric, FUNCTION = sys.number_plus);
CREATE OPERATOR sys.- (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = sys.date_minus);
CREATE OPERATOR sys.- (LEFTARG = timestamp, RIGHTARG = timestamp, FUNCTION = sys.date_diff);
CREATE OPERATOR sys.- (LEFTARG = numeric, RIGHTARG = numeric, FUNCTION = sys.number_minus);
CREATE OPERATOR sys.|| (LEFTARG = text, RIGHTARG = text, FUNCTION = sys.oracle_concat);

CREATE OR REPLACE FUNCTION sys.add_months(value timestamp, months numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN value IS NULL OR months IS NULL THEN NULL
        -- the last day of a month goes to the last day of the other month
        WHEN date_trunc('day', value) = date_trunc('month', value) + interval '1 month' - interval '1 day'
            THEN date_trunc('month', value + make_interval(months => trunc(months)::integer))
                 + interval '1 month' - interval '1 day' + (value - date_trunc('day', value))
        ELSE value + make_interval(months => trunc(months)::integer)
    END
$$;
CREATE OR REPLACE FUNCTION sys.last_day(value timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT date_trunc('month', value) + interval '1 month' - interval '1 day' + (value - date_trunc('day', value))
$$;
-- Whole months when the days of the month match or both are last days; else the rest in 31-day
-- months, the time of day included.
CREATE OR REPLACE FUNCTION sys.months_between(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT (extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b)
        + CASE
            WHEN extract(day FROM a) = extract(day FROM b)
                 OR (date_trunc('day', a) = date_trunc('day', sys.last_day(a)) AND date_trunc('day', b) = date_trunc('day', sys.last_day(b)))
                THEN 0
            ELSE ((extract(day FROM a) + extract(epoch FROM a - date_trunc('day', a)) / 86400)
                  - (extract(day FROM b) + extract(epoch FROM b - date_trunc('day', b)) / 86400)) / 31
          END
$$;

CREATE OR REPLACE FUNCTION sys.instr(str text, sought text, pos numeric DEFAULT 1, occurrence numeric DEFAULT 1)
RETURNS integer LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    n integer := char_length(str);
    len integer := char_length(sought);
    i integer;
    found integer := 0;
BEGIN
    IF str IS NULL OR sought IS NULL OR pos IS NULL OR occurrence IS NULL THEN
        RETURN NULL;
    END IF;
    IF trunc(occurrence) < 1 THEN
        RAISE EXCEPTION 'ORA-01428: argument is out of range';
    END IF;
    -- a negative position searches backwards from that many characters before the end
    i := CASE WHEN trunc(pos) > 0 THEN trunc(pos)::integer WHEN trunc(pos) < 0 THEN n + trunc(pos)::integer + 1 ELSE 0 END;
    WHILE i >= 1 AND i <= n LOOP
        IF substring(str FROM i FOR len) = sought THEN
            found := found + 1;
            IF found = trunc(occurrence) THEN
                RETURN i;
            END IF;
        END IF;
        i := i + CASE WHEN pos > 0 THEN 1 ELSE -1 END;
    END LOOP;
    RETURN 0;
END $$;

CREATE OR REPLACE FUNCTION sys.lpad(value text, width numeric, filler text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(pg_catalog.lpad(value, trunc(width)::integer, filler), '')
$$;
CREATE OR REPLACE FUNCTION sys.lpad(value numeric, width numeric, filler text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT sys.lpad(sys.to_char(value), width, filler)
$$;
CREATE OR REPLACE FUNCTION sys.rpad(value text, width numeric, filler text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(pg_catalog.rpad(value, trunc(width)::integer, filler), '')
$$;
CREATE OR REPLACE FUNCTION sys.rpad(value numeric, width numeric, filler text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT sys.rpad(sys.to_char(value), width, filler)
$$;

CREATE OR REPLACE FUNCTION sys.round(value numeric, digits numeric DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT pg_catalog.round(value, trunc(digits)::integer)
$$;
-- A bound value arrives as a literal of no type: read as a number.
CREATE OR REPLACE FUNCTION sys.round(value text, digits numeric DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT sys.round(sys.to_number(value), digits)
$$;
CREATE OR REPLACE FUNCTION sys.round(value timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
    SELECT date_trunc('day', value + interval '12 hours')
$$;

-- Number format models (9, 0, D, G, FM) with the database's default characters '.' and ','.
CREATE OR REPLACE FUNCTION sys.to_char(value numeric, fmt text) RETURNS text LANGUAGE sql IMMUTABLE
SET lc_numeric = 'C' AS $$
    SELECT nullif(regexp_replace(pg_catalog.to_char(value, fmt), '^ (#+)$', '#\1'), '') -- Oracle fills the sign's place too
$$;
-- A bound value arrives as a literal of no type: a date when it has the form of one, else a number.
CREATE OR REPLACE FUNCTION sys.to_char(value text, fmt text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN value ~ '^\d{4}-\d{2}-\d{2}( \d{2}:\d{2}:\d{2})?$' THEN sys.to_char(value::timestamp, fmt)
        ELSE sys.to_char(sys.to_number(value), fmt)
    END
$$;
CREATE OR REPLACE FUNCTION sys.to_number(value text, fmt text) RETURNS numeric LANGUAGE sql IMMUTABLE
SET lc_numeric = 'C' AS $$
    SELECT CASE WHEN value IS NULL OR btrim(value) = '' THEN NULL ELSE pg_catalog.to_number(value, fmt) END
$$;
-- TRIM, LTRIM, RTRIM and REPLACE as the server's, but an empty result is NULL, as in Oracle.
CREATE OR REPLACE FUNCTION sys.trim(value text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(btrim(value), '')
$$;
CREATE OR REPLACE FUNCTION sys.ltrim(value text, chars text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(pg_catalog.ltrim(value, chars), '')
$$;
CREATE OR REPLACE FUNCTION sys.rtrim(value text, chars text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(pg_catalog.rtrim(value, chars), '')
$$;
-- What searches compare: the text without accents, in lower case ("Cobrança" -> "cobranca").
-- translate() rather than unaccent, an extension the server may not have; the accents go before
-- lower(), which changes only A to Z under a C locale.
CREATE OR REPLACE FUNCTION sys.texto_busca(value text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(lower(translate(value,
        'ÁÀÂÃÄÅÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑÝáàâãäåéèêëíìîïóòôõöúùûüçñýÿ',
        'AAAAAAEEEEIIIIOOOOOUUUUCNYaaaaaaeeeeiiiiooooouuuucnyy')), '')
$$;
CREATE OR REPLACE FUNCTION sys.texto_busca(value numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT sys.to_char(value)
$$;
CREATE OR REPLACE FUNCTION sys.texto_busca(value timestamp) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT sys.to_char(value)
$$;

-- Title sorts of texts: Portuguese order ("À Vista" among the A's) from ICU when the server has
-- it, else from the system's pt_BR locale; without either, byte order rather than no sort at all.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_collation WHERE collname = 'portugues' AND collnamespace = 'sys'::regnamespace) THEN
        BEGIN
            CREATE COLLATION sys.portugues (provider = icu, locale = 'pt-BR');
        EXCEPTION WHEN OTHERS THEN
            BEGIN
                CREATE COLLATION sys.portugues (provider = libc, locale = 'pt_BR.utf8');
            EXCEPTION WHEN OTHERS THEN
                CREATE COLLATION sys.portugues FROM "C";
            END;
        END;
    END IF;
END $$;

CREATE OR REPLACE FUNCTION sys.replace(value text, sought text, put text DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(CASE WHEN sought IS NULL THEN value ELSE pg_catalog.replace(value, sought, coalesce(put, '')) END, '')
$$;
)sql";

} // namespace

// Decoded as UTF-8 because sys.texto_busca holds accented letters. Its two translate() lists pair
// up by position, so a letter added to one needs its partner at the same place in the other; a
// letter without a partner would be deleted from the text. Some results to check a change against:
// sys.substr('ABCDE', -2, 2) starts at 5 - 2 + 1 = 4 and gives DE; sys.instr('ABCABC', 'C', -1)
// starts at 6 and gives 6; sys.add_months takes 28 February of a common year to 31 March, last day
// to last day; a date plus 0.5 moves by 43200 seconds.
QString PgDialect::script() { return QString::fromUtf8(kScript); }

// Describes a result column as Oracle would declare it, from the server's type number and the
// sizes that come with it. For numbers `length` is the count of all digits and `precision` the
// count of decimals, the reverse of what the second name suggests in Oracle's terms. Sizes matter
// to numeric, varchar and char columns only; the other types ignore them. A size of zero or less
// counts as not declared.
QString PgDialect::declaredType(int oid, int length, int precision)
{
    using enum PgType;
    // The cast lets any type number in; one without a case of its own ends in the default.
    switch (static_cast<PgType>(oid)) {
    case Numeric:
        // A numeric without declared digits takes any value, as a bare NUMBER does, so no size may
        // be made up for it.
        if (length <= 0)
            return QStringLiteral("NUMBER");
        // Without decimals the scale is left out: 10 and 0 give NUMBER(10), which in Oracle means
        // the same as NUMBER(10,0).
        if (precision <= 0)
            return QStringLiteral("NUMBER(%1)").arg(length);
        // 10 digits with 2 decimals give NUMBER(10,2), whose largest value is 99999999.99.
        return QStringLiteral("NUMBER(%1,%2)").arg(length).arg(precision);
    case Varchar:
        // VARCHAR2 cannot be declared without a size, so an unlimited varchar gets 4000, Oracle's
        // standard maximum for a column.
        return length > 0 ? QStringLiteral("VARCHAR2(%1)").arg(length) : QStringLiteral("VARCHAR2(4000)");
    case Bpchar:
        // CHAR without a size means one character in both databases, hence the 1.
        return QStringLiteral("CHAR(%1)").arg(length > 0 ? length : 1);
    // The three share one answer because Oracle's DATE holds a time of day as well. Fractions of a
    // second and the time zone have no place in it, so the declaration does not tell these types
    // apart.
    case Date:
    case Timestamp:
    case TimestampTz:
        return QStringLiteral("DATE");
    case Bytea:
        return QStringLiteral("BLOB");
    // Only the type text counts as a CLOB; a varchar stays a VARCHAR2 even without a limit. A
    // column changed from one to the other on the server is therefore declared differently here.
    case Text:
        return QStringLiteral("CLOB");
    // The digits are those of the largest value: 32767 has 5, and below 2147483647 has 10 and
    // 9223372036854775807 has 19. Each declaration thus holds the whole range of its type, though
    // it would admit somewhat larger numbers too.
    case Int2:
        return QStringLiteral("NUMBER(5)");
    case Int4:
        return QStringLiteral("NUMBER(10)");
    case Int8:
        return QStringLiteral("NUMBER(19)");
    // One digit is enough for a truth value written as 0 or 1.
    case Bool:
        return QStringLiteral("NUMBER(1)");
    // The floating types keep binary declarations rather than NUMBER, since their values are
    // binary approximations: 4 bytes here, 8 bytes for the next.
    case Float4:
        return QStringLiteral("BINARY_FLOAT");
    case Float8:
        return QStringLiteral("BINARY_DOUBLE");
    default:
        // A null string means that no Oracle declaration is known; the caller has to tell it from
        // a type name.
        return {};
    }
}

// Goes the other way, from the Oracle name to the type a column gets on the server. The name must
// already be in upper case and without a size: "varchar2" and "VARCHAR2(30)" both find nothing. A
// name outside the table, such as CHAR or INTEGER, gives a null string, so the caller decides what
// to do with it.
QString PgDialect::columnType(const QString& upperName)
{
    // Built once, at the first call, and only read after that. DATE becomes a timestamp because
    // the server's own date type would lose the time of day; the (0) keeps whole seconds, as
    // Oracle's DATE does, and the sys operators for date arithmetic are declared for timestamps. A
    // pair changed here should still agree with declaredType(), which turns these server types
    // back into the same Oracle names.
    static const QHash<QString, QString> types = {
        {QStringLiteral("VARCHAR2"), QStringLiteral("VARCHAR")}, {QStringLiteral("NUMBER"), QStringLiteral("NUMERIC")},
        {QStringLiteral("DATE"), QStringLiteral("TIMESTAMP(0)")}, {QStringLiteral("BLOB"), QStringLiteral("BYTEA")},
        {QStringLiteral("CLOB"), QStringLiteral("TEXT")},
    };
    // value() gives a default string for an unknown name and adds nothing to the shared table.
    return types.value(upperName);
}

} // namespace vorne::db::qtsql
