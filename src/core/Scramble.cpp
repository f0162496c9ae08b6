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

namespace {

const std::array<char16_t, 256> &unitOfByte()
{
    static const std::array<char16_t, 256> unitOf = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = platform::cp1250ToUnicode(static_cast<unsigned char>(b));
        return t;
    }();
    return unitOf;
}

} // namespace

TextScrambler::TextScrambler(const QByteArray &key, bool encode) : m_key(key), m_encode(encode)
{
    // An empty key shifts nothing: one place of the cycle that adds nothing.
    const qsizetype places = qMax<qsizetype>(1, key.size());
    m_added.resize(places);
    for (qsizetype r = 0; r < places; ++r) {
        const unsigned shift = r == 0 ? 0u : static_cast<unsigned char>(key[r - 1]);
        m_added[r] = static_cast<unsigned char>(encode ? shift : 256u - shift);
    }
    // The code page's first half is ASCII, so an ASCII unit's byte is the unit itself.
    const auto &unitOf = unitOfByte();
    m_ascii.resize(places * 128);
    for (qsizetype r = 0; r < places; ++r)
        for (unsigned u = 0; u < 128; ++u)
            m_ascii[r * 128 + u] = unitOf[(u + m_added[r]) & 0xFFu];
}

void TextScrambler::apply(QStringView text, QString &out) const
{
    // Through the code page and back, one code unit at a time: each unit's byte is shifted as
    // the byte routine above shifts it.
    const auto &bytesOf = platform::Cp1250Bytes();
    const auto &unitOf = unitOfByte();
    const qsizetype places = m_added.size();
    const char16_t *const src = text.utf16();
    out.resize(text.size());
    char16_t *const dst = reinterpret_cast<char16_t *>(out.data());
    qsizetype r = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = src[i];
        if (++r == places)
            r = 0;
        if (u < 128) {
            dst[i] = m_ascii[r * 128 + u];
            continue;
        }
        if (QChar::isSurrogate(u)) { // a pair is one character of the code page
            out = platform::fromCp1250(ScrambleText(platform::toCp1250(text), m_key, m_encode));
            return;
        }
        const qint16 b = bytesOf[u];
        const unsigned c = b < 0 ? unsigned('?') : static_cast<unsigned>(b);
        dst[i] = unitOf[(c + m_added[r]) & 0xFFu];
    }
}

QString ScrambleText(QStringView text, const QByteArray &key, bool encode)
{
    QString out;
    TextScrambler(key, encode).apply(text, out);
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
