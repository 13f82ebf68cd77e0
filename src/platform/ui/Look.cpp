/*
 * Builds the shared fonts, the bold one from the default so both keep the same face and size.
 */
#include "ui/Look.h"

#include <QStringList>

namespace vorne::ui::look {

QFont defaultFont()
{
    QFont font;
    // Qt tries these families in order.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

QFont buttonFont()
{
    QFont font = defaultFont();
    font.setBold(true);
    return font;
}

} // namespace vorne::ui::look
