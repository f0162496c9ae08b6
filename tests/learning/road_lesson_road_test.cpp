// The lesson road driven like a learner does it: "Nowy materiał" draws ten new words, the
// lesson plan runs every planned kind in the exercise window, the summary lists the words and
// copies them; with the clock moved on, "Powtórki" finds the same words on the day the update
// set and runs them again. Also the empty draw, the summary's trash, and the timed introduction.
#include "DictionaryText.h"
#include "LessonDriver.h"
#include "road_support.h"
#include "RoadWindows.h"
#include "SampleProgramFiles.h"
#include "TempInstall.h"

#include "controls/AALabel.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvOdpList.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "controls/TextFit.h"
#include "core/Clock.h"
#include "core/DatabaseParams.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/RepetitionFile.h"
#include "core/Session.h"
#include "core/Results.h"
#include "core/UserSettings.h"
#include "learning/engine/ExerciseTable.h"
#include "learning/Form4.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/LessonSummaryWindow.h"
#include "learning/MaterialChoice.h"
#include "learning/RepetitionsOfTheDay.h"
#include "learning/TimedIntro.h"
#include "platform/TDateTime.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using lessondriver::answerExerciseWindow;
using lessondriver::drive;

// Screenshots are saved under the build tree. mkpath runs on every call, so the first grab in a
// fresh build still finds its folder.
QString outputFolder()
{
    const QString dir = QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/road/");
    QDir().mkpath(dir);
    return dir;
}

void grabTo(QWidget *w, const QString &name)
{
    // The result of save is not checked, so a screenshot that cannot be written never fails a
    // test.
    w->grab().toImage().save(outputFolder() + name + QStringLiteral(".png"));
}

// These are the units the first-section lesson draws from. SetUp adds sun and moon with extra
// fields after them, and the summary checks that every drawn word is in group 1.
const roadtest::Unit Words[] = {
    {"dog", "pies"}, {"cat", "kot"}, {"house", "dom"}, {"tree", "drzewo"}, {"water", "woda"},
    {"bread", "chleb"}, {"milk", "mleko"}, {"window", "okno"}, {"table", "stół"}, {"chair", "krzesło"},
    {"book", "książka"}, {"apple", "jabłko"},
};

// Tries the shared answering helper first. When it finds no answer, it reports the session's kind,
// mode and button states as a failure, at most three times over the whole run because the counter
// is static. It then returns false so the driver can go on.
bool answerOrTell(TForm4 *form)
{
    if (answerExerciseWindow(form))
        return true;
    static int told = 0;
    if (told++ < 3 && form->session())
        ADD_FAILURE() << "no answer for kind " << form->session()->currentKind() << " mode "
                      << int(form->session()->display().mode) << " check " << form->B_Sprawdz->isVisible()
                      << " know " << form->B_Umiesz->isVisible() << " ok " << form->B_OK->isVisible()
                      << " given " << form->session()->answerGiven();
    return false;
}

class LessonRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a fresh temporary install with its own user folder. The fixed random seed
        // and the fixed clock make the drawn words and the repetition dates the same on every run.
        ASSERT_TRUE(install.isValid());
        ASSERT_TRUE(install.copyFixture(QStringLiteral("exwin/gfx"), QStringLiteral("gfx")));
        QDir().mkpath(install.path() + "user/");
        paths::ExeDir = install.path();
        paths::SetBaseAndUser(QStringLiteral("kurs"), install.path() + "user/");
        core::seedRandom(17);
        clock = std::make_unique<core::ScopedFixedClock>(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));

        roadtest::clearAll();
        for (const roadtest::Unit &u : Words)
            roadtest::addUnit(u);
        roadtest::addUnit({"sun", "słońce", 1, 1, 2});
        roadtest::addUnit({"moon", "księżyc", 1, 1, 2});
        wordbase::GroupCount = 2;
        wordbase::GroupCodes[1] = 1;
        wordbase::GroupNames[1] = QStringLiteral("Dom i rodzina");
        wordbase::GroupCodes[2] = 2;
        wordbase::GroupNames[2] = QStringLiteral("Przyroda");
        // RepetitionMax is taken from the item count, so it has to be set after all units have
        // been added.
        repetitions::RepetitionMax = wordbase::ItemCount;

        settings::ResetUserSettings();
        // The summary must follow the exercise, because actOnLesson reads its rows and clipboard
        // text there.
        settings::OptSummaryAfterExercise = true;
        settings::OptLearningMode = 0;
        settings::OptUnitsNow = 0;        // ten units
        settings::OptMaterialChoice = 1;  // the first section
        settings::HintF5Shown = true;
        dbparams::ForeignLanguage = 1;
        dbparams::BasePluralExercises = false;
        dbparams::FontName = QStringLiteral("Arial");
        results::ClearCwInfo();

        // QuietRoad collects opened help pages into helpPages and calls this back for each
        // exercise run. It records the kind index in force at that moment, which the tests compare
        // with the plan.
        road = std::make_unique<testsupport::QuietRoad>(helpPages, [this] {
            ++exercisesRun;
            kindsRun.append(lessonlists::LessonKindIndex);
        });
    }

    void TearDown() override
    {
        // The road is destroyed before the clock. The word base, results, slot count and kind
        // index are reset because the windows and lists are globals shared by every test.
        road.reset();
        clock.reset();
        roadtest::clearAll();
        results::ClearCwInfo();
        lesson::SlotCount = 0;
        lessonlists::LessonKindIndex = 0;
    }

    // A new-material lesson of the first two words, in the plan.
    void planTwoNewWords()
    {
        // Fills the lesson list by hand instead of through the material choice. Wypeln_Tab_Cw then
        // builds the exercise table and plan rows for these two items.
        lessonlists::LessonItems[1] = 1;
        lessonlists::LessonItems[2] = 2;
        lessonlists::SessionCount = 2;
        lessonlists::NewMaterialMode = true;
        Form8->Wypeln_Tab_Cw();
    }

    // The common part of the driver: the exercise window, the plan and the summary.
    bool actOnLesson(QWidget *w)
    {
        // Returns true when it acted on the window. The material choice and repetitions dialogs
        // are left to the caller, because each test decides on its own how to start and leave
        // them.
        if (w == Form4)
            return answerOrTell(Form4);
        if (w == Form8) {
            // Only the first showing of the plan is recorded, since the plan comes back after
            // every exercise with fewer rows left to do.
            if (!planGrabbed) {
                planGrabbed = true;
                grabTo(Form8, planShot);
                planRowsAtStart = Form8->ListBox1->count();
                planStat = Form8->l_stat->Caption();
                planCaption = Form8->KvDialogWindow1->Caption();
            }
            // The plan is either started again or left, so the lesson keeps moving until every
            // planned kind has run.
            lessondriver::startOrLeavePlan(Form8);
            return true;
        }
        if (w == Form31) {
            summaryRows = Form31->summaryRows();
            grabTo(Form31, summaryShot);
            // The copy has to happen before the close. The info message it raises is checked in
            // the first test.
            QTest::mouseClick(Form31->K_do_schowka, Qt::LeftButton);
            clipboard = QGuiApplication::clipboard()->text();
            QTest::mouseClick(Form31->b_zamknij, Qt::LeftButton);
            return true;
        }
        // A pop-up between items: the learner reads it and closes it.
        if (w != frmWyborMaterialu && w != frmPowtorki) {
            popupsClosed.append(w->objectName());
            w->close();
            return true;
        }
        return false;
    }

    TempInstall install;
    // Catches info messages into messages.sink.infos instead of showing them, so the tests can
    // assert their exact text.
    roadtest::ScopedMessages messages;
    std::unique_ptr<core::ScopedFixedClock> clock;
    std::unique_ptr<testsupport::QuietRoad> road;
    QStringList helpPages;
    QList<int> kindsRun;
    QStringList popupsClosed;
    int exercisesRun = 0;
    bool planGrabbed = false;
    int planRowsAtStart = 0;
    // The screenshot names are swapped between lesson runs so the second run's pictures do not
    // overwrite the first run's.
    QString planStat, planCaption, planShot = QStringLiteral("plan"), summaryShot = QStringLiteral("summary");
    QList<repetition::SummaryRow> summaryRows;
    QString clipboard;
};

} // namespace

