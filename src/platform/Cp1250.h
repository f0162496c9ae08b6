#pragma once
// The Polish Windows code page (1250), through a table of our own. Every one of the 256 bytes
// decodes to a distinct code point and encodes back to itself: the five bytes the code page
// leaves undefined (81 83 88 90 98) stand for the C1 controls of the same value, so no byte
// of an ANSI file is lost on a read-write round trip.
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

namespace platform {

// The code point of one byte.
char16_t cp1250ToUnicode(unsigned char byte);
// The byte of one code unit, or -1 when the code page has none.
int unicodeToCp1250(char16_t unit);
// The same for every code unit at once, for loops over long texts.
const std::array<qint16, 65536> &Cp1250Bytes();

QString fromCp1250(QByteArrayView bytes);
// Characters the code page lacks become `replacement` (one per character; a surrogate pair
// is one character).
QByteArray toCp1250(QStringView text, char replacement = '?');
// The same into `out`, at most `maxBytes` bytes (the first characters); returns how many.
qsizetype toCp1250(QStringView text, char *out, qsizetype maxBytes, char replacement = '?');

// The round trip an ANSI text box or string of the original applies: characters outside the
// code page turn into `replacement`, all others stay.
QString throughCp1250(QStringView text, char replacement = '?');

// The first character of `text` that the code page cannot hold (a surrogate pair whole);
// empty when every one fits.
QString firstCharacterOutsideCp1250(QStringView text);

} // namespace platform
