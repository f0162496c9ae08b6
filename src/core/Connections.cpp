#include "core/Connections.h"

#include "core/AnsiTextFile.h"
#include "platform/Cp1250.h"
#include "core/TextRoutines.h"
#include "core/UnitLine.h"

#include <QFile>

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
    const int v = text::ToInt(s, &ok);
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
    // The file is read as bytes: blanks, "=" and digits are the same in the code page and in
    // Unicode, and a field that is no plain number is converted as text.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    const QByteArrayView all(bytes);
    auto trimmed = [](QByteArrayView v) {
        qsizetype b = 0, e = v.size();
        while (b < e && static_cast<unsigned char>(v[b]) <= 32)
            ++b;
        while (e > b && static_cast<unsigned char>(v[e - 1]) <= 32)
            --e;
        return v.sliced(b, e - b);
    };
    auto number = [&trimmed](QByteArrayView field) {
        field = trimmed(field);
        if (field.isEmpty())
            return 0;
        if (field.size() <= 9) {
            int v = 0;
            bool digits = true;
            for (char c : field) {
                if (c < '0' || c > '9') {
                    digits = false;
                    break;
                }
                v = v * 10 + (c - '0');
            }
            if (digits)
                return v;
        }
        return numberOrZero(platform::fromCp1250(field));
    };
    qsizetype from = 0;
    while (from < all.size() && ConnectionCount < MaxConnections) {
        // Lines as text::ReadAnsiLines cuts them: at LF, a CR before it dropped.
        const qsizetype lf = all.indexOf('\n', from);
        const qsizetype next = lf < 0 ? all.size() : lf + 1;
        qsizetype end = lf < 0 ? all.size() : lf;
        if (end > from && all[end - 1] == '\r')
            --end;
        const QByteArrayView line = trimmed(all.sliced(from, end - from));
        from = next;
        if (line.size() <= 7)
            continue;
        const qsizetype p1 = line.indexOf('=');
        const qsizetype p2 = p1 < 0 ? -1 : line.indexOf('=', p1 + 1);
        const qsizetype p3 = p2 < 0 ? -1 : line.indexOf('=', p2 + 1);
        const QByteArrayView f1 = p1 < 0 ? line : line.first(p1);
        const QByteArrayView f2 = p1 < 0 ? QByteArrayView() : (p2 < 0 ? line.sliced(p1 + 1) : line.sliced(p1 + 1, p2 - p1 - 1));
        const QByteArrayView f3 = p2 < 0 ? QByteArrayView() : (p3 < 0 ? line.sliced(p2 + 1) : line.sliced(p2 + 1, p3 - p2 - 1));
        ++ConnectionCount;
        ConnectionFrom[ConnectionCount] = number(f1);
        ConnectionTo[ConnectionCount] = number(f2);
        ConnectionFlag[ConnectionCount] = number(f3) == 1;
    }
}

} // namespace wordbase