TEST_F(LessonRoad, NewMaterialThenTheSameWordsComeBackAsRepetitionsOnTheirDay)
{
    // "Nowy materiał": section row 1, ten units, "Nauka słówek".
    bool choiceSeen = false, lessonStarted = false;
    // Each window that comes up goes to the callback. The material choice is handled here twice:
    // first to start the lesson, then, on its return, to leave.
    drive([] { OpenMaterialChoice(); },
          [&](QWidget *w) {
              if (w == frmWyborMaterialu) {
                  if (!choiceSeen) {
                      choiceSeen = true;
                      grabTo(frmWyborMaterialu, QStringLiteral("material_choice"));
                      // Row 1 of the group combo matches OptMaterialChoice. The labels show all
                      // twelve group-1 units still unlearnt and ten to be drawn; sun and moon are
                      // not counted.
                      EXPECT_EQ(frmWyborMaterialu->CB_Gr_Tem->currentIndex(), 1);
                      EXPECT_EQ(frmWyborMaterialu->L_Nauka->Caption(),
                                QStringLiteral("Uczysz się: 0 z  12 w tym dziale"));
                      EXPECT_EQ(frmWyborMaterialu->L_nauka2->Caption(),
                                QStringLiteral("Do nauki: 12 (słówka: 12, zdania: 0)"));
                      EXPECT_EQ(frmWyborMaterialu->l_ilosc_zdan->Caption(), QStringLiteral("Ilość jednostek do nauki: 10"));
                      EXPECT_TRUE(frmWyborMaterialu->Nauka1->isEnabled());
                      EXPECT_FALSE(frmWyborMaterialu->Nauka2->isEnabled());
                      lessonStarted = true;
                      QTest::mouseClick(frmWyborMaterialu->Nauka1, Qt::LeftButton);
                  } else {
                      // Back from the lesson: the learnt words have left the pool.
                      EXPECT_EQ(frmWyborMaterialu->L_Nauka->Caption(),
                                QStringLiteral("Uczysz się: 10 z  12 w tym dziale"));
                      // KvResButton7 closes the dialog, which ends this drive.
                      QTest::mouseClick(frmWyborMaterialu->KvResButton7, Qt::LeftButton);
                  }
                  return;
              }
              actOnLesson(w);
          });
    ASSERT_TRUE(lessonStarted);
    // The plan's status line counts the ten drawn units, all of them words.
    EXPECT_EQ(planStat, QStringLiteral("Wybrano 10 w tym:\nsłówka: 10\n"));
    EXPECT_EQ(planCaption, QStringLiteral("Nauka słówek"));
    EXPECT_GE(planRowsAtStart, 3);
    EXPECT_GE(exercisesRun, 3);
    for (int kind : kindsRun)
        EXPECT_NE(kind, 0);

    // The summary: the ten drawn words of the first section, and their clipboard text.
    ASSERT_EQ(summaryRows.size(), 10);
    QString expectedClipboard;
    QList<int> learnt;
    for (const repetition::SummaryRow &row : summaryRows) {
        EXPECT_EQ(wordbase::ItemGroup[row.item], 1);
        // Summary rows read "text - meaning " with a trailing space. The clipboard holds one "text
        // = meaning" line per row, each ending in CRLF, and one extra CRLF at the end.
        EXPECT_EQ(row.text, wordbase::ItemText[row.item] + " - " + wordbase::ItemMeaning[row.item] + " ");
        expectedClipboard += wordbase::ItemText[row.item] + " = " + wordbase::ItemMeaning[row.item] + "\r\n";
        learnt.append(row.item);
    }
    expectedClipboard += "\r\n";
    EXPECT_EQ(clipboard, expectedClipboard);
    EXPECT_TRUE(messages.sink.infos.contains(QStringLiteral("Skopiowano do schowka.")));

    // The update: every word passed at its first attempt, due again in two days; saved.
    const double today = platform::toTDateTime(QDate(2026, 12, 12));
    // Passing at the first attempt gives repetition 1, interval 2 and last date today. The
    // progress file kurs.p is written in the user folder, and the section choice is left
    // unchanged.
    for (int item : learnt) {
        const auto &r = repetitions::Repetitions[item];
        EXPECT_EQ(r.RepetitionNo, 1);
        EXPECT_EQ(r.Interval, 2);
        EXPECT_DOUBLE_EQ(r.LastDate, today);
    }
    EXPECT_TRUE(QFileInfo::exists(paths::UserDir + "kurs.p"));
    EXPECT_EQ(settings::OptMaterialChoice, 1);

    // Tomorrow nothing is due.
    clock->set(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    // FillRepetitionList recounts the due units against the moved clock. With none due, the OK
    // button is hidden, so no lesson can start.
    frmPowtorki->FillRepetitionList();
    EXPECT_EQ(frmPowtorki->L_Ile->Caption(), QStringLiteral("Do powtórzenia: 0 jednostek."));
    EXPECT_TRUE(frmPowtorki->b_ok->isHidden());

    // The day after: the ten words, all of them (fewer than 40: no count list).
    clock->set(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    // The plan and summary captures are reset so this second lesson records its own plan, rows and
    // kinds.
    planGrabbed = false;
    planShot = QStringLiteral("plan_repetitions");
    summaryShot = QStringLiteral("summary_repetitions");
    summaryRows.clear();
    kindsRun.clear();
    bool dialogSeen = false;
    drive([] { OpenRepetitionsOfTheDay(); },
          [&](QWidget *w) {
              if (w == frmPowtorki) {
                  if (!dialogSeen) {
                      dialogSeen = true;
                      grabTo(frmPowtorki, QStringLiteral("repetitions_of_the_day"));
                      // Two days after the first lesson, last date plus interval 2 brings all ten
                      // back. Ten is below the 40 threshold, so no count list is shown.
                      EXPECT_EQ(frmPowtorki->label1->Caption(), QStringLiteral("Powtórki na dzień: 2026-12-14"));
                      EXPECT_EQ(frmPowtorki->L_Ile->Caption(), QStringLiteral("Do powtórzenia: 10 jednostek."));
                      EXPECT_TRUE(frmPowtorki->CB_Ile_teraz->isHidden());
                      QTest::mouseClick(frmPowtorki->b_ok, Qt::LeftButton);
                  } else {
                      // Back from the lesson, the dialog recounts and finds nothing left due
                      // today.
                      EXPECT_EQ(frmPowtorki->L_Ile->Caption(), QStringLiteral("Do powtórzenia: 0 jednostek."));
                      QTest::mouseClick(frmPowtorki->KvResButton3, Qt::LeftButton);
                  }
                  return;
              }
              if (w == Form8) {
                  EXPECT_EQ(Form8->KvDialogWindow1->Caption(), QStringLiteral("Powtórki"));
                  EXPECT_EQ(Form8->windowTitle(), QStringLiteral("Rodzaje ćwiczeń"));
              }
              actOnLesson(w);
          });
    // Starting from the repetitions dialog turns new-material mode off, which also hides the
    // plan's no-repetitions box.
    EXPECT_FALSE(lessonlists::NewMaterialMode);
    // A repetition runs the deciding kind of words only.
    EXPECT_EQ(kindsRun, QList<int>{settings::DecidingKindWords});
    ASSERT_EQ(summaryRows.size(), 10);
    // The second pass sets each record's last date to the moved clock, so the next due day is
    // counted from here.
    const double second = platform::toTDateTime(QDate(2026, 12, 14));
    for (const repetition::SummaryRow &row : summaryRows) {
        EXPECT_TRUE(learnt.contains(row.item));
        const auto &r = repetitions::Repetitions[row.item];
        EXPECT_EQ(r.RepetitionNo, 2);
        EXPECT_EQ(r.Interval, 3);  // 2 x 1.5 x 1.3, cut
        EXPECT_DOUBLE_EQ(r.LastDate, second);
    }
    expectedClipboard.clear();
    for (const repetition::SummaryRow &row : summaryRows)
        expectedClipboard += wordbase::ItemText[row.item] + " = " + wordbase::ItemMeaning[row.item] + "\r\n";
    // The clipboard is rebuilt in the same format from this run's rows, with the closing CRLF.
    EXPECT_EQ(clipboard, expectedClipboard + "\r\n");

    // Three days later they are due again.
    clock->set(QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    frmPowtorki->FillRepetitionList();
    EXPECT_EQ(frmPowtorki->dueCount(), 10);
}

TEST_F(LessonRoad, AnEmptyDrawSaysSoAndNeverOpensThePlan)
{
    // A lesson from before is still in the table.
    lesson::SlotCount = 3;
    lessonlists::SessionCount = 3;
    bool planShown = false;
    drive([] { OpenMaterialChoice(); },
          [&](QWidget *w) {
              if (w == Form8) {
                  planShown = true;
                  w->close();
              } else if (w == frmWyborMaterialu) {
                  // On the first visit there is no message yet, so sentences are asked for. Once
                  // the "no material" message has come, the dialog is left.
                  if (messages.sink.infos.isEmpty()) {
                      EXPECT_FALSE(frmWyborMaterialu->Nauka2->isEnabled());
                      frmWyborMaterialu->Nauka1Click(1);  // sentences: the section has none
                  } else {
                      frmWyborMaterialu->KvResButton7Click();
                  }
              }
          });
    EXPECT_FALSE(planShown);
    // Exactly one message, and the plan never opened, so no exercise ran.
    EXPECT_EQ(messages.sink.infos, QStringList{QStringLiteral("Brak materiału do nauki!")});
    EXPECT_EQ(lessonlists::SessionCount, 0);
    EXPECT_EQ(exercisesRun, 0);
}

TEST_F(LessonRoad, OwnFilterCountsAndOpensTheFrame)
{
    settings::OptLearningMode = 1;
    settings::OptFilterLevel = 9;  // damaged: "any"
    frmWyborMaterialu->show();
    // Learning mode 1 opens the filter frame as soon as the dialog shows. The out-of-range level
    // falls back to the first radio, and the lesson button stays off while the frame is open.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmWyborMaterialu, 30000));
    EXPECT_TRUE(frmWyborMaterialu->filterOpen());
    EXPECT_TRUE(frmWyborMaterialu->RadioPoziom_GRUPA[0]->Checked());
    EXPECT_TRUE(frmWyborMaterialu->btnAccept_GRUPA->isVisible());
    EXPECT_FALSE(frmWyborMaterialu->Nauka1->isEnabled());
    EXPECT_EQ(frmWyborMaterialu->ilosc_GRUPA->Caption(), QStringLiteral("Liczba jednostek do nauki: 12 (spośród 12)"));
    frmWyborMaterialu->RadioJednostka_GRUPA[2]->Click();  // sentences only
    // None of the twelve units is a sentence, so the count drops to 0 and accepting is disabled.
    EXPECT_EQ(frmWyborMaterialu->ilosc_GRUPA->Caption(), QStringLiteral("Liczba jednostek do nauki: 0 (spośród 12)"));
    EXPECT_FALSE(frmWyborMaterialu->btnAccept_GRUPA->isEnabled());
    frmWyborMaterialu->RadioJednostka_GRUPA[0]->Click();
    grabTo(frmWyborMaterialu, QStringLiteral("material_choice_filter"));
    const int top = frmWyborMaterialu->Grupa->y();
    // Collapsing the frame switches back to mode 0, moves Grupa down by 180 pixels, hides the
    // accept button and enables the lesson button again.
    frmWyborMaterialu->btnCollaps_GRUPAClick();
    EXPECT_EQ(settings::OptLearningMode, 0);
    EXPECT_EQ(frmWyborMaterialu->Grupa->y(), top + 180);
    EXPECT_FALSE(frmWyborMaterialu->btnAccept_GRUPA->isVisible());
    EXPECT_TRUE(frmWyborMaterialu->Nauka1->isEnabled());
    // F1 opens this dialog's own help page through the road's hook.
    QTest::keyClick(frmWyborMaterialu, Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{QStringLiteral("jak.html#nowy_material")});
    frmWyborMaterialu->KvResButton7Click();
    EXPECT_FALSE(frmWyborMaterialu->isVisible());
}

TEST_F(LessonRoad, CountListAbove40DueAndARememberedRowNeverTakesMoreThanAreDue)
{
    // 41 units due today.
    for (int i = wordbase::ItemCount + 1; i <= 41; ++i)
        roadtest::addUnit({"w", "s"});
    const double today = platform::toTDateTime(QDate(2026, 12, 12));
    for (int i = 1; i <= 41; ++i)
        roadtest::setRecord(i, today - 2, 2);
    frmPowtorki->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmPowtorki, 30000));
    grabTo(frmPowtorki, QStringLiteral("repetitions_count_list"));
    // 41 is above the 40 threshold, so the count list appears. With no row remembered it picks
    // "20", while the stored lesson list still holds all 41.
    ASSERT_TRUE(frmPowtorki->CB_Ile_teraz->isVisible());
    QStringList rows;
    for (int r = 0; r < frmPowtorki->CB_Ile_teraz->count(); ++r)
        rows.append(frmPowtorki->CB_Ile_teraz->itemText(r));
    EXPECT_EQ(rows, (QStringList{"10", "20", "40", "41"}));
    EXPECT_EQ(frmPowtorki->CB_Ile_teraz->currentText(), QStringLiteral("20"));
    EXPECT_EQ(lessonlists::SessionCount, 41);

    // The last row stays chosen; then one unit goes to the trash: 40 due, no list, 40 taken.
    frmPowtorki->CB_Ile_teraz->setCurrentIndex(3);
    repetitions::Repetitions[41].InTrash() = 1;
    frmPowtorki->FillRepetitionList();
    EXPECT_TRUE(frmPowtorki->CB_Ile_teraz->isHidden());
    EXPECT_EQ(lessonlists::SessionCount, 40);
    EXPECT_EQ(frmPowtorki->L_Ile->Caption(), QStringLiteral("Do powtórzenia: 40 jednostek."));
    frmPowtorki->close();
    // Closing the dialog writes the progress file.
    EXPECT_TRUE(QFileInfo::exists(paths::UserDir + "kurs.p"));
}

TEST_F(LessonRoad, PlanClosingWithoutRepetitionsAndAnEmptyPlan)
{
    settings::OptSummaryAfterExercise = false;
    planTwoNewWords();
    Form8->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form8, 30000));
    EXPECT_TRUE(Form8->CB_Bez_powtorki->isVisible());
    EXPECT_FALSE(Form8->CB_Bez_powtorki->Checked());
    EXPECT_TRUE(Form8->K_Prezentacja->isVisible());
    // Slot 1 gets kind 2 practised once and finished, so the plan's closing has something to book
    // for item 1.
    lesson::ExerciseTable[1][2].Attempts = 1;
    lesson::ExerciseTable[1][2].Done = 1;
    lesson::ExerciseTable[1][2].Remaining = 0;
    // With the box ticked, the Esc closing skips the update, so item 1 still has no record code.
    Form8->CB_Bez_powtorki->Click();
    QTest::keyClick(Form8, Qt::Key_Escape);
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_FALSE(Form8->lastClosing().updated);
    EXPECT_EQ(repetitions::Repetitions[1].Code, 0);

    // The same lesson closed without the box: the practised word gets its record.
    Form8->show();
    EXPECT_FALSE(Form8->CB_Bez_powtorki->Checked());
    QTest::keyClick(Form8, Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{QStringLiteral("jak.htm")});
    QTest::keyClick(Form8, Qt::Key_Escape);
    EXPECT_TRUE(Form8->lastClosing().updated);
    EXPECT_EQ(repetitions::Repetitions[1].Code, wordbase::ItemCode[1]);
    EXPECT_EQ(repetitions::Repetitions[1].Interval, 2);
    EXPECT_EQ(repetitions::Repetitions[2].Code, 0);

    // A repetition lesson hides the box; an empty plan closes at once.
    lessonlists::NewMaterialMode = false;
    lessonlists::SessionCount = 0;
    Form8->Wypeln_Tab_Cw();
    EXPECT_TRUE(Form8->CB_Bez_powtorki->isHidden());
    Form8->show();
    QApplication::processEvents();
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_EQ(Form8->windowTitle(), QStringLiteral("Koniec!"));
}

