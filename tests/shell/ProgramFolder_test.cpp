// The learners live in the user's program folder, never in the build or the installation: a
// learner made with one build is found with the same records by a program built elsewhere,
// after the first build is gone; two user folders never see each other's learners.
#include "ShellTestSupport.h"
#include "ScopedEnv.h"

#include "core/RepetitionFile.h"
#include "core/RepetitionRecords.h"
#include "core/WordBase.h"

#include <QDirIterator>
#include <QMap>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Every real file of the learners (not the links to installed files), with its bytes.
QMap<QString, QByteArray> learnersFiles(const QString &home)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isSymLink())
            out.insert(path.mid(home.size()), readFileBytes(path));
    }
    return out;
}

} // namespace

TEST(ProgramFolder, LearnerOfOneBuildIsFoundWithTheSameRecordsByAnotherBuild)
{
    TempInstall home;
    ScopedEnv homeVariable("SKOLITOR_HOME", home.path());
    repetitions::TRepetitionRec record;
    QMap<QString, QByteArray> before;
    {
        ShellFixture firstBuild; // its program folder plays build/app of the first build
        ASSERT_TRUE(firstBuild.install.copyFixture("main_window_lessons/db/angl", "db/angl"));
        ASSERT_EQ(paths::InitAppPaths(firstBuild.install.path() + "skolitor"), paths::InstallCheck::Ok);
        firstBuild.createWindows();
        ASSERT_TRUE(createProfile("Paweł", "tajne"));
        ASSERT_TRUE(frmLogowanie->LoginUser(lineOf("Paweł"), "tajne"));
        EXPECT_EQ(paths::UserDir, home.path() + "1/");
        ASSERT_GE(wordbase::ItemCount, 2);
        repetitions::TRepetitionRec &r = repetitions::Repetitions[2];
        r.Code = wordbase::ItemCode[2];
        r.RepetitionNo = 3;
        r.Interval = 7;
        r.Factor = 2.5;
        ASSERT_TRUE(repetitions::SaveUserRepetitions());
        record = r;
        Form1->close(); // saves the learner's data, as at the end of the program
        firstBuild.destroyWindows();
        before = learnersFiles(home.path());
        EXPECT_TRUE(before.contains("usr_v2.t"));
        EXPECT_TRUE(before.contains("1/angl.p"));
        // The build's own folder got nothing of the learner: rm -rf of the build loses nothing.
        EXPECT_FALSE(QFileInfo::exists(firstBuild.install.path() + "usr_v2.t"));
        EXPECT_FALSE(QFileInfo::exists(firstBuild.install.path() + "1"));
    } // the first build is removed

    repetitions::ClearRepetitions();
    ShellFixture secondBuild;
    ASSERT_TRUE(secondBuild.install.copyFixture("main_window_lessons/db/angl", "db/angl"));
    ASSERT_EQ(paths::InitAppPaths(secondBuild.install.path() + "skolitor"), paths::InstallCheck::Ok);
    EXPECT_EQ(learnersFiles(home.path()), before);
    secondBuild.createWindows();
    ASSERT_GE(lineOf("Paweł"), 0);
    ASSERT_TRUE(frmLogowanie->LoginUser(lineOf("Paweł"), "tajne"));
    EXPECT_EQ(paths::UserDir, home.path() + "1/");
    EXPECT_EQ(repetitions::Repetitions[2], record);
    repetitions::ClearRepetitions();
}

TEST(ProgramFolder, TwoUserFoldersDoNotSeeEachOthersLearners)
{
    TempInstall olaHome, ewaHome;
    ShellFixture f;
    const auto startIn = [&](const TempInstall &home, const QString &learner) {
        ScopedEnv homeVariable("SKOLITOR_HOME", home.path());
        EXPECT_EQ(paths::InitAppPaths(f.install.path() + "skolitor"), paths::InstallCheck::Ok);
        f.createWindows();
        EXPECT_TRUE(createProfile(learner));
        QStringList names;
        for (const UserEntry &e : frmLogowanie->users.entries())
            names.append(e.name);
        f.destroyWindows();
        return names;
    };
    EXPECT_EQ(startIn(olaHome, "Ola"), QStringList{"Ola"});
    EXPECT_EQ(startIn(ewaHome, "Ewa"), QStringList{"Ewa"});
    EXPECT_EQ(startIn(olaHome, "Jan"), (QStringList{"Ola", "Jan"}));
    EXPECT_FALSE(QFileInfo::exists(f.install.path() + "usr_v2.t"));
}
