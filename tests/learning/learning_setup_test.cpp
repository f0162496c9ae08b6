// The learning setup window, which no screen opens: tested directly. Its texts, a draw of new
// units into a lesson, the lesson still in progress, the repetitions due today, the settings
// panel and the way to the results.
#include "chooser_support.h"

#include "controls/AALabel.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvResButton.h"
#include "learning/LearningSetup.h"
#include "learning/SectionsChooser.h"

#include <QComboBox>

using choosertest::actOnLesson;
using lessondriver::drive;

TEST(LearningSetupLogic, TextsAndTheLessonState)
{
    material::MaterialCounts c;
    c.sectionTotal = 12;
    c.learning = 3;
    c.inTrash = 2;
    c.words = 5;
    c.sentences = 2;
    // With the second argument true each line is followed by "\n\r" and the total gets " w tym
    // dziale"; the trash line shows because inTrash is 2, and "Do nauki" is words plus sentences,
    // 5 + 2 = 7.
    EXPECT_EQ(setup::SectionText(c, true),
              "Uczysz się: 3 z  12 w tym dziale\n\rW koszu: 2\n\rDo nauki: 7 (słówka: 5, zdania: 2)");
    // With nothing in the trash and nothing to learn, the trash line drops out and the closing
    // "Brak nowego materiału" line takes its place.
    c.words = c.sentences = 0;
    c.inTrash = 0;
    EXPECT_EQ(setup::SectionText(c, false),
              "Uczysz się: 3 z  12\n\rDo nauki: 0 (słówka: 0, zdania: 0)\n\rBrak nowego materiału do nauki!");
    material::FilteredCount f;
    f.passing = 4;
    f.sectionTotal = 9;
    EXPECT_EQ(setup::FilteredText(f), "Wybrano: 4 z 9");
    // The second argument picks the mode: 0 gives the bare count, 1 adds the filter line, and with
    // a zero count 1 also points at the filter and the section while 2 gives only the short
    // message.
    EXPECT_EQ(setup::DrawnText(10, 0), "Wybrano do nauki: 10");
    EXPECT_EQ(setup::DrawnText(4, 1), "Wybrano do nauki: 4\n\rTryb: filtr");
    EXPECT_EQ(setup::DrawnText(0, 1), "Brak materiału do nauki! Zmień ustawienia filtru lub grupę tematyczną.");
    EXPECT_EQ(setup::DrawnText(0, 2), "Brak materiału do nauki!");
    EXPECT_EQ(setup::LessonStateText(true, 12), "Trwa nauka 12 jednostek.");
    EXPECT_EQ(setup::LessonStateText(false, 12), "Koniec ćwiczeń. Wybierz nowe jednostki do nauki.");
    // A stored count 10 below a row's unit count still maps back to that row for rows 0 to 8;
    // counts outside the range clamp, so -4 gives row 0 and 400 gives row 8.
    for (int row = 0; row <= 8; ++row)
        EXPECT_EQ(setup::RowOfStoredUnits(setup::UnitsOfRow(row) - 10), row);
    EXPECT_EQ(setup::RowOfStoredUnits(-4), 0);
    EXPECT_EQ(setup::RowOfStoredUnits(400), 8);

    // SlotCount 2 limits the check to tables 1 and 2; both are cleared first, so only the cells
    // set below can keep the lesson running.
    lesson::SlotCount = 2;
    lesson::ExerciseTable[1] = {};
    lesson::ExerciseTable[2] = {};
    EXPECT_FALSE(setup::LessonStillRunning());
    lesson::ExerciseTable[2][5].Remaining = 1;
    EXPECT_TRUE(setup::LessonStillRunning());
    lesson::ExerciseTable[2][5].Remaining = 0;
    lesson::ExerciseTable[2][19].Remaining = 1;  // cells 19 and 20 carry no exercise
    EXPECT_FALSE(setup::LessonStillRunning());
    // Both tables and SlotCount are put back to empty so later tests start with no lesson in
    // progress.
    lesson::ExerciseTable[2] = {};
    lesson::SlotCount = 0;
}

