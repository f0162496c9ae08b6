#pragma once
// The two character shifts the stored files depend on. ScrambleText is the keyed byte shift
// of the user list, the stored passwords and the scrambled base files; ScrambleLine the keyless
// shift of the learner's changed units and the update files.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace wordbase {

// The key of the scrambled base files ("<name>de"); an installation setting that the shell
// may replace at start.
extern QByteArray BaseFileKey;

// For each byte at 1-based position i the shift is key byte (i mod L) when that is 1..L-1 and
// none when i mod L is 0, so every L-th byte is copied and the last key byte is never used.
// Encode adds the shift modulo 256, decode subtracts it. An empty key leaves the text as is.
QByteArray ScrambleText(const QByteArray &text, const QByteArray &key, bool encode);
// The same on text that is ANSI (code page 1250) in the stored files.
QString ScrambleText(QStringView text, const QByteArray &key, bool encode);

// That text shift for one key and direction, set up once for a file of many lines.
class TextScrambler
{
public:
    TextScrambler(const QByteArray &key, bool encode);
    // The shifted text goes into out, whose room is used again.
    void apply(QStringView text, QString &out) const;

private:
    QByteArray m_key;
    bool m_encode;
    QVarLengthArray<unsigned char, 32> m_added;     // added at each place of the key's cycle
    QVarLengthArray<char16_t, 8 * 128> m_ascii;     // [place * 128 + unit] for ASCII units
};

// Every UTF-16 code unit shifted by +5 (encode) or -5 (decode), modulo 65536.
QString ScrambleLine(const QString &line, bool encode);

} // namespace wordbase
