/*
 * Holds the conversions from pitch, line spacing and font selector to the dot grid that the
 * document's geometry is computed from.
 */
#include "print/PrintDocument.h"

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::print {

int dotsPerChar(Pitch pitch)
{
    switch (pitch) {
    case Pitch::S10cpp: return 12;
    case Pitch::S12cpp: return 10;
    // Seven dots make 120 / 7, about 17.14 characters per inch.
    case Pitch::S17cpp: return 7;
    case Pitch::S20cpp: return 6;
    }
    return 12;
}

int dotsPerLine(LinesPerInch spacing)
{
    // Gives 15 dots for `Oito` and 20 for `Seis`.
    return spacing == LinesPerInch::Oito ? DotsPerInch / 8 : DotsPerInch / 6;
}

Pitch pitchForFont(int font, Pitch defaultPitch)
{
    switch (font) {
    case FontDefault: return defaultPitch;
    case Font10cpi: return Pitch::S10cpp;
    case Font17cpi: return Pitch::S17cpp;
    }
    throw Exception(Catalogue::tr("Fonte de impressão inválida: %1.").arg(font));
}

} // namespace vorne::print
