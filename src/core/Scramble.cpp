#include "core/Scramble.h"

#include "platform/Cp1250.h"

#include <QVarLengthArray>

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

QString ScrambleText(QStringView text, const QByteArray &key, bool encode)
{
    // Through the code page and back, one code unit at a time: each unit's byte is shifted as
    // the byte routine above shifts it.
    const auto &bytesOf = platform::Cp1250Bytes();
    static const std::array<char16_t, 256> unitOf = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = platform::cp1250ToUnicode(static_cast<unsigned char>(b));
        return t;
    }();
    // What is added to the byte at each place of the key's cycle (place 0 adds nothing).
    const qsizetype keyLength = key.size();
    QVarLengthArray<unsigned char, 32> added(keyLength);
    for (qsizetype r = 0; r < keyLength; ++r) {
        const unsigned shift = r == 0 ? 0u : static_cast<unsigned char>(key[r - 1]);
        added[r] = static_cast<unsigned char>(encode ? shift : 256u - shift);
    }
    const char16_t *const src = text.utf16();
    QString out(text.size(), Qt::Uninitialized);
    char16_t *const dst = reinterpret_cast<char16_t *>(out.data());
    qsizetype r = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = src[i];
        if (QChar::isSurrogate(u)) // a pair is one character of the code page
            return platform::fromCp1250(ScrambleText(platform::toCp1250(text), key, encode));
        const qint16 b = bytesOf[u];
        unsigned c = b < 0 ? unsigned('?') : static_cast<unsigned>(b);
        if (keyLength >= 1) {
            if (++r == keyLength)
                r = 0;
            c = (c + added[r]) & 0xFFu;
        }
        dst[i] = unitOf[c];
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
