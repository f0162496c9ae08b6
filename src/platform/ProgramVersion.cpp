#include "platform/ProgramVersion.h"

#include <QString>
#include <QStringList>

// The build defines it for this file alone, so that a new version recompiles nothing else.
#ifndef SKOLITOR_VERSION
#define SKOLITOR_VERSION ""
#endif

namespace platform {

QList<int> ProgramVersionNumbers()
{
    QList<int> numbers;
    for (const QString &part : QString::fromLatin1(SKOLITOR_VERSION).split(QLatin1Char('.'))) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok || n < 0)
            return {};
        numbers.append(n);
    }
    return numbers.size() == 4 ? numbers : QList<int>{};
}

} // namespace platform
