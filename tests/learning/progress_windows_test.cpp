// The progress screen and the repetition calendar as the learner uses them: the list of nine
// groups that just fits, scrolling a longer one, hovering, the bars' lengths, the calendar's
// cells, month steps and modes by clicks, the ways in from the repetitions of the day and the
// progress screen, and both windows on the English sample course after a first lesson.
#include "LessonDriver.h"
#include "RoadWindows.h"
#include "road_support.h"
#include "SampleProgramFiles.h"
#include "TempInstall.h"

#include "controls/AALabel.h"
#include "controls/KeptPicture.h"
#include "controls/KvCheckBox.h"
#include "controls/KvKalendarz.h"
#include "controls/KvResButton.h"
#include "controls/SkinModule.h"
#include "controls/WOwnrScrllBar.h"
#include "core/Clock.h"
#include "core/LessonLists.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Session.h"
#include "core/UserSettings.h"
#include "learning/engine/CoreLessonStore.h"
#include "learning/LessonRoad.h"
#include "learning/LessonRoadHooks.h"
#include "learning/engine/LessonSimulation.h"
#include "learning/ProgressList.h"
#include "learning/ProgressScreen.h"
#include "learning/RepetitionCalendar.h"
#include "learning/RepetitionsOfTheDay.h"
#include "platform/TDateTime.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

using lessondriver::drive;

const QDate Today(2026, 12, 12);

QString outputFolder()
{
    const QString dir = QStringLiteral(SKOLITOR_BINARY_DIR "/test-output/progress/");
    QDir().mkpath(dir);
    return dir;
}

QImage grabTo(QWidget *w, const QString &name)
{
    const QImage image = w->grab().toImage();
    image.save(outputFolder() + name + QStringLiteral(".png"));
    return image;
}

double day(const QDate &d)
{
    return platform::toTDateTime(d);
}

class ProgressWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        const QString background = QStringLiteral(SKOLITOR_BINARY_DIR "/app/gfx/postepy_tlo.png");
        if (QFileInfo::exists(background)) {
            ASSERT_TRUE(install.copyFrom(background, QStringLiteral("gfx/postepy_tlo.png")));
        }
        paths::ExeDir = install.path();
        clock = std::make_unique<core::ScopedFixedClock>(QDateTime(Today, QTime(10, 0)));
        roadtest::clearAll();
        settings::ResetUserSettings();

        const QString pack = QStringLiteral(SKOLITOR_BINARY_DIR "/app/resource.dll");
        if (QFileInfo::exists(pack))
            LoadSkinModule(pack, skin);
        savedHooks = RoadHooks;
        RoadHooks.skin = skin;
        RoadHooks.showHelp = [this](const QString &page) { helpPages.append(page); };
        frmPostepy = new TfrmPostepy();
        Form21 = new TForm21();
    }

    void TearDown() override
    {
        delete Form21;
        delete frmPostepy;
        controls::ForgetKeptPictures();
        RoadHooks = savedHooks;
        if (skin.Handle)
            FreeSkinModule(nullptr, skin);
        clock.reset();
        roadtest::clearAll();
        lessonlists::ClearLessonLists();
    }

    void addGroups(int count)
    {
        for (int g = 1; g <= count; ++g) {
            wordbase::GroupCodes[g] = g;
            wordbase::GroupNames[g] = QStringLiteral("Dział %1").arg(g);
        }
        wordbase::GroupCount = count;
    }

    // A unit of group 1 first repeated on `first`, last on `last`, with `interval`.
    int unit(const QDate &first, const QDate &last, int interval, bool trash = false)
    {
        const int item = roadtest::addUnit({"word", "słowo"});
        roadtest::setRecord(item, day(last), interval, trash);
        repetitions::Repetitions[item].FirstDate = day(first);
        return item;
    }

    TempInstall install;
    roadtest::ScopedMessages messages;
    std::unique_ptr<core::ScopedFixedClock> clock;
    TSkinModule skin;
    LessonRoadHooks savedHooks;
    QStringList helpPages;
};

} // namespace

