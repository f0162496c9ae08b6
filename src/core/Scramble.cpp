#include "core/Scramble.h"

#include "platform/Cp1250.h"

#include <array>

namespace wordbase {

QByteArray BaseFileKey = QByteArrayLiteral("MORVIK");

QByteArray ScrambleText(const QByteArray &text, const QByteArray &key, bool encode)
{
    QByteArray result(text);
    const qsizetype keyLength = key.size();
    if (keyLength < 1 || text.isEmpty())
        return result;
    const unsigned char *in = reinterpret_cast<const unsigned char *>(text.constData());
    char *out = result.data();
    qsizetype r = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (++r == keyLength)
            r = 0; // r = i mod L
        const unsigned shift = r == 0 ? 0u : static_cast<unsigned char>(key[r - 1]);
        const unsigned c = in[i - 1];
        out[i - 1] = static_cast<char>(encode ? (c + shift) & 0xFFu : (c + 256u - shift) & 0xFFu);
    }
    return result;
}

namespace {

// Code unit -> code page byte (-1 when the page has none), looked up once per unit value:
// every line of a scrambled course file passes through the code page twice.
const std::array<qint16, 65536> &cp1250Bytes()
{
    static const std::array<qint16, 65536> table = [] {
        // Every byte of the page names its own code unit; every other unit has no byte.
        std::array<qint16, 65536> t;
        t.fill(-1);
        for (int b = 0; b < 256; ++b)
            t[platform::cp1250ToUnicode(static_cast<unsigned char>(b))] = static_cast<qint16>(b);
        return t;
    }();
    return table;
}

} // namespace

QString ScrambleText(QStringView text, const QByteArray &key, bool encode)
{
    // Through the code page and back, one code unit at a time: each unit's byte is shifted as
    // the byte routine above shifts it.
    const auto &bytesOf = cp1250Bytes();
    static const std::array<char16_t, 256> unitOf = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = platform::cp1250ToUnicode(static_cast<unsigned char>(b));
        return t;
    }();
    const qsizetype keyLength = key.size();
    const unsigned char *const keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    QString out(text.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    qsizetype r = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isSurrogate(u)) // a pair is one character of the code page
            return platform::fromCp1250(ScrambleText(platform::toCp1250(text), key, encode));
        const qint16 b = bytesOf[u];
        unsigned c = b < 0 ? unsigned('?') : static_cast<unsigned>(b);
        if (keyLength >= 1) {
            if (++r == keyLength)
                r = 0;
            const unsigned shift = r == 0 ? 0u : keyBytes[r - 1];
            c = encode ? (c + shift) & 0xFFu : (c + 256u - shift) & 0xFFu;
        }
        dst[i] = QChar(unitOf[c]);
    }
    return out;
}

QString ScrambleLine(const QString &line, bool encode)
{
    QString result(line);
    const char16_t delta = encode ? 5 : static_cast<char16_t>(65536 - 5);
    for (QChar &c : result)
        c = QChar(static_cast<char16_t>(c.unicode() + delta));
    return result;
}

} // namespace wordbase
