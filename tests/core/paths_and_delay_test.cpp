#include "core/DelayMs.h"
#include "core/Paths.h"
#include "core/UserMessages.h"

#include "RecordingMessages.h"
#include "TempInstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Recorder = testsupport::RecordingMessages;

class InstallCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = core::setMessages(&rec);
        savedCwd = QDir::currentPath();
    }
    void TearDown() override
    {
        core::setMessages(previous);
        QDir::setCurrent(savedCwd);
    }
    TempInstall inst;
    Recorder rec;
    core::UserMessages *previous = nullptr;
    QString savedCwd;
};

} // namespace

TEST_F(InstallCheckTest, GoodInstallSettlesTheFolders)
{
    ASSERT_TRUE(inst.writeFile("SV60.INI", "a\r\nb\r\nc\r\nd\r\n"));
    ASSERT_TRUE(inst.writeFile("lang_s/0/x.txt", "x"));
    EXPECT_EQ(paths::InitAppPaths(inst.path() + "skolitor"), paths::InstallCheck::Ok);
    EXPECT_EQ(paths::ExeDir, inst.path());
    EXPECT_EQ(QDir::currentPath() + "/", inst.path());
    EXPECT_EQ(paths::LangDir, inst.path() + "lang_s/0/");
    EXPECT_TRUE(rec.infos.isEmpty());
    EXPECT_EQ(QLocale().decimalPoint(), u'.');

    paths::SetBaseAndUser("en", inst.path() + "Jan");
    EXPECT_EQ(paths::BaseDir, inst.path() + "db/en/");
    EXPECT_EQ(paths::UserDir, inst.path() + "Jan/");
    paths::SetBaseAndUser("..", inst.path() + "Jan");
    EXPECT_TRUE(paths::BaseDir.isEmpty());
}

TEST_F(InstallCheckTest, MissingMarkerOrBrokenFilesStop)
{
    EXPECT_EQ(paths::InitAppPaths(inst.path() + "skolitor"), paths::InstallCheck::MissingMarker);
    EXPECT_EQ(rec.infos, QStringList{"Brak plików systemowych, proszę powtórzyć instalację programu!"});

    rec.infos.clear();
    ASSERT_TRUE(inst.writeFile("sv60.ini", ""));
    ASSERT_TRUE(inst.writeFile("ss_0", ""));
    EXPECT_EQ(paths::CheckInstallFiles(), paths::InstallCheck::BrokenFiles);
    EXPECT_EQ(rec.infos, QStringList{"Błąd w plikach systemowych!"});
}

TEST(DelayMs, WaitsKeepsTimersRunningAndHoldsBackInput)
{
    QElapsedTimer clock;
    clock.start();
    bool timerFired = false;
    QTimer::singleShot(5, [&] {
        timerFired = true;
        EXPECT_TRUE(text::DelayActive());
    });
    text::DelayMs(40);
    EXPECT_GE(clock.elapsed(), 40);
    EXPECT_TRUE(timerFired);
    EXPECT_FALSE(text::DelayActive());

    // Zero and negative waits return at once.
    clock.restart();
    text::DelayMs(0);
    text::DelayMs(-5);
    text::DelayMs(std::numeric_limits<int>::min());
    EXPECT_LT(clock.elapsed(), 20);
}
