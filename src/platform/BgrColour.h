#pragma once
// Colours as the original program writes them: one number $BBGGRR, red in the low byte.
// A number with the high byte 80 names a system colour by index (the pen colours of the
// anti-aliased lines may hold one); resolveSystemColour turns it into the classic RGB value.
// For QColor conversions include platform/BgrQColor.h (needs Qt Gui).
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform {

using BgrColour = std::uint32_t;

constexpr BgrColour bgr(int red, int green, int blue)
{
    return BgrColour(red & 0xFF) | (BgrColour(green & 0xFF) << 8) | (BgrColour(blue & 0xFF) << 16);
}
constexpr int bgrRed(BgrColour c) { return int(c & 0xFF); }
constexpr int bgrGreen(BgrColour c) { return int((c >> 8) & 0xFF); }
constexpr int bgrBlue(BgrColour c) { return int((c >> 16) & 0xFF); }
constexpr bool isSystemColour(BgrColour c) { return (c & 0xFF000000u) == 0x80000000u; }

// "$9C6500": six upper-case hex digits, eight when the high byte is set.
QString bgrColourText(BgrColour colour);
// Reads "$BBGGRR" (1 to 8 hex digits after "$") or a decimal number; blanks around are
// ignored. Nothing for any other text.
std::optional<BgrColour> parseBgrColour(QStringView text);

// System colours (80000000 + index) give the classic default of that index; other values
// lose their high byte.
BgrColour resolveSystemColour(BgrColour colour);

} // namespace platform
