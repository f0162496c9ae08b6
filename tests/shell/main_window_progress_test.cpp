// "Postępy w nauce" in the main menu opens the progress screen on the learner's base, whose
// "Statystyka powtórek" opens the calendar; both go back to the main window.
#include "LessonDriver.h"
#include "ShellTestSupport.h"
#include "road_support.h"

#include "core/Clock.h"
#include "core/UserSettings.h"
#include "learning/LessonRoadHooks.h"
#include "learning/ProgressList.h"
#include "learning/ProgressScreen.h"
#include "learning/RepetitionCalendar.h"
#include "platform/TDateTime.h"
#include "shell/MenuEntryArea.h"

#include <QApplication>
#include <gtest/gtest.h>

using lessondriver::drive;

TEST(MainWindowProgress, PostepyWNauceOpensTheProgressScreenAndItsCalendar)
{
    ShellFixture f;
    f.createWindows();
    // Both windows are globals reached from the menu click. They are created here, then deleted
    // and set back to null at the end, so no later code finds a pointer to a freed window.
    frmPostepy = new TfrmPostepy();
    Form21 = new TForm21();
    // RoadHooks is a global, so a copy is kept here and put back at the end, whatever the windows
    // wire into it meanwhile.
    const LessonRoadHooks hooks = RoadHooks;
    // The clock is fixed to the same day that `today` is built from below, so the record made for
    // that day counts as today's in the progress list and in the calendar.
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    roadtest::clearAll();
    settings::ResetUserSettings();
    wordbase::GroupCount = 1;
    wordbase::GroupCodes[1] = 1;
    wordbase::GroupNames[1] = QStringLiteral("Dom");
    const double today = platform::toTDateTime(QDate(2026, 12, 12));
    // Only "dog"/"pies" gets a record dated today, with 2. "cat"/"kot" has none, so the group
    // "Dom" is expected to show 1 unit in learning out of a total of 2.
    roadtest::setRecord(roadtest::addUnit({"dog", "pies"}), today, 2);
    roadtest::addUnit({"cat", "kot"});
    Form1->show();

    QStringList seen;
    int dueToday = -1;
    drive([] { QTest::mouseClick(Form1->PaintBox[7], Qt::LeftButton); },
          [&](QWidget *w) {
              // frmPostepy is active twice. The guard on "Form21" sends the first visit here and
              // the return from the calendar to the last branch, which closes the screen with
              // KvResButton7.
              if (w == frmPostepy && !seen.contains("Form21")) {
                  seen.append("frmPostepy");
                  const auto &rows = frmPostepy->Lista->rows();
                  // The group "Dom" is expected at index 14, the last of 15 rows.
                  ASSERT_EQ(rows.size(), 15u);
                  EXPECT_EQ(rows[14].node->name, "Dom");
                  EXPECT_EQ(rows[14].node->learningCount, 1);
                  EXPECT_EQ(rows[14].node->learningTotal, 2);
                  saveShot(frmPostepy, "main_window_progress");
                  clickButton(frmPostepy->K_nagraj);
              } else if (w == Form21) {
                  seen.append("Form21");
                  // Cell 14 of the calendar is expected to hold 1, which matches the single unit
                  // given a record dated today.
                  dueToday = Form21->cellCount(14);
                  clickButton(Form21->K_zamknij);
              } else if (w == frmPostepy) {
                  seen.append("back");
                  clickButton(frmPostepy->KvResButton7);
              }
          });
    // The order proves the calendar opened from the progress screen, and that the progress screen
    // came back after the calendar closed.
    EXPECT_EQ(seen, (QStringList{"frmPostepy", "Form21", "back"}));
    EXPECT_EQ(dueToday, 1);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    delete Form21;
    Form21 = nullptr;
    delete frmPostepy;
    frmPostepy = nullptr;
    RoadHooks = hooks;
    roadtest::clearAll();
}
