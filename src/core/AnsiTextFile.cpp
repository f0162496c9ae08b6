#include "core/AnsiTextFile.h"

#include "platform/Cp1250.h"

#include <QFile>

namespace text {

QStringList ReadAnsiLines(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype lf = bytes.indexOf('\n', from);
        const qsizetype next = lf < 0 ? bytes.size() : lf + 1;
        qsizetype end = lf < 0 ? bytes.size() : lf;
        if (end > from && bytes[end - 1] == '\r')
            --end;
        lines.append(platform::fromCp1250(bytes.sliced(from, end - from)));
        from = next;
    }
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
