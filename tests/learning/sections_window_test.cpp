// The sections and packages chooser as the learner uses it: a package started by a double
// click runs its lesson, an own package is deleted, the learning panel draws a lesson of a
// section, and the results views show the figures and the statistics.
#include "chooser_support.h"

#include "controls/AALabel.h"
#include "controls/KvCheckBox.h"
#include "controls/KvGroupFrame.h"
#include "controls/KvResButton.h"
#include "learning/ExerciseLauncher.h"
#include "learning/SectionsChooser.h"

#include <QComboBox>

using choosertest::actOnLesson;
using lessondriver::drive;

namespace {

// TearDown deletes the form each test created and puts ChooserMode back to 1 before the fixture's
// own cleanup. The next test therefore builds a fresh window in mode 1.
class SectionsChooser : public choosertest::ChooserFixture
{
protected:
    void TearDown() override
    {
        delete WyborZdanForm;
        ChooserMode = 1;
        ChooserFixture::TearDown();
    }

    // This is a point 60 pixels in and 9 below the top of the given row, so a click lands inside
    // that row; row 0 gives (60, 9).
    static QPoint rowPoint(int row) { return QPoint(60, row * TChooserRows::RowHeight + 9); }
};

} // namespace

TEST_F(SectionsChooser, PackagesStartByDoubleClickAndOwnOnesCanBeDeleted)
{
    // This saves an own package in group 201_1 holding units 1, 2 and 3. Saving the profile then
    // lets the new form read it.
    saveOwnExercise(QStringLiteral("Moje słówka"), QStringLiteral("201_1"), {1, 2, 3});
    results::SaveProfile(paths::BaseId);
    WyborZdanForm = new TWyborZdanForm();
    OpenAdditionalExercises(true);
    ASSERT_TRUE(WyborZdanForm->isVisible());
    EXPECT_FALSE(WyborZdanForm->isModal());
    EXPECT_EQ(WyborZdanForm->sectionRows().size(), 2);
    EXPECT_EQ(WyborZdanForm->pb_paczki->width(), 300);

    // Clicking the first section fills the package list; the own package has not been run yet.
    QTest::mouseClick(WyborZdanForm->pb_dzialy2, Qt::LeftButton, {}, rowPoint(0));
    ASSERT_EQ(WyborZdanForm->packageRows().size(), 1);
    EXPECT_EQ(WyborZdanForm->packageRows()[0].timesDone, 0);
    // Selecting an own package shows the delete button and moves focus to the package list,
    // numbered 2.
    QTest::mouseClick(WyborZdanForm->pb_paczki, Qt::LeftButton, {}, rowPoint(0));
    EXPECT_TRUE(WyborZdanForm->k_usun->isVisible());
    EXPECT_EQ(WyborZdanForm->focusList(), 2);
    choosertest::grabTo(WyborZdanForm, QStringLiteral("sections_packages"));

    // drive performs the double click and hands each lesson window to actOnLesson until the lesson
    // ends. The package row is then rebuilt with a run count above zero and an average of 100.
    drive([] { QTest::mouseDClick(WyborZdanForm->pb_paczki, Qt::LeftButton, {}, rowPoint(0)); },
          [&](QWidget *w) { actOnLesson(w); });
    EXPECT_GE(exercisesRun, 2);
    ASSERT_EQ(WyborZdanForm->packageRows().size(), 1);
    EXPECT_GT(WyborZdanForm->packageRows()[0].timesDone, 0);
    EXPECT_EQ(WyborZdanForm->packageRows()[0].average, 100);
    // Selecting the package again puts its last run into the info label.
    QTest::mouseClick(WyborZdanForm->pb_paczki, Qt::LeftButton, {}, rowPoint(0));
    EXPECT_TRUE(WyborZdanForm->lbl_info->Caption().startsWith("Ostatnio: 2026-12-12"));

    // The message sink answers yes to the deletion question. The package is then removed from the
    // list and from the user's exercises, and the delete button hides.
    messages.sink.answer = true;
    QTest::mouseClick(WyborZdanForm->k_usun, Qt::LeftButton);
    EXPECT_EQ(messages.sink.questions, QStringList{"Czy chcesz usunąć Ćwiczenie: Moje słówka ?"});
    EXPECT_TRUE(WyborZdanForm->packageRows().isEmpty());
    EXPECT_FALSE(WyborZdanForm->k_usun->isVisible());
    EXPECT_FALSE(results::UserExerciseExists(QStringLiteral("Moje słówka"), QString()));

    // F1 opens this view's help page, and Escape hides the form.
    QTest::keyClick(WyborZdanForm, Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{"cwiczenia.html"});
    QTest::keyClick(WyborZdanForm, Qt::Key_Escape);
    EXPECT_FALSE(WyborZdanForm->isVisible());
}