TEST_F(LessonRoad, SummaryTrashAndRestore)
{
    planTwoNewWords();
    // Item 1 took one attempt and item 2 took two. The records set here supply the detail line
    // shown for the clicked row.
    lesson::ExerciseTable[1][2].Attempts = 1;
    lesson::ExerciseTable[2][2].Attempts = 2;
    roadtest::setRecord(1, 46000, 4);
    roadtest::setRecord(2, 46000, 2);
    Form31->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form31, 30000));
    ASSERT_EQ(Form31->ListBox1->count(), 2);
    // The trash button stays hidden until a row is chosen.
    EXPECT_TRUE(Form31->K_Do_Kosza->isHidden());
    EXPECT_TRUE(Form31->K_wydruk->isHidden());  // no flashcard window yet
    const auto clickRow = [](int row) {
        QListWidget *list = Form31->ListBox1;
        // Clicks the centre of a row's rectangle in the viewport, the same way a learner would.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    clickRow(1);
    EXPECT_EQ(Form31->label2->Caption(), QStringLiteral("Powtórka nr: 1, interwał: 2"));
    ASSERT_TRUE(Form31->K_Do_Kosza->isVisible());
    // Trash sets the record's trash flag and adds "(kosz)" to the row. Clicking the row again
    // offers K_Przywroc, which undoes both.
    QTest::mouseClick(Form31->K_Do_Kosza, Qt::LeftButton);
    EXPECT_EQ(repetitions::Repetitions[2].InTrash(), 1);
    EXPECT_EQ(Form31->ListBox1->item(1)->text(), QStringLiteral("cat - kot (kosz) "));
    clickRow(1);
    ASSERT_TRUE(Form31->K_Przywroc->isVisible());
    grabTo(Form31, QStringLiteral("summary_trash"));
    QTest::mouseClick(Form31->K_Przywroc, Qt::LeftButton);
    EXPECT_EQ(repetitions::Repetitions[2].InTrash(), 0);
    EXPECT_EQ(Form31->ListBox1->item(1)->text(), QStringLiteral("cat - kot "));

    QList<int> printed;
    // With a flashcard hook set, reopening the summary shows K_wydruk. It hands over the summary's
    // items in row order.
    RoadHooks.printFlashcards = [&](const QList<int> &items) { printed = items; };
    Form31->hide();
    Form31->show();
    ASSERT_TRUE(Form31->K_wydruk->isVisible());
    QTest::mouseClick(Form31->K_wydruk, Qt::LeftButton);
    EXPECT_EQ(printed, (QList<int>{1, 2}));
    QTest::keyClick(Form31, Qt::Key_Escape);
    EXPECT_FALSE(Form31->isVisible());
}

