#include "platform/SafeWrite.h"

#include "platform/InstalledLinkDetach.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

WriteResult failed(QSaveFile &file, const QString &error)
{
    file.cancelWriting();
    return {false, error.isEmpty() ? QStringLiteral("write error") : error};
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A plain file (no link) that already holds exactly `bytes`, with the rights asked for.
bool alreadyHolds(const QString &path, const QByteArray &bytes, WriteOptions options)
{
    struct stat st{};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != bytes.size())
        return false;
    if (options.ownerOnly && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return false;
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly))
        return false;
    return old.readAll() == bytes && old.error() == QFileDevice::NoError;
}

} // namespace

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes, WriteOptions options)
{
    // Saves at login and log-out mostly write back what the file holds; the sync to the disk
    // is what such a save waits for, and there is nothing to sync.
    if (alreadyHolds(path, bytes, options))
        return {true, {}};
    InstalledLinkDetach link(path);
    if (!link.ready())
        return {false, QStringLiteral("cannot replace the link to the installed file")};
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (options.ownerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int fd = file.handle();

    // QSaveFile buffers what it is given, and the commit() of Qt 6.4 renames the file over the
    // target even when its own final flush failed (a full disk): a small file came out empty.
    // So every byte is pushed out, synced and counted here, and only then committed.
    if (file.write(bytes) != bytes.size())
        return failed(file, file.errorString());
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failed(file, file.errorString());
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return failed(file, systemError(errno));
    struct stat st{};
    if (::fstat(fd, &st) != 0)
        return failed(file, systemError(errno));
    if (S_ISREG(st.st_mode) && st.st_size != bytes.size())
        return failed(file, QStringLiteral("the file holds %1 of %2 bytes").arg(st.st_size).arg(bytes.size()));
    if (!file.commit())
        return {false, file.errorString()};
    link.done();
    return {true, {}};
}

WriteResult replaceWithCopy(const QString &from, const QString &to)
{
    // A copy of its own rather than a second name: a later save of one never touches the other.
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return {false, in.errorString()};
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return {false, in.errorString()};
    return writeFileAtomically(to, bytes);
}

bool isTemporaryNameTail(QStringView tail)
{
    if (tail.size() != 6)
        return false;
    for (QChar c : tail)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

bool isTemporaryFileOf(const QString &name, const QString &target)
{
    return name.size() == target.size() + 7 && name.startsWith(target) && name.at(target.size()) == u'.'
        && isTemporaryNameTail(QStringView(name).mid(target.size() + 1));
}

} // namespace platform
