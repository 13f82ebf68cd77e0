#pragma once
// UTF-8 read strictly: text that is not valid UTF-8 (a Latin-1 accent, a cut character, an
// overlong form, a surrogate) is refused where it enters, with the place of its first bad byte,
// instead of being turned into U+FFFD and stored or compared as if it had been typed that way.
#include <QByteArrayView>
#include <QString>

namespace vorne {

// Offset (from 0) of the first byte of the first character that is not valid UTF-8, or -1 when
// all of it is.
qsizetype invalidUtf8Offset(QByteArrayView bytes);

} // namespace vorne