// Nine groups give 23 rows, exactly the list's height: the scroll bar has one position and
// neither its arrows nor its track move the list (its thumb never divides by the empty range).
TEST_F(ProgressWindows, NineGroupsFitTheListAndTheScrollBarStaysStill)
{
    addGroups(9);
    roadtest::addUnit({"dog", "pies"});
    frmPostepy->show();
    ASSERT_EQ(frmPostepy->Lista->rows().size(), 23u);
    EXPECT_EQ(frmPostepy->SB->Min(), 1);
    EXPECT_EQ(frmPostepy->SB->Max(), 1);
    EXPECT_EQ(frmPostepy->SB->Position(), 1);
    EXPECT_FALSE(frmPostepy->SB->isEnabled());
    const QRect thumb = frmPostepy->SB->ThumbRect();
    EXPECT_EQ(thumb.top(), frmPostepy->SB->ButtonHeight() + 1);
    grabTo(frmPostepy, QStringLiteral("nine_groups"));
    for (const QPoint at : {QPoint(10, 5), QPoint(10, 540), QPoint(10, 300)})
        QTest::mouseClick(frmPostepy->SB, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(frmPostepy->Lista->firstRow(), 0);
    EXPECT_EQ(frmPostepy->SB->Position(), 1);
}

TEST_F(ProgressWindows, ALongerListScrollsByTheBarAndHovers)
{
    addGroups(30);
    roadtest::addUnit({"dog", "pies"});
    frmPostepy->show();
    ASSERT_EQ(frmPostepy->Lista->rows().size(), 44u);
    TWOwnrScrllBar *bar = frmPostepy->SB;
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->Max(), 22);
    // The down arrow moves one row, the track below the thumb four.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, bar->height() - 5));
    EXPECT_EQ(frmPostepy->Lista->firstRow(), 1);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, bar->height() - 40));
    EXPECT_EQ(frmPostepy->Lista->firstRow(), 5);

    // The wheel moves three rows a notch, and stops at the top.
    const auto wheel = [&](int delta) {
        const QPoint at(100, 100);
        QWheelEvent event(at, frmPostepy->Lista->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(frmPostepy->Lista, &event);
    };
    wheel(-120);
    EXPECT_EQ(frmPostepy->Lista->firstRow(), 8);
    EXPECT_EQ(bar->Position(), 9);
    wheel(240);
    EXPECT_EQ(frmPostepy->Lista->firstRow(), 2);
    wheel(240);
    EXPECT_EQ(frmPostepy->Lista->firstRow(), 0);
    EXPECT_EQ(bar->Position(), 1);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, bar->height() - 40));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, bar->height() - 5));
    EXPECT_EQ(frmPostepy->Lista->firstRow(), 5);

    // The row under the mouse is hot; leaving the list clears it.
    QTest::mouseMove(frmPostepy->Lista, QPoint(100, 2 * 24 + 5));
    EXPECT_EQ(frmPostepy->Lista->hotRow(), 7);
    const QImage hovered = frmPostepy->Lista->grab().toImage();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(frmPostepy->Lista, &leave);
    EXPECT_EQ(frmPostepy->Lista->hotRow(), -1);
    const QImage plain = frmPostepy->Lista->grab().toImage();
    EXPECT_NE(hovered.pixel(5, 2 * 24 + 12), plain.pixel(5, 2 * 24 + 12));
    EXPECT_EQ(hovered.pixel(5, 3 * 24 + 12), plain.pixel(5, 3 * 24 + 12));

    // Shown again, the list starts from its top.
    frmPostepy->hide();
    frmPostepy->show();
    EXPECT_EQ(frmPostepy->Lista->firstRow(), 0);
    EXPECT_EQ(frmPostepy->SB->Position(), 1);
}

