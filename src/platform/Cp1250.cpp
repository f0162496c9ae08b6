/*
 * Converts between code page 1250 bytes and UTF-16. Decoding indexes a 128-entry table for bytes
 * 80..FF, and encoding uses a 65536-entry reverse table built once from the same entries. The
 * encoders write a replacement byte for each unit that has no byte, and one replacement for each
 * surrogate pair. firstCharacterOutsideCp1250 finds the first character that would be replaced.
 */
#include "platform/Cp1250.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Bytes 80..FF; 00..7F are ASCII.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

} // namespace

// Texts are encoded at every save, a unit at a time: the byte of every unit is looked up in
// one table, filled from the page, since every byte of the page names its own unit.
const std::array<qint16, 65536> &Cp1250Bytes()
{
    // A function-local static, built on the first call; C++ runs its initializer only once, even
    // with concurrent callers.
    static const std::array<qint16, 65536> table = [] {
        std::array<qint16, 65536> t;
        // -1 marks every unit that has no byte in the page.
        t.fill(-1);
        for (int b = 0; b < 0x80; ++b)
            t[size_t(b)] = qint16(b);
        for (int i = 0; i < 128; ++i)
            t[kHigh[size_t(i)]] = qint16(0x80 + i);
        return t;
    }();
    return table;
}

char16_t cp1250ToUnicode(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : kHigh[byte - 0x80];
}

int unicodeToCp1250(char16_t unit)
{
    return Cp1250Bytes()[unit];
}

QString fromCp1250(QByteArrayView bytes)
{
    // Every byte decodes to exactly one UTF-16 unit, so the output is exactly as long as the
    // input.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(cp1250ToUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

qsizetype toCp1250(QStringView text, char *out, qsizetype maxBytes, char replacement)
{
    qsizetype n = 0;
    // Stops once maxBytes bytes are written and returns how many were; each byte uses one unit, or
    // a whole surrogate pair.
    for (qsizetype i = 0; i < text.size() && n < maxBytes; ++i) {
        const char16_t u = text[i].unicode();
        // A valid pair becomes one replacement byte, not two, and its low half is skipped.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out[n++] = replacement;
            ++i;
            continue;
        }
        const int b = unicodeToCp1250(u);
        // A lone surrogate has no entry in the table, so it gets the replacement byte too.
        out[n++] = b < 0 ? replacement : static_cast<char>(b);
    }
    return n;
}

QByteArray toCp1250(QStringView text, char replacement)
{
    // One byte per unit at most, so text.size() is large enough; truncate drops what a pair left
    // unused.
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(toCp1250(text, out.data(), out.size(), replacement));
    return out;
}

QString throughCp1250(QStringView text, char replacement)
{
    // The round trip shows the text as it will be after saving, with unencodable characters
    // already replaced.
    return fromCp1250(toCp1250(text, replacement));
}

QString firstCharacterOutsideCp1250(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (unicodeToCp1250(text[i].unicode()) >= 0)
            continue;
        // A pair is returned whole, so the caller sees the complete character rather than half of
        // it.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return text.mid(i, pair ? 2 : 1).toString();
    }
    return {};
}

} // namespace platform
