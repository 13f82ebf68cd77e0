#pragma once
// Demo company logos: small pictures drawn in code, stored in VORNE_FIS.EMPRESA.LOGOTIPO as
// Windows bitmap (BMP) bytes, the form the screens' picture support reads.
#include <QByteArray>

namespace vorne::erpdb {

// The logo of demo company `company` (1, 2 or 3; other codes reuse the three designs).
QByteArray companyLogoBitmap(int company);

} // namespace vorne::erpdb
