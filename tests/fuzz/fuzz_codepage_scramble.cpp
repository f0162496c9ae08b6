// Code page 1250 both ways, and the two scramblers of the user list and the unit files: each
// must give back exactly what it was given.
#include "FuzzSupport.h"

#include "core/Scramble.h"
#include "platform/Cp1250.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString text = platform::fromCp1250(bytes);
    FUZZ_CHECK(platform::toCp1250(text) == bytes);

    // The first bytes are the key, the rest the text.
    const qsizetype keyLength = bytes.isEmpty() ? 0 : uchar(bytes[0]) % 9;
    const QByteArray key = bytes.mid(1, keyLength);
    const QByteArray plain = bytes.mid(1 + keyLength);
    FUZZ_CHECK(wordbase::ScrambleText(wordbase::ScrambleText(plain, key, true), key, false) == plain);
    const QString wide = wordbase::ScrambleText(platform::fromCp1250(plain), key, true);
    wordbase::ScrambleText(wide, key, false);

    const QString utf16 = QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    FUZZ_CHECK(wordbase::ScrambleLine(wordbase::ScrambleLine(utf16, true), false) == utf16);
    return 0;
}
