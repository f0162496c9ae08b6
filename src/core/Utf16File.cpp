/*
 * Writes and reads the program's UTF-16 files. Writers put each code unit low byte first and end
 * the line with 0D 00 0A 00, either into a buffer or onto a device. Readers work over a device or
 * over bytes in memory: they join byte pairs, skip every FEFF unit and end a line at CR.
 */
#include "core/Utf16File.h"

namespace text {
namespace {

constexpr char16_t kBom = 0xFEFF;
constexpr char16_t kCr = 0x000D;
constexpr char16_t kLf = 0x000A;

} // namespace

void AppendUnicodeBom(QByteArray &out)
{
    out.append('\xFF');
    out.append('\xFE');
}

void AppendUnicodeLine(QByteArray &out, QStringView s)
{
    const qsizetype at = out.size();
    // Grows the buffer once to its final size: two bytes per unit plus four for CR LF. For
    // example, "A" adds 41 00 0D 00 0A 00.
    out.resize(at + 2 * s.size() + 4);
    char *p = out.data() + at;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        *p++ = char(u & 0xFF);
        *p++ = char(u >> 8);
    }
    *p++ = '\x0D';
    *p++ = '\0';
    *p++ = '\x0A';
    *p++ = '\0';
}

QByteArray UnicodeFileBytes(const QStringList &lines)
{
    // Two bytes of mark plus 2*length+4 for each line. Lines "ab" and "" give 2+8+4 = 14, so the
    // appends never reallocate.
    qsizetype size = 2;
    for (const QString &l : lines)
        size += 2 * l.size() + 4;
    QByteArray out;
    out.reserve(size);
    AppendUnicodeBom(out);
    for (const QString &l : lines)
        AppendUnicodeLine(out, l);
    return out;
}

bool RewriteUnicode(QIODevice &file)
{
    return file.write("\xFF\xFE", 2) == 2;
}

bool WriteUnicodeLine(QIODevice &file, QStringView s)
{
    QByteArray bytes;
    AppendUnicodeLine(bytes, s);
    return file.write(bytes) == bytes.size();
}

bool UnicodeAtEnd(QIODevice &file)
{
    // Both checks must show fewer than two bytes, so a lone trailing byte counts as the end.
    return file.bytesAvailable() < 2 && file.peek(2).size() < 2;
}

QString ReadUnicodeLine(QIODevice &file)
{
    QString s;
    char b[2];
    while (file.read(b, 2) == 2) {
        const char16_t u = char16_t(static_cast<unsigned char>(b[0]) | (static_cast<unsigned char>(b[1]) << 8));
        if (u == kBom)
            continue;
        if (u == kCr) {
            // The next unit is peeked, not read: when it is not LF it stays for the next line.
            const QByteArray next = file.peek(2);
            if (next.size() == 2 && next[0] == '\x0A' && next[1] == '\0')
                file.skip(2);
            break;
        }
        s += QChar(u);
    }
    return s;
}

char16_t Utf16LineReader::unitAt(qsizetype pos) const
{
    return char16_t(static_cast<unsigned char>(m_bytes[pos]) | (static_cast<unsigned char>(m_bytes[pos + 1]) << 8));
}

QString Utf16LineReader::readLine()
{
    // With 7 bytes, end is 6: units start at 0, 2 and 4, and the lone byte at 6 is never read.
    const qsizetype end = m_bytes.size() - 1; // last index at which a whole unit starts
    const qsizetype start = m_pos;
    while (m_pos < end && unitAt(m_pos) != kCr)
        m_pos += 2;
    // Sized for every unit scanned; FEFF units are left out, so the text is cut to n afterwards.
    QString s((m_pos - start) / 2, Qt::Uninitialized);
    QChar *dst = s.data();
    qsizetype n = 0;
    for (qsizetype p = start; p < m_pos; p += 2) {
        const char16_t u = unitAt(p);
        if (u != kBom)
            dst[n++] = QChar(u);
    }
    s.truncate(n);
    if (m_pos < end) { // at the CR: drop it and the LF after it
        m_pos += 2;
        if (m_pos < end && unitAt(m_pos) == kLf)
            m_pos += 2;
    }
    // With no CR found, the position stays fewer than two bytes from the end, so atEnd now holds.
    return s;
}

QStringList ReadUnicodeLines(QByteArrayView bytes)
{
    QStringList lines;
    Utf16LineReader reader(bytes);
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return lines;
}

void DropByteOrderMarks(QString &s)
{
    s.remove(QChar(kBom));
}

} // namespace text