TEST_F(LessonRoad, TimedIntroductionPacesTheItemsAndStopsWhenClosed)
{
    planTwoNewWords();
    QStringList played;
    // Each item gets a sound file named after it. Played files are logged with "!" when the player
    // is told to wait.
    RoadHooks.soundPath = [](int item) { return QStringLiteral("rec%1.ogg").arg(item); };
    RoadHooks.playSound = [&](const QString &f, bool wait) { played.append(f + (wait ? "!" : "")); };
    settings::OptIntroTiming1 = 1;
    settings::OptIntroTiming2 = 77;  // damaged: the longest choice

    Form33->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form33, 30000));
    // On show, the out-of-range timing is clamped to 4 and the combo follows. The timer starts at
    // 600 ms with "..." as the placeholder.
    EXPECT_EQ(settings::OptIntroTiming2, 4);
    EXPECT_EQ(Form33->cb_tlum->currentIndex(), 4);
    EXPECT_TRUE(Form33->Timer1->isActive());
    EXPECT_EQ(Form33->Timer1->interval(), 600);
    EXPECT_EQ(Form33->L_Ang->Caption(), QStringLiteral("..."));

    // Each call plays one step by hand. The first shows dog, plays its sound waiting, and sets the
    // translation delay for setting 4, which is 4000 ms. The second shows pies and waits
    // NextItemDelayMs(1), which is 2000 ms.
    Form33->Timer1Timer();
    EXPECT_EQ(Form33->IntroPosition(), 1);
    EXPECT_EQ(Form33->L_Ang->Caption(), QStringLiteral("dog"));
    EXPECT_EQ(played, QStringList{QStringLiteral("rec1.ogg!")});
    EXPECT_EQ(Form33->Timer1->interval(), 4000);
    Form33->Timer1Timer();
    EXPECT_EQ(Form33->l_pol->Caption(), QStringLiteral("pies"));
    EXPECT_EQ(Form33->Timer1->interval(), 2000);
    grabTo(Form33, QStringLiteral("timed_intro"));

    // "Opcje" pauses, "Kontynuuj" stores the choices and runs on.
    Form33->k_opcjeClick();
    EXPECT_FALSE(Form33->Timer1->isActive());
    EXPECT_TRUE(Form33->CB_Nast->isVisible());
    Form33->CB_Nast->setCurrentIndex(3);
    Form33->cb_tlum->setCurrentIndex(0);
    Form33->k_opcjeClick();
    // Kontynuuj stores the combo rows as the settings, 3 for the next item and 0 for the
    // translation, then restarts the timer.
    EXPECT_EQ(settings::OptIntroTiming1, 3);
    EXPECT_EQ(settings::OptIntroTiming2, 0);
    EXPECT_TRUE(Form33->Timer1->isActive());

    // ">>>" before the translation skips it; after the last item the window closes.
    QTest::mouseClick(Form33->K_Next, Qt::LeftButton);
    EXPECT_EQ(Form33->IntroPosition(), 2);
    EXPECT_EQ(Form33->L_Ang->Caption(), QStringLiteral("cat"));
    // The new translation setting 0 gives the 100 ms floor, matching TranslationDelayMs(0).
    EXPECT_EQ(Form33->Timer1->interval(), 100);
    QTest::mouseClick(Form33->K_Next, Qt::LeftButton);
    // On the last item ">>>" closes the window, and the timer stops with it.
    EXPECT_FALSE(Form33->isVisible());
    EXPECT_FALSE(Form33->Timer1->isActive());

    // Closing in the middle stops the timer too; nothing was booked.
    Form33->show();
    ASSERT_TRUE(Form33->Timer1->isActive());
    // KvResButton4 closes midway. The introduction books no attempts, so the exercise table stays
    // all zero.
    QTest::mouseClick(Form33->KvResButton4, Qt::LeftButton);
    EXPECT_FALSE(Form33->Timer1->isActive());
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= 20; ++k)
            EXPECT_EQ(lesson::ExerciseTable[s][k].Attempts, 0);
}