TEST_F(SectionsChooser, KeysMoveTheSelectionAndEnterStartsTheBonusThroughItsHook)
{
    QStringList started;
    // The hook records the name instead of running the arranging exercise. It is reset at the end
    // so later tests launch normally.
    exchoice::LaunchHooks.runArranging = [&](const QString &name) { started.append(name); };
    results::TCwInfo &r = results::cw_info[++results::CwInfoCount];
    r.Name = QStringLiteral("ust_zwroty.ust");
    r.Title = QStringLiteral("Zwroty");
    r.Kind = 99;
    // Group "2" puts this kind-99 entry into section 2's package list.
    r.ShortText = QStringLiteral("2");
    results::SaveProfile(paths::BaseId);
    WyborZdanForm = new TWyborZdanForm();
    OpenAdditionalExercises(true);
    // Two Down presses reach section 2, Tab moves focus to the package list, Down selects the
    // entry and Return starts it. The launch then records kind 99 as the current exercise type.
    QTest::keyClick(WyborZdanForm, Qt::Key_Down);
    QTest::keyClick(WyborZdanForm, Qt::Key_Down);
    ASSERT_EQ(WyborZdanForm->chosenSection(), 2);
    ASSERT_EQ(WyborZdanForm->packageRows().size(), 1);
    QTest::keyClick(WyborZdanForm, Qt::Key_Tab);
    EXPECT_EQ(WyborZdanForm->focusList(), 2);
    QTest::keyClick(WyborZdanForm, Qt::Key_Down);
    QTest::keyClick(WyborZdanForm, Qt::Key_Return);
    EXPECT_EQ(started, QStringList{"ust_zwroty.ust"});
    EXPECT_EQ(results::CurrentExerciseType, 99);
    exchoice::LaunchHooks = {};
}

TEST_F(SectionsChooser, LearningPanelDrawsALessonOfTheSection)
{
    // Mode 5 opens the learning panel in learning mode 0, the pool mode. With OptUnitsNow at 0,
    // the label below reports all 8 units of the group as chosen.
    ChooserMode = 5;
    settings::OptLearningMode = 0;
    settings::OptUnitsNow = 0;
    WyborZdanForm = new TWyborZdanForm();
    WyborZdanForm->show();
    EXPECT_FALSE(WyborZdanForm->btnWyniki_powtorek->isVisible());
    QTest::mouseClick(WyborZdanForm->pb_dzialy2, Qt::LeftButton, {}, rowPoint(0));
    EXPECT_EQ(WyborZdanForm->L_Nauka->Caption(), "Elementów w grupie: 8\nUczysz się: 0");
    EXPECT_EQ(WyborZdanForm->L_ile->Caption(), "Wybrano 8 elementów do nauki.");
    EXPECT_EQ(WyborZdanForm->L_Tryb_nauki->Caption(), "Tryb: paczki");
    ASSERT_TRUE(WyborZdanForm->K_Nauka->isVisible());
    EXPECT_EQ(WyborZdanForm->sectionRows()[0].percent, 0);
    choosertest::grabTo(WyborZdanForm, QStringLiteral("sections_learning_panel"));

    // The settings panel: the filter mode builds no pool, and the start button goes.
    QTest::mouseClick(WyborZdanForm->K_ustaw, Qt::LeftButton);
    EXPECT_TRUE(WyborZdanForm->Panel1->isVisible());
    // The mode handler is called directly, so the panel shows the level box that mode 1 uses.
    WyborZdanForm->CB_tryb_nauki->setCurrentIndex(1);
    WyborZdanForm->CB_tryb_naukiClick();
    EXPECT_TRUE(WyborZdanForm->CB_Poziom->isVisible());
    // Confirming stores the mode in the settings. Mode 1 builds no pool, so the start button stays
    // hidden until mode 0 is confirmed again.
    QTest::mouseClick(WyborZdanForm->k_Zatwierdz, Qt::LeftButton);
    EXPECT_EQ(settings::OptLearningMode, 1);
    EXPECT_FALSE(WyborZdanForm->K_Nauka->isVisible());
    QTest::mouseClick(WyborZdanForm->K_ustaw, Qt::LeftButton);
    WyborZdanForm->CB_tryb_nauki->setCurrentIndex(0);
    QTest::mouseClick(WyborZdanForm->k_Zatwierdz, Qt::LeftButton);
    ASSERT_TRUE(WyborZdanForm->K_Nauka->isVisible());

    drive([] { QTest::mouseClick(WyborZdanForm->K_Nauka, Qt::LeftButton); }, [&](QWidget *w) { actOnLesson(w); });
    EXPECT_GE(exercisesRun, 1);
    // The lesson drawn holds all 8 units of the group, and afterwards no exercise key remains set.
    EXPECT_EQ(lessonlists::SessionCount, 8);
    EXPECT_TRUE(results::CurrentExerciseKey.isEmpty());
    // Back from the lesson the section's figure counts the units just started.
    EXPECT_EQ(WyborZdanForm->sectionRows()[0].percent, 100);
}

