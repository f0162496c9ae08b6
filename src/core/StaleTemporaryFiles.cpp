#include "core/StaleTemporaryFiles.h"

#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>

namespace core {

int RemoveStaleTemporaryFiles(const QString &folder, const QStringList &plainFiles)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.size() < 8)
            continue;
        // The files the program writes have an extension ("en.p.AbcDef" is a leftover of
        // "en.p"), but for the ones named: "en.AbcDef" is a leftover of the results file "en"
        // only where "en" is named. A stem with no dot is otherwise never taken for a target,
        // so no file of the learner's is taken for a leftover.
        const QString target = name.left(name.size() - 7);
        const bool isTarget = plainFiles.contains(target)
                              || (target.contains(QLatin1Char('.')) && !target.endsWith(QLatin1Char('.')));
        if (!isTarget || !platform::isTemporaryFileOf(name, target))
            continue;
        if (QFile::remove(QDir(folder).filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace core
