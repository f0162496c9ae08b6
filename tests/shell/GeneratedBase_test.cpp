// The base and learner that tools/basegen makes by default are listed by the login screen and
// logged into without a single question or message.
#include "ShellTestSupport.h"

#include "BaseGenerator.h"
#include "core/Utf16File.h"
#include "core/UnitFiles.h"
#include "core/WordBase.h"
#include "learning/ItemRecording.h"

#include <QComboBox>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace shell;

TEST(GeneratedBase, TheLoginListsItsBaseAndLearnerAndLogsInWithoutAMessage)
{
    ShellFixture f;
    const basegen::BaseSpec spec = basegen::smallSpec();
    QString error;
    ASSERT_TRUE(basegen::Generate(f.install.path(), spec, &error)) << qPrintable(error);
    // Generating again into the same folder keeps one profile for the learner's folder.
    ASSERT_TRUE(basegen::Generate(f.install.path(), spec, &error)) << qPrintable(error);
    f.createWindows();
    wordbase::RecordingPathForCheck = [](int index) { return ItemRecordingPath(index); };

    const qsizetype base = frmLogowanie->baseFolders.indexOf(spec.baseId);
    ASSERT_GE(base, 0) << "the base list: " << qPrintable(frmLogowanie->baseFolders.join(','));
    frmLogowanie->Cb_Baza->setCurrentIndex(int(base));
    ASSERT_EQ(frmLogowanie->users.validIndexes().size(), 1);
    const int line = lineOf(spec.learnerName);
    ASSERT_GE(line, 0);
    EXPECT_EQ(frmLogowanie->users.at(line).id, 1);

    EXPECT_TRUE(frmLogowanie->LoginUser(line, QString()));
    wordbase::RecordingPathForCheck = nullptr;
    EXPECT_TRUE(f.messages.infos.isEmpty()) << qPrintable(f.messages.infos.join('\n'));
    EXPECT_EQ(paths::BaseId, spec.baseId);
    EXPECT_EQ(wordbase::ItemCount, spec.units());
    EXPECT_TRUE(Form1->isVisible());
}

// The login screen reads the chosen base's course files while the learner picks a profile;
// a course file changed in the meantime is read again at the login, so its change counts.
TEST(GeneratedBase, ACourseFileChangedWhileTheLoginScreenIsUpStillCounts)
{
    ShellFixture f;
    const basegen::BaseSpec spec = basegen::smallSpec();
    QString error;
    ASSERT_TRUE(basegen::Generate(f.install.path(), spec, &error)) << qPrintable(error);
    f.createWindows();
    wordbase::RecordingPathForCheck = [](int index) { return ItemRecordingPath(index); };
    frmLogowanie->show();
    frmLogowanie->Cb_Baza->setCurrentIndex(int(frmLogowanie->baseFolders.indexOf(spec.baseId)));
    // The reading starts a moment after the screen is first drawn.
    QTest::qWait(800);

    const QString sentences = f.install.path() + QStringLiteral("db/") + spec.baseId + QStringLiteral("/b_zda_50.txt");
    QFile file(sentences);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = text::ReadUnicodeLines(file.readAll());
    file.close();
    lines << QStringLiteral("01 299999 25 The <late> sentence = Późne zdanie == =  = = =zdanie= z =  ==");
    f.install.writeFile(QStringLiteral("db/") + spec.baseId + QStringLiteral("/b_zda_50.txt"), text::UnicodeFileBytes(lines));

    EXPECT_TRUE(frmLogowanie->LoginUser(lineOf(spec.learnerName), QString()));
    wordbase::RecordingPathForCheck = nullptr;
    EXPECT_TRUE(f.messages.infos.isEmpty()) << qPrintable(f.messages.infos.join('\n'));
    EXPECT_EQ(wordbase::ItemCount, spec.units() + 1);
    EXPECT_EQ(wordbase::FindWordIndex(99999) > 0 ? wordbase::ItemText[wordbase::FindWordIndex(99999)] : QString(),
              QStringLiteral("The <late> sentence"));
}

// A base with a real dictionary's long texts logs in the same way and reads them back whole.
TEST(GeneratedBase, LongTextsAreReadBackWhole)
{
    ShellFixture f;
    basegen::BaseSpec spec = basegen::smallSpec();
    spec.longTexts = true;
    QString error;
    ASSERT_TRUE(basegen::Generate(f.install.path(), spec, &error)) << qPrintable(error);
    f.createWindows();
    wordbase::RecordingPathForCheck = [](int index) { return ItemRecordingPath(index); };
    frmLogowanie->Cb_Baza->setCurrentIndex(int(frmLogowanie->baseFolders.indexOf(spec.baseId)));
    const int line = lineOf(spec.learnerName);
    ASSERT_GE(line, 0);
    EXPECT_TRUE(frmLogowanie->LoginUser(line, QString()));
    wordbase::RecordingPathForCheck = nullptr;
    EXPECT_TRUE(f.messages.infos.isEmpty()) << qPrintable(f.messages.infos.join('\n'));
    ASSERT_EQ(wordbase::ItemCount, spec.units());
    qsizetype longestMeaning = 0, longestComment = 0;
    bool longWord = false, severalWords = false;
    for (int i = 1; i <= wordbase::ItemCount; ++i) {
        longestMeaning = std::max(longestMeaning, wordbase::ItemMeaning[i].size());
        longestComment = std::max(longestComment, wordbase::ItemComment[i].size());
        longWord = longWord || wordbase::ItemMeaning[i] == QStringLiteral("przypuszczalnie");
        severalWords = severalWords || wordbase::ItemText[i].startsWith(QStringLiteral("to take something into account"));
    }
    EXPECT_GE(longestMeaning, 300);
    EXPECT_LE(longestMeaning, 450);
    EXPECT_GE(longestComment, 290);
    EXPECT_LE(longestComment, 420);
    EXPECT_TRUE(longWord);
    EXPECT_TRUE(severalWords);
}
