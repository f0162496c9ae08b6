// "Ćwiczenia dodatkowe" and the saved selection from the main menu, on the English sample
// course as a new learner meets it: the words left by the dictionary program are offered once
// after the login; an own exercise is listed under its section, a click runs its lesson, and
// the list then shows the exercise done with today's date and its score. The course's own
// packages are listed for a new learner on every sample course, and one runs to its end.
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
#include "core/AnsiTextFile.h"
#include "core/FieldSplit.h"
#include "core/TextRoutines.h"

#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <gtest/gtest.h>

#include <memory>

using choosertest::actOnLesson;
using choosertest::wordList;
using lessondriver::drive;

namespace {

// Points at the tile of the learner on the given list line and submits the password. The tile
// index is taken relative to the first visible row, so the absolute line minus firstRow selects
// the tile on screen.
void typeLogin(int line, const QString &password)
{
    frmLogowanie->PaintBox1->hoverTile(line - frmLogowanie->PaintBox1->firstRow());
    QLineEdit *edit = frmLogowanie->PaintBox1->Edit1;
    edit->setText(password);
    // Return in the tile's edit submits the login. The tests pass an empty password, as the wizard
    // gave the new learner none.
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(AdditionalExercises, SampleCourseSavedSelectionOnceThenAnOwnExerciseFromTheList)
{
    ShellFixture f;
    // The road hooks and the recording-path check are global. They are saved here and restored at
    // the end so that later tests find them as before. The check is switched off for the whole
    // test.
    const LessonRoadHooks savedHooks = RoadHooks;
    const auto recordingCheck = wordbase::RecordingPathForCheck;
    wordbase::RecordingPathForCheck = nullptr;
    ASSERT_TRUE(f.install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/angielski/"),
                                   QStringLiteral("db/angielski/")));
    // A fixed seed and a fixed clock make each run pick the same units and stamp results with the
    // same day. That day is compared later as "12-12-2026".
    core::seedRandom(3);
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    f.createWindows();
    // Owned here and reset before the hooks are restored in the clean-up at the end.
    auto road = std::make_unique<testsupport::RoadWindows>();
    frmWyborCwiczenia = new TfrmWyborCwiczenia();
    Form26 = new TForm26();
    Form22->show();
    frmLogowanie->show();
    {
        // Kept in its own block so the wizard is gone before the login. RefreshTiles then adds the
        // new learner's tile, which typeLogin needs.
        TfrmNewUser wizard(frmLogowanie, -1);
        wizard.Edit1->setText("Ola");
        ASSERT_TRUE(wizard.btn_UtworzClick());
        frmLogowanie->RefreshTiles();
    }

    // The dictionary program left three words of the first section and one it made up.
    const QString lexa = f.install.path() + "1/angielskilexa.txt";
    // Codes 101–103 belong to the course's first section; 99999 does not. The file lies in the new
    // learner's folder "1/".
    ASSERT_TRUE(f.install.writeFile("1/angielskilexa.txt", wordList({101, 102, 103, 99999})));

    QStringList offered;
    bool learnt = false;
    // The first lambda starts the login. The second decides what to do with each window it is
    // handed.
    drive(
        [] {
            typeLogin(lineOf("Ola"), QString());
            QTest::qWait(200);
        },
        [&](QWidget *w) {
            if (w == Form26) {
                // Only the first appearance of Form26 is read and confirmed. learnt also records
                // for the checks below that it came at all.
                if (learnt)
                    return;
                learnt = true;
                for (int i = 0; i < Form26->ListBox1->count(); ++i)
                    offered.append(Form26->ListBox1->item(i)->text());
                saveShot(Form26, "additional_saved_selection");
                QTest::mouseClick(Form26->B_OK, Qt::LeftButton);
                return;
            }
            // Every window other than Form26 is left to the shared lesson handler.
            actOnLesson(w);
        });
    ASSERT_TRUE(frmLogowanie->LoggedIn);
    ASSERT_EQ(paths::BaseId, "angielski");
    ASSERT_EQ(paths::UserDir, f.install.path() + "1/");
    // Four codes were written; 99999 is not in the course, so three are offered.
    EXPECT_EQ(offered.size(), 3);  // the made-up code is not in the course
    EXPECT_TRUE(learnt);
    // The file is removed once it has been offered, which is what keeps the offer to once.
    EXPECT_FALSE(QFileInfo::exists(lexa));
    EXPECT_GT(repetitions::Repetitions[wordbase::FindWordIndex(101)].Code, 0);

    // Offered once per run: after a log-out and a new login a new list waits for the next start.
    ASSERT_TRUE(f.install.writeFile("1/angielskilexa.txt", wordList({104})));
    // Queued with a zero timer so the login runs from the event loop while clickButton logs the
    // learner out and the login screen waits.
    QTimer::singleShot(0, [] { typeLogin(lineOf("Ola"), QString()); });
    clickButton(Form1->KvResButton2);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->isVisible(); }, 30000));
    // The new list for word 104 is not offered during this run, so it stays on disk.
    EXPECT_TRUE(QFileInfo::exists(lexa));

    // An own exercise of five words of the first section, as the word-base browser saves it.
    lessonlists::SessionCount = 0;
    // The pre-increment fills SessionItems from index 1. Afterwards SessionCount is 5 and items
    // 1..5 hold 105..109.
    for (int code : {105, 106, 107, 108, 109})
        lessonlists::SessionItems[++lessonlists::SessionCount] = code;
    ASSERT_TRUE(results::SaveUserExercise(QStringLiteral("Moje pierwsze słówka"), QStringLiteral("201_1"), 1));
    // Refreshes the stored exercise information so that the choice window lists the exercise just
    // saved.
    results::UpdateUserCwInfo();
    // Turned off so the handler does not meet a summary window after the lesson.
    settings::OptSummaryAfterExercise = false;

    bool listed = false, back = false;
    QString rowText, rowDate;
    int rowScore = -1;
    // doneBefore starts true, so the EXPECT_FALSE below fails if the list was never read.
    bool rowDone = false, doneBefore = true;
    // The fourth menu tile opens the exercise choice; the handler meets frmWyborCwiczenia first.
    drive([] { QTest::mouseClick(Form1->PaintBox[3], Qt::LeftButton); },
          [&](QWidget *w) {
              if (w == frmWyborCwiczenia) {
                  const QList<exchoice::TDrzewoNode *> &rows = frmWyborCwiczenia->rows();
                  int own = -1;
                  // The last row whose Name starts with '2' is taken as the own exercise.
                  for (int i = 0; i < rows.size(); ++i)
                      if (rows[i]->Name.startsWith('2'))
                          own = i;
                  // Index 0 is ruled out: the exercise stands under its section's row.
                  ASSERT_GE(own, 1);
                  if (!listed) {
                      listed = true;
                      doneBefore = rows[own]->Done;
                      saveShot(frmWyborCwiczenia, "additional_list_before");
                      // Clicks 12 pixels below the top of row own, with rows RowHeight pixels
                      // high. The click runs the exercise's lesson, and the list comes back
                      // afterwards.
                      QTest::mouseClick(frmWyborCwiczenia->Lista, Qt::LeftButton, {},
                                        QPoint(100, own * TfrmWyborCwiczenia::RowHeight + 12));
                  } else if (!back) {
                      // The second appearance follows the lesson. The row's text, state, date and
                      // score are read there, then KvResButton1 closes the list, which ends drive.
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
    // The date comes from the fixed clock, day first.
    EXPECT_EQ(rowDate, "12-12-2026");
    EXPECT_EQ(rowScore, 100);
    // No modal window may be left open once both runs are over.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Form1->isVisible());

    // The windows created by this test are deleted, and the word base, repetitions, lesson lists
    // and exercise information are cleared so the next test starts empty.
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

// A new learner on each sample course finds every package of the course's list under its
// section in "Ćwiczenia dodatkowe"; on the English course a click on the third words package
// of the first section runs its lesson to the end, and the row then shows it done today.
TEST(AdditionalExercises, TheCoursesPackagesAreListedForANewLearnerAndOneRunsToItsEnd)
{
    // Each course gets a fresh fixture, and SCOPED_TRACE names the course in any failure.
    for (const char *course : {"niemiecki", "rosyjski", "angielski"}) {
        SCOPED_TRACE(course);
        const QString id = QString::fromLatin1(course);
        ShellFixture f;
        const LessonRoadHooks savedHooks = RoadHooks;
        const auto recordingCheck = wordbase::RecordingPathForCheck;
        wordbase::RecordingPathForCheck = nullptr;
        ASSERT_TRUE(f.install.copyFrom(QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/db/") + id, "db/" + id + "/"));
        core::seedRandom(4);
        core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        f.createWindows();
        auto road = std::make_unique<testsupport::RoadWindows>();
        frmWyborCwiczenia = new TfrmWyborCwiczenia();
        Form22->show();
        frmLogowanie->show();
        QStringList params;
        ASSERT_TRUE(text::ReadAnsiFile(f.install.path() + "db/" + id + "/skol_s.txt", params));
        const int base = frmLogowanie->Cb_Baza->findText(params.value(0));
        ASSERT_GE(base, 0);
        frmLogowanie->Cb_Baza->setCurrentIndex(base);
        {
            TfrmNewUser wizard(frmLogowanie, -1);
            wizard.Edit1->setText("Ala");
            ASSERT_TRUE(wizard.btn_UtworzClick());
            frmLogowanie->RefreshTiles();
        }
        // Lessons shown around the first login are handled like any other.
        drive([] { typeLogin(lineOf("Ala"), QString()); }, [](QWidget *w) { actOnLesson(w); });
        ASSERT_TRUE(frmLogowanie->LoggedIn);
        ASSERT_EQ(paths::BaseId, id);
        settings::OptSummaryAfterExercise = false;

        // The packages the course ships: list name and title of every line.
        QStringList lines;
        // Each line is split on '=' into at most three fields. Field 2, the package's list name,
        // is the key and field 3 is its title.
        ASSERT_TRUE(text::ReadAnsiFile(f.install.path() + "db/" + id + "/cwa_s.txt", lines));
        QMap<QString, QString> shipped;
        for (const QString &line : lines) {
            const text::FieldSplit fields(line, u'=', 3);
            shipped.insert(fields.field(2).text.toString(), fields.field(3).text.toString());
        }
        // More than five packages guards against an empty or misread list making the comparison
        // pass trivially.
        ASSERT_GT(shipped.size(), 5);

        // Only the English course runs a package; the others are only listed.
        const bool run = id == QLatin1String("angielski");
        const QString chosen = QStringLiteral("001_3_slowka");
        QMap<QString, QString> listed;
        QString firstTitle;
        bool back = false, doneBefore = true, rowDone = false;
        QString rowDate;
        int rowScore = -1;
        drive([] { QTest::mouseClick(Form1->PaintBox[3], Qt::LeftButton); },
              [&](QWidget *w) {
                  if (w != frmWyborCwiczenia) {
                      actOnLesson(w);
                      return;
                  }
                  const QList<exchoice::TDrzewoNode *> &rows = frmWyborCwiczenia->rows();
                  int row = -1;
                  for (int i = 0; i < rows.size(); ++i)
                      if (rows[i]->Name == chosen)
                          row = i;
                  // An empty map marks the first appearance. Exercise rows with TypeCode 80 or 81
                  // are the ones compared with the shipped list.
                  if (listed.isEmpty()) {
                      for (const exchoice::TDrzewoNode *node : rows)
                          if (node->NodeKind == exchoice::TDrzewoNode::Exercise && (node->TypeCode == 80 || node->TypeCode == 81))
                              listed.insert(node->Name, node->Text);
                      // QMap::first is the title of the smallest list name. Row 1 must hold it,
                      // just below the section's own row 0.
                      firstTitle = rows.size() > 1 ? rows[1]->Text : QString();
                      // On other courses, or when the chosen package is missing, the list is
                      // closed at once, so back stays false.
                      if (!run || row < 0) {
                          QTest::mouseClick(frmWyborCwiczenia->KvResButton1, Qt::LeftButton);
                          return;
                      }
                      doneBefore = rows[row]->Done;
                      saveShot(frmWyborCwiczenia, "additional_course_packages");
                      QTest::mouseClick(frmWyborCwiczenia->Lista, Qt::LeftButton, {},
                                        QPoint(100, row * TfrmWyborCwiczenia::RowHeight + 12));
                  } else if (!back) {
                      back = true;
                      // row is looked up again on each appearance, because the rows are read anew
                      // when the list returns.
                      rowDone = rows[row]->Done;
                      rowDate = rows[row]->Date;
                      rowScore = rows[row]->Score;
                      saveShot(frmWyborCwiczenia, "additional_course_package_done");
                      QTest::mouseClick(frmWyborCwiczenia->KvResButton1, Qt::LeftButton);
                  }
              });
        // QMap equality compares both the names and the titles.
        EXPECT_EQ(listed, shipped) << "every package under its section, with its title";
        EXPECT_EQ(firstTitle, shipped.first()) << "a section's packages come first";
        // Nothing but the first login's hint on F1: no package was refused as empty.
        EXPECT_EQ(f.messages.infos.filter(QStringLiteral("klawisz F1")), f.messages.infos)
            << f.messages.infos.join(" | ").toStdString();
        if (run) {
            EXPECT_TRUE(back);
            EXPECT_FALSE(doneBefore);
            EXPECT_TRUE(rowDone);
            EXPECT_EQ(rowDate, "12-12-2026");
            EXPECT_EQ(rowScore, 100);
            // Every unit of the package was learned.
            QList<int> learned;
            // A learned unit's repetition record carries its own code, so each of 126–131 must map
            // to itself.
            for (int code : {126, 127, 128, 129, 130, 131})
                learned.append(repetitions::Repetitions[wordbase::FindWordIndex(code)].Code);
            EXPECT_EQ(learned, (QList<int>{126, 127, 128, 129, 130, 131}));
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        delete frmWyborCwiczenia;
        // Reset so the global does not point at the deleted window when the next course creates
        // its own.
        frmWyborCwiczenia = nullptr;
        road.reset();
        RoadHooks = savedHooks;
        wordbase::RecordingPathForCheck = recordingCheck;
        wordbase::ClearWordBase();
        repetitions::ClearRepetitions();
        lessonlists::ClearLessonLists();
        results::ClearCwInfo();
    }
}
