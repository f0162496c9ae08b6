// The whole start sequence on a program folder with the skin pack: login screen, a new
// profile, the main window, the help window, the exit box, and the end of the main loop.
#include "ShellTestSupport.h"
#include "ScopedEnv.h"

#include "core/UserSettings.h"
#include "shell/LoginTiles.h"
#include "shell/NewUserWizard.h"
#include "shell/ProgramStart.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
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

} // namespace

TEST(FullStart, NewLearnerLogsInSeesTheMenuOpensHelpAndLeaves)
{
    const QString pack = builtSkinPack();
    if (pack.isEmpty())
        GTEST_SKIP() << "the skin pack has not been built";
    TempInstall install, home;
    ASSERT_TRUE(install.copyFixture("shell/app", QString()));
    ASSERT_TRUE(QFile::copy(pack, install.path() + "resource.dll"));
    ScopedEnv homeVariable("SKOLITOR_HOME", home.path());
    usePasswordHashMinimumCostForTests(true);
    core::UserMessages *previous = core::setMessages(nullptr);

    bool sawMainWindow = false, sawHelp = false, sawHint = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { RequestTerminate(); });
    watchdog.start(30000);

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

    const int code = RunStartSequence(install.path() + "skolitor");
    watchdog.stop();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(sawHint);
    EXPECT_TRUE(sawMainWindow);
    EXPECT_TRUE(sawHelp);
    EXPECT_EQ(Form1, nullptr); // the screens are gone
    // The learner's folder, in the user's program folder, holds the settings saved at the exit.
    EXPECT_TRUE(QFileInfo(home.path() + "1/angl.ustaw").isFile());
    EXPECT_FALSE(QFileInfo::exists(install.path() + "1"));

    core::setMessages(previous);
    usePasswordHashMinimumCostForTests(false);
    ShellFixture::resetTermination();
}