// A course made from a real dictionary: a long entry and its 446-character meaning pass by
// whole, wrapped and made smaller but never below the readable size nor cut through their
// letters; a text too long even then ends in "…". A short pair keeps its large print.
TEST_F(LessonRoad, TimedIntroductionShowsLongTextsWholeAndReadable)
{
    using testsupport::DictionaryText;
    // Three texts of set lengths. Only the 2400-character explanation is too long to fit even at
    // the readable size.
    const QString meaning446 = DictionaryText(QStringLiteral("przypuszczalny, domniemany, prawdopodobny; "), 446);
    const QString longEntry = DictionaryText(QStringLiteral("to take something into consideration "), 150);
    const QString endless = DictionaryText(QStringLiteral("niewiarygodnie długie objaśnienie "), 2400);
    const struct { QString text, meaning; bool shrinks, cut; } cases[] = {
        {QStringLiteral("dog"), QStringLiteral("pies"), false, false},
        {longEntry, meaning446, true, false},
        {QStringLiteral("Überraschungsmoment"), endless, true, true},
    };
    RoadHooks.playSound = [](const QString &, bool) {};
    const QRect panel(112, 200, 800, 360);  // the light panel of the background
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        wordbase::ItemText[1] = c.text;
        wordbase::ItemMeaning[1] = c.meaning;
        // The lesson is rebuilt each round so item 1's new text and meaning are the ones shown.
        planTwoNewWords();
        Form33->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form33, 30000));
        Form33->Timer1Timer();  // the unit
        Form33->Timer1Timer();  // its translation
        ASSERT_EQ(Form33->IntroPosition(), 1);
        const struct { TAALabel *label; QString text; int ownPixels; } shown[] = {
            {Form33->L_Ang, c.text, 37}, {Form33->l_pol, c.meaning, 24},
        };
        for (const auto &s : shown) {
            const QFont font = s.label->font();
            EXPECT_GE(font.pixelSize(), controls::ReadablePixels);
            // A label goes below its own size (37 px for the unit, 24 for the meaning) only for a
            // text over 100 characters in a case that shrinks. The short pair keeps both sizes.
            EXPECT_EQ(font.pixelSize() < s.ownPixels, c.shrinks && s.text.size() > 100);
            // Laid out in the label's own box: no line cut through its letters.
            EXPECT_TRUE(controls::FitsWrapped(font, s.label->Caption(), s.label->size()));
            EXPECT_TRUE(panel.contains(s.label->geometry()));
            const bool cut = s.label->Caption() != s.text;
            // Only the third case's meaning is cut. Its 19-letter unit still fits whole.
            EXPECT_EQ(cut, c.cut && s.text == c.meaning);
            if (cut)
                EXPECT_TRUE(s.label->Caption().endsWith(controls::CutMark));
        }
        // The unit, the translation and the ">>>" button must not overlap, and the button must
        // stay on the light panel.
        EXPECT_FALSE(Form33->L_Ang->geometry().intersects(Form33->l_pol->geometry()));
        EXPECT_FALSE(Form33->l_pol->geometry().intersects(Form33->K_Next->geometry()));
        EXPECT_TRUE(panel.contains(Form33->K_Next->geometry()));
        grabTo(Form33, QStringLiteral("timed_intro_%1").arg(++n));
        // Rejecting closes the window before the next case reopens it.
        Form33->reject();
    }
}

