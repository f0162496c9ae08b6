/*
 * Reads and writes code page 1250 text as lines: AnsiLineCursor walks a byte view one line at a
 * time into a reused buffer, ReadAnsiLines and ReadAnsiFile copy each line out, and writing joins
 * lines with CR LF and hands the bytes to writeFileAtomically.
 */
#include "core/AnsiTextFile.h"

#include "platform/Cp1250.h"

#include <QFile>

namespace text {

bool AnsiLineCursor::next(QStringView &line)
{
    if (m_from >= m_bytes.size())
        return false;
    const qsizetype lf = m_bytes.indexOf('\n', m_from);
    // For "ab\r\ncd\n" this gives "ab" then "cd"; nothing follows the final LF, so there is no
    // empty third line.
    const qsizetype next = lf < 0 ? m_bytes.size() : lf + 1;
    qsizetype end = lf < 0 ? m_bytes.size() : lf;
    if (end > m_from && m_bytes[end - 1] == '\r')
        --end;
    const QByteArrayView raw = m_bytes.sliced(m_from, end - m_from);
    m_from = next;
    // The code page's first half is ASCII: those lines are only widened.
    m_line.resize(raw.size());
    char16_t *out = reinterpret_cast<char16_t *>(m_line.data());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const auto byte = static_cast<unsigned char>(raw[i]);
        if (byte >= 0x80) {
            // At the first byte from 0x80 up, the whole line is decoded again through the code
            // page, replacing the part already widened.
            m_line = platform::fromCp1250(raw);
            break;
        }
        out[i] = byte;
    }
    line = m_line;
    return true;
}

QStringList ReadAnsiLines(QByteArrayView bytes)
{
    QStringList lines;
    AnsiLineCursor cursor(bytes);
    QStringView line;
    while (cursor.next(line))
        lines.append(line.toString());
    return lines;
}

bool ReadAnsiFile(const QString &path, QStringList &lines)
{
    lines.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    lines = ReadAnsiLines(f.readAll());
    return true;
}

QByteArray AnsiFileBytes(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines) {
        out += platform::toCp1250(l);
        out += "\r\n";
    }
    return out;
}

platform::WriteResult WriteAnsiFile(const QString &path, const QStringList &lines)
{
    return platform::writeFileAtomically(path, AnsiFileBytes(lines));
}

} // namespace text
