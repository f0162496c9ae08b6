#include "core/Scramble.h"

#include "platform/Cp1250.h"

namespace wordbase {

QByteArray BaseFileKey = QByteArrayLiteral("MORVIK");

QByteArray ScrambleText(const QByteArray &text, const QByteArray &key, bool encode)
{
    QByteArray result(text);
    const qsizetype keyLength = key.size();
    if (keyLength < 1)
        return result;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const qsizetype r = i % keyLength;
        const unsigned shift = r == 0 ? 0u : static_cast<unsigned char>(key[r - 1]);
        const unsigned c = static_cast<unsigned char>(text[i - 1]);
        const unsigned out = encode ? (c + shift) & 0xFFu : (c + 256u - shift) & 0xFFu;
        result[i - 1] = static_cast<char>(out);
    }
    return result;
}

QString ScrambleText(const QString &text, const QByteArray &key, bool encode)
{
    return platform::fromCp1250(ScrambleText(platform::toCp1250(text), key, encode));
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