namespace {

// Each test gets a new setup window and results chooser, held in the globals Form11 and
// WyborZdanForm. TearDown restores ChooserMode to 1 because the results button sets it to 2.
class LearningSetup : public choosertest::ChooserFixture
{
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        Form11 = new TForm11();
        WyborZdanForm = new TWyborZdanForm();
    }
    void TearDown() override
    {
        delete Form11;
        delete WyborZdanForm;
        ChooserMode = 1;
        ChooserFixture::TearDown();
    }
};

} // namespace

TEST_F(LearningSetup, ADrawOfTheSectionBecomesALessonAndItsStateIsShown)
{
    settings::OptMaterialChoice = 2;  // "Przyroda"
    settings::OptLearningMode = 0;
    settings::OptUnitsNow = 0;
    // The callback sees Form11 once before the draw and again after the lesson; every other window
    // goes to actOnLesson, which plays the exercises through.
    bool drawn = false, back = false;
    QString before, stateAfter;
    drive([] { Form11->exec(); },
          [&](QWidget *w) {
              if (w == Form11) {
                  if (!drawn) {
                      drawn = true;
                      before = Form11->L_Nauka->Caption();
                      EXPECT_EQ(Form11->L_dzial->Caption(), "Dział:  Przyroda");
                      // No lesson is running yet, so the resume button is hidden.
                      EXPECT_FALSE(Form11->K_Nauka->isVisible());
                      EXPECT_FALSE(Form11->B_OK->isVisible());  // nothing due yet
                      choosertest::grabTo(Form11, QStringLiteral("learning_setup"));
                      QTest::mouseClick(Form11->K_Losuj, Qt::LeftButton);
                  } else if (!back) {
                      back = true;
                      stateAfter = Form11->L_stan->Caption();
                      // The second visit, after the lesson, records the state and leaves through
                      // KvResButton1, which ends drive.
                      QTest::mouseClick(Form11->KvResButton1, Qt::LeftButton);
                  }
                  return;
              }
              actOnLesson(w);
          });
    ASSERT_TRUE(back);
    // The chosen section holds three units, all words, none learnt yet.
    EXPECT_EQ(before, "Uczysz się: 0 z  3 w tym dziale\nDo nauki: 3 (słówka: 3, zdania: 0)");
    EXPECT_GE(exercisesRun, 1);
    EXPECT_EQ(lessonlists::SessionCount, 3);
    EXPECT_EQ(stateAfter, "Koniec ćwiczeń. Wybierz nowe jednostki do nauki.");
    // The three drawn units, items 9, 10 and 11, each got a repetition code.
    for (int item : {9, 10, 11})
        EXPECT_GT(repetitions::Repetitions[item].Code, 0);
    EXPECT_EQ(settings::OptMaterialChoice, 2);
}

TEST_F(LearningSetup, RepetitionsDueTodayStartFromItsPanel)
{
    // Three records dated 10, 11 and 12 December. Only the first two are counted as due, and the
    // third keeps its repetition number afterwards.
    roadtest::setRecord(1, platform::toTDateTime(QDate(2026, 12, 10)), 1);
    roadtest::setRecord(2, platform::toTDateTime(QDate(2026, 12, 11)), 1);
    roadtest::setRecord(3, platform::toTDateTime(QDate(2026, 12, 12)), 5);
    bool started = false;
    QString due;
    drive([] { Form11->exec(); },
          [&](QWidget *w) {
              if (w == Form11) {
                  if (!started) {
                      started = true;
                      due = Form11->L_Ile->Caption();
                      EXPECT_EQ(Form11->Label1->Caption(), "Powtórki na dzień: 2026-12-12");
                      // B_OK starts the due repetitions; on the later visit KvResButton1 leaves.
                      QTest::mouseClick(Form11->B_OK, Qt::LeftButton);
                  } else {
                      QTest::mouseClick(Form11->KvResButton1, Qt::LeftButton);
                  }
                  return;
              }
              actOnLesson(w);
          });
    EXPECT_EQ(due, "Do powtórzenia: 2 jednostek.");
    EXPECT_GE(exercisesRun, 1);
    // The lesson ran as repetitions, not as new material.
    EXPECT_FALSE(lessonlists::NewMaterialMode);
    EXPECT_EQ(repetitions::Repetitions[1].RepetitionNo, 2);
    EXPECT_EQ(repetitions::Repetitions[2].RepetitionNo, 2);
    EXPECT_EQ(repetitions::Repetitions[3].RepetitionNo, 1);
}

