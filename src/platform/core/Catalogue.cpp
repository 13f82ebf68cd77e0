/*
 * Looks up texts held in variables, returning those without any letter unchanged and passing the
 * rest to tr() as UTF-8.
 */
#include "core/Catalogue.h"

#include <algorithm>

namespace vorne {

bool Catalogue::translatable(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

QString Catalogue::translated(const QString& text)
{
    if (!translatable(text))
        return text;
    const QByteArray key = text.toUtf8();
    return tr(key.constData());
}

} // namespace vorne
