// The exercise list as the learner uses it: an own exercise is listed under its section, a
// click on it runs its lesson, and afterwards its row shows today's date and the score.
#include "chooser_support.h"

#include "controls/ALScrollBar.h"
#include "learning/ExerciseChoice.h"
#include "learning/ExerciseLauncher.h"

#include "TurnWheel.h"

using choosertest::actOnLesson;
using lessondriver::drive;

namespace {

class ExerciseList : public choosertest::ChooserFixture
{
protected:
    void TearDown() override
    {
        delete frmWyborCwiczenia;
        exchoice::LaunchHooks = {};
        ChooserFixture::TearDown();
    }

    // The y of row `row` on screen (1-based), in the middle of it.
    static int rowY(int row) { return (row - 1) * TfrmWyborCwiczenia::RowHeight + 12; }

    // 27 course packages and two own exercises: 30 rows, 23 on screen.
    void makeALongList()
    {
        for (int i = 1; i <= 27; ++i) {
            results::TCwInfo &r = results::cw_info[i];
            r.Name = QStringLiteral("001_1_p%1").arg(i);
            r.Title = QStringLiteral("Pakiet %1").arg(i);
            r.ShortText = QStringLiteral("01");
            r.Kind = 80;
        }
        results::CwInfoCount = 27;
        results::SaveProfile(paths::BaseId);
        saveOwnExercise(QStringLiteral("Moje"), QStringLiteral("201_1"), {1, 2});
        saveOwnExercise(QStringLiteral("Drugie"), QStringLiteral("201_1"), {3, 4});
        ASSERT_EQ(results::CwInfoCount, 29);
    }
};

} // namespace

TEST_F(ExerciseList, AClickRunsTheOwnExercisesLessonAndTheRowShowsItsResult)
{
    frmWyborCwiczenia = new TfrmWyborCwiczenia();
    saveOwnExercise(QStringLiteral("Moje zwierzęta"), QStringLiteral("201_1"), {1, 2, 3, 4});
    // A bonus table in the second section, which no window can start yet.
    results::cw_info[++results::CwInfoCount].Name = QStringLiteral("tab_jedzenie.tab");
    results::cw_info[results::CwInfoCount].Title = QStringLiteral("Jedzenie - tabela");
    results::cw_info[results::CwInfoCount].Kind = 42;
    results::cw_info[results::CwInfoCount].ShortText = QStringLiteral("2");

    bool clicked = false, back = false, bonusBefore = true;
    int bonusAfter = -1;
    const exchoice::TDrzewoNode *after = nullptr;
    drive([] { OpenExerciseChoice(); },
          [&](QWidget *w) {
              if (w == frmWyborCwiczenia) {
                  if (!clicked) {
                      clicked = true;
                      ASSERT_EQ(frmWyborCwiczenia->rows().size(), 4);
                      // Fewer rows than the screen holds: nothing to scroll.
                      EXPECT_EQ(frmWyborCwiczenia->SB->Max(), 0);
                      EXPECT_FALSE(frmWyborCwiczenia->SB->isVisible());
                      EXPECT_FALSE(frmWyborCwiczenia->rows()[1]->Done);
                      QTest::mouseMove(frmWyborCwiczenia->Lista, QPoint(100, rowY(2)));
                      choosertest::grabTo(frmWyborCwiczenia, QStringLiteral("exercise_list_before"));
                      QTest::mouseClick(frmWyborCwiczenia->Lista, Qt::LeftButton, {}, QPoint(100, rowY(2)));
                  } else if (!back) {
                      back = true;
                      after = frmWyborCwiczenia->rows()[1];
                      choosertest::grabTo(frmWyborCwiczenia, QStringLiteral("exercise_list_after"));
                      // The bonus table without its window: the learner is told, nothing hangs.
                      QTest::mouseClick(frmWyborCwiczenia->Lista, Qt::LeftButton, {}, QPoint(100, rowY(4)));
                      // With its window (which stays open beside the list), the row shows the
                      // result once the list is active again.
                      exchoice::LaunchHooks.runTable = [](const QString &name) {
                          results::RecordExerciseResult(75, name, 42, 0, 1);
                      };
                      QTest::mouseClick(frmWyborCwiczenia->Lista, Qt::LeftButton, {}, QPoint(100, rowY(4)));
                      bonusBefore = frmWyborCwiczenia->rows()[3]->Done;
                      // The table's window closes; the list comes back on top.
                      QApplication::setActiveWindow(nullptr);
                      QApplication::setActiveWindow(frmWyborCwiczenia);
                      bonusAfter = frmWyborCwiczenia->rows()[3]->Score;
                      QTest::mouseClick(frmWyborCwiczenia->KvResButton1, Qt::LeftButton);
                  }
                  return;
              }
              actOnLesson(w);
          });
    ASSERT_TRUE(back);
    EXPECT_GE(exercisesRun, 2);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Text, "Moje zwierzęta");
    EXPECT_TRUE(after->Done);
    EXPECT_EQ(after->Date, "12-12-2026");
    EXPECT_EQ(after->Score, 100);
    // The result is in the table under the exercise's name, and saved.
    EXPECT_TRUE(results::ExerciseHistoryText(QStringLiteral("201_1-0001")).startsWith("Ostatnio: 2026-12-12"));
    EXPECT_TRUE(QFileInfo::exists(paths::UserDir + "kurs"));
    ASSERT_EQ(messages.sink.infos.size(), 1);
    EXPECT_TRUE(messages.sink.infos[0].startsWith("Nie można odnaleźć pliku: \""));
    EXPECT_FALSE(bonusBefore);
    EXPECT_EQ(bonusAfter, 75);
}

