#include "platform/FilePath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <cstring>
#endif

namespace platform {
namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The entry of `dir` that equals `name` ignoring case; the exact name when it exists,
// otherwise the first match in name order; empty when there is none.
QString findEntry(const QString &dir, const QString &name)
{
    if (QFileInfo::exists(dir + name))
        return name;
    // One pass over the folder without sorting it; among several names that differ only in
    // case, the first in code-unit order wins, so the choice never depends on the disk.
    QString best;
    auto consider = [&](const QString &entry) {
        if (entry.size() == name.size() && entry.compare(name, Qt::CaseInsensitive) == 0
            && (best.isEmpty() || entry < best))
            best = entry;
    };
#ifdef Q_OS_UNIX
    // The names alone, without a look at each entry: the loaders ask for a dozen files that
    // a base may lack at every login.
    if (DIR *d = ::opendir(QFile::encodeName(dir).constData())) {
        while (const dirent *e = ::readdir(d)) {
            const char *n = e->d_name;
            if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0)
                continue;
            consider(QFile::decodeName(n));
        }
        ::closedir(d);
    }
#else
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        consider(it.fileName());
    }
#endif
    return best;
}

// Appends the components of `relative` to `base` (which ends in '/'), resolving case while
// the components found so far exist.
QString appendResolved(QString base, QStringView relative)
{
    const QList<QStringView> parts = relative.split(u'/', Qt::SkipEmptyParts);
    bool resolving = QFileInfo(base).isDir();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i].toString();
        if (resolving) {
            const QString found = (part == u"." || part == u"..") ? part : findEntry(base, part);
            if (found.isEmpty())
                resolving = false;
            else
                part = found;
        }
        base += part;
        if (i + 1 < parts.size()) {
            base += u'/';
            if (resolving && !QFileInfo(base).isDir())
                resolving = false;
        }
    }
    return base;
}

} // namespace

QString toSlashes(QStringView name)
{
    QString out = name.toString();
    out.replace(u'\\', u'/');
    return out;
}

QString withTrailingSlash(const QString &folder)
{
    QString out = folder;
    while (out.size() > 1 && out.endsWith(u'/'))
        out.chop(1);
    if (!out.endsWith(u'/'))
        out += u'/';
    return out;
}

QString joinPath(const QString &folder, QStringView relative)
{
    const QString rel = toSlashes(relative);
    QString out = appendResolved(folder.isEmpty() ? QString() : withTrailingSlash(folder), rel);
    if (rel.endsWith(u'/') && !out.endsWith(u'/'))
        out += u'/';
    return out;
}

QString joinFolder(const QString &folder, QStringView relative)
{
    return withTrailingSlash(joinPath(folder, relative));
}

QString resolveCase(const QString &path)
{
    const QString p = toSlashes(path);
    if (QFileInfo::exists(p))
        return p;
    if (p.startsWith(u'/'))
        return joinPath(QStringLiteral("/"), QStringView(p).mid(1));
    return joinPath(QString(), p);
}

bool isConfinedName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name) {
        if (isSeparator(c) || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

bool isConfinedRelativePath(QStringView relative)
{
    if (relative.isEmpty() || isSeparator(relative.front()))
        return false;
    QString rel = toSlashes(relative);
    if (rel.endsWith(u'/'))
        rel.chop(1);
    const QList<QStringView> parts = QStringView(rel).split(u'/');
    for (QStringView part : parts) {
        if (!isConfinedName(part))
            return false;
    }
    return true;
}

QString confinedPath(const QString &folder, QStringView name)
{
    return isConfinedName(name) ? joinPath(folder, name) : QString();
}

QString confinedRelativePath(const QString &folder, QStringView relative)
{
    return isConfinedRelativePath(relative) ? joinPath(folder, relative) : QString();
}

} // namespace platform
