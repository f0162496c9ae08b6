/*
 * Keeps the word-to-sentence connections in three parallel 1-based tables, with index 0 unused.
 * ClearConnections empties them. Each LoadConnections call appends to what is already there, so
 * several files accumulate until MaxConnections is reached.
 */
#include "core/Connections.h"

#include "core/AnsiTextFile.h"
#include "core/FieldSplit.h"
#include "core/TextRoutines.h"

#include <QFile>

namespace wordbase {

int ConnectionCount = 0;
int ConnectionFrom[MaxConnections + 1];
int ConnectionTo[MaxConnections + 1];
bool ConnectionFlag[MaxConnections + 1];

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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    text::AnsiLineCursor lines(bytes);
    QStringView raw;
    while (lines.next(raw)) {
        // The check comes before the increment, so ConnectionCount never passes MaxConnections;
        // the rest of the file is ignored.
        if (ConnectionCount >= MaxConnections)
            break;
        const QStringView line = text::TrimmedView(raw);
        if (line.size() <= 7)
            continue;
        // The fields need not be closed: the third runs to the end of the line when no trailing
        // "=" follows it.
        const text::FieldSplit fields(line, u'=', 3);
        ++ConnectionCount;
        ConnectionFrom[ConnectionCount] = text::StrToIntOrZero(fields.field(1).text);
        ConnectionTo[ConnectionCount] = text::StrToIntOrZero(fields.field(2).text);
        // The flag is true only when the third field reads exactly as the number 1.
        ConnectionFlag[ConnectionCount] = text::StrToIntOrZero(fields.field(3).text) == 1;
    }
}

} // namespace wordbase
