/*
 * Converts colour numbers to and from their "$" hex text and resolves system-colour numbers
 * through a fixed table of 31 defaults. parseBgrColour reads everything bgrColourText writes, and
 * decimal numbers too.
 */
#include "platform/BgrColour.h"

#include <array>

namespace platform {
namespace {

// Classic defaults of the system colour indexes 0..30 (scroll bar .. menu bar).
constexpr std::array<BgrColour, 31> kSystem = {
    bgr(0xC8, 0xC8, 0xC8), bgr(0x00, 0x00, 0x00), bgr(0x00, 0x54, 0xE3), bgr(0x7A, 0x96, 0xDF),
    bgr(0xFF, 0xFF, 0xFF), bgr(0xFF, 0xFF, 0xFF), bgr(0x00, 0x00, 0x00), bgr(0x00, 0x00, 0x00),
    bgr(0x00, 0x00, 0x00), bgr(0xFF, 0xFF, 0xFF), bgr(0xD4, 0xD0, 0xC8), bgr(0xD4, 0xD0, 0xC8),
    bgr(0x80, 0x80, 0x80), bgr(0x31, 0x6A, 0xC5), bgr(0xFF, 0xFF, 0xFF), bgr(0xD4, 0xD0, 0xC8),
    bgr(0x80, 0x80, 0x80), bgr(0x80, 0x80, 0x80), bgr(0x00, 0x00, 0x00), bgr(0xD8, 0xE4, 0xF8),
    bgr(0xFF, 0xFF, 0xFF), bgr(0x40, 0x40, 0x40), bgr(0xD4, 0xD0, 0xC8), bgr(0x00, 0x00, 0x00),
    bgr(0xFF, 0xFF, 0xE1), bgr(0xB5, 0xB5, 0xB5), bgr(0x00, 0x00, 0x80), bgr(0x3D, 0x95, 0xFF),
    bgr(0x9D, 0xB9, 0xEB), bgr(0x31, 0x6A, 0xC5), bgr(0xEC, 0xE9, 0xD8),
};

} // namespace

QString bgrColourText(BgrColour colour)
{
    // System colours keep their high byte in the text: 0x80000005 gives "$80000005", while
    // 0x9C6500 gives "$9C6500".
    const int width = (colour & 0xFF000000u) ? 8 : 6;
    return u'$' + QString::number(colour, 16).toUpper().rightJustified(width, u'0');
}

std::optional<BgrColour> parseBgrColour(QStringView text)
{
    const QStringView t = text.trimmed();
    bool ok = false;
    if (t.startsWith(u'$')) {
        const QStringView digits = t.mid(1);
        // At most 8 digits, so the value fits in 32 bits.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        const qulonglong v = digits.toULongLong(&ok, 16);
        if (!ok)
            return std::nullopt;
        return BgrColour(v);
    }
    const qlonglong v = t.toLongLong(&ok, 10);
    // Negative decimals down to the int32 minimum are accepted and wrap into unsigned: -1 becomes
    // FFFFFFFF.
    if (!ok || v < -2147483648LL || v > 4294967295LL)
        return std::nullopt;
    return BgrColour(std::uint32_t(v));
}

BgrColour resolveSystemColour(BgrColour colour)
{
    if (isSystemColour(colour)) {
        const BgrColour index = colour & 0xFFu;
        // A system index past the table gives 0.
        return index < kSystem.size() ? kSystem[index] : 0;
    }
    // Plain colours keep the low 24 bits; a high byte other than 80 is dropped.
    return colour & 0x00FFFFFFu;
}

} // namespace platform
