// The whole start sequence on a program folder with the skin pack: login screen, a new
// profile, the main window, the help window, the exit box, and the end of the main loop.
#include "ShellTestSupport.h"
#include "ScopedEnv.h"

#include "core/UserSettings.h"
#include "core/DatabaseParams.h"
#include "games/GamesLauncher.h"
#include "learning/ExamplesBrowser.h"
#include "learning/Form4.h"
#include "learning/PopupsWindows.h"
#include "shell/MenuEntryArea.h"
#include "shell/LoginTiles.h"
#include "shell/NewUserWizard.h"
#include "shell/ProgramStart.h"
#include "shell/SettingsDialog.h"
#include "wordbase/Browser.h"
#include "wordbase/ItemEditor.h"
#include "wordbase/SearchDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <optional>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Runs `step` once a modal window is up (polls the event loop).
void when(const std::function<bool()> &ready, const std::function<void()> &step, int triesLeft = 200)
{
    QTimer::singleShot(20, [=] {
        if (ready())
            step();
        else if (triesLeft > 0)
            when(ready, step, triesLeft - 1);
    });
}

// The program folder of the shell fixture with the built skin pack; the program's own start
// runs on it with a watchdog that ends it after 30 s.
class FullStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString pack = builtSkinPack();
        if (pack.isEmpty())
            GTEST_SKIP() << "the skin pack has not been built";
        ASSERT_TRUE(install.copyFixture("shell/app", QString()));
        ASSERT_TRUE(QFile::copy(pack, install.path() + "resource.dll"));
        homeVariable.emplace("SKOLITOR_HOME", home.path());
        // The start clears printing leftovers in the temporary folder: this one, not the shared.
        tmpdirVariable.emplace("TMPDIR", temporary.path());
        usePasswordHashMinimumCostForTests(true);
        previous = core::setMessages(nullptr);
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { RequestTerminate(); });
        watchdog.start(30000);
    }
    void TearDown() override
    {
        watchdog.stop();
        core::setMessages(previous);
        usePasswordHashMinimumCostForTests(false);
        ShellFixture::resetTermination();
        homeVariable.reset();
        tmpdirVariable.reset();
    }
    int run() { return RunStartSequence(install.path() + "skolitor"); }

    TempInstall install, home, temporary;
    std::optional<ScopedEnv> homeVariable, tmpdirVariable;
    core::UserMessages *previous = nullptr;
    QTimer watchdog;
};

// A new learner `name` made on the login screen and logged in; `atMenu` runs once the main
// window is up with the first hint closed.
void newLearnerAtTheMenu(const QString &name, const std::function<void()> &atMenu)
{
    when([] { return frmLogowanie && frmLogowanie->isVisible(); }, [=] {
        TfrmNewUser wizard(frmLogowanie, -1);
        wizard.Edit1->setText(name);
        ASSERT_TRUE(wizard.btn_UtworzClick());
        frmLogowanie->RefreshTiles();
        frmLogowanie->LoginUser(0, QString());
        when([] { return Form20 && Form20->isVisible(); }, [=] {
            clickButton(Form20->btn_Anuluj);
            when([] { return Form1->isVisible() && !QApplication::activeModalWidget(); }, atMenu);
        });
    });
}

// Once the main window is up and nothing modal is over it.
bool atTheMenu()
{
    return Form1 && Form1->isVisible() && !QApplication::activeModalWidget();
}

// The first hint of a learner's first main window closed, then `atMenu`.
void pastTheFirstHint(const std::function<void()> &atMenu)
{
    when([] { return Form20 && Form20->isVisible(); }, [=] {
        clickButton(Form20->btn_Anuluj);
        when(atTheMenu, atMenu);
    });
}

} // namespace

