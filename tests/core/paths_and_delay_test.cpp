#include "core/DelayMs.h"
#include "core/Paths.h"
#include "core/UserMessages.h"

#include "RecordingMessages.h"
#include "ScopedEnv.h"
#include "TempInstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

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
    TempInstall inst; // the installed files
    TempInstall home; // the user's program folder
    ScopedEnv homeVariable{"SKOLITOR_HOME", home.path()};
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
    EXPECT_EQ(paths::InstalledDir, inst.path());
    EXPECT_EQ(paths::ExeDir, home.path());
    EXPECT_EQ(QDir::currentPath() + "/", home.path());
    EXPECT_EQ(paths::LangDir, home.path() + "lang_s/0/");
    EXPECT_TRUE(rec.infos.isEmpty());
    EXPECT_EQ(QLocale().decimalPoint(), u'.');

    paths::SetBaseAndUser("en", home.path() + "Jan");
    EXPECT_EQ(paths::BaseDir, home.path() + "db/en/");
    EXPECT_EQ(paths::UserDir, home.path() + "Jan/");
    paths::SetBaseAndUser("..", home.path() + "Jan");
    EXPECT_TRUE(paths::BaseDir.isEmpty());
}

// The marker and a damaged-installation file are looked for among the installed files the
// user's folder shows, as they are at this start.
TEST_F(InstallCheckTest, MissingMarkerOrBrokenFilesStop)
{
    EXPECT_EQ(paths::InitAppPaths(inst.path() + "skolitor"), paths::InstallCheck::MissingMarker);
    EXPECT_EQ(rec.infos, QStringList{"Brak plików systemowych, proszę powtórzyć instalację programu!"});

    rec.infos.clear();
    ASSERT_TRUE(inst.writeFile("sv60.ini", ""));
    ASSERT_TRUE(inst.writeFile("ss_0", ""));
    EXPECT_EQ(paths::InitAppPaths(inst.path() + "skolitor"), paths::InstallCheck::BrokenFiles);
    EXPECT_EQ(rec.infos, QStringList{"Błąd w plikach systemowych!"});
}

