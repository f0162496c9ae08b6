#include "platform/InstalledFilesView.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {
namespace {

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// Our links point at the file of the same relative name in an installation, which may be
// gone by now (a removed build).
bool isOurLink(const QFileInfo &link, const QString &relative)
{
    return link.isSymLink() && QDir::cleanPath(link.symLinkTarget()).endsWith(u'/' + relative);
}

bool makeFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (info.isSymLink() && !QFile::remove(path))
        return false;
    return QDir().mkpath(path);
}

} // namespace

InstalledFilesReport showInstalledFiles(const QString &installedFolder, const QString &userFolder, const QStringList &skip)
{
    InstalledFilesReport report;
    const QString from = cleanAbsolute(installedFolder);
    const QString to = cleanAbsolute(userFolder);
    if (from == to || QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath())
        return report;

    const auto skipped = [&skip](const QString &relative) {
        return std::any_of(skip.begin(), skip.end(), [&](const QString &name) { return isInside(relative, name); });
    };
    QString lastFolder;
    QDirIterator installed(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
    while (installed.hasNext()) {
        const QString source = installed.next();
        if (isInside(source, to))
            continue;
        const QString relative = source.mid(from.size() + 1);
        if (skipped(relative))
            continue;
        const QFileInfo sourceInfo = installed.fileInfo();
        const QString shown = to + u'/' + relative;
        const QFileInfo shownInfo(shown);
        if (sourceInfo.isDir() && !sourceInfo.isSymLink()) {
            // Whatever the user put where the installation has a folder stays theirs.
            const bool usersOwn = shownInfo.isSymLink() ? !isOurLink(shownInfo, relative)
                                                        : shownInfo.exists() && !shownInfo.isDir();
            if (!usersOwn && !makeFolder(shown))
                report.failed.append(relative);
            continue;
        }
        if (shownInfo.isSymLink()) {
            if (QDir::cleanPath(shownInfo.symLinkTarget()) == source)
                continue;
            if (!isOurLink(shownInfo, relative))
                continue;
            if (!QFile::remove(shown)) {
                report.failed.append(relative);
                continue;
            }
            ++report.relinked;
        } else if (shownInfo.exists()) {
            continue; // the user's own file
        } else {
            ++report.linked;
        }
        const QString folder = shownInfo.absolutePath();
        if (folder != lastFolder && makeFolder(folder))
            lastFolder = folder;
        if (!QFile::link(source, shown))
            report.failed.append(relative);
    }

    QDirIterator user(to, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (user.hasNext()) {
        const QString path = user.next();
        const QFileInfo info = user.fileInfo();
        if (!info.isSymLink())
            continue;
        const QString relative = path.mid(to.size() + 1);
        if (!isOurLink(info, relative))
            continue;
        if (info.exists() && QDir::cleanPath(info.symLinkTarget()) == from + u'/' + relative && !skipped(relative))
            continue;
        if (QFile::remove(path))
            ++report.removed;
    }
    return report;
}

} // namespace platform
