/*
 * Keeps one running copy per user by taking an exclusive, non-blocking flock on a lock file. The
 * open descriptor is the lock: acquire keeps it, and release unlocks and closes it. The destructor
 * releases.
 */
#include "shell/SingleInstance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell {

QString SingleInstance::defaultLockPath()
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    // The user id in the name gives each user a separate lock in a shared temporary folder.
    return dir + QStringLiteral("/SkolitorTobik60Vokabarium-%1.lock").arg(uint(getuid()));
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::acquire(const QString &lockPath)
{
    // A repeated acquire gives up any lock held before.
    release();
    m_error = false;
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = true;
        return false;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // EWOULDBLOCK means another process holds the lock, which is not an error.
        m_error = errno != EWOULDBLOCK;
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void SingleInstance::release()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace shell