// The English sample course as a new learner meets it: ten new words through every kind the
// plan holds, then, two days on, the same words among the repetitions of the day.
TEST_F(LessonRoad, SampleCourseFirstLessonAndItsRepetitions)
{
    const QString app = QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/");
    // The English sample course is copied from the source tree and loaded with its user folder 1/.
    // More than 600 items means the draw picks from a real base.
    ASSERT_TRUE(install.copyFrom(app + "db/angielski/", QStringLiteral("db/angielski/")));
    ASSERT_TRUE(copySampleProgramFiles(install));
    ASSERT_TRUE(session::LoadUserData(QStringLiteral("angielski"), install.path() + "1/"));
    ASSERT_GT(wordbase::ItemCount, 600);
    settings::HintF5Shown = true;
    settings::OptSummaryAfterExercise = true;
    // These settings are set after loading, so they are the values the lesson actually uses.
    settings::OptMaterialChoice = 0;
    settings::OptUnitsNow = 0;
    settings::OptLearningMode = 0;
    planShot = QStringLiteral("sample_plan");
    summaryShot = QStringLiteral("sample_summary");

    bool started = false;
    drive([] { OpenMaterialChoice(); },
          [&](QWidget *w) {
              if (w == frmWyborMaterialu) {
                  if (!started) {
                      started = true;
                      grabTo(frmWyborMaterialu, QStringLiteral("sample_material_choice"));
                      QTest::mouseClick(frmWyborMaterialu->Nauka1, Qt::LeftButton);
                  } else {
                      QTest::mouseClick(frmWyborMaterialu->KvResButton7, Qt::LeftButton);
                  }
                  return;
              }
              actOnLesson(w);
          });
    ASSERT_TRUE(started);
    // Every kind the plan listed was run, and every row ended at 0.
    EXPECT_EQ(kindsRun.size(), planRowsAtStart);
    for (const lesson::PlanRow &row : Form8->rows().rows)
        EXPECT_EQ(row.remaining, 0) << row.kind;
    QList<int> learnt;
    // Sentences in the summary are left out. The ten words drawn are the ones checked for their
    // first interval of 2.
    for (const repetition::SummaryRow &row : summaryRows)
        if (wordbase::ItemType[row.item] != wordbase::TypeSentence)
            learnt.append(row.item);
    ASSERT_EQ(learnt.size(), 10);
    for (int item : learnt)
        EXPECT_EQ(repetitions::Repetitions[item].Interval, 2) << wordbase::ItemText[item].toStdString();

    EXPECT_GE(kindsRun.size(), 5);

    // Two days on, last date plus interval 2 makes the first lesson's words due again.
    clock->set(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    summaryRows.clear();
    kindsRun.clear();
    planGrabbed = false;
    planShot = QStringLiteral("sample_plan_repetitions");
    summaryShot = QStringLiteral("sample_summary_repetitions");
    bool dialogSeen = false;
    drive([] { OpenRepetitionsOfTheDay(); },
          [&](QWidget *w) {
              if (w == frmPowtorki) {
                  if (!dialogSeen) {
                      dialogSeen = true;
                      QTest::mouseClick(frmPowtorki->b_ok, Qt::LeftButton);
                  } else {
                      QTest::mouseClick(frmPowtorki->KvResButton3, Qt::LeftButton);
                  }
                  return;
              }
              actOnLesson(w);
          });
    QList<int> repeated;
    for (const repetition::SummaryRow &row : summaryRows)
        repeated.append(row.item);
    for (int item : learnt) {
        EXPECT_TRUE(repeated.contains(item));
        EXPECT_EQ(repetitions::Repetitions[item].RepetitionNo, 2);
    }
    // The progress file is named after the loaded course.
    EXPECT_TRUE(QFileInfo::exists(paths::UserDir + "angielski.p"));
}

TEST_F(LessonRoad, LeavingTheProgramFromTheIntroductionClosesThePlanFirst)
{
    // A word practised earlier in the lesson, then the introduction; its exit button ends the
    // program only after the plan's closing has given the word its record and saved the file.
    settings::OptSummaryAfterExercise = false;
    planTwoNewWords();
    // Item 1 has kind 2 done, so the plan's closing has a record to book before the quit.
    lesson::ExerciseTable[1][2].Attempts = 1;
    lesson::ExerciseTable[1][2].Done = 1;
    lesson::ExerciseTable[1][2].Remaining = 0;

    bool asked = false, refused = true, quitSeen = false;
    int codeAtQuit = -1;
    bool planOpenAtQuit = true, introOpenAtQuit = true;
    // askExit answers according to refused. quitProgram captures the state at the moment of
    // quitting: item 1's code and which windows are still open.
    Form4->hooks.askExit = [&] {
        asked = true;
        return !refused;
    };
    Form4->hooks.quitProgram = [&] {
        quitSeen = true;
        codeAtQuit = repetitions::Repetitions[1].Code;
        planOpenAtQuit = Form8->isVisible();
        introOpenAtQuit = Form33->isVisible();
    };
    int introShown = 0;
    drive([] { Form8->exec(); },
          [&](QWidget *w) {
              if (w == Form8) {
                  // Only the first showing of the plan opens the introduction. Later showings get
                  // no action.
                  if (introShown == 0)
                      QTest::mouseClick(Form8->K_Prezentacja, Qt::LeftButton);
                  return;
              }
              if (w == Form33) {
                  ++introShown;
                  // "No" keeps the introduction running; "yes" leaves.
                  refused = introShown == 1;
                  QTest::mouseClick(Form33->B_Zamknij, Qt::LeftButton);
                  // After "no", the introduction is still open and its timer still runs.
                  if (introShown == 1) {
                      EXPECT_TRUE(asked);
                      EXPECT_TRUE(Form33->isVisible());
                      EXPECT_TRUE(Form33->Timer1->isActive());
                  }
                  return;
              }
              w->close();
          });
    EXPECT_TRUE(quitSeen);
    EXPECT_FALSE(introOpenAtQuit);
    EXPECT_FALSE(planOpenAtQuit);
    // The code is already set when the quit happens. This shows the plan's closing booked item 1
    // and closed both windows first.
    EXPECT_EQ(codeAtQuit, wordbase::ItemCode[1]);
    EXPECT_TRUE(Form8->lastClosing().updated);
    EXPECT_FALSE(Form33->Timer1->isActive());
}

TEST_F(LessonRoad, AnEmptyPlanShownModallyReturnsAtOnce)
{
    // A starter whose list resolved to nothing: the plan closes as "Koniec!" and hands control
    // back to its starter instead of waiting with no window on screen.
    lessonlists::NewMaterialMode = false;
    lessonlists::SessionCount = 0;
    Form8->Wypeln_Tab_Cw();
    bool rescued = false;
    // If exec never returns by itself, after 2 seconds the watchdog shows and rejects the plan to
    // end its loop. rescued records that it had to do so.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        rescued = true;
        // Shown again, the window can end its own loop when it hides.
        QDialog *plan = Form8;
        plan->show();
        if (plan->isVisible())
            plan->reject();
    });
    watchdog.start(2000);
    Form8->exec();
    EXPECT_FALSE(rescued);
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_EQ(Form8->windowTitle(), QStringLiteral("Koniec!"));
}

