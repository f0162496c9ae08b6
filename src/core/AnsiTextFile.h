#pragma once
// The program's ANSI text files: code page 1250, lines ended by CR LF. Reading also accepts
// a bare LF; a last line without a line end is still a line.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/SafeWrite.h"

namespace text {

QStringList ReadAnsiLines(QByteArrayView bytes);

// The same lines one at a time, each decoded into one buffer that is used again: a file of many
// short lines is read without a string for each.
class AnsiLineCursor
{
public:
    explicit AnsiLineCursor(QByteArrayView bytes) : m_bytes(bytes) {}
    // The next line; the view lives until the next call. False at the end.
    bool next(QStringView &line);

private:
    QByteArrayView m_bytes;
    qsizetype m_from = 0;
    QString m_line;
};
// False (and no lines) when the file cannot be opened.
bool ReadAnsiFile(const QString &path, QStringList &lines);

// The bytes of a file holding these lines, each followed by CR LF.
QByteArray AnsiFileBytes(const QStringList &lines);
// Writes the lines all or nothing.
platform::WriteResult WriteAnsiFile(const QString &path, const QStringList &lines);

} // namespace text