TEST_F(ExerciseList, ScrollsLongListsDeletesOwnExercisesAndKeepsTheRangeRight)
{
    makeALongList();

    frmWyborCwiczenia = new TfrmWyborCwiczenia();
    frmWyborCwiczenia->show();
    QApplication::processEvents();
    // 1 header + 29 exercises: 30 rows, 23 on screen.
    ASSERT_EQ(frmWyborCwiczenia->rows().size(), 30);
    EXPECT_EQ(frmWyborCwiczenia->SB->Max(), 7);
    frmWyborCwiczenia->SB->setPosition(7);
    EXPECT_EQ(frmWyborCwiczenia->firstVisibleRow(), 7);
    EXPECT_EQ(frmWyborCwiczenia->visibleNode(23)->Text, "Drugie");
    EXPECT_EQ(frmWyborCwiczenia->visibleNode(24), nullptr);

    // Del on a course package does nothing; on an own exercise it asks, and "no" keeps it.
    QTest::mouseMove(frmWyborCwiczenia->Lista, QPoint(100, rowY(21)));
    QTest::keyClick(frmWyborCwiczenia, Qt::Key_Delete);
    EXPECT_TRUE(messages.sink.questions.isEmpty());
    QTest::mouseMove(frmWyborCwiczenia->Lista, QPoint(100, rowY(22)));
    QTest::keyClick(frmWyborCwiczenia, Qt::Key_Delete);
    ASSERT_EQ(messages.sink.questions, QStringList{"Czy chcesz usunąć Ćwiczenie: Moje ?"});
    EXPECT_EQ(frmWyborCwiczenia->rows().size(), 30);

    messages.sink.answer = true;
    QTest::keyClick(frmWyborCwiczenia, Qt::Key_Delete);
    ASSERT_EQ(frmWyborCwiczenia->rows().size(), 29);
    EXPECT_EQ(frmWyborCwiczenia->SB->Max(), 6);
    EXPECT_EQ(frmWyborCwiczenia->firstVisibleRow(), 0);
    // Gone from the learner's file of own exercises and from the table.
    results::LoadProfile(false);
    for (int r = 1; r <= results::CwInfoCount; ++r)
        EXPECT_NE(results::cw_info[r].Title, "Moje");
    EXPECT_FALSE(results::UserExerciseExists(QStringLiteral("Moje"), QString()));
    EXPECT_TRUE(results::UserExerciseExists(QStringLiteral("Drugie"), QString()));

    // F1 opens the list's help page.
    QTest::keyClick(frmWyborCwiczenia, Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{"cwiczenia.html"});
    frmWyborCwiczenia->close();
}

