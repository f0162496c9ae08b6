#include "core/Connections.h"

#include "core/AnsiTextFile.h"
#include "core/UnitLine.h"

namespace wordbase {

int ConnectionCount = 0;
int ConnectionFrom[MaxConnections + 1];
int ConnectionTo[MaxConnections + 1];
bool ConnectionFlag[MaxConnections + 1];

namespace {

// A number field; text that is no number counts as 0 (the connection then names no item).
int numberOrZero(QStringView s)
{
    s = TrimBlanks(s);
    if (s.isEmpty())
        return 0;
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v : 0;
}

} // namespace

void ClearConnections()
{
    for (int i = 0; i <= MaxConnections; ++i) {
        ConnectionFrom[i] = 0;
        ConnectionTo[i] = 0;
        ConnectionFlag[i] = false;
    }
    ConnectionCount = 0;
}

void LoadConnections(const QString &fileName)
{
    QStringList lines;
    text::ReadAnsiFile(fileName, lines);
    for (const QString &raw : lines) {
        if (ConnectionCount >= MaxConnections)
            break;
        const QStringView line = TrimBlanks(raw);
        if (line.size() <= 7)
            continue;
        const qsizetype p1 = line.indexOf(QLatin1Char('='));
        const qsizetype p2 = p1 < 0 ? -1 : line.indexOf(QLatin1Char('='), p1 + 1);
        const qsizetype p3 = p2 < 0 ? -1 : line.indexOf(QLatin1Char('='), p2 + 1);
        const QStringView f1 = p1 < 0 ? line : line.left(p1);
        const QStringView f2 = p1 < 0 ? QStringView() : (p2 < 0 ? line.mid(p1 + 1) : line.mid(p1 + 1, p2 - p1 - 1));
        const QStringView f3 = p2 < 0 ? QStringView() : (p3 < 0 ? line.mid(p2 + 1) : line.mid(p2 + 1, p3 - p2 - 1));
        ++ConnectionCount;
        ConnectionFrom[ConnectionCount] = numberOrZero(f1);
        ConnectionTo[ConnectionCount] = numberOrZero(f2);
        ConnectionFlag[ConnectionCount] = numberOrZero(f3) == 1;
    }
}

} // namespace wordbase
