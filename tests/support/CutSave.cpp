#include "CutSave.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace testsupport {
namespace {
constexpr char TargetVariable[] = "SKOLITOR_TEST_CUT_SAVE";
constexpr rlim_t Limit = 4096;
} // namespace

QString cutSaveTarget()
{
    const QString target = qEnvironmentVariable(TargetVariable);
    if (target.isEmpty())
        return {};
    // Set only now, so that nothing the test program wrote at its start met the limit.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = Limit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_DFL);
    return target;
}

QByteArray cutSaveBytes()
{
    return QByteArray(int(Limit) * 16, 'c');
}

bool cutSave(const QString &target)
{
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The child never cleans up after itself: whatever temporary folders it makes (its home,
    // its test's fixture) go into one of the test's own, removed here.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        ADD_FAILURE() << "no folder for the saving child";
        return false;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(TargetVariable), target);
    env.insert(QStringLiteral("TMPDIR"), scratch.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    if (!child.waitForStarted() || !child.waitForFinished(-1)) {
        ADD_FAILURE() << "the saving child could not be run";
        return false;
    }
    // Qt gives the signal that ended a child as its exit code.
    const bool cut = child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGXFSZ;
    if (!cut)
        ADD_FAILURE() << "the saving child was not cut off in its write (exit " << child.exitCode() << "):\n"
                      << child.readAll().constData();
    return cut;
}

} // namespace testsupport