// The wheel over the rows scrolls the list three rows a notch, as over the scroll bar, and
// stops at either end; the rows drawn follow.
TEST_F(ExerciseList, TheWheelScrollsTheList)
{
    makeALongList();
    frmWyborCwiczenia = new TfrmWyborCwiczenia();
    frmWyborCwiczenia->show();
    QApplication::processEvents();
    ASSERT_EQ(frmWyborCwiczenia->SB->Max(), 7);
    TExerciseRows *list = frmWyborCwiczenia->Lista;
    const QPoint at(100, rowY(10));
    const QImage top = list->grab().toImage();

    EXPECT_TRUE(testsupport::TurnWheel(list, at, 1));
    EXPECT_EQ(frmWyborCwiczenia->firstVisibleRow(), 3);
    EXPECT_EQ(frmWyborCwiczenia->SB->Position(), 3);
    const QImage down = list->grab().toImage();
    // The fourth row of the top now stands first.
    const int h = TfrmWyborCwiczenia::RowHeight;
    EXPECT_EQ(down.copy(0, 0, down.width(), h), top.copy(0, 3 * h, top.width(), h));

    EXPECT_TRUE(testsupport::TurnWheel(list, at, 5));
    EXPECT_EQ(frmWyborCwiczenia->firstVisibleRow(), 7);
    EXPECT_EQ(frmWyborCwiczenia->visibleNode(23)->Text, "Drugie");
    EXPECT_TRUE(testsupport::TurnWheel(frmWyborCwiczenia->SB, QPoint(9, 100), -1));
    EXPECT_EQ(frmWyborCwiczenia->firstVisibleRow(), 4);
    EXPECT_TRUE(testsupport::TurnWheel(list, at, -9));
    EXPECT_EQ(frmWyborCwiczenia->firstVisibleRow(), 0);
    EXPECT_EQ(list->grab().toImage(), top);
    frmWyborCwiczenia->close();
}

// A list that fits leaves the wheel alone: the bar is hidden and nothing moves.
TEST_F(ExerciseList, AListThatFitsLeavesTheWheelAlone)
{
    saveOwnExercise(QStringLiteral("Moje"), QStringLiteral("201_1"), {1, 2});
    frmWyborCwiczenia = new TfrmWyborCwiczenia();
    frmWyborCwiczenia->show();
    QApplication::processEvents();
    ASSERT_FALSE(frmWyborCwiczenia->SB->isVisible());
    EXPECT_FALSE(testsupport::TurnWheel(frmWyborCwiczenia->Lista, QPoint(100, rowY(1)), 1));
    EXPECT_EQ(frmWyborCwiczenia->firstVisibleRow(), 0);
    frmWyborCwiczenia->close();
}

// The word-base browser opens the list for its own exercises: a click loads the exercise's
// items for the browser and closes the list, with no lesson.
TEST_F(ExerciseList, OwnExercisesModeHandsTheItemsToTheBrowser)
{
    saveOwnExercise(QStringLiteral("Moje"), QStringLiteral("201_1"), {2, 3});
    results::TCwInfo &course = results::cw_info[++results::CwInfoCount];
    course.Name = QStringLiteral("001_1_slowka");
    course.Title = QStringLiteral("Kurs");
    course.Kind = 80;
    course.ShortText = QStringLiteral("01");
    frmWyborCwiczenia = new TfrmWyborCwiczenia();
    frmWyborCwiczenia->OwnExercisesOnly = true;
    exchoice::WordBaseBrowserOpen = true;
    int rows = -1;
    QTimer::singleShot(0, [&] {
        rows = int(frmWyborCwiczenia->rows().size());
        QTest::mouseClick(frmWyborCwiczenia->Lista, Qt::LeftButton, {}, QPoint(100, rowY(2)));
    });
    frmWyborCwiczenia->exec();
    exchoice::WordBaseBrowserOpen = false;
    EXPECT_EQ(rows, 2);  // the section and the own exercise, not the course's package
    EXPECT_FALSE(frmWyborCwiczenia->isVisible());
    EXPECT_FALSE(frmWyborCwiczenia->OwnExercisesOnly);  // cleared when the list closes
    EXPECT_EQ(exercisesRun, 0);
    ASSERT_EQ(lessonlists::SessionCount, 2);
    EXPECT_EQ(lessonlists::SessionItems[1], wordbase::ItemCode[2]);
    EXPECT_EQ(results::CurrentExerciseTitle, "Moje");
}
