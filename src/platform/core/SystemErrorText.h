#pragma once
// The operating system's wording of a failure (file, device, process, module) in Portuguese. Qt
// reports such failures with the C library's English texts ("No such file or directory") whatever
// the workstation's language; the known phrases are replaced and anything else is kept.
#include <QString>

namespace vorne {

QString systemErrorText(const QString& text);

} // namespace vorne