// The window is shown without drive, so each click is handled at once and checked right after it.
TEST_F(LearningSetup, SettingsPanelFilterAndResults)
{
    settings::OptLearningMode = 0;
    settings::OptMaterialChoice = 0;
    Form11->show();
    QTest::mouseClick(Form11->K_ustaw, Qt::LeftButton);
    ASSERT_TRUE(Form11->Panel1->isVisible());
    // Combo indices map to settings: mode 1 is the filter, level index 2 is filter level 2, and
    // index 2 of the count list is 10 units.
    Form11->CB_tryb_nauki->setCurrentIndex(1);
    Form11->CB_Poziom->setCurrentIndex(2);
    Form11->CB_Ile_nauka->setCurrentIndex(2);
    QTest::mouseClick(Form11->k_Zatwierdz, Qt::LeftButton);
    EXPECT_FALSE(Form11->Panel1->isVisible());
    EXPECT_EQ(settings::OptLearningMode, 1);
    EXPECT_EQ(settings::OptFilterLevel, 2);
    EXPECT_EQ(settings::OptUnitsNow, 10);
    EXPECT_EQ(Form11->L_Tryb_nauki->Caption(), "Tryb: filtr");
    // With the filter on, the caption ends with the filtered count for the current section.
    EXPECT_TRUE(Form11->L_Nauka->Caption().endsWith("Wybrano: 3 z 11")) << Form11->L_Nauka->Caption().toStdString();
    ASSERT_TRUE(Form11->k_wylacz_filtr->isVisible());
    QTest::mouseClick(Form11->k_wylacz_filtr, Qt::LeftButton);
    EXPECT_EQ(settings::OptLearningMode, 0);
    EXPECT_EQ(Form11->L_Tryb_nauki->Caption(), "Tryb: paczki");

    // The results button opens the chooser in mode 2, and F1 asks for the help page jak.html.
    QTest::mouseClick(Form11->K_wyniki, Qt::LeftButton);
    ASSERT_TRUE(WyborZdanForm->isVisible());
    EXPECT_EQ(ChooserMode, 2);
    WyborZdanForm->close();
    QTest::keyClick(Form11, Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{"jak.html"});
    Form11->close();
}

// A lesson whose plan window is left at once stays in progress, and K_Nauka takes it up again.
TEST_F(LearningSetup, ALessonLeftUnfinishedIsTakenUpAgainWithItsButton)
{
    settings::OptMaterialChoice = 2;
    settings::OptLearningMode = 0;
    int visits = 0;
    bool planLeft = false;
    QString stateBetween, stateAfter;
    bool resumeVisible = false;
    drive([] { Form11->exec(); },
          [&](QWidget *w) {
              if (w == Form11) {
                  ++visits;
                  if (visits == 1) {
                      QTest::mouseClick(Form11->K_Losuj, Qt::LeftButton);
                  } else if (planLeft && stateBetween.isEmpty()) {
                      stateBetween = Form11->L_stan->Caption();
                      resumeVisible = Form11->K_Nauka->isVisible();
                      QTest::mouseClick(Form11->K_Nauka, Qt::LeftButton);
                  } else if (!stateBetween.isEmpty()) {
                      stateAfter = Form11->L_stan->Caption();
                      QTest::mouseClick(Form11->KvResButton1, Qt::LeftButton);
                  }
                  return;
              }
              // Only the first showing of the plan is escaped; later ones go on to actOnLesson.
              if (w == Form8 && !planLeft) {
                  // The learner looks at the plan and leaves it at once.
                  planLeft = true;
                  QTest::keyClick(Form8, Qt::Key_Escape);
                  return;
              }
              actOnLesson(w);
          });
    EXPECT_EQ(stateBetween, "Trwa nauka 3 jednostek.");
    EXPECT_TRUE(resumeVisible);
    EXPECT_GE(exercisesRun, 1);
    EXPECT_EQ(stateAfter, "Koniec ćwiczeń. Wybierz nowe jednostki do nauki.");
    // Once the lesson is finished the resume button is hidden again.
    EXPECT_FALSE(Form11->K_Nauka->isVisible());
}
