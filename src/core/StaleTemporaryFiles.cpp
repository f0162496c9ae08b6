#include "core/StaleTemporaryFiles.h"

#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>

namespace core {

int RemoveStaleTemporaryFiles(const QString &folder)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.size() < 8)
            continue;
        // Every file of the learner has an extension ("en.cwinfo" is a file, "en.p.Ab12Cd" a
        // leftover of "en.p"), so a name whose stem has no dot is never taken for a leftover.
        const QString target = name.left(name.size() - 7);
        if (!target.contains(QLatin1Char('.')) || target.endsWith(QLatin1Char('.'))
            || !platform::isTemporaryFileOf(name, target))
            continue;
        if (QFile::remove(QDir(folder).filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace core
