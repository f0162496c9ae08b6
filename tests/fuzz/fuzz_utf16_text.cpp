// The UTF-16LE line reader of the unit files (whole files and line by line), and that writing
// the lines back and reading them again gives the same lines.
#include "FuzzSupport.h"

#include "core/UnitFiles.h"
#include "core/Utf16File.h"

#include <QBuffer>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QStringList lines = text::ReadUnicodeLines(bytes);

    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QStringList oneByOne;
    while (!text::UnicodeAtEnd(buffer))
        oneByOne << text::ReadUnicodeLine(buffer);
    FUZZ_CHECK(oneByOne == lines);

    // A file of nothing but the byte-order mark reads as one empty line.
    const QStringList again = text::ReadUnicodeLines(text::UnicodeFileBytes(lines));
    FUZZ_CHECK(again == lines || (lines.isEmpty() && again == QStringList{QString()}));
    wordbase::splitUnicodeLines(bytes);
    return 0;
}
