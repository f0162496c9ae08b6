// The saved selection: the word list the dictionary program leaves is loaded into the
// learner's words, thinned out, learnt, and kept or let go when the window closes.
#include "chooser_support.h"

#include "FullDisk.h"

#include "controls/AALabel.h"
#include "controls/KvCheckBox.h"
#include "learning/SavedSelection.h"
#include "learning/SavedSelectionWindow.h"

#include <QListWidget>

using choosertest::actOnLesson;
using choosertest::wordList;
using lessondriver::drive;

namespace {

class SavedSelection : public choosertest::ChooserFixture
{
protected:
    void TearDown() override
    {
        delete Form26;
        ChooserFixture::TearDown();
    }
    QString listFile() const { return paths::UserDir + "kurslexa.txt"; }
    void writeList(const QByteArray &bytes) { ASSERT_TRUE(install.writeFile("user/kurslexa.txt", bytes)); }
};

} // namespace

TEST_F(SavedSelection, LoadingSkipsTheHeaderRepeatsUnknownCodesAndStopsAt300)
{
    ASSERT_EQ(savedselection::WordListPath(), listFile());
    // Codes are 1000 + item number: 1003 and 1001 are words of the base, 4242 is not.
    writeList(wordList({1003, 1001, 1003, 4242, 0, -5}) + "abc\r\n1002\r\n");
    EXPECT_EQ(savedselection::LoadSelection(listFile()), (QList<int>{3, 1, 2}));

    // The header counts whatever it holds: a code inside it is no word of the list.
    writeList(wordList({1001, 1002}, 9));
    EXPECT_EQ(savedselection::LoadSelection(listFile()), (QList<int>{2}));
    writeList(wordList({}, 10));
    EXPECT_TRUE(savedselection::LoadSelection(listFile()).isEmpty());
    EXPECT_TRUE(savedselection::LoadSelection(paths::UserDir + "brak.txt").isEmpty());

    // At most 300 codes are read; the base here knows 400 of them.
    roadtest::clearAll();
    QList<int> codes;
    for (int i = 1; i <= 400; ++i) {
        roadtest::addUnit({"w", "s"});
        codes.append(1000 + i);
    }
    writeList(wordList(codes));
    const QList<int> items = savedselection::LoadSelection(listFile());
    ASSERT_EQ(items.size(), 300);
    EXPECT_EQ(items.last(), 300);

    savedselection::PrepareLesson(items.mid(0, 5));
    EXPECT_EQ(lessonlists::SessionCount, 5);
    EXPECT_EQ(lessonlists::LessonItems[5], 5);
    EXPECT_EQ(lessonlists::SessionItems[5], 1005);
    EXPECT_TRUE(lessonlists::LessonReady);
}

TEST_F(SavedSelection, WordsRemovedTheLessonRunsAndTheFileGoesUnlessKept)
{
    Form26 = new TForm26();
    writeList(wordList({1001, 1002, 1003, 1004}));
    bool offered = false;
    bool seen = false;
    drive([&] { OfferSavedSelection(offered); },
          [&](QWidget *w) {
              if (w == Form26) {
                  if (seen)
                      return;
                  seen = true;
                  ASSERT_EQ(Form26->ListBox1->count(), 4);
                  EXPECT_EQ(Form26->ListBox1->item(0)->text(), "dog");
                  choosertest::grabTo(Form26, QStringLiteral("saved_selection"));
                  Form26->ListBox1->setCurrentRow(1);
                  QTest::keyClick(Form26->ListBox1, Qt::Key_Delete);
                  ASSERT_EQ(Form26->ListBox1->count(), 3);
                  EXPECT_EQ(Form26->ListBox1->currentRow(), 1);
                  EXPECT_EQ(Form26->ListBox1->item(1)->text(), "house");
                  QTest::mouseClick(Form26->B_OK, Qt::LeftButton);
                  return;
              }
              actOnLesson(w);
          });
    ASSERT_TRUE(seen);
    EXPECT_TRUE(offered);
    EXPECT_GE(exercisesRun, 1);
    EXPECT_EQ(lessonlists::SessionCount, 3);
    EXPECT_EQ(repetitions::Repetitions[2].Code, 0);  // the removed word was not learnt
    EXPECT_GT(repetitions::Repetitions[1].Code, 0);
    EXPECT_FALSE(Form26->isVisible());
    EXPECT_FALSE(QFileInfo::exists(listFile()));

    // Offered once per run: a second activation shows nothing, even with a new list.
    writeList(wordList({1001}));
    OfferSavedSelection(offered);
    EXPECT_FALSE(Form26->isVisible());
}

TEST_F(SavedSelection, KeptForTheNextStartAndRemovingEveryWordHidesTheStart)
{
    const QByteArray original = wordList({1001, 1002});
    writeList(original);
    Form26 = new TForm26();
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(Form26->Label1, Qt::LeftButton);  // the label ticks the box
        checked = Form26->CB_zachowaj->Checked();
        Form26->ListBox1->setCurrentRow(0);
        QTest::keyClick(Form26->ListBox1, Qt::Key_Delete);
        QTest::keyClick(Form26->ListBox1, Qt::Key_Delete);
        EXPECT_EQ(Form26->ListBox1->count(), 0);
        EXPECT_FALSE(Form26->B_OK->isVisible());
        QTest::keyClick(Form26, Qt::Key_Return);  // nothing to learn: Enter does nothing
        QTest::keyClick(Form26, Qt::Key_F1);
        QTest::keyClick(Form26, Qt::Key_Escape);
    });
    Form26->exec();
    EXPECT_TRUE(checked);
    EXPECT_EQ(exercisesRun, 0);
    EXPECT_EQ(helpPages, QStringList{QString()});
    // Kept as it was: removed words are not written back.
    EXPECT_EQ(install.readFile("user/kurslexa.txt"), original);

    // Without the tick the file is gone after closing, with no lesson run.
    Form26->CB_zachowaj->setChecked(false);
    QTimer::singleShot(0, [&] { QTest::mouseClick(Form26->B_Zamknij, Qt::LeftButton); });
    Form26->exec();
    EXPECT_FALSE(QFileInfo::exists(listFile()));
}

// A list that cannot be removed (a read-only folder) comes back at the next start: the
// learner is told so when the window closes.
TEST_F(SavedSelection, AListThatCannotBeRemovedIsReported)
{
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.isMounted());
    paths::SetBaseAndUser(QStringLiteral("kurs"), disk.path());
    const QByteArray original = wordList({1001, 1002});
    ASSERT_TRUE(install.writeFile("list", original));
    ASSERT_TRUE(QFile::copy(install.path() + "list", listFile()));
    ASSERT_TRUE(disk.makeReadOnly());
    Form26 = new TForm26();
    QTimer::singleShot(0, [&] { QTest::mouseClick(Form26->B_Zamknij, Qt::LeftButton); });
    Form26->exec();
    EXPECT_EQ(messages.sink.infos, QStringList{QStringLiteral("Nie udało się usunąć pliku kurslexa.txt. Lista słówek "
                                                              "zostanie pokazana ponownie przy następnym uruchomieniu "
                                                              "programu.")});
    EXPECT_EQ(readFileBytes(listFile()), original);
}
