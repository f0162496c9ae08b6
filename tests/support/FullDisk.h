#pragma once
// A really full file system for the tests of the savers: a small tmpfs mounted in a private
// mount namespace, so nothing outside the test sees it.
//
// Mounting needs root and a mount namespace of its own. The test that wants one starts with
//     FULL_DISK_TEST_OR_SKIP();
// which, in the test process, runs this very test again in a child under `unshare -m` and
// takes its result (or skips with the reason when that cannot be done); the rest of the test
// body then runs only in the child, where FullDisk mounts the tmpfs.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

// Empty when the test runs in its own mount namespace already; otherwise runs it there and
// returns "ran" (its outcome recorded) or the reason it could not.
QString runCurrentTestInMountNamespace(bool *ran);

class FullDisk
{
public:
    explicit FullDisk(int kilobytes = 256);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    // The mounted folder, with a trailing '/'.
    QString path() const;
    // Takes every free byte; then frees `bytesLeft` (a multiple of the 4 KB page) again.
    bool fill(qint64 bytesLeft = 0);
    // Mounts the file system again read-only: nothing in it can be written, made or removed.
    bool makeReadOnly();
    // Files of the folder other than the fillers.
    QStringList files() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    int m_fillers = 0;
};

// While it lives, no file of the process can grow (a file-size limit of 0 bytes): a save takes
// its bytes into Qt's buffer and the device fails when they are pushed out, as a full disk does.
class FailingDevice
{
public:
    FailingDevice();
    ~FailingDevice();
    FailingDevice(const FailingDevice &) = delete;
    FailingDevice &operator=(const FailingDevice &) = delete;

private:
    unsigned long long m_previous = 0;
};

} // namespace testsupport

#define FULL_DISK_TEST_OR_SKIP()                                                                   \
    do {                                                                                           \
        bool fullDiskRan = false;                                                                  \
        const QString fullDiskReason = testsupport::runCurrentTestInMountNamespace(&fullDiskRan); \
        if (fullDiskRan)                                                                           \
            return;                                                                                \
        if (!fullDiskReason.isEmpty())                                                             \
            GTEST_SKIP() << qPrintable(fullDiskReason);                                            \
    } while (0)