// Opened again on the same data the screen draws no row afresh and keeps its decoded
// background; a changed figure is drawn anew, so the list looks as on a screen made afresh.
TEST_F(ProgressWindows, ReopenedItDrawsOnlyRowsWhoseFiguresChanged)
{
    addGroups(30);
    const int dog = roadtest::addUnit({"dog", "pies"});
    roadtest::addUnit({"cat", "kot"});
    frmPostepy->show();
    const QImage first = grabTo(frmPostepy->Lista, QStringLiteral("reopen_first"));
    EXPECT_EQ(frmPostepy->Lista->drawnRows(), 23);  // only the rows shown
    const qint64 background = frmPostepy->Image1->pixmap().cacheKey();
    frmPostepy->reject();

    frmPostepy->show();
    EXPECT_EQ(frmPostepy->Lista->drawnRows(), 23);
    EXPECT_EQ(frmPostepy->Lista->grab().toImage(), first);
    EXPECT_EQ(frmPostepy->Image1->pixmap().cacheKey(), background);
    frmPostepy->reject();

    // "dog" of group 1 mastered: "Wszystkie", its level, part of speech and kind, "Dział 1".
    roadtest::setRecord(dog, day(Today), 40);
    frmPostepy->show();
    const QImage changed = grabTo(frmPostepy->Lista, QStringLiteral("reopen_changed"));
    EXPECT_NE(changed, first);
    TfrmPostepy fresh;
    fresh.show();
    EXPECT_EQ(fresh.Lista->grab().toImage(), changed);
}

// 2 of 3 mastered is 67%, a bar 33 pixels long in its trough.
TEST_F(ProgressWindows, BarsAreHalfTheirPercent)
{
    addGroups(1);
    roadtest::setRecord(roadtest::addUnit({"dog", "pies"}), day(Today), 10);
    roadtest::setRecord(roadtest::addUnit({"cat", "kot"}), day(Today), 10);
    roadtest::setRecord(roadtest::addUnit({"cow", "krowa"}), day(Today), 2);
    frmPostepy->show();
    const auto &rows = frmPostepy->Lista->rows();
    ASSERT_EQ(rows.size(), 15u);
    ASSERT_EQ(rows[14].node->name, "Dział 1");
    EXPECT_EQ(rows[14].node->masteredPercent, 67);
    EXPECT_EQ(rows[14].node->learningPercent, 100);
    const QImage list = grabTo(frmPostepy->Lista, QStringLiteral("bars"));
    const auto isFill = [&](int x, int row = 14) {
        const QColor c = list.pixelColor(x, row * 24 + 12);
        return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
    };
    EXPECT_TRUE(isFill(427));
    EXPECT_TRUE(isFill(427 + 32));
    EXPECT_FALSE(isFill(427 + 33));
    EXPECT_TRUE(isFill(245 + 49));
    EXPECT_FALSE(isFill(245 + 50));
    // "Poziom 2" holds nothing: 0% and an empty trough; 1% is no pixel either.
    ASSERT_EQ(rows[3].node->name, "Poziom 2");
    for (const int x : {245, 427}) {
        EXPECT_FALSE(isFill(x, 3)) << x;
    }
}

