/*
 * Parses and writes date-time text through Qt's ISO 8601 formats; milliseconds are written only
 * when they are not zero, so 10:00:00.000 comes back as 10:00:00.
 */
#include "soap/XSDateTime.h"

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::soap {

XSDateTime XSDateTime::fromText(const QString& text)
{
    QDateTime value = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!value.isValid())
        throw Exception(Catalogue::tr("Data e hora inválida: \"%1\"").arg(text));
    return XSDateTime(value);
}

QString XSDateTime::text() const
{
    const bool hasMs = m_value.time().msec() != 0;
    return m_value.toString(hasMs ? Qt::ISODateWithMs : Qt::ISODate);
}

} // namespace vorne::soap
