// The user's program folder shows the installed files through links; the program's writes
// make the user's own files; an update of the installation reaches the user at the next
// start, except for the files the user's program changed.
#include "platform/InstalledFilesView.h"
#include "platform/InstalledLinkDetach.h"
#include "platform/SafeWrite.h"

#include "TempInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QString linkTarget(const QString &path)
{
    return QFileInfo(path).isSymLink() ? QFileInfo(path).symLinkTarget() : QString();
}

class InstalledFilesViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installed.writeFile("sv60.ini", "marker"));
        ASSERT_TRUE(installed.writeFile("db/en/skol_s.txt", "base v1"));
        ASSERT_TRUE(installed.writeFile("db/en/bonus/wav/D_00/dd_001/00101.ogg", "ogg"));
        ASSERT_TRUE(installed.writeFile("gfx/cw_bg/a.png", "picture v1"));
        ASSERT_TRUE(installed.writeFile(".hidden", "h"));
        ASSERT_TRUE(installed.writeFile("skolitor", "program"));
    }
    QString in(const QString &rel) const { return installed.path() + rel; }
    QString at(const QString &rel) const { return user.path() + rel; }

    TempInstall installed;
    TempInstall user;
};

} // namespace

TEST_F(InstalledFilesViewTest, EveryInstalledFileIsALinkInRealFolders)
{
    const InstalledFilesReport first = showInstalledFiles(installed.path(), user.path(), {"skolitor"});
    EXPECT_EQ(first.linked, 5);
    EXPECT_TRUE(first.failed.isEmpty());
    for (const char *rel : {"sv60.ini", "db/en/skol_s.txt", "db/en/bonus/wav/D_00/dd_001/00101.ogg", "gfx/cw_bg/a.png", ".hidden"}) {
        EXPECT_EQ(linkTarget(at(rel)), in(rel)) << rel;
        EXPECT_EQ(readFileBytes(at(rel)), readFileBytes(in(rel))) << rel;
    }
    for (const char *folder : {"db", "db/en", "db/en/bonus/wav/D_00/dd_001", "gfx/cw_bg"}) {
        EXPECT_TRUE(QFileInfo(at(folder)).isDir()) << folder;
        EXPECT_FALSE(QFileInfo(at(folder)).isSymLink()) << folder;
    }
    EXPECT_FALSE(QFileInfo(at("skolitor")).exists());
    EXPECT_FALSE(QFileInfo(at("skolitor")).isSymLink());
    // A folder listing sees the installed files as the program's own.
    EXPECT_EQ(QDir(at("gfx/cw_bg")).entryList(QDir::Files), QStringList{"a.png"});

    const InstalledFilesReport again = showInstalledFiles(installed.path(), user.path(), {"skolitor"});
    EXPECT_EQ(again.linked + again.relinked + again.removed, 0);
    // A name shown before and left out now (a folder, here) goes away.
    const InstalledFilesReport leftOut = showInstalledFiles(installed.path(), user.path(), {"skolitor", "gfx"});
    EXPECT_EQ(leftOut.removed, 1);
    EXPECT_FALSE(QFileInfo(at("gfx/cw_bg/a.png")).isSymLink());
    // The same folder twice is no view at all.
    EXPECT_EQ(showInstalledFiles(installed.path(), installed.path()).linked, 0);
    EXPECT_TRUE(QFileInfo(in("sv60.ini")).isFile());
    EXPECT_FALSE(QFileInfo(in("sv60.ini")).isSymLink());
}

