// A learner's first days, driven from the main menu as a person does it: log in on the login
// screen, click "Nowy materiał", draw ten words, run every planned kind in the exercise window,
// read the summary and copy it; then, on the days the update set, click "Powtórki" and repeat
// the same words; the records survive a log-out and the next login.
#include "LessonDriver.h"
#include "ShellTestSupport.h"
#include "ScopedEnv.h"

#include "core/Clock.h"
#include "core/LessonLists.h"
#include "core/Random.h"
#include "core/Session.h"
#include "core/RepetitionRecords.h"
#include "core/ThematicGroups.h"
#include "core/UnitFiles.h"
#include "core/UserSettings.h"
#include "core/WordBase.h"
#include "learning/engine/ExerciseSession.h"
#include "learning/Form4.h"
#include "RoadWindows.h"
#include "learning/LessonPlanWindow.h"
#include "learning/LessonRoad.h"
#include "learning/LessonSummaryWindow.h"
#include "learning/MaterialChoice.h"
#include "learning/RepetitionsOfTheDay.h"
#include "platform/TDateTime.h"
#include "shell/LoginTiles.h"
#include "shell/MenuEntryArea.h"
#include "shell/NewUserWizard.h"
#include "shell/ProgramStart.h"
#include "sound/WordSound.h"
#include "learning/CommentDialog.h"
#include "wordbase/ItemEditor.h"

#include "controls/KvBelka.h"
#include "controls/KvCheckBox.h"
#include "controls/KvDialogWindow.h"
#include "controls/KvOdpList.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace shell;
using lessondriver::answerExerciseWindow;
using lessondriver::drive;

namespace {

// What one lesson showed on its way.
struct LessonSeen
{
    explicit LessonSeen(const QString &prefix) : shotPrefix(prefix) {}
    QString shotPrefix;
    QString planCaption, planStat;
    int planRows = 0;
    bool planShown = false;
    QList<int> kindsRun;
    int unanswered = 0;
    QStringList popups;
    QList<repetition::SummaryRow> summaryRows;
    QString clipboard;
    bool summaryShown = false;
};

// The plan, the exercise window and the summary, as the learner goes through them. False for
// a window that is none of them.
bool actOnLesson(QWidget *w, LessonSeen &seen)
{
    if (w == Form4) {
        if (Form4->session() && (seen.kindsRun.isEmpty() || seen.kindsRun.last() != lessonlists::LessonKindIndex))
            seen.kindsRun.append(lessonlists::LessonKindIndex);
        if (!answerExerciseWindow(Form4) && seen.unanswered++ == 0 && Form4->session())
            ADD_FAILURE() << "no answer for kind " << Form4->session()->currentKind();
        return true;
    }
    if (w == Form8) {
        if (!seen.planShown) {
            seen.planShown = true;
            seen.planRows = Form8->ListBox1->count();
            seen.planStat = Form8->l_stat->Caption();
            seen.planCaption = Form8->KvDialogWindow1->Caption();
            saveShot(Form8, seen.shotPrefix + "_plan");
        }
        lessondriver::startOrLeavePlan(Form8);
        return true;
    }
    if (w == Form31) {
        seen.summaryShown = true;
        seen.summaryRows = Form31->summaryRows();
        saveShot(Form31, seen.shotPrefix + "_summary");
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Form31->K_do_schowka, Qt::LeftButton);
        seen.clipboard = QGuiApplication::clipboard()->text();
        QTest::mouseClick(Form31->b_zamknij, Qt::LeftButton);
        return true;
    }
    if (w == Form20) {
        // The program's information box: read and confirmed.
        seen.popups.append(Form20->Label1->Caption());
        clickButton(Form20->btn_Anuluj);
        return true;
    }
    if (w != frmWyborMaterialu && w != frmPowtorki && w != Form1) {
        // A pop-up between items: read and closed.
        seen.popups.append(w->objectName());
        w->close();
        return true;
    }
    return false;
}

