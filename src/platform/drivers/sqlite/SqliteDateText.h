#pragma once
// How the embedded database stores dates: text 'YYYY-MM-DD HH:MM:SS' (sorts and compares as
// dates; SQLite's own date functions read it). Parsing is hand-written: it runs once per date value
// fetched, so it must stay cheap.
#include <QByteArray>
#include <QDateTime>
#include <QHash>

namespace vorne::db::sqlite {

class SqliteDateText {
public:
    static constexpr int kLength = 19;

    static QByteArray format(const QDateTime& value)
    {
        return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
    }
    static QByteArray format(QDate value) { return format(QDateTime(value, QTime(0, 0))); }

    // Exactly 'YYYY-MM-DD HH:MM:SS', or with `dateOnly` also 'YYYY-MM-DD', holding a valid date.
    static bool parse(const char* s, int length, QDateTime& out, bool dateOnly = false)
    {
        qint64 key;
        return digitsKey(s, length, dateOnly, key) && build(key, out);
    }

    // Remembers the date-times built for a statement: building a local QDateTime asks the system
    // for the zone offset, which costs far more than the lookup, and date values repeat in a result.
    class Cache {
    public:
        bool parse(const char* s, int length, QDateTime& out, bool dateOnly)
        {
            qint64 key;
            if (!digitsKey(s, length, dateOnly, key))
                return false;
            if (const auto it = m_values.constFind(key); it != m_values.constEnd()) {
                out = *it;
                return true;
            }
            if (!build(key, out))
                return false;
            if (m_values.size() >= 4096)
                m_values.clear();
            m_values.insert(key, out);
            return true;
        }

    private:
        QHash<qint64, QDateTime> m_values;
    };

private:
    // The digits of the stored form as one number YYYYMMDDhhmmss; false when the form is not exact.
    static bool digitsKey(const char* s, int length, bool dateOnly, qint64& key)
    {
        if (length != kLength && !(dateOnly && length == 10))
            return false;
        static constexpr int positions[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
        key = 0;
        const int digits = length == kLength ? 14 : 8;
        for (int i = 0; i < digits; ++i) {
            const char c = s[positions[i]];
            if (c < '0' || c > '9')
                return false;
            key = key * 10 + (c - '0');
        }
        if (s[4] != '-' || s[7] != '-')
            return false;
        if (length == kLength && (s[10] != ' ' || s[13] != ':' || s[16] != ':'))
            return false;
        if (length != kLength)
            key *= 1000000;
        return true;
    }

    static bool build(qint64 key, QDateTime& out)
    {
        const QDate date(int(key / 10000000000), int(key / 100000000 % 100), int(key / 1000000 % 100));
        const QTime time(int(key / 10000 % 100), int(key / 100 % 100), int(key % 100));
        if (!date.isValid() || !time.isValid())
            return false;
        out = QDateTime(date, time);
        return true;
    }
};

} // namespace vorne::db::sqlite
