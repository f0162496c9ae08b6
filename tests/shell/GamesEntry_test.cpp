// The main window's "Gry językowe" on the program's own start: the games launcher opens
// modally over the menu; on a base without words it offers nothing to start.
#include "ShellTestSupport.h"

#include "controls/AALabel.h"
#include "games/GamesLauncher.h"
#include "shell/MenuEntryArea.h"
#include "shell/ProgramStart.h"
#include "shell/NewUserWizard.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Polls `ready` every 20 ms on the event loop and runs `step` once it holds; after 200 more failed
// tries (about 4 s) it stops without calling `step`.
void when(const std::function<bool()> &ready, const std::function<void()> &step, int triesLeft = 200)
{
    // The lambda captures by value because it runs after this call has returned.
    QTimer::singleShot(20, [=] {
        if (ready())
            step();
        else if (triesLeft > 0)
            when(ready, step, triesLeft - 1);
    });
}

} // namespace

TEST(GamesEntry, MainMenuOpensTheGamesLauncher)
{
    const QString pack = builtSkinPack();
    if (pack.isEmpty())
        GTEST_SKIP() << "the skin pack has not been built";
    TempInstall install;
    ASSERT_TRUE(install.copyFixture("shell/app", QString()));
    ASSERT_TRUE(QFile::copy(pack, install.path() + "resource.dll"));
    usePasswordHashMinimumCostForTests(true);
    // Message output is switched off and the previous target is kept so it can be put back at the
    // end.
    core::UserMessages *previous = core::setMessages(nullptr);

    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If a step never fires, the watchdog ends the start sequence after 30 s, so the test cannot
    // hang.
    QObject::connect(&watchdog, &QTimer::timeout, [] { RequestTerminate(); });
    watchdog.start(30000);
    bool sawLauncher = false;
    QString count;
    bool startEnabled = true;

    // The steps are only queued here; they run inside the event loop that RunStartSequence starts
    // below.
    when([] { return frmLogowanie && frmLogowanie->isVisible(); }, [&] {
        TfrmNewUser wizard(frmLogowanie, -1);
        wizard.Edit1->setText("Ola");
        ASSERT_TRUE(wizard.btn_UtworzClick());
        frmLogowanie->RefreshTiles();
        frmLogowanie->LoginUser(0, QString());
        when([] { return Form20 && Form20->isVisible(); }, [&] {
            clickButton(Form20->btn_Anuluj);
            when([] { return Form1->isVisible() && !QApplication::activeModalWidget(); }, [&] {
                // The launcher's poll is queued before the click that opens it, because a modal
                // launcher blocks inside the click and the poll must run in its loop.
                when([] { return Form35 && Form35->isVisible(); }, [&] {
                    sawLauncher = QApplication::activeModalWidget() == Form35;
                    count = Form35->L_Ile_wybrano->Caption();
                    startEnabled = Form35->btnRozpocznij->isEnabled();
                    saveShot(Form35, "games_launcher_empty_base");
                    clickButton(Form35->btnAnuluj);
                    when([] { return Form1->isVisible() && !QApplication::activeModalWidget(); }, [] {
                        // Likewise the exit box's answer is queued before the close click that
                        // brings it up.
                        when([] { return Form24->isVisible(); }, [] { clickButton(Form24->btn_Anuluj); });
                        clickButton(Form1->B_Zamknij);
                    });
                });
                QTest::mouseClick(Form1->PaintBox[4], Qt::LeftButton, Qt::NoModifier, Form1->PaintBox[4]->rect().center());
            });
        });
    });

    // Returns only once the main loop has ended, after every queued step has run or the watchdog
    // fired.
    const int code = RunStartSequence(install.path() + "skolitor");
    watchdog.stop();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(sawLauncher);
    EXPECT_EQ(count, u"Za mało słówek...");
    EXPECT_FALSE(startEnabled);

    core::setMessages(previous);
    usePasswordHashMinimumCostForTests(false);
    ShellFixture::resetTermination();
}