// On a German course Ala searches the browser and the examples, then logs out. In the new
// profile's name field Ctrl+A selects the name (it types no "ä"). Olek, logging in next, finds
// the browser's search field, the search dialog's and the examples' empty.
TEST_F(FullStart, WhatOneLearnerTypedIsNeverShownToTheNext)
{
    QByteArray params = install.readFile("db/angl/skol_s.txt");
    const int second = int(params.indexOf('\n')) + 1;
    ASSERT_EQ(params.mid(second, 1), "1");
    params[second] = '2';
    ASSERT_TRUE(install.writeFile("db/angl/skol_s.txt", params));

    struct Seen
    {
        QString nameAfterCtrlA, selectedByCtrlA;
        QString browserSearch = "?", dialogSearch = "?", examplesSearch = "?", sharedSearch = "?";
        bool done = false;
    } seen;
    const auto searchExamples = [](const QString &text) {
        InformacjaForm->show();
        clickButton(InformacjaForm->k_szukaj);
        QTest::keyClicks(InformacjaForm->E_Szukaj, text);
        const QString shown = InformacjaForm->E_Szukaj->text();
        InformacjaForm->hide();
        return shown;
    };
    const auto leave = [] {
        when([] { return Form24->isVisible(); }, [] { clickButton(Form24->btn_Anuluj); });
        clickButton(Form1->B_Zamknij);
    };
    const auto olekAtTheMenu = [&] {
        when([] { return Form2 && Form2->isVisible(); }, [&] {
            clickButton(Form2->K_Szukaj);
            seen.browserSearch = Form2->Edit1->text();
            seen.sharedSearch = searchdialog::SearchText;
            Form23->show();
            seen.dialogSearch = Form23->Edit1->text();
            Form23->hide();
            seen.examplesSearch = searchExamples(QString());
            saveShot(Form2, "learner_change_browser_next_learner");
            seen.done = true;
            clickButton(Form2->K_Wroc);
            when(atTheMenu, leave);
        });
        clickButton(Form1->PaintBox[8]); // "Przeglądaj bazę"
    };
    const auto atTheLogin = [&] {
        when([] { return qobject_cast<TfrmNewUser *>(QApplication::activeModalWidget()) != nullptr; }, [&] {
            auto *wizard = qobject_cast<TfrmNewUser *>(QApplication::activeModalWidget());
            QTest::mouseClick(wizard->Edit1, Qt::LeftButton);
            QTest::keyClicks(wizard->Edit1, "Olek");
            QTest::keyClick(wizard->Edit1, Qt::Key_A, Qt::ControlModifier);
            seen.nameAfterCtrlA = wizard->Edit1->text();
            seen.selectedByCtrlA = wizard->Edit1->selectedText();
            wizard->Edit1->setText("Olek");
            wizard->M->setChecked(true);
            clickButton(wizard->btn_Utworz);
            when([] { return QApplication::activeModalWidget() == frmLogowanie; }, [&] {
                frmLogowanie->LoginUser(lineOf("Olek"), QString());
                pastTheFirstHint(olekAtTheMenu);
            });
        });
        clickButton(frmLogowanie->KvResButton1); // "Stwórz nowy profil użytkownika"
    };
    newLearnerAtTheMenu("Ala", [&] {
        ASSERT_EQ(dbparams::ForeignLanguage, 2);
        when([] { return Form2 && Form2->isVisible(); }, [&] {
            clickButton(Form2->K_Szukaj);
            QTest::mouseClick(Form2->Edit1, Qt::LeftButton);
            QTest::keyClicks(Form2->Edit1, "Haus");
            clickButton(Form2->b_ok);
            clickButton(Form2->cbWszystkieInOne);
            EXPECT_EQ(searchExamples("Haus"), "Haus");
            saveShot(Form2, "learner_change_browser_first_learner");
            clickButton(Form2->K_Wroc);
            when(atTheMenu, [&] {
                when([] { return QApplication::activeModalWidget() == frmLogowanie; }, atTheLogin);
                clickButton(Form1->KvResButton2); // "Wyloguj"
            });
        });
        clickButton(Form1->PaintBox[8]); // "Przeglądaj bazę"
    });

    EXPECT_EQ(run(), 0);
    ASSERT_TRUE(seen.done);
    EXPECT_EQ(seen.nameAfterCtrlA, "Olek");
    EXPECT_EQ(seen.selectedByCtrlA, "Olek");
    EXPECT_EQ(seen.browserSearch, "");
    EXPECT_EQ(seen.sharedSearch, "");
    EXPECT_EQ(seen.dialogSearch, "");
    EXPECT_EQ(seen.examplesSearch, "");
}

