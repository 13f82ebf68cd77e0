/*
 * Walks the bytes one character at a time: the lead byte fixes the length and the range of the
 * second byte, and the first character that breaks either ends the walk.
 */
#include "core/StrictUtf8.h"

namespace vorne {

qsizetype invalidUtf8Offset(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        // 0xc0 and 0xc1 are left out, as they could only begin overlong forms of ASCII.
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0)
                low = 0xa0;
            else if (lead == 0xed)
                high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0)
                low = 0x90;
            else if (lead == 0xf4)
                high = 0x8f;
        } else {
            return i;
        }
        // A bad or cut character is reported at its lead byte: 41 e2 82 gives 1, though the input
        // ends at 3.
        for (int k = 1; k < length; ++k) {
            if (i + k >= n)
                return i;
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xbf))
                return i;
        }
        i += length;
    }
    return -1;
}

} // namespace vorne
