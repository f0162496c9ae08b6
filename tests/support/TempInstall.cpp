/*
 * Gives tests a throw-away folder under a QTemporaryDir and fills it: fixtures or any other file
 * tree are copied in recursively, raw bytes are written and files are read back. Every destination
 * is path() plus a relative path, so nothing a test writes leaves the temporary folder, and
 * missing parent folders are made on the way.
 */
#include "TempInstall.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QString fixturePath(const QString &relPath)
{
    return QStringLiteral(SKOLITOR_FIXTURES_DIR "/") + relPath;
}

TempInstall::TempInstall() = default;

QString TempInstall::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

// Copies a file, or a folder with its hidden entries, depth first. It stops at the first failed
// copy, and a source that is neither a file nor a folder fails.
static bool copyTree(const QString &from, const QString &to)
{
    QFileInfo fi(from);
    if (fi.isFile()) {
        QDir().mkpath(QFileInfo(to).absolutePath());
        // QFile::copy does not overwrite, so an older copy is removed first. The copy is then made
        // owner read-write so a test can change it even when the source is read-only.
        QFile::remove(to);
        return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    if (!fi.isDir())
        return false;
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        if (!copyTree(it.filePath(), to + QLatin1Char('/') + it.fileName()))
            return false;
    }
    return true;
}

bool TempInstall::copyFixture(const QString &fixtureRelPath, const QString &destRelPath)
{
    return copyFrom(fixturePath(fixtureRelPath), destRelPath);
}

bool TempInstall::copyFrom(const QString &sourcePath, const QString &destRelPath)
{
    return copyTree(sourcePath, path() + destRelPath);
}

bool TempInstall::writeFile(const QString &relPath, const QByteArray &bytes)
{
    const QString full = path() + relPath;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

QByteArray TempInstall::readFile(const QString &relPath) const
{
    return readFileBytes(path() + relPath);
}

QByteArray readFileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
