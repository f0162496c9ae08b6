#include "platform/SafeWrite.h"

#include "platform/InstalledLinkDetach.h"
#include "platform/SaveTemporaryFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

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

    // The new file keeps the rights of the one it replaces; until it has them, only its owner
    // may open it.
    struct stat old{};
    const bool replacing = ::lstat(QFile::encodeName(path).constData(), &old) == 0;
    const bool rightsToSet = options.ownerOnly || replacing;
    SaveTemporaryFile file(QFileInfo(path).absolutePath(), rightsToSet ? 0600 : 0666);
    if (!file.isOpen())
        return {false, file.error()};
    const int fd = file.handle();
    if (rightsToSet) {
        const mode_t mode = options.ownerOnly ? mode_t(0600) : mode_t(old.st_mode & 07777);
        if (::fchmod(fd, mode) != 0)
            return {false, systemError(errno)};
    }

    // Every byte is pushed out, synced and counted before the file takes the target's place:
    // a full disk may take a write and fail only at the sync, and a small file must never
    // come out empty.
    if (!file.write(bytes.constData(), bytes.size()))
        return {false, file.error()};
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return {false, systemError(errno)};
    struct stat st{};
    if (::fstat(fd, &st) != 0)
        return {false, systemError(errno)};
    if (S_ISREG(st.st_mode) && st.st_size != bytes.size())
        return {false, QStringLiteral("the file holds %1 of %2 bytes").arg(st.st_size).arg(bytes.size())};
    if (!file.replace(path))
        return {false, file.error()};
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

} // namespace platform
