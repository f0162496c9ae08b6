#pragma once
// $BBGGRR colours to and from QColor. Header only, so the platform library itself needs no
// Qt Gui; include it from code that already links Qt Gui (controls, windows).
#include "platform/BgrColour.h"

#include <QColor>

namespace platform {

inline QColor toQColor(BgrColour colour)
{
    const BgrColour c = resolveSystemColour(colour);
    return QColor(bgrRed(c), bgrGreen(c), bgrBlue(c));
}

inline BgrColour fromQColor(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return bgr(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace platform