// Where the user's program folder is: SKOLITOR_HOME, else the XDG data folder, else the home's
// ~/.local/share; the installed files beside the program, else in <prefix>/share/skolitor.
TEST_F(InstallCheckTest, UserFolderAndInstalledFilesAreFoundTheLinuxWay)
{
    EXPECT_EQ(paths::UserProgramFolder(), home.path());
    {
        ScopedEnv noHome("SKOLITOR_HOME", QString());
        ScopedEnv data("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(paths::UserProgramFolder(), "/srv/data/skolitor/");
        ScopedEnv relative("XDG_DATA_HOME", "data");
        ScopedEnv userHome("HOME", "/home/ola");
        EXPECT_EQ(paths::UserProgramFolder(), "/home/ola/.local/share/skolitor/");
    }

    ASSERT_TRUE(inst.writeFile("usr/share/skolitor/sv60.ini", ""));
    ASSERT_TRUE(inst.writeFile("usr/bin/skolitor", ""));
    EXPECT_EQ(paths::InstalledFilesFolder(inst.path() + "usr/bin/skolitor"), inst.path() + "usr/share/skolitor/");
    ASSERT_TRUE(inst.writeFile("build/app/sv60.ini", ""));
    EXPECT_EQ(paths::InstalledFilesFolder(inst.path() + "build/app/skolitor"), inst.path() + "build/app/");
    EXPECT_EQ(paths::InstalledFilesFolder(inst.path() + "elsewhere/skolitor"), inst.path() + "elsewhere/");
}

// Learners that an older build kept in its own folder are no installed files: the user's
// folder never shows them, so nothing of theirs is written through into the build.
TEST_F(InstallCheckTest, LearnersLeftInTheInstalledFolderAreNotShown)
{
    ASSERT_TRUE(inst.writeFile("sv60.ini", ""));
    ASSERT_TRUE(inst.writeFile("usr_v2.t", "old list"));
    ASSERT_TRUE(inst.writeFile("usr_v2.id", "3"));
    ASSERT_TRUE(inst.writeFile("3/en.p", "records"));
    ASSERT_TRUE(inst.writeFile("db/12/skol_s.txt", "a base named by digits"));
    ASSERT_TRUE(inst.writeFile("skolitor", "program"));
    ASSERT_EQ(paths::InitAppPaths(inst.path() + "skolitor"), paths::InstallCheck::Ok);
    for (const char *rel : {"usr_v2.t", "usr_v2.id", "3", "skolitor"})
        EXPECT_FALSE(QFileInfo::exists(home.path() + rel) || QFileInfo(home.path() + rel).isSymLink()) << rel;
    EXPECT_TRUE(QFileInfo(home.path() + "db/12/skol_s.txt").isSymLink());
}

TEST_F(InstallCheckTest, UserFolderThatCannotBeMadeIsReported)
{
    ASSERT_TRUE(inst.writeFile("sv60.ini", ""));
    ASSERT_TRUE(home.writeFile("file", "not a folder"));
    ScopedEnv blocked("SKOLITOR_HOME", home.path() + "file/skolitor");
    EXPECT_EQ(paths::InitAppPaths(inst.path() + "skolitor"), paths::InstallCheck::NoUserFolder);
    EXPECT_EQ(rec.infos, QStringList{"Nie można utworzyć folderu danych programu: " + home.path() + "file/skolitor/"});
}

// The start makes the user's folder view on another thread; the install check takes it when
// it is for the same folders, and walks again itself otherwise, or when the job never ran.
TEST_F(InstallCheckTest, AFolderViewMadeAheadIsTakenForTheSameFoldersOnly)
{
    ASSERT_TRUE(inst.writeFile("sv60.ini", ""));
    TempInstall other;
    ASSERT_TRUE(other.writeFile("sv60.ini", ""));
    const auto linkOf = [this](const char *rel) { return QFileInfo(home.path() + rel).symLinkTarget(); };

    std::thread(paths::UserFolderViewAhead(inst.path() + "skolitor")).join();
    EXPECT_EQ(linkOf("sv60.ini"), inst.path() + "sv60.ini");
    ASSERT_TRUE(inst.writeFile("new.txt", ""));
    ASSERT_EQ(paths::InitAppPaths(inst.path() + "skolitor"), paths::InstallCheck::Ok);
    EXPECT_EQ(paths::InstalledDir, inst.path());
    EXPECT_FALSE(QFileInfo::exists(home.path() + "new.txt")); // the view made ahead was taken

    std::thread(paths::UserFolderViewAhead(other.path() + "skolitor")).join();
    ASSERT_EQ(paths::InitAppPaths(inst.path() + "skolitor"), paths::InstallCheck::Ok);
    EXPECT_EQ(linkOf("sv60.ini"), inst.path() + "sv60.ini");
    EXPECT_EQ(linkOf("new.txt"), inst.path() + "new.txt");

    ASSERT_TRUE(inst.writeFile("third.txt", ""));
    paths::UserFolderViewAhead(inst.path() + "skolitor"); // the job is dropped unrun
    ASSERT_EQ(paths::InitAppPaths(inst.path() + "skolitor"), paths::InstallCheck::Ok);
    EXPECT_EQ(linkOf("third.txt"), inst.path() + "third.txt");
    EXPECT_TRUE(rec.infos.isEmpty());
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

    // Zero and negative waits return at once: they do not even run the event loop, so a call
    // already posted is still waiting afterwards (told by what ran, not by the clock, which a
    // busy machine stretches).
    bool posted = false;
    QTimer::singleShot(0, [&] { posted = true; });
    text::DelayMs(0);
    text::DelayMs(-5);
    text::DelayMs(std::numeric_limits<int>::min());
    EXPECT_FALSE(posted);
    text::DelayMs(1);
    EXPECT_TRUE(posted);
}