TEST_F(ProgressWindows, CalendarCellsModesAndMonthStepsByClicks)
{
    unit(QDate(2026, 11, 20), QDate(2026, 12, 1), 8);    // overdue: on today's cell
    unit(QDate(2026, 11, 20), QDate(2026, 12, 10), 2);   // due today
    unit(QDate(2026, 12, 1), QDate(2026, 12, 12), 24);   // due 5 January
    unit(QDate(2026, 12, 1), QDate(2026, 12, 12), 3, true);
    Form21->show();
    EXPECT_EQ(Form21->L_Ile_pow_all2->Caption(), "Dziś jest: 2026-12-12 (uczysz się od 2026-11-20)");
    EXPECT_EQ(Form21->lblData->Caption(), "Grudzień 2026");
    EXPECT_TRUE(Form21->Typ1->Checked());
    EXPECT_FALSE(Form21->Typ2->Checked());
    EXPECT_EQ(Form21->cellCount(12), 2);
    EXPECT_EQ(Form21->cellCount(9), 0);
    EXPECT_EQ(Form21->Kalendarz->Podsumowanie(), "Suma całego miesiąca:  2");
    EXPECT_FALSE(Form21->btn_left_go->isEnabled());
    EXPECT_TRUE(Form21->btn_right_go->isEnabled());
    grabTo(Form21, QStringLiteral("calendar_scheduled"));

    QTest::mouseClick(Form21->btn_left_go, Qt::LeftButton);
    EXPECT_EQ(Form21->lblData->Caption(), "Grudzień 2026");
    QTest::mouseClick(Form21->btn_right_go, Qt::LeftButton);
    EXPECT_EQ(Form21->lblData->Caption(), "Styczeń 2027");
    EXPECT_EQ(Form21->cellCount(5), 1);
    EXPECT_EQ(Form21->Kalendarz->Podsumowanie(), "Suma całego miesiąca:  1");
    EXPECT_TRUE(Form21->btn_left_go->isEnabled());

    // Started mode comes back to this month; it may go back to November, not before.
    QTest::mouseClick(Form21->Typ2, Qt::LeftButton);
    EXPECT_TRUE(Form21->Typ2->Checked());
    EXPECT_FALSE(Form21->Typ1->Checked());
    EXPECT_EQ(Form21->mode(), repcal::Mode::Started);
    EXPECT_EQ(Form21->lblData->Caption(), "Grudzień 2026");
    EXPECT_EQ(Form21->cellCount(1), 1);
    EXPECT_FALSE(Form21->btn_right_go->isEnabled());
    QTest::mouseClick(Form21->btn_left_go, Qt::LeftButton);
    EXPECT_EQ(Form21->lblData->Caption(), "Listopad 2026");
    EXPECT_EQ(Form21->cellCount(20), 2);
    EXPECT_FALSE(Form21->btn_left_go->isEnabled());
    QTest::mouseClick(Form21->btn_left_go, Qt::LeftButton);
    EXPECT_EQ(Form21->lblData->Caption(), "Listopad 2026");
    grabTo(Form21, QStringLiteral("calendar_started"));

    // Back to the scheduled mode from a past month: the current month again.
    QTest::mouseClick(Form21->Typ1, Qt::LeftButton);
    EXPECT_EQ(Form21->lblData->Caption(), "Grudzień 2026");
    EXPECT_EQ(Form21->cellCount(12), 2);

    QTest::keyClick(Form21, Qt::Key_F1);
    EXPECT_EQ(helpPages, QStringList{"jak.html"});
    QTest::keyClick(Form21, Qt::Key_Escape);
    EXPECT_FALSE(Form21->isVisible());
}

// "Statystyka" of the repetitions of the day and "Statystyka powtórek" of the progress screen
// both open the calendar; "Wróć" leaves the progress screen.
TEST_F(ProgressWindows, CalendarOpensFromTheRepetitionsOfTheDayAndTheProgressScreen)
{
    unit(QDate(2026, 12, 10), QDate(2026, 12, 10), 2);
    auto windows = std::make_unique<testsupport::RoadWindows>();
    QStringList seen;
    drive([] { OpenRepetitionsOfTheDay(); },
          [&](QWidget *w) {
              if (w == frmPowtorki && !seen.contains("Form21")) {
                  seen.append("frmPowtorki");
                  QTest::mouseClick(frmPowtorki->K_import, Qt::LeftButton);
              } else if (w == Form21) {
                  seen.append("Form21");
                  EXPECT_EQ(Form21->cellCount(12), 1);
                  QTest::mouseClick(Form21->K_zamknij, Qt::LeftButton);
              } else if (w == frmPowtorki) {
                  seen.append("back");
                  QTest::mouseClick(frmPowtorki->KvResButton3, Qt::LeftButton);
              }
          });
    EXPECT_EQ(seen, (QStringList{"frmPowtorki", "Form21", "back"}));
    windows.reset();

    seen.clear();
    drive([] { ShowProgressScreen(); },
          [&](QWidget *w) {
              if (w == frmPostepy && !seen.contains("Form21")) {
                  seen.append("frmPostepy");
                  QTest::keyClick(frmPostepy, Qt::Key_F1);
                  QTest::mouseClick(frmPostepy->K_nagraj, Qt::LeftButton);
              } else if (w == Form21) {
                  seen.append("Form21");
                  QTest::mouseClick(Form21->KvResButton1, Qt::LeftButton);
              } else if (w == frmPostepy) {
                  seen.append("back");
                  QTest::mouseClick(frmPostepy->KvResButton7, Qt::LeftButton);
              }
          });
    EXPECT_EQ(seen, (QStringList{"frmPostepy", "Form21", "back"}));
    EXPECT_EQ(helpPages, QStringList{"wyniki.html"});
    EXPECT_FALSE(frmPostepy->isVisible());

    // The exit button asks; staying keeps the screen, leaving the program closes it.
    QList<bool> answers{false, true};
    int minimised = 0;
    RoadHooks.askExit = [&] { return answers.takeFirst(); };
    RoadHooks.minimise = [&] { ++minimised; };
    int exitClicks = 0;
    drive([] { ShowProgressScreen(); },
          [&](QWidget *w) {
              if (w != frmPostepy)
                  return;
              if (exitClicks == 0)
                  QTest::mouseClick(frmPostepy->KvResButton3, Qt::LeftButton);
              ++exitClicks;
              QTest::mouseClick(frmPostepy->KvResButton4, Qt::LeftButton);
          });
    EXPECT_EQ(exitClicks, 2);
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(minimised, 1);
}