TEST_F(FullStart, NewLearnerLogsInSeesTheMenuOpensHelpAndLeaves)
{
    bool sawMainWindow = false, sawHelp = false, sawHint = false;

    when([] { return frmLogowanie && frmLogowanie->isVisible(); }, [&] {
        saveShot(frmLogowanie, "start_login");
        TfrmNewUser wizard(frmLogowanie, -1);
        wizard.Edit1->setText("Mikołaj");
        ASSERT_TRUE(wizard.btn_UtworzClick());
        frmLogowanie->RefreshTiles();
        frmLogowanie->PaintBox1->hoverTile(0);
        saveShot(frmLogowanie, "start_login_tile");
        frmLogowanie->LoginUser(0, QString());
        // The first showing of the main window tells about F1.
        when([] { return Form20 && Form20->isVisible(); }, [&] {
            sawHint = Form20->Label1->Caption() == "Wybierając klawisz F1 wywołasz pomoc do programu.";
            saveShot(Form20, "start_hint");
            clickButton(Form20->btn_Anuluj);
            when([] { return Form1->isVisible() && !QApplication::activeModalWidget(); }, [&] {
                sawMainWindow = Form1->UserName == "Mikołaj";
                saveShot(Form1, "start_main_menu");
                when([] { return Form28->isVisible(); }, [&] {
                    sawHelp = Form28->currentFile().endsWith("htm_s/index.html");
                    saveShot(Form28, "start_help");
                    clickButton(Form28->KvResButton4);
                    when([] { return Form1->isVisible() && !QApplication::activeModalWidget(); }, [] {
                        when([] { return Form24->isVisible(); }, [] {
                            saveShot(Form24, "start_exit_box");
                            clickButton(Form24->btn_Anuluj); // "Tak"
                        });
                        clickButton(Form1->B_Zamknij);
                    });
                });
                clickButton(Form1->KvResButton5); // "Pomoc"
            });
        });
    });

    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(sawHint);
    EXPECT_TRUE(sawMainWindow);
    EXPECT_TRUE(sawHelp);
    EXPECT_EQ(Form1, nullptr); // the screens are gone
    // The learner's folder, in the user's program folder, holds the settings saved at the exit.
    EXPECT_TRUE(QFileInfo(home.path() + "1/angl.ustaw").isFile());
    EXPECT_FALSE(QFileInfo::exists(install.path() + "1"));
}

// "Gry językowe" opens the games launcher modally over the menu; on a base without words it
// offers nothing to start.
// A pop-up that an exercise window made on its own before the start is replaced by the
// start's own window, not left behind.
// The login is drawn as soon as it and the main window exist; the main window's recorder and
// the other screens follow in their order, and are all there before anything can reach them.
// The scratch folder a killed print left is cleared after that frame too. Nothing here may poll
// with a timer: a timer counts as something that could reach them.
TEST_F(FullStart, TheLoginIsDrawnFirstAndEveryScreenIsThereBeforeTheLearnerActs)
{
    const QString leftover = temporary.path() + "skolitor-pdf-KilLed/document.pdf";
    ASSERT_TRUE(temporary.writeFile("skolitor-pdf-KilLed/document.pdf", "%PDF-1.4 cut"));
    struct FirstPaint final : QObject
    {
        QString leftover;
        bool seen = false, othersMadeYet = true, mainWindowMade = false, allMadeAfter = false;
        bool leftoverAtFrame = false, leftoverAfter = true;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (seen || event->type() != QEvent::Paint || !frmLogowanie || !watched->isWidgetType())
                return false;
            const auto *painted = static_cast<QWidget *>(watched);
            if (painted != frmLogowanie && !frmLogowanie->isAncestorOf(painted))
                return false;
            seen = true;
            othersMadeYet = Form4 || Form13 || frmProgress || (Form1 && Form1->Recorder);
            mainWindowMade = Form1 != nullptr;
            leftoverAtFrame = QFileInfo::exists(leftover);
            QMetaObject::invokeMethod(
                qApp,
                [this] {
                    allMadeAfter = Form4 && Form13 && frmProgress && Form20 && Form24 && Form28 && Form29 &&
                                   Form1->Recorder;
                    leftoverAfter = QFileInfo::exists(leftover);
                    clickButton(frmLogowanie->KvResButton7); // the close button of the login
                },
                Qt::QueuedConnection);
            return false;
        }
    } firstPaint;
    firstPaint.leftover = leftover;
    qApp->installEventFilter(&firstPaint);
    EXPECT_EQ(run(), 0);
    qApp->removeEventFilter(&firstPaint);
    EXPECT_TRUE(firstPaint.seen);
    EXPECT_TRUE(firstPaint.mainWindowMade);
    EXPECT_FALSE(firstPaint.othersMadeYet);
    EXPECT_TRUE(firstPaint.allMadeAfter);
    EXPECT_TRUE(firstPaint.leftoverAtFrame);
    EXPECT_FALSE(firstPaint.leftoverAfter);
}

