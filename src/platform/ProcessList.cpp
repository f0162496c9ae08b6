/*
 * Lists the program names of the processes found as numbered folders under `procRoot`. For each
 * process it takes the base name of the `exe` link's target and the base name of the first word of
 * `cmdline`, skipping either when it is empty or the same as the other. A process therefore adds
 * zero, one or two names.
 */
#include "platform/ProcessList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {
// The last component of a path written with either separator.
QString baseName(const QString &path)
{
    // With no separator both searches give -1, so `mid(0)` returns the whole path.
    const qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}
} // namespace

QStringList RunningProgramNames(const QString &procRoot)
{
    QStringList names;
    const QDir proc(procRoot);
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        // Only process-id folders count; "self" and other names are skipped.
        entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QString folder = proc.filePath(entry);
        QStringList own;
        const QString exe = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
        if (!exe.isEmpty())
            own << baseName(exe);
        QFile cmdline(folder + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = cmdline.read(4096);
            // Takes the bytes before the first NUL. If there is no NUL, `indexOf` gives -1 and
            // `left(-1)` keeps all bytes read.
            const QString first = baseName(QString::fromLocal8Bit(bytes.left(bytes.indexOf('\0'))));
            if (!first.isEmpty() && !own.contains(first))
                own << first;
        }
        names += own;
    }
    return names;
}

} // namespace platform