// The English sample course after a first lesson of ten words (one of them marked as known):
// the progress screen and the calendar in both modes, grabbed for a look.
TEST_F(ProgressWindows, SampleCourseAfterAFirstLesson)
{
    const QString app = QStringLiteral(SKOLITOR_SOURCE_DIR "/data/app/");
    ASSERT_TRUE(install.copyFrom(app + "db/angielski/", QStringLiteral("db/angielski/")));
    ASSERT_TRUE(copySampleProgramFiles(install));
    ASSERT_TRUE(session::LoadUserData(QStringLiteral("angielski"), install.path() + "1/"));
    ASSERT_GT(wordbase::ItemCount, 600);

    QList<int> lesson;
    for (int i = 1; i <= wordbase::ItemCount && lesson.size() < 10; ++i)
        if (wordbase::ItemType[i] == wordbase::TypeWord && wordbase::ItemGroup[i] == wordbase::GroupCodes[1])
            lesson.append(i);
    ASSERT_EQ(lesson.size(), 10);
    lessonlists::NewMaterialMode = true;
    core::seedRandom(5);
    lesson::CoreLessonStore store;
    const lesson::LessonOptions options = lesson::CurrentLessonOptions();
    lesson::LessonSimulation sim(store, options);
    const int knownItem = lesson.first();
    sim.Run(lesson,
            [knownItem](int, int item, int) {
                return item == knownItem ? lesson::LearnerMove::Known : lesson::LearnerMove::Right;
            },
            day(Today));
    for (int item : lesson)
        ASSERT_GT(repetitions::Repetitions[item].Code, 0);

    frmPostepy->show();
    const auto &rows = frmPostepy->Lista->rows();
    ASSERT_GT(rows.size(), 13u);
    const progress::TProgressNode &all = *rows[1].node;
    EXPECT_EQ(all.name, "Wszystkie");
    EXPECT_EQ(all.learningTotal, wordbase::ItemCount);
    EXPECT_EQ(all.learningCount, 10);
    EXPECT_EQ(all.masteredCount, 1);
    const progress::TProgressNode &firstGroup = *rows[14].node;
    EXPECT_EQ(firstGroup.name, wordbase::GroupNames[1]);
    EXPECT_EQ(firstGroup.learningCount, 10);
    EXPECT_EQ(firstGroup.masteredCount, 1);
    grabTo(frmPostepy, QStringLiteral("sample_progress"));

    Form21->show();
    // Nine words come back in two days; the known one much later.
    EXPECT_EQ(Form21->cellCount(14), 9);
    EXPECT_EQ(Form21->L_Ile_pow_all2->Caption(), "Dziś jest: 2026-12-12 (uczysz się od 2026-12-12)");
    grabTo(Form21, QStringLiteral("sample_calendar_scheduled"));
    QTest::mouseClick(Form21->Typ2, Qt::LeftButton);
    EXPECT_EQ(Form21->cellCount(12), 10);
    EXPECT_EQ(Form21->Kalendarz->Podsumowanie(), "Suma całego miesiąca:  10");
    grabTo(Form21, QStringLiteral("sample_calendar_started"));
}
