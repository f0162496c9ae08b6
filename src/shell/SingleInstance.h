#pragma once
// One running copy per user session. The lock is an advisory lock held on a file for the
// life of the process: the kernel drops it when the process ends in any way, so a crashed
// run never blocks the next start, and no stale file needs guessing.
#include <QString>

namespace shell {

class SingleInstance
{
public:
    // The lock file of the session: in $XDG_RUNTIME_DIR when it is set, else in the
    // temporary folder, named after the program and the user.
    static QString defaultLockPath();

    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this object now holds the lock; false when another holder has it (or the
    // file cannot be opened at all, which is reported by error()).
    bool acquire(const QString &lockPath = defaultLockPath());
    void release();
    bool held() const { return m_fd >= 0; }
    // Set when acquire failed for a reason other than another holder.
    bool error() const { return m_error; }

private:
    int m_fd = -1;
    bool m_error = false;
};

} // namespace shell
