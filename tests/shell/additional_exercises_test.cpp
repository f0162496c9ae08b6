// "Ćwiczenia dodatkowe" and the saved selection from the main menu, on the English sample
// course as a new learner meets it: the words left by the dictionary program are offered once
// after the login; an own exercise is listed under its section, a click runs its lesson, and
// the list then shows the exercise done with today's date and its score.
#include "RoadWindows.h"
#include "LessonDriver.h"
#include "ShellTestSupport.h"
#include "chooser_support.h"

#include "core/Clock.h"
#include "core/LessonLists.h"
#include "core/OwnExercises.h"
#include "core/Random.h"
#include "core/RepetitionRecords.h"
#include "core/Results.h"
#include "core/UnitFiles.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/ExerciseChoice.h"
#include "learning/Form4.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/LessonSummaryWindow.h"
#include "learning/SavedSelectionWindow.h"
#include "learning/SectionsChooser.h"
#include "shell/LoginTiles.h"
#include "shell/MenuEntryArea.h"
#include "shell/NewUserWizard.h"

#include "controls/KvCheckBox.h"

#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>

using choosertest::actOnLesson;
using choosertest::wordList;
using lessondriver::drive;

namespace {

void typeLogin(int line, const QString &password)
{
    frmLogowanie->PaintBox1->hoverTile(line - frmLogowanie->PaintBox1->firstRow());
    QLineEdit *edit = frmLogowanie->PaintBox1->Edit1;
    edit->setText(password);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(AdditionalExercises, SampleCourseSavedSelectionOnceThenAnOwnExerciseFromTheList)
{
    ShellFixture f;
    const LessonRoadHooks savedHooks = RoadHooks;
    const auto recordingCheck = wordbase::RecordingPathForCheck;
    wordbase::RecordingPathForCheck = nullptr;
    ASSERT_TRUE(f.install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/angielski/"),
                                   QStringLiteral("db/angielski/")));
    core::seedRandom(3);
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    f.createWindows();
    auto road = std::make_unique<testsupport::RoadWindows>();
    frmWyborCwiczenia = new TfrmWyborCwiczenia();
    Form26 = new TForm26();
    Form22->show();
    frmLogowanie->show();
    {
        TfrmNewUser wizard(frmLogowanie, -1);
        wizard.Edit1->setText("Ola");
        ASSERT_TRUE(wizard.btn_UtworzClick());
        frmLogowanie->RefreshTiles();
    }

    // The dictionary program left three words of the first section and one it made up.
    const QString lexa = f.install.path() + "1/angielskilexa.txt";
    ASSERT_TRUE(f.install.writeFile("1/angielskilexa.txt", wordList({101, 102, 103, 99999})));

    QStringList offered;
    bool learnt = false;
    drive(
        [] {
            typeLogin(lineOf("Ola"), QString());
            QTest::qWait(200);
        },
        [&](QWidget *w) {
            if (w == Form26) {
                if (learnt)
                    return;
                learnt = true;
                for (int i = 0; i < Form26->ListBox1->count(); ++i)
                    offered.append(Form26->ListBox1->item(i)->text());
                saveShot(Form26, "additional_saved_selection");
                QTest::mouseClick(Form26->B_OK, Qt::LeftButton);
                return;
            }
            actOnLesson(w);
        });
    ASSERT_TRUE(frmLogowanie->LoggedIn);
    ASSERT_EQ(paths::BaseId, "angielski");
    ASSERT_EQ(paths::UserDir, f.install.path() + "1/");
    EXPECT_EQ(offered.size(), 3);  // the made-up code is not in the course
    EXPECT_TRUE(learnt);
    EXPECT_FALSE(QFileInfo::exists(lexa));
    EXPECT_GT(repetitions::Repetitions[wordbase::FindWordIndex(101)].Code, 0);

    // Offered once per run: after a log-out and a new login a new list waits for the next start.
    ASSERT_TRUE(f.install.writeFile("1/angielskilexa.txt", wordList({104})));
    QTimer::singleShot(0, [] { typeLogin(lineOf("Ola"), QString()); });
    clickButton(Form1->KvResButton2);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->isVisible(); }));
    EXPECT_TRUE(QFileInfo::exists(lexa));

    // An own exercise of five words of the first section, as the word-base browser saves it.
    lessonlists::SessionCount = 0;
    for (int code : {105, 106, 107, 108, 109})
        lessonlists::SessionItems[++lessonlists::SessionCount] = code;
    ASSERT_TRUE(results::SaveUserExercise(QStringLiteral("Moje pierwsze słówka"), QStringLiteral("201_1"), 1));
    results::UpdateUserCwInfo();
    settings::OptSummaryAfterExercise = false;

    bool listed = false, back = false;
    QString rowText, rowDate;
    int rowScore = -1;
    bool rowDone = false, doneBefore = true;
    drive([] { QTest::mouseClick(Form1->PaintBox[3], Qt::LeftButton); },
          [&](QWidget *w) {
              if (w == frmWyborCwiczenia) {
                  const QList<exchoice::TDrzewoNode *> &rows = frmWyborCwiczenia->rows();
                  int own = -1;
                  for (int i = 0; i < rows.size(); ++i)
                      if (rows[i]->Name.startsWith('2'))
                          own = i;
                  ASSERT_GE(own, 1);
                  if (!listed) {
                      listed = true;
                      doneBefore = rows[own]->Done;
                      saveShot(frmWyborCwiczenia, "additional_list_before");
                      QTest::mouseClick(frmWyborCwiczenia->Lista, Qt::LeftButton, {},
                                        QPoint(100, own * TfrmWyborCwiczenia::RowHeight + 12));
                  } else if (!back) {
                      back = true;
                      rowText = rows[own]->Text;
                      rowDone = rows[own]->Done;
                      rowDate = rows[own]->Date;
                      rowScore = rows[own]->Score;
                      saveShot(frmWyborCwiczenia, "additional_list_after");
                      QTest::mouseClick(frmWyborCwiczenia->KvResButton1, Qt::LeftButton);
                  }
                  return;
              }
              actOnLesson(w);
          });
    EXPECT_TRUE(back);
    EXPECT_FALSE(doneBefore);
    EXPECT_EQ(rowText, "Moje pierwsze słówka");
    EXPECT_TRUE(rowDone);
    EXPECT_EQ(rowDate, "12-12-2026");
    EXPECT_EQ(rowScore, 100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Form1->isVisible());

    delete frmWyborCwiczenia;
    delete Form26;
    delete WyborZdanForm;
    road.reset();
    RoadHooks = savedHooks;
    wordbase::RecordingPathForCheck = recordingCheck;
    wordbase::ClearWordBase();
    repetitions::ClearRepetitions();
    lessonlists::ClearLessonLists();
    results::ClearCwInfo();
}
