/*
 * Lets the saver tests meet a genuinely full or read-only file system.
 * runCurrentTestInMountNamespace runs first, in the test process, and reruns the same test as root
 * under unshare in a private mount namespace. In that child, FullDisk mounts a small tmpfs over a
 * temporary folder, fill() packs it with filler files, and makeReadOnly() remounts it.
 * FailingDevice instead drops the process's file-size limit to zero for its lifetime.
 */
#include "FullDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {
namespace {
constexpr char InsideVariable[] = "SKOLITOR_TEST_IN_MOUNT_NAMESPACE";
constexpr char FillerPrefix[] = "filler-";
} // namespace

QString runCurrentTestInMountNamespace(bool *ran)
{
    *ran = false;
    // In the child the variable is set, so it returns empty with ran false and the test body goes
    // on.
    if (qEnvironmentVariableIsSet(InsideVariable))
        return {};
    if (::geteuid() != 0)
        return QStringLiteral("a full file system needs a tmpfs mounted as root; this test runs as an ordinary user");
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        return QStringLiteral("unshare (util-linux) is not installed");

    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(InsideVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(unshare, {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                          QCoreApplication::applicationFilePath(), filter});
    if (!child.waitForStarted())
        return QStringLiteral("unshare could not be started");
    // Allows the child 120 s; a child still running then is judged by what it has printed so far.
    child.waitForFinished(120000);
    const QByteArray output = child.readAll();
    // Output starting with "unshare: " is unshare's own error, printed instead of running the
    // test.
    if (output.startsWith("unshare: "))
        return QStringLiteral("no private mount namespace here: ") + QString::fromLocal8Bit(output.trimmed());
    // A child whose test skipped and exited 0 passes the skip on rather than counting as ran.
    if (output.contains("[  SKIPPED ]") && child.exitCode() == 0)
        return QStringLiteral("skipped in the mount namespace:\n") + QString::fromLocal8Bit(output);
    *ran = true;
    // Only from here do the child's exit status and code become failures of the parent's test.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    return {};
}

FullDisk::FullDisk(int kilobytes)
{
    if (!m_dir.isValid())
        return;
    const QByteArray where = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    // With the default 256 the options read "size=256k,mode=0700"; without root the mount fails
    // and every later call returns false.
    m_mounted = ::mount("skolitor-full", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    if (!m_mounted)
        ADD_FAILURE() << "cannot mount a tmpfs: " << std::strerror(errno);
}

FullDisk::~FullDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString FullDisk::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

bool FullDisk::fill(qint64 bytesLeft)
{
    if (!m_mounted)
        return false;
    static const QByteArray page(4096, 'f');
    // Page-sized fillers first, so that whole pages can be given back; then the last bytes.
    for (;;) {
        const QByteArray name = QFile::encodeName(path() + FillerPrefix + QString::number(m_fillers));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            break;
        // Counted even when the write comes up short, so the last filler may hold less than a
        // page.
        ++m_fillers;
        const ssize_t n = ::write(fd, page.constData(), page.size());
        ::close(fd);
        if (n != page.size())
            break;
    }
    const QByteArray tail = QFile::encodeName(path() + FillerPrefix + QStringLiteral("tail"));
    // Appends one byte at a time until the write fails, taking the last bytes smaller than a page.
    const int fd = ::open(tail.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd >= 0) {
        while (::write(fd, "f", 1) == 1) {
        }
        ::close(fd);
    }
    // The first fillers are whole pages.
    int freedFiller = 0;
    // Removes one filler from filler-0 upward per 4096 bytes, so bytesLeft 8192 removes filler-0
    // and filler-1. It always keeps the last, possibly partial, filler.
    for (qint64 freed = 0; freed < bytesLeft && freedFiller + 1 < m_fillers; freed += page.size())
        QFile::remove(path() + FillerPrefix + QString::number(freedFiller++));
    return true;
}

bool FullDisk::makeReadOnly()
{
    if (!m_mounted)
        return false;
    const QByteArray where = QFile::encodeName(m_dir.path());
    return ::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

QStringList FullDisk::files() const
{
    QStringList out;
    // Hidden is included so that dot-named files left by a save are listed too.
    for (const QString &name : QDir(path()).entryList(QDir::Files | QDir::Hidden))
        if (!name.startsWith(QLatin1String(FillerPrefix)))
            out.append(name);
    return out;
}

FailingDevice::FailingDevice()
{
    // Writing past the limit raises SIGXFSZ, which would end the test program.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit none{};
    ::getrlimit(RLIMIT_FSIZE, &none);
    // Only the soft limit is changed; the hard limit stays, and the destructor restores the saved
    // soft value.
    m_previous = none.rlim_cur;
    none.rlim_cur = 0;
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0)
        ADD_FAILURE() << "cannot limit the file size: " << std::strerror(errno);
}

FailingDevice::~FailingDevice()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previous;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_DFL);
}

} // namespace testsupport
