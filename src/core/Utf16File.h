#pragma once
// The program's UTF-16 text files: little-endian, the byte-order mark FF FE at the start,
// lines ended by 0D 00 0A 00. The reader is forgiving: a byte-order mark anywhere is skipped
// (files glued together), the last line may lack its line end, and a lone byte left at the
// end of a file with an odd length is dropped.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace text {

// Writes the byte-order mark; the device must be open for writing at its start.
bool RewriteUnicode(QIODevice &file);
// Writes every code unit of s low byte first, then CR LF. False when the device refused.
bool WriteUnicodeLine(QIODevice &file, QStringView s);

// The same into a byte buffer (build a whole file, then write it at once).
void AppendUnicodeBom(QByteArray &out);
void AppendUnicodeLine(QByteArray &out, QStringView s);
// BOM and every line: the bytes of a whole file.
QByteArray UnicodeFileBytes(const QStringList &lines);

// Reads one line from the device (empty text at the end). A CR ends the line and the LF after
// it is dropped; a CR followed by anything else ends the line and leaves that character for
// the next one.
QString ReadUnicodeLine(QIODevice &file);
// True when no further line can be read (also when only a lone odd byte is left).
bool UnicodeAtEnd(QIODevice &file);

// The same reading rules over bytes already in memory.
class Utf16LineReader
{
public:
    explicit Utf16LineReader(QByteArrayView bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_bytes.size() - m_pos < 2; }
    QString readLine();
    qsizetype position() const { return m_pos; }

private:
    char16_t unitAt(qsizetype pos) const;
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// Every line of a UTF-16 file's bytes, read until the end.
QStringList ReadUnicodeLines(QByteArrayView bytes);

// Takes every byte-order mark (U+FEFF) out of `s`, as the readers above skip them: text that
// comes from elsewhere (an imported file, two files with their marks glued together) is
// stored as the next read of the program's own files gives it back.
void DropByteOrderMarks(QString &s);

} // namespace text