TEST_F(FullStart, AWindowMadeOnDemandBeforeTheStartIsReplacedNotLost)
{
    Form38 = new TForm38();
    const QPointer<TForm38> early = Form38;
    ASSERT_EQ(CreateScreens(install.path() + "skolitor"), CreateResult::Ok);
    EXPECT_TRUE(early.isNull());
    EXPECT_NE(Form38, nullptr);
    DestroyScreens();
    EXPECT_EQ(Form38, nullptr);
}

TEST_F(FullStart, MainMenuOpensTheGamesLauncher)
{
    bool sawLauncher = false, startEnabled = true;
    QString count;
    newLearnerAtTheMenu("Ola", [&] {
        when([] { return Form35 && Form35->isVisible(); }, [&] {
            sawLauncher = QApplication::activeModalWidget() == Form35;
            count = Form35->L_Ile_wybrano->Caption();
            startEnabled = Form35->btnRozpocznij->isEnabled();
            saveShot(Form35, "games_launcher_empty_base");
            clickButton(Form35->btnAnuluj);
            when([] { return Form1->isVisible() && !QApplication::activeModalWidget(); }, [] {
                when([] { return Form24->isVisible(); }, [] { clickButton(Form24->btn_Anuluj); });
                clickButton(Form1->B_Zamknij);
            });
        });
        clickButton(Form1->PaintBox[4]);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(sawLauncher);
    EXPECT_EQ(count, u"Za mało słówek...");
    EXPECT_FALSE(startEnabled);
}

// A new learner opens "Ustawienia" from the menu, asks for the lesson summary and confirms;
// after "Wyloguj" and a new login the setting is still his.
TEST_F(FullStart, ASettingChangedThroughUstawieniaHoldsAfterLogOutAndLogIn)
{
    bool sawDialog = false, summaryBefore = true, summaryAfterLogin = false;
    newLearnerAtTheMenu("Paweł", [&] {
        when([] { return Form12 && Form12->isVisible(); }, [&] {
            sawDialog = QApplication::activeModalWidget() == Form12;
            saveShot(Form12, "start_settings");
            clickButton(Form12->btnInne);
            summaryBefore = Form12->CB_Info_po_cwicz->Checked();
            Form12->CB_Info_po_cwicz->Click();
            saveShot(Form12, "start_settings_inne");
            clickButton(Form12->b_ok);
            when([] { return Form1->isVisible() && !QApplication::activeModalWidget(); }, [&] {
                when([] { return frmLogowanie->isVisible(); }, [&] {
                    settings::ResetUserSettings();
                    frmLogowanie->LoginUser(0, QString());
                    when([] { return Form1->isVisible() && !QApplication::activeModalWidget(); }, [&] {
                        summaryAfterLogin = settings::OptSummaryAfterExercise;
                        when([] { return Form24->isVisible(); }, [] { clickButton(Form24->btn_Anuluj); });
                        clickButton(Form1->B_Zamknij);
                    });
                });
                clickButton(Form1->KvResButton2); // "Wyloguj"
            });
        });
        clickButton(Form1->KvResButton4); // "Ustawienia"
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(sawDialog);
    EXPECT_FALSE(summaryBefore);
    EXPECT_TRUE(summaryAfterLogin);
}
