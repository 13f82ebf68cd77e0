#include "print/Pc860.h"

#include <QHash>
#include <array>

namespace vorne::print {
namespace {

// Unicode of each byte 0x80..0xFF of code page 860 (Portuguese).
constexpr char16_t UpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E3, 0x00E0, 0x00C1, 0x00E7,
    0x00EA, 0x00CA, 0x00E8, 0x00CD, 0x00D4, 0x00EC, 0x00C3, 0x00C2,
    0x00C9, 0x00C0, 0x00C8, 0x00F4, 0x00F5, 0x00F2, 0x00DA, 0x00F9,
    0x00CC, 0x00D5, 0x00DC, 0x00A2, 0x00A3, 0x00D9, 0x20A7, 0x00D3,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00D2, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

const QHash<char16_t, char>& reverseTable()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            t.insert(UpperHalf[i], char(0x80 + i));
        return t;
    }();
    return table;
}

char encodeOne(char16_t c)
{
    // Control characters from the data would act as printer commands: print a blank instead.
    if (c < 0x20 || c == 0x7F)
        return ' ';
    if (c < 0x80)
        return char(c);
    if (auto it = reverseTable().constFind(c); it != reverseTable().constEnd())
        return it.value();
    // A letter missing from the table prints without its accent when its base letter is ASCII.
    const QString decomposed = QString(QChar(c)).normalized(QString::NormalizationForm_D);
    if (!decomposed.isEmpty() && decomposed.at(0).unicode() >= 0x20 && decomposed.at(0).unicode() < 0x7F)
        return char(decomposed.at(0).unicode());
    return '?';
}

// Every Portuguese letter lies below U+0100: those characters convert by a plain table lookup.
const std::array<char, 256>& latin1Table()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (char16_t c = 0; c < 256; ++c)
            t[c] = encodeOne(c);
        return t;
    }();
    return table;
}

} // namespace

void appendPc860(QByteArray& out, QStringView text)
{
    const std::array<char, 256>& latin1 = latin1Table();
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (QChar c : text)
        *to++ = c.unicode() < 256 ? latin1[c.unicode()] : encodeOne(c.unicode());
}

QByteArray toPc860(const QString& text)
{
    QByteArray out;
    appendPc860(out, text);
    return out;
}

} // namespace vorne::print