// What the clipboard holds for these rows: "word = meaning" lines and an empty line.
QString clipboardOf(const QList<repetition::SummaryRow> &rows)
{
    QString text;
    for (const repetition::SummaryRow &row : rows)
        text += wordbase::ItemText[row.item] + " = " + wordbase::ItemMeaning[row.item] + "\r\n";
    return text + "\r\n";
}

// A new learner's profile made in the wizard (a girl; no password when it is empty).
bool newProfile(const QString &name, const QString &password)
{
    TfrmNewUser wizard(frmLogowanie, -1);
    wizard.Edit1->setText(name);
    wizard.K->setChecked(true);
    wizard.M->setChecked(false);
    wizard.Pass->setChecked(!password.isEmpty());
    wizard.eHaslo->setText(password);
    wizard.eHaslo2->setText(password);
    const bool made = wizard.btn_UtworzClick();
    frmLogowanie->RefreshTiles();
    return made;
}

// The password typed into the hovered tile and confirmed with Enter, as on the login screen.
void typeLogin(int line, const QString &password)
{
    frmLogowanie->PaintBox1->hoverTile(line - frmLogowanie->PaintBox1->firstRow());
    QLineEdit *edit = frmLogowanie->PaintBox1->Edit1;
    edit->setText(password);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The lesson road's windows and the exercise window come and go with the test; the road's
// hooks are put back as they were.
class RoadWindowsGuard
{
public:
    // The recordings check is left to the sound layer's own tests: the fixture base has no
    // recordings, and a check left wired by an earlier test would warn about them.
    RoadWindowsGuard() : m_hooks(RoadHooks), m_recordingCheck(wordbase::RecordingPathForCheck)
    {
        wordbase::RecordingPathForCheck = nullptr;
    }
    ~RoadWindowsGuard()
    {
        RoadHooks = m_hooks;
        wordbase::RecordingPathForCheck = m_recordingCheck;
        wordbase::ClearWordBase();
        repetitions::ClearRepetitions();
        lessonlists::ClearLessonLists();
    }

private:
    LessonRoadHooks m_hooks;
    decltype(wordbase::RecordingPathForCheck) m_recordingCheck;
    testsupport::RoadWindows m_windows;
};

} // namespace