TEST_F(InstalledFilesViewTest, UsersChangedFileIsKeptWhenTheInstallationChanges)
{
    showInstalledFiles(installed.path(), user.path());
    ASSERT_TRUE(writeFileAtomically(at("db/en/skol_s.txt"), "the learner's base"));
    EXPECT_FALSE(QFileInfo(at("db/en/skol_s.txt")).isSymLink());
    EXPECT_EQ(readFileBytes(in("db/en/skol_s.txt")), "base v1"); // never written through

    // A new version of the installation: a changed file, a changed file the user never wrote,
    // a new file, a file that is gone.
    ASSERT_TRUE(installed.writeFile("db/en/skol_s.txt", "base v2"));
    ASSERT_TRUE(installed.writeFile("gfx/cw_bg/a.png", "picture v2"));
    ASSERT_TRUE(installed.writeFile("htm_s/index.html", "new page"));
    ASSERT_TRUE(QFile::remove(in(".hidden")));

    const InstalledFilesReport next = showInstalledFiles(installed.path(), user.path());
    EXPECT_EQ(next.linked, 1);
    EXPECT_EQ(next.removed, 1);
    EXPECT_EQ(readFileBytes(at("db/en/skol_s.txt")), "the learner's base");
    EXPECT_EQ(readFileBytes(at("gfx/cw_bg/a.png")), "picture v2");
    EXPECT_EQ(readFileBytes(at("htm_s/index.html")), "new page");
    EXPECT_FALSE(QFileInfo(at(".hidden")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(at(".hidden")));
}

// Another build or another prefix: the links follow the installation that runs now, and the
// old one may be gone altogether. Links the user made are not ours to move.
TEST_F(InstalledFilesViewTest, LinksMoveToTheInstallationThatRuns)
{
    TempInstall other;
    ASSERT_TRUE(other.writeFile("sv60.ini", "marker 2"));
    ASSERT_TRUE(other.writeFile("db/en/skol_s.txt", "other base"));
    showInstalledFiles(installed.path(), user.path());
    ASSERT_TRUE(writeFileAtomically(at("gfx/cw_bg/a.png"), "own picture"));
    ASSERT_TRUE(QFile::link(in("db/en/skol_s.txt"), at("mine.txt")));
    ASSERT_TRUE(QDir(installed.path()).removeRecursively());

    const InstalledFilesReport moved = showInstalledFiles(other.path(), user.path());
    EXPECT_EQ(moved.relinked, 2);
    EXPECT_EQ(moved.removed, 3); // the recording, the hidden file and the program exist in neither
    EXPECT_EQ(readFileBytes(at("sv60.ini")), "marker 2");
    EXPECT_EQ(readFileBytes(at("db/en/skol_s.txt")), "other base");
    EXPECT_EQ(readFileBytes(at("gfx/cw_bg/a.png")), "own picture");
    EXPECT_TRUE(QFileInfo(at("mine.txt")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(at("db/en/bonus/wav/D_00/dd_001/00101.ogg")));
}

// A user folder inside the installation (SKOLITOR_HOME pointed there) is not shown in itself.
TEST_F(InstalledFilesViewTest, UserFolderInsideTheInstallationIsLeftOutOfTheWalk)
{
    const QString inner = in("home/");
    ASSERT_TRUE(QDir().mkpath(inner));
    showInstalledFiles(installed.path(), inner);
    EXPECT_EQ(linkTarget(inner + "sv60.ini"), in("sv60.ini"));
    EXPECT_FALSE(QFileInfo::exists(inner + "home"));
}

// The walks never go through a linked folder: what lies behind it is not the user's folder.
// Links are told apart by their target's own name, whether written whole or relative.
TEST_F(InstalledFilesViewTest, LinkedFoldersAreNotWalkedAndRelativeLinksAreRead)
{
    TempInstall elsewhere;
    ASSERT_TRUE(QDir().mkpath(elsewhere.path() + "kept"));
    // Behind the linked folder, a link that would look like a stale one of ours.
    const QString stale = elsewhere.path() + "kept/sv60.ini";
    ASSERT_TRUE(QFile::link("/nonexistent/outside/sv60.ini", stale));
    ASSERT_TRUE(QFile::link(elsewhere.path() + "kept", at("outside")));
    // The installation has a folder where the user has a linked one.
    ASSERT_TRUE(QFile::link(elsewhere.path() + "kept", at("gfx")));
    // A relative link of ours, to an installed file that is gone: removed like a whole one.
    ASSERT_TRUE(QDir().mkpath(at("db/en")));
    const QString relative = QDir(at("db/en")).relativeFilePath(in("db/en/gone.txt"));
    ASSERT_TRUE(QFile::link(relative, at("db/en/gone.txt")));

    const InstalledFilesReport r = showInstalledFiles(installed.path(), user.path(), {"skolitor"});
    EXPECT_TRUE(r.failed.isEmpty()) << r.failed.join(", ").toStdString();
    EXPECT_EQ(r.removed, 1);
    EXPECT_FALSE(QFileInfo(at("db/en/gone.txt")).isSymLink());
    EXPECT_TRUE(QFileInfo(stale).isSymLink());
    EXPECT_EQ(linkTarget(at("gfx")), elsewhere.path() + "kept");
    EXPECT_EQ(linkTarget(at("db/en/skol_s.txt")), in("db/en/skol_s.txt"));
}

TEST(InstalledLinkDetach, FailedWritePutsTheLinkBackASuccessfulOneLeavesItAway)
{
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("installed.txt", "installed"));
    const QString shown = dir.path() + "shown.txt";
    ASSERT_TRUE(QFile::link(dir.path() + "installed.txt", shown));
    {
        InstalledLinkDetach detach(shown);
        EXPECT_TRUE(detach.ready());
        EXPECT_FALSE(QFileInfo(shown).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(shown));
    }
    EXPECT_EQ(linkTarget(shown), dir.path() + "installed.txt");
    {
        InstalledLinkDetach detach(shown);
        ASSERT_TRUE(dir.writeFile("shown.txt", "own"));
        detach.done();
    }
    EXPECT_FALSE(QFileInfo(shown).isSymLink());
    EXPECT_EQ(readFileBytes(shown), "own");
    EXPECT_EQ(readFileBytes(dir.path() + "installed.txt"), "installed");

    // A plain file is nothing to detach.
    InstalledLinkDetach plain(shown);
    EXPECT_TRUE(plain.ready());
    EXPECT_TRUE(QFileInfo::exists(shown));
}