TEST_F(LessonRoad, PlanRunsTheSelectedKindByEnterAndDoubleClickOnly)
{
    settings::OptSummaryAfterExercise = false;
    planTwoNewWords();
    QList<int> run;
    // The exercise finishes its kind for every unit.
    RoadHooks.runExercise = [&] {
        const int kind = lessonlists::LessonKindIndex;
        run.append(kind);
        for (int s = 1; s <= lesson::SlotCount; ++s)
            if (lesson::ExerciseTable[s][kind].Remaining > 0) {
                lesson::ExerciseTable[s][kind].Attempts = 1;
                lesson::ExerciseTable[s][kind].Remaining = 0;
                lesson::ExerciseTable[s][kind].Done = 1;
            }
    };
    Form8->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form8, 30000));
    ASSERT_GE(Form8->ListBox1->count(), 2);
    const int firstKind = Form8->rows().rows[0].kind;
    EXPECT_EQ(Form8->ListBox1->currentRow(), 0);
    EXPECT_TRUE(Form8->B_Ok->isVisible());

    // Enter in the list runs the selected row; the finished row turns grey and the next is chosen.
    QTest::keyClick(Form8->ListBox1, Qt::Key_Return);
    ASSERT_EQ(run, QList<int>{firstKind});
    EXPECT_EQ(Form8->rows().rows[0].remaining, 0);
    EXPECT_EQ(Form8->ListBox1->currentRow(), 1);
    // Running a row also sets the current exercise type in the results.
    EXPECT_EQ(results::CurrentExerciseType, firstKind);

    // A double click on the finished row runs nothing; on a row with work it runs that kind.
    // (A learner's double click begins with a press of its own, which QTest does not send.)
    const auto doubleClick = [](QListWidget *list, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(Form8->ListBox1, 0);
    EXPECT_EQ(run.size(), 1);
    // Once the selected row is finished the start button hides. Enter on the window then starts
    // nothing.
    EXPECT_FALSE(Form8->B_Ok->isVisible());
    QTest::keyClick(Form8, Qt::Key_Return);  // "Rozpocznij naukę" hidden: Enter does nothing
    EXPECT_EQ(run.size(), 1);
    doubleClick(Form8->ListBox1, 1);
    ASSERT_EQ(run.size(), 2);
    EXPECT_EQ(run[1], Form8->rows().rows[1].kind);
    QTest::keyClick(Form8, Qt::Key_Escape);
    EXPECT_FALSE(Form8->isVisible());
}