TEST_F(SectionsChooser, TheSentencesBoxIsStoredBeforeTheLearningModeDecides)
{
    // The pool mode decides for itself; only the filter mode, which builds no pool, keeps what
    // the box says.
    struct Case { int mode; bool checked; bool included; };
    // Each case lists the learning mode, the state of the sentences box, and the IncludeSentences
    // value expected after confirming.
    const Case cases[] = {{0, true, false}, {0, false, false}, {1, true, true}, {1, false, false}};
    ChooserMode = 5;
    WyborZdanForm = new TWyborZdanForm();
    WyborZdanForm->show();
    QTest::mouseClick(WyborZdanForm->pb_dzialy2, Qt::LeftButton, {}, rowPoint(0));
    // The settings panel is opened and confirmed once per case, so each case starts from what the
    // previous one stored.
    for (const Case &c : cases) {
        QTest::mouseClick(WyborZdanForm->K_ustaw, Qt::LeftButton);
        WyborZdanForm->CB_tryb_nauki->setCurrentIndex(c.mode);
        WyborZdanForm->CB_Czy_Zdania->setChecked(c.checked);
        QTest::mouseClick(WyborZdanForm->k_Zatwierdz, Qt::LeftButton);
        EXPECT_EQ(lessonlists::IncludeSentences, c.included) << c.mode << " " << c.checked;
    }
}

TEST_F(SectionsChooser, ModeFourCountsTheStatisticsAsModeThree)
{
    roadtest::setRecord(1, 46000, 3);
    roadtest::setRecord(2, 46000, 60);
    // Each mode gets a fresh form. Both modes show the statistics list instead of packages, count
    // the two records as known out of all 11 units, and open the results help page.
    for (const int mode : {3, 4}) {
        ChooserMode = mode;
        delete WyborZdanForm;
        WyborZdanForm = new TWyborZdanForm();
        WyborZdanForm->show();
        EXPECT_TRUE(WyborZdanForm->pb_stat->isVisible()) << mode;
        EXPECT_FALSE(WyborZdanForm->pb_paczki->isVisible()) << mode;
        EXPECT_EQ(WyborZdanForm->Stats.KnownTotal, 2) << mode;
        EXPECT_EQ(WyborZdanForm->Stats.UnitTotal, 11) << mode;
        helpPages.clear();
        QTest::keyClick(WyborZdanForm, Qt::Key_F1);
        EXPECT_EQ(helpPages, QStringList{"wyniki.html"}) << mode;
        WyborZdanForm->close();
    }
}

TEST_F(SectionsChooser, ResultsViewsShowFiguresAndStatistics)
{
    // These are records for units 1 and 2; with OptMasteredIntervalDays at 30, the mastered view
    // below counts one of them.
    roadtest::setRecord(1, 46000, 3);
    roadtest::setRecord(2, 46000, 60);
    settings::OptMasteredIntervalDays = 30;
    ChooserMode = 2;
    WyborZdanForm = new TWyborZdanForm();
    WyborZdanForm->show();
    EXPECT_TRUE(WyborZdanForm->btnWyniki_powtorek->isVisible());
    // Mode 2 shows started units per group: 2 of 8 is 25 percent.
    EXPECT_EQ(WyborZdanForm->sectionRows()[0].text, "2 z 8 w grupie: Dom i rodzina");
    EXPECT_EQ(WyborZdanForm->sectionRows()[0].percent, 25);
    EXPECT_FALSE(WyborZdanForm->B_OK->isVisible());

    // This button switches to mode 3, the mastered view, whose statistics still cover all 11
    // units.
    QTest::mouseClick(WyborZdanForm->k_wynik_powt_2, Qt::LeftButton);
    EXPECT_EQ(ChooserMode, 3);
    EXPECT_EQ(WyborZdanForm->sectionRows()[0].text, "Umiesz 1 z 8 jednostek.");
    EXPECT_TRUE(WyborZdanForm->pb_stat->isVisible());
    EXPECT_FALSE(WyborZdanForm->pb_paczki->isVisible());
    EXPECT_EQ(WyborZdanForm->Stats.KnownTotal, 1);
    EXPECT_EQ(WyborZdanForm->Stats.UnitTotal, 11);
    choosertest::grabTo(WyborZdanForm, QStringLiteral("sections_mastered"));
    QTest::keyClick(WyborZdanForm, Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{"wyniki.html"});

    // The progress screen uses the statistics alone, without showing the window.
    WyborZdanForm->close();
    // CountKnown(false) recounts started units into Stats while the form is closed, giving 2
    // again.
    WyborZdanForm->CountKnown(false);
    EXPECT_EQ(WyborZdanForm->Stats.KnownTotal, 2);
}