TEST(MainWindowLessons, NewMaterialAndRepetitionsFromTheMainMenu)
{
    ShellFixture f;
    RoadWindowsGuard road;
    ASSERT_TRUE(f.install.copyFixture("main_window_lessons/db/angl", "db/angl"));
    core::seedRandom(17);
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    f.createWindows();
    Form22->show();
    frmLogowanie->show();

    // A new profile, then the login on its tile.
    ASSERT_TRUE(newProfile("Ola", "sowa"));
    ASSERT_GE(lineOf("Ola"), 0);
    typeLogin(lineOf("Ola"), "sowa");
    ASSERT_TRUE(frmLogowanie->LoggedIn);
    ASSERT_TRUE(Form1->isVisible());
    ASSERT_EQ(paths::BaseId, "angl");
    // A new learner is told about F1 once the main window is up.
    QCoreApplication::processEvents();
    const QString f1Hint = "Wybierając klawisz F1 wywołasz pomoc do programu.";
    EXPECT_EQ(f.messages.infos, QStringList{f1Hint}) << f.messages.infos.join(" | ").toStdString();
    ASSERT_EQ(wordbase::ItemCount, 14);
    EXPECT_EQ(wordbase::GroupCount, 2);
    // The settings screen is not part of this road; the learner has asked for the summary.
    settings::OptSummaryAfterExercise = true;
    const QString userDir = paths::UserDir;
    const QStringList messagesAtLogin = f.messages.infos;

    // "Nowy materiał": the first section, ten units, "Nauka słówek".
    LessonSeen first(QStringLiteral("lessons_new"));
    // The windows are told apart by what has happened, not by counting visits: a click that
    // reaches a window in the instant it comes back on top is simply given again.
    bool choiceBefore = false, choiceAfter = false;
    drive([] { QTest::mouseClick(Form1->PaintBox[2], Qt::LeftButton); },
          [&](QWidget *w) {
              if (w == frmWyborMaterialu) {
                  if (!first.planShown) {
                      choiceBefore = true;
                      saveShot(frmWyborMaterialu, "lessons_material_choice");
                      EXPECT_EQ(frmWyborMaterialu->CB_Gr_Tem->currentText(), "Dom i mieszkanie");
                      EXPECT_EQ(frmWyborMaterialu->L_Nauka->Caption(), "Uczysz się: 0 z  12 w tym dziale");
                      EXPECT_EQ(frmWyborMaterialu->L_nauka2->Caption(), "Do nauki: 12 (słówka: 12, zdania: 0)");
                      EXPECT_EQ(frmWyborMaterialu->l_ilosc_zdan->Caption(), "Ilość jednostek do nauki: 10");
                      QTest::mouseClick(frmWyborMaterialu->Nauka1, Qt::LeftButton);
                  } else {
                      // Back from the lesson: the ten words have left the pool.
                      choiceAfter = true;
                      EXPECT_EQ(frmWyborMaterialu->L_Nauka->Caption(), "Uczysz się: 10 z  12 w tym dziale");
                      QTest::mouseClick(frmWyborMaterialu->KvResButton7, Qt::LeftButton); // "Wróć"
                  }
                  return;
              }
              actOnLesson(w, first);
          });
    ASSERT_TRUE(choiceBefore);
    EXPECT_TRUE(choiceAfter);
    EXPECT_FALSE(frmWyborMaterialu->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(first.planCaption, "Nauka słówek");
    EXPECT_EQ(first.planStat, "Wybrano 10 w tym:\nsłówka: 10\n");
    EXPECT_GE(first.planRows, 3);
    // Every row of the plan was run once, each in the exercise window, and none is left.
    EXPECT_EQ(first.kindsRun.size(), first.planRows) << first.popups.join(',').toStdString();
    for (const lesson::PlanRow &row : Form8->rows().rows)
        EXPECT_EQ(row.remaining, 0) << row.kind;
    EXPECT_EQ(first.unanswered, 0);
    // A new learner's word kinds, each in its own run of the exercise window.
    EXPECT_EQ(first.kindsRun, (QList<int>{1, 2, 3, 4, 5, 6}));

    // The summary: the ten drawn words of the first section, and what "Do schowka" copied.
    ASSERT_TRUE(first.summaryShown);
    ASSERT_EQ(first.summaryRows.size(), 10);
    QList<int> learnt;
    for (const repetition::SummaryRow &row : first.summaryRows) {
        EXPECT_EQ(wordbase::ItemGroup[row.item], 1);
        EXPECT_EQ(row.text, wordbase::ItemText[row.item] + " - " + wordbase::ItemMeaning[row.item] + " ");
        EXPECT_FALSE(learnt.contains(row.item));
        learnt.append(row.item);
    }
    EXPECT_EQ(first.clipboard, clipboardOf(first.summaryRows));
    EXPECT_TRUE(first.clipboard.startsWith(wordbase::ItemText[learnt.first()] + " = "));
    EXPECT_TRUE(f.messages.infos.contains("Skopiowano do schowka."));

    // Every word passed at its first try: due again in two days, and the file is written.
    const double day1 = platform::toTDateTime(QDate(2026, 12, 12));
    for (int item : learnt) {
        const repetitions::TRepetitionRec &r = repetitions::Repetitions[item];
        EXPECT_EQ(r.Code, wordbase::ItemCode[item]);
        EXPECT_EQ(r.RepetitionNo, 1) << wordbase::ItemText[item].toStdString();
        EXPECT_EQ(r.Interval, 2);
        EXPECT_DOUBLE_EQ(r.LastDate, day1);
    }
    for (int item = 1; item <= wordbase::ItemCount; ++item) {
        if (!learnt.contains(item)) {
            EXPECT_EQ(repetitions::Repetitions[item].Code, 0) << wordbase::ItemText[item].toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo::exists(userDir + "angl.p"));

    // Next day: "Powtórki" finds nothing, and "Rozpocznij" is not offered.
    clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    bool emptyDaySeen = false;
    drive([] { QTest::mouseClick(Form1->PaintBox[1], Qt::LeftButton); },
          [&](QWidget *w) {
              if (w != frmPowtorki)
                  return;
              emptyDaySeen = true;
              EXPECT_EQ(frmPowtorki->label1->Caption(), "Powtórki na dzień: 2026-12-13");
              EXPECT_EQ(frmPowtorki->L_Ile->Caption(), "Do powtórzenia: 0 jednostek.");
              EXPECT_FALSE(frmPowtorki->b_ok->isVisible());
              QTest::mouseClick(frmPowtorki->KvResButton3, Qt::LeftButton); // "Anuluj"
          });
    EXPECT_TRUE(emptyDaySeen);

    // Two days on: the ten words are due; "Rozpocznij", the plan, the exercise window, the summary.
    clock.set(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    LessonSeen second(QStringLiteral("lessons_repetition"));
    bool dialogBefore = false, dialogAfter = false;
    drive([] { QTest::mouseClick(Form1->PaintBox[1], Qt::LeftButton); },
          [&](QWidget *w) {
              if (w == frmPowtorki) {
                  if (!second.planShown) {
                      dialogBefore = true;
                      saveShot(frmPowtorki, "lessons_repetitions");
                      EXPECT_EQ(frmPowtorki->label1->Caption(), "Powtórki na dzień: 2026-12-14");
                      EXPECT_EQ(frmPowtorki->L_Ile->Caption(), "Do powtórzenia: 10 jednostek.");
                      EXPECT_TRUE(frmPowtorki->CB_Ile_teraz->isHidden());
                      QTest::mouseClick(frmPowtorki->b_ok, Qt::LeftButton);
                  } else {
                      // Back from the lesson: nothing left for today.
                      dialogAfter = true;
                      EXPECT_EQ(frmPowtorki->L_Ile->Caption(), "Do powtórzenia: 0 jednostek.");
                      QTest::mouseClick(frmPowtorki->KvResButton3, Qt::LeftButton);
                  }
                  return;
              }
              if (w == Form8 && !second.planShown) {
                  EXPECT_EQ(Form8->KvDialogWindow1->Caption(), "Powtórki");
                  EXPECT_TRUE(Form8->CB_Bez_powtorki->isHidden());
              }
              actOnLesson(w, second);
          });
    ASSERT_TRUE(dialogBefore);
    EXPECT_TRUE(dialogAfter);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(lessonlists::NewMaterialMode);
    // A repetition lesson runs the learner's deciding kind for words, once.
    EXPECT_EQ(second.kindsRun, QList<int>{settings::DecidingKindWords});
    EXPECT_EQ(second.unanswered, 0);
    ASSERT_TRUE(second.summaryShown);
    ASSERT_EQ(second.summaryRows.size(), 10);
    QList<int> repeated;
    for (const repetition::SummaryRow &row : second.summaryRows) {
        EXPECT_EQ(row.text, wordbase::ItemText[row.item] + " - " + wordbase::ItemMeaning[row.item] + " ");
        repeated.append(row.item);
    }
    std::sort(repeated.begin(), repeated.end());
    QList<int> sortedLearnt = learnt;
    std::sort(sortedLearnt.begin(), sortedLearnt.end());
    EXPECT_EQ(repeated, sortedLearnt);
    EXPECT_EQ(second.clipboard, clipboardOf(second.summaryRows));

    // The second repetition: number 2, interval 2 x 1.5 (cut to whole days with the factor's
    // rise), last date today.
    const double day3 = platform::toTDateTime(QDate(2026, 12, 14));
    for (int item : learnt) {
        const repetitions::TRepetitionRec &r = repetitions::Repetitions[item];
        EXPECT_EQ(r.RepetitionNo, 2) << wordbase::ItemText[item].toStdString();
        EXPECT_EQ(r.Interval, 3);
        EXPECT_DOUBLE_EQ(r.LastDate, day3);
        EXPECT_DOUBLE_EQ(r.FirstDate, day1);
    }

    // "Wyloguj" and the same learner again: the records come back from the learner's files.
    QTimer::singleShot(0, [] { typeLogin(lineOf("Ola"), "sowa"); });
    clickButton(Form1->KvResButton2);
    ASSERT_TRUE(Form1->isVisible());
    ASSERT_EQ(paths::UserDir, userDir);
    for (int item : learnt) {
        const repetitions::TRepetitionRec &r = repetitions::Repetitions[item];
        EXPECT_EQ(r.Code, wordbase::ItemCode[item]);
        EXPECT_EQ(r.RepetitionNo, 2) << wordbase::ItemText[item].toStdString();
        EXPECT_EQ(r.Interval, 3);
        EXPECT_DOUBLE_EQ(r.LastDate, day3);
    }

    // The day before the interval ends nothing is due; on its day all ten are.
    for (const auto &[date, due] : {std::pair{QDate(2026, 12, 16), 0}, std::pair{QDate(2026, 12, 17), 10}}) {
        clock.set(QDateTime(date, QTime(8, 0)));
        int seenDue = -1;
        drive([] { QTest::mouseClick(Form1->PaintBox[1], Qt::LeftButton); },
              [&](QWidget *w) {
                  if (w != frmPowtorki)
                      return;
                  seenDue = frmPowtorki->dueCount();
                  QTest::mouseClick(frmPowtorki->KvResButton3, Qt::LeftButton);
              });
        EXPECT_EQ(seenDue, due) << date.toString(Qt::ISODate).toStdString();
    }

    // Nothing went wrong on the way: no message but the copy confirmations; the F1 hint, once
    // shown, was remembered through the log-out.
    QStringList unexpected;
    for (const QString &text : f.messages.infos.mid(messagesAtLogin.size()))
        if (text != "Skopiowano do schowka.")
            unexpected.append(text);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(" | ").toStdString();
    EXPECT_FALSE(TerminateRequested());
}

namespace {

// Runs the whole program (`RunStartSequence`) while `act` is called every few milliseconds
// with the modal window, or with null while only the main window is up, until the program
// ends. A program that does not end is a failure, never a hang.
int runProgramWith(const QString &programFile, const std::function<void(QWidget *)> &act)
{
    int code = 0;
    lessondriver::tickWhileRunning(
        [&] { code = RunStartSequence(programFile); }, 4000,
        [](QWidget *w) {
            ADD_FAILURE() << "the program did not end at " << (w ? w->objectName().toStdString() : "-");
            RequestTerminate();
        },
        act);
    return code;
}

} // namespace

// The same days through the program's own start: the skin pack, every screen of the creation
// list with the shell's wiring of the lesson road and of the exercise window, the shell's own
// message boxes, and the exit box at the end.
TEST(MainWindowLessons, WholeProgramFirstLessonAndItsRepetitions)
{
    const QString pack = builtSkinPack();
    if (pack.isEmpty())
        GTEST_SKIP() << "the skin pack has not been built";
    TempInstall install, home;
    ASSERT_TRUE(install.copyFixture("shell/app", QString()));
    ASSERT_TRUE(install.copyFixture("main_window_lessons/db/angl", "db/angl"));
    ASSERT_TRUE(QFile::copy(pack, install.path() + "resource.dll"));
    ScopedEnv homeVariable("SKOLITOR_HOME", home.path());
    usePasswordHashMinimumCostForTests(true);
    core::UserMessages *previous = core::setMessages(nullptr);
    const auto recordingCheck = wordbase::RecordingPathForCheck;
    core::seedRandom(17);
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));

    // Where the learner is is read from what has happened, never from counting visits: a click
    // that reaches a window in the instant it comes back on top is simply given again.
    LessonSeen first(QStringLiteral("program_new")), second(QStringLiteral("program_repetition"));
    QStringList boxesAtMenu, trace;
    bool loggedIn = false, choiceBefore = false, choiceAfter = false, dialogBefore = false, dialogAfter = false;
    bool leaving = false, said = false, menuTitleRight = false;

    const int code = runProgramWith(install.path() + "skolitor", [&](QWidget *w) {
        const QString where = w ? w->objectName() : Form1 && Form1->isVisible() ? QStringLiteral("menu") : QString();
        if (!where.isEmpty() && (trace.isEmpty() || trace.last() != where))
            trace.append(where);
        if (w == frmLogowanie) {
            if (loggedIn)
                return;
            loggedIn = true;
            TfrmNewUser wizard(frmLogowanie, -1);
            wizard.Edit1->setText("Ola");
            wizard.Pass->setChecked(true);
            wizard.eHaslo->setText("sowa");
            wizard.eHaslo2->setText("sowa");
            ASSERT_TRUE(wizard.btn_UtworzClick());
            frmLogowanie->RefreshTiles();
            typeLogin(lineOf("Ola"), "sowa");
            return;
        }
        if (w == Form20 && !choiceBefore) {
            // Boxes between the login and the first click in the menu.
            if (boxesAtMenu.isEmpty() || boxesAtMenu.last() != Form20->Label1->Caption())
                boxesAtMenu.append(Form20->Label1->Caption());
            clickButton(Form20->btn_Anuluj);
            return;
        }
        if (w == Form24) {
            said = true;
            clickButton(Form24->btn_Anuluj); // "Tak"
            return;
        }
        if (!w) {
            if (!Form1 || !Form1->isVisible())
                return;
            if (!first.planShown) {
                menuTitleRight = Form1->windowTitle() == "Angielski test - kurs testowy";
                settings::OptSummaryAfterExercise = true; // the learner's choice in the settings
                QTest::mouseClick(Form1->PaintBox[2], Qt::LeftButton);
            } else if (!second.planShown) {
                clock.set(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
                QTest::mouseClick(Form1->PaintBox[1], Qt::LeftButton);
            } else {
                leaving = true;
                clickButton(Form1->B_Zamknij);
            }
            return;
        }
        if (w == frmWyborMaterialu) {
            if (!first.planShown) {
                choiceBefore = true;
                EXPECT_EQ(frmWyborMaterialu->L_Nauka->Caption(), "Uczysz się: 0 z  12 w tym dziale");
                // The shell's title-bar fill-in reached the lesson road's window.
                EXPECT_EQ(frmWyborMaterialu->Belka->Zalogowany(), "Ola");
                saveShot(frmWyborMaterialu, "program_material_choice");
                QTest::mouseClick(frmWyborMaterialu->Nauka1, Qt::LeftButton);
            } else {
                choiceAfter = true;
                QTest::mouseClick(frmWyborMaterialu->KvResButton7, Qt::LeftButton);
            }
            return;
        }
        if (w == frmPowtorki) {
            if (!second.planShown) {
                dialogBefore = true;
                EXPECT_EQ(frmPowtorki->L_Ile->Caption(), "Do powtórzenia: 10 jednostek.");
                QTest::mouseClick(frmPowtorki->b_ok, Qt::LeftButton);
            } else {
                dialogAfter = true;
                QTest::mouseClick(frmPowtorki->KvResButton3, Qt::LeftButton);
            }
            return;
        }
        actOnLesson(w, choiceAfter ? second : first);
    });

    const std::string path = trace.join(' ').toStdString();
    EXPECT_EQ(code, 0) << path;
    EXPECT_TRUE(leaving && said) << path;
    EXPECT_EQ(Form1, nullptr); // the screens are gone
    EXPECT_TRUE(menuTitleRight);
    // The fixture base has no recordings and the login says so; a new learner hears about F1.
    EXPECT_EQ(boxesAtMenu, (QStringList{"Brak płyty z nagraniami dźwiękowymi. Program może działać niepoprawnie!",
                                        "Wybierając klawisz F1 wywołasz pomoc do programu."}));
    EXPECT_TRUE(choiceBefore && choiceAfter) << path;
    EXPECT_TRUE(dialogBefore && dialogAfter) << path;

    // The new material: every word kind, ten rows, the clipboard, the shell's box confirming it.
    EXPECT_EQ(first.kindsRun, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(first.unanswered, 0);
    ASSERT_EQ(first.summaryRows.size(), 10);
    EXPECT_EQ(first.clipboard, clipboardOf(first.summaryRows));
    EXPECT_TRUE(first.popups.contains("Skopiowano do schowka.")) << first.popups.join(" | ").toStdString();
    // The repetitions two days on: the same ten words in the deciding kind.
    EXPECT_EQ(second.kindsRun.size(), 1);
    EXPECT_EQ(second.unanswered, 0);
    ASSERT_EQ(second.summaryRows.size(), 10);
    EXPECT_EQ(second.clipboard, clipboardOf(second.summaryRows));
    QList<int> learnt, repeated;
    for (const repetition::SummaryRow &row : first.summaryRows)
        learnt.append(row.item);
    for (const repetition::SummaryRow &row : second.summaryRows)
        repeated.append(row.item);
    std::sort(learnt.begin(), learnt.end());
    std::sort(repeated.begin(), repeated.end());
    EXPECT_EQ(repeated, learnt);

    // What the program left on disk: the learner's records read back as the next start would.
    RecordedMessages messages;
    core::setMessages(&messages);
    wordbase::RecordingPathForCheck = nullptr; // the recordings were reported above
    ASSERT_TRUE(session::LoadUserData("angl", home.path() + "1/"));
    for (int item : learnt) {
        const repetitions::TRepetitionRec &r = repetitions::Repetitions[item];
        EXPECT_EQ(r.Code, wordbase::ItemCode[item]);
        EXPECT_EQ(r.RepetitionNo, 2) << wordbase::ItemText[item].toStdString();
        EXPECT_EQ(r.Interval, 3);
        EXPECT_DOUBLE_EQ(r.LastDate, platform::toTDateTime(QDate(2026, 12, 14)));
    }
    EXPECT_TRUE(settings::HintF1Shown);
    EXPECT_TRUE(messages.infos.isEmpty()) << messages.infos.join(" | ").toStdString();

    wordbase::ClearWordBase();
    repetitions::ClearRepetitions();
    lessonlists::ClearLessonLists();
    wordbase::RecordingPathForCheck = recordingCheck;
    core::setMessages(previous);
    usePasswordHashMinimumCostForTests(false);
    ShellFixture::resetTermination();
}

// A learner adds a word of her own with her voice recorded (through the null sound device)
// from the main menu's "Dodaj słówko", then finds it in a lesson of its section.
TEST(MainWindowLessons, OwnWordWithARecordingInALesson)
{
    ScopedEnv audio("SKOLITOR_AUDIO", "null");
    ShellFixture f;
    RoadWindowsGuard road;
    ASSERT_TRUE(f.install.copyFixture("main_window_lessons/db/angl", "db/angl"));
    core::seedRandom(5);
    core::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    f.createWindows();
    Form13 = new TForm13();
    Form27 = new TForm27();
    Form22->show();
    frmLogowanie->show();
    ASSERT_TRUE(newProfile("Ola", QString()));
    typeLogin(lineOf("Ola"), QString());
    ASSERT_TRUE(frmLogowanie->LoggedIn);
    ASSERT_EQ(wordbase::ItemCount, 14);
    settings::OptSummaryAfterExercise = true;

    // "Dodaj słówko": record, type, choose the section, store, close.
    enum { Start, Recording, Typed, Done } stage = Start;
    QElapsedTimer since;
    QString recording;
    drive([] { QTest::mouseClick(Form1->PaintBox[6], Qt::LeftButton); },
          [&](QWidget *w) {
              if (w != Form13) {
                  w->close();
                  return;
              }
              switch (stage) {
              case Start:
                  QTest::mouseClick(Form13->K_Nagraj, Qt::LeftButton);
                  since.start();
                  stage = Recording;
                  break;
              case Recording:
                  if (since.elapsed() < 400)
                      return;
                  QTest::mouseClick(Form13->K_Nagraj, Qt::LeftButton);
                  recording = Form13->PendingRecordingPath();
                  Form13->E_Ang->setFocus();
                  QTest::keyClicks(Form13->E_Ang, "grandmother");
                  Form13->E_Pol->setFocus();
                  QTest::keyClicks(Form13->E_Pol, "babcia");
                  Form13->CB_Gr_Tem->setCurrentIndex(Form13->CB_Gr_Tem->findText(QString::fromUtf8("Rodzina i ludzie")));
                  Form13->CB_Rodzaj->setCurrentIndex(0);
                  saveShot(Form13, "own_word_editor");
                  stage = Typed;
                  QTest::mouseClick(Form13->K_Dodaj, Qt::LeftButton);
                  break;
              case Typed:
                  EXPECT_EQ(Form13->L_Status->Caption(), "Zapisano!");
                  stage = Done;
                  QTest::mouseClick(Form13->K_Anuluj, Qt::LeftButton);
                  break;
              case Done:
                  break;
              }
          });
    ASSERT_EQ(stage, Done);
    ASSERT_EQ(wordbase::ItemCount, 15);
    const int own = 15;
    EXPECT_EQ(wordbase::ItemText[own], "grandmother");
    EXPECT_EQ(wordbase::ItemSoundKind[own], 1);
    EXPECT_EQ(wordbase::ItemGroup[own], 2);
    ASSERT_TRUE(QFileInfo(recording).size() > 44);
    EXPECT_EQ(wordbase::ItemSound[own], QFileInfo(recording).fileName());
    QString soundPath;
    sound::WordSoundPath(own, soundPath);
    EXPECT_EQ(QFileInfo(soundPath).canonicalFilePath(), QFileInfo(recording).canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(paths::BaseDir + "sbusr_u.txt"));

    // A log-out and a login read it back from the base's own-words file.
    QTimer::singleShot(0, [] { typeLogin(lineOf("Ola"), QString()); });
    clickButton(Form1->KvResButton2);
    ASSERT_TRUE(Form1->isVisible());
    ASSERT_EQ(wordbase::ItemCount, 15);
    EXPECT_EQ(wordbase::ItemText[own], "grandmother");

    // "Nowy materiał" of its section: the word is in the lesson.
    LessonSeen lesson(QStringLiteral("own_word_lesson"));
    bool chosen = false;
    drive([] { QTest::mouseClick(Form1->PaintBox[2], Qt::LeftButton); },
          [&](QWidget *w) {
              if (w == frmWyborMaterialu) {
                  if (!chosen) {
                      chosen = true;
                      frmWyborMaterialu->CB_Gr_Tem->setCurrentIndex(
                          frmWyborMaterialu->CB_Gr_Tem->findText(QString::fromUtf8("Rodzina i ludzie")));
                      frmWyborMaterialu->CB_Gr_TemClick();
                      QTest::mouseClick(frmWyborMaterialu->Nauka1, Qt::LeftButton);
                  } else {
                      QTest::mouseClick(frmWyborMaterialu->KvResButton7, Qt::LeftButton);
                  }
                  return;
              }
              actOnLesson(w, lesson);
          });
    ASSERT_TRUE(lesson.summaryShown);
    bool found = false;
    for (const repetition::SummaryRow &row : lesson.summaryRows)
        found = found || row.item == own;
    EXPECT_TRUE(found);
    EXPECT_EQ(repetitions::Repetitions[own].Code, wordbase::ItemCode[own]);

    delete Form27;
    Form27 = nullptr;
    delete Form13;
    Form13 = nullptr;
    f.destroyWindows();
}
