#pragma once
// How the embedded database stores dates: text 'YYYY-MM-DD HH:MM:SS' (sorts and compares as
// dates; SQLite's own date functions read it). Parsing is hand-written: it runs once per date value
// fetched, so it must stay cheap.
#include <QByteArray>
#include <QDateTime>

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
        if (length != kLength && !(dateOnly && length == 10))
            return false;
        auto digits = [s](int from, int count, int& value) {
            value = 0;
            for (int i = from; i < from + count; ++i) {
                if (s[i] < '0' || s[i] > '9')
                    return false;
                value = value * 10 + (s[i] - '0');
            }
            return true;
        };
        int y, mo, d, h = 0, mi = 0, sec = 0;
        if (!digits(0, 4, y) || s[4] != '-' || !digits(5, 2, mo) || s[7] != '-' || !digits(8, 2, d))
            return false;
        if (length == kLength
            && (s[10] != ' ' || !digits(11, 2, h) || s[13] != ':' || !digits(14, 2, mi) || s[16] != ':' || !digits(17, 2, sec)))
            return false;
        const QDate date(y, mo, d);
        const QTime time(h, mi, sec);
        if (!date.isValid() || !time.isValid())
            return false;
        out = QDateTime(date, time);
        return true;
    }
};

} // namespace vorne::db::sqlite
