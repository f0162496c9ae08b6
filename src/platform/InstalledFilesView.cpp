#include "platform/InstalledFilesView.h"
#include "platform/LinkText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Every start walks both trees (some 1,700 installed files here), so the walk works on the
// file system directly: the type from the directory entry, one readlink per shown file, and
// nothing more for a link the first walk found right. The general routines
// gave 18 ms a start where this gives a few.
namespace platform {
namespace {

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isInside(const QByteArray &path, const QByteArray &folder)
{
    return path == folder || (path.startsWith(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

// Where a link leads, as a clean absolute path: a relative target counts from the link's folder.
// A target that is `expected` word for word (a clean absolute path, as our links are written)
// is taken as it is.
QByteArray cleanTarget(const QByteArray &link, const QByteArray &target, const QByteArray &expected = {})
{
    if (!expected.isEmpty() && target == expected)
        return target;
    if (target.isEmpty())
        return {};
    const QString name = QFile::decodeName(target);
    if (target.startsWith('/'))
        return QFile::encodeName(QDir::cleanPath(name));
    const QByteArray folder = link.left(link.lastIndexOf('/'));
    return QFile::encodeName(QDir::cleanPath(QFile::decodeName(folder) + u'/' + name));
}

// Our links point at the file of the same relative name in an installation, which may be
// gone by now (a removed build).
bool isOurTarget(const QByteArray &cleanTarget, const QByteArray &relative)
{
    return cleanTarget.size() > relative.size() && cleanTarget.endsWith(relative)
           && cleanTarget[cleanTarget.size() - relative.size() - 1] == '/';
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

enum class Kind { Missing, Folder, Link, Other };

Kind kindOf(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    if (S_ISLNK(st.st_mode))
        return Kind::Link;
    return Kind::Other;
}

Kind lstatKind(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 ? kindOf(st) : Kind::Missing;
}

Kind entryKind(int folder, const dirent *e)
{
    switch (e->d_type) {
    case DT_DIR: return Kind::Folder;
    case DT_LNK: return Kind::Link;
    case DT_UNKNOWN: break;
    default: return Kind::Other;
    }
    struct stat st;
    return ::fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? kindOf(st) : Kind::Missing;
}

// Calls `visit(path, relative, kind)` for every entry under `root`, folders before their
// contents, without following linked folders. A folder that cannot be read is passed over.
template <typename Visit>
void walk(const QByteArray &root, const QByteArray &relative, Visit &&visit)
{
    const QByteArray here = relative.isEmpty() ? root : root + '/' + relative;
    DIR *dir = ::opendir(here.constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        const char *n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        const QByteArray rel = relative.isEmpty() ? QByteArray(n) : relative + '/' + n;
        const Kind kind = entryKind(fd, e);
        if (visit(here + '/' + n, rel, kind) && kind == Kind::Folder)
            walk(root, rel, visit);
    }
    ::closedir(dir);
}

} // namespace

InstalledFilesReport showInstalledFiles(const QString &installedFolder, const QString &userFolder, const QStringList &skip)
{
    InstalledFilesReport report;
    const QString fromName = cleanAbsolute(installedFolder);
    const QString toName = cleanAbsolute(userFolder);
    if (fromName == toName || QFileInfo(fromName).canonicalFilePath() == QFileInfo(toName).canonicalFilePath())
        return report;
    const QByteArray from = QFile::encodeName(fromName);
    const QByteArray to = QFile::encodeName(toName);

    QList<QByteArray> skipped;
    for (const QString &name : skip)
        skipped.append(QFile::encodeName(name));
    const auto isSkipped = [&skipped](const QByteArray &relative) {
        return std::any_of(skipped.begin(), skipped.end(), [&](const QByteArray &name) { return isInside(relative, name); });
    };
    const auto fail = [&report](const QByteArray &relative) { report.failed.append(QFile::decodeName(relative)); };

    // Links found right in the first walk, by their relative names.
    QSet<QByteArray> upToDate;
    QByteArray lastFolder;
    walk(from, {}, [&](const QByteArray &source, const QByteArray &relative, Kind kind) {
        if (kind == Kind::Missing || isInside(source, to) || isSkipped(relative))
            return false;
        const QByteArray shown = to + '/' + relative;
        if (kind == Kind::Folder) {
            const Kind shownKind = lstatKind(shown);
            if (shownKind == Kind::Folder)
                return true;
            // Whatever the user put where the installation has a folder stays theirs.
            const bool usersOwn = shownKind == Kind::Link ? !isOurTarget(cleanTarget(shown, readLinkText(shown)), relative)
                                                          : shownKind == Kind::Other;
            if (!usersOwn && !makeFolder(QFile::decodeName(shown)))
                fail(relative);
            return true;
        }
        // A file is shown by a link nearly always, and reading the link tells that in one call.
        const QByteArray target = readLinkText(shown);
        const Kind shownKind = target.isEmpty() ? lstatKind(shown) : Kind::Link;
        if (shownKind == Kind::Link) {
            const QByteArray clean = cleanTarget(shown, target, source);
            if (clean == source) {
                // Right as it is, and to a file that is there: the second walk has nothing to ask.
                if (kind == Kind::Other)
                    upToDate.insert(relative);
                return false;
            }
            if (!isOurTarget(clean, relative))
                return false;
            if (::unlink(shown.constData()) != 0) {
                fail(relative);
                return false;
            }
            ++report.relinked;
        } else if (shownKind != Kind::Missing) {
            return false; // the user's own file
        } else {
            ++report.linked;
        }
        const QByteArray folder = shown.left(shown.lastIndexOf('/'));
        if (folder != lastFolder && makeFolder(QFile::decodeName(folder)))
            lastFolder = folder;
        if (::symlink(source.constData(), shown.constData()) != 0)
            fail(relative);
        return false;
    });

    // Links to installed files that are gone, or to another installation's.
    walk(to, {}, [&](const QByteArray &path, const QByteArray &relative, Kind kind) {
        if (kind != Kind::Link)
            return kind == Kind::Folder;
        if (upToDate.contains(relative))
            return false;
        struct stat st;
        const bool exists = ::stat(path.constData(), &st) == 0;
        if (exists && S_ISDIR(st.st_mode))
            return false; // a linked folder is nobody's file
        const QByteArray target = readLinkText(path);
        const QByteArray installed = from + '/' + relative;
        const QByteArray clean = cleanTarget(path, target, installed);
        if (!isOurTarget(clean, relative))
            return false;
        if (exists && clean == installed && !isSkipped(relative))
            return false;
        if (::unlink(path.constData()) == 0)
            ++report.removed;
        return false;
    });
    return report;
}

} // namespace platform