// Every row of the plan is seen whole: a lesson of words (ten kinds with the article and the
// plural) fits the list; a lesson of every kind scrolls, a row at a time, and its last row
// shows whole at the bottom.
TEST_F(LessonRoad, EveryRowOfThePlanIsSeenWhole)
{
    dbparams::ForeignLanguage = 2;
    dbparams::BasePluralExercises = true;
    // Every kind the settings offer for each group switched on.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16})
        settings::OptKindsEnabled[1][k] = true;
    for (int k : {9, 10, 11, 12, 13, 14, 15, 18})
        settings::OptKindsEnabled[2][k] = true;
    settings::OptKindsEnabled[3][17] = true;
    // A word with a plural, a sentence with a hint and a question, each with a sound. Together
    // they bring in the kinds of every group.
    const int hund = roadtest::addUnit({"der Hund", "pies"});
    wordbase::ItemPlural[hund] = QStringLiteral("die Hunde");
    const int satz = roadtest::addUnit({"Ich <habe> Hunger.", "Jestem głodny.", wordbase::TypeSentence});
    wordbase::ItemSentHint[satz] = QStringLiteral("habe / bin / hat");
    const int frage = roadtest::addUnit({"Wie alt bist du?", "Ile masz lat?", wordbase::TypeQuestionAnswer});
    for (int item : {hund, satz, frage})
        wordbase::ItemSound[item] = QStringLiteral("rec");

    // Fails for any row that is only partly inside the viewport, and returns the rows that lie
    // fully inside.
    const auto rowsSeenWhole = [](QListWidget *list) {
        const QRect view = list->viewport()->rect();
        QList<int> whole;
        for (int r = 0; r < list->count(); ++r) {
            const QRect at = list->visualItemRect(list->item(r));
            EXPECT_TRUE(!at.intersects(view) || view.contains(at)) << "row " << r << " cut at the list's edge";
            if (view.contains(at))
                whole.append(r);
        }
        return whole;
    };
    // One word gives 10 rows that fit without scrolling. The three unit types give 18 rows and a
    // scrollbar.
    const struct { QList<int> items; int rows; bool scrolls; } lessons[] = {
        {{hund}, 10, false},
        {{hund, satz, frage}, 18, true},
    };
    for (const auto &l : lessons) {
        SCOPED_TRACE(l.rows);
        for (int i = 0; i < l.items.size(); ++i)
            lessonlists::LessonItems[i + 1] = l.items[i];
        lessonlists::SessionCount = int(l.items.size());
        lessonlists::NewMaterialMode = true;
        Form8->Wypeln_Tab_Cw();
        Form8->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form8, 30000));
        QListWidget *list = Form8->ListBox1;
        ASSERT_EQ(list->count(), l.rows);
        grabTo(Form8, QStringLiteral("plan_%1_rows").arg(l.rows));
        EXPECT_EQ(list->verticalScrollBar()->isVisible(), l.scrolls);
        // Nothing of the window lies over the list or under its frame.
        for (QWidget *w : {static_cast<QWidget *>(Form8->l_stat), static_cast<QWidget *>(Form8->CB_Bez_powtorki),
                           static_cast<QWidget *>(Form8->B_Ok), static_cast<QWidget *>(Form8->K_Prezentacja)})
            EXPECT_FALSE(w->geometry().intersects(list->geometry())) << w->objectName().toStdString();
        // The list stays inside the 419 by 342 area from the window's origin.
        EXPECT_TRUE(QRect(0, 0, 419, 342).contains(list->geometry()));
        const QList<int> top = rowsSeenWhole(list);
        if (!l.scrolls) {
            EXPECT_EQ(top.size(), l.rows);
        } else {
            // At least ten whole rows show at the top. After scrolling to the bottom, the last row
            // shows whole.
            EXPECT_GE(top.size(), 10);
            list->scrollToBottom();
            EXPECT_TRUE(rowsSeenWhole(list).contains(l.rows - 1));
            grabTo(Form8, QStringLiteral("plan_%1_rows_bottom").arg(l.rows));
        }
        // The box is ticked before rejecting, so this closing books nothing between the two
        // rounds.
        Form8->CB_Bez_powtorki->setChecked(true);
        Form8->reject();
    }
}

// A lesson has one closing, the plan's, whichever way it ends: the exercise finished, broken
// off with "Przerwij ćwiczenie", left through the exit box or closed with Esc. With "Nie
// wyznaczaj powtórek" ticked none of them touches the repetitions or writes their file.
TEST_F(LessonRoad, EveryWayOfEndingALessonRunsThePlansOneClosing)
{
    enum class Way { Finish, Abort, ExitBox, Close };
    const std::pair<Way, const char *> ways[] = {
        {Way::Finish, "finish"}, {Way::Abort, "Przerwij ćwiczenie"}, {Way::ExitBox, "exit box"}, {Way::Close, "Esc"},
    };
    settings::OptSummaryAfterExercise = false;
    for (const auto &[way, name] : ways) {
        for (const bool tick : {false, true}) {
            SCOPED_TRACE(std::string(name) + (tick ? ", ticked" : ", not ticked"));
            // Records and the progress file are cleared each round, so the counts and the file
            // check see only this round.
            repetitions::ClearRepetitions();
            repetitions::RepetitionMax = wordbase::ItemCount;
            QFile::remove(paths::UserDir + "kurs.p");
            planTwoNewWords();
            bool quit = false;
            Form4->hooks.askExit = [] { return true; };
            Form4->hooks.quitProgram = [&quit] { quit = true; };
            int plans = 0, answers = 0;
            drive([] { Form8->exec(); },
                  [&](QWidget *w) {
                      if (w == Form8) {
                          // On the first showing, the box is ticked if asked and learning starts.
                          // Later showings are closed with Esc.
                          if (plans++ == 0) {
                              if (tick)
                                  QTest::mouseClick(Form8->CB_Bez_powtorki, Qt::LeftButton);
                              QTest::mouseClick(Form8->B_Ok, Qt::LeftButton);
                          } else {
                              QTest::keyClick(Form8, Qt::Key_Escape);
                          }
                          return;
                      }
                      if (w != Form4) {
                          w->close();
                          return;
                      }
                      // The lesson is only ended early once at least one item is booked correct
                      // and the window sits between items, with no answer pending or shown. Until
                      // then, and always for Finish, the window is answered.
                      const bool oneItemBooked = Form4->session() && Form4->session()->correctCount() >= 1
                                                 && !Form4->session()->answerGiven() && !Form4->session()->revealed();
                      if (way == Way::Finish || !oneItemBooked) {
                          ++answers;
                          answerExerciseWindow(Form4);
                          return;
                      }
                      switch (way) {
                      case Way::Abort:
                          QTest::mouseClick(Form4->KvResButton4, Qt::LeftButton);
                          QTest::mouseClick(Form4->KvResButton4, Qt::LeftButton);
                          break;
                      case Way::ExitBox: QTest::mouseClick(Form4->KvResButton7, Qt::LeftButton); break;
                      default: QTest::keyClick(Form4, Qt::Key_Escape); break;
                      }
                  });
            EXPECT_EQ(Form8->CB_Bez_powtorki->Checked(), tick);
            EXPECT_EQ(quit, way == Way::ExitBox);
            EXPECT_GT(answers, 0);
            EXPECT_FALSE(Form8->isVisible());
            EXPECT_EQ(Form8->lastClosing().updated, !tick);
            int recorded = 0;
            for (int i = 1; i <= 2; ++i)
                recorded += repetitions::Repetitions[i].Code != 0;
            // Finish books both items, while the early endings book only the one answered. With
            // the box ticked nothing is booked and no file is written.
            EXPECT_EQ(recorded, tick ? 0 : (way == Way::Finish ? 2 : 1));
            EXPECT_EQ(QFileInfo::exists(paths::UserDir + "kurs.p"), !tick);
        }
    }
}
