// The start sequence: a second copy ends at once, the screens are made in the program's order.
#include "shell/LoginScreen.h"
#include "shell/MainWindow.h"
#include "shell/ProgramStart.h"
#include "shell/SingleInstance.h"

#include "ScopedEnv.h"
#include "ShellTestSupport.h"
#include "TempInstall.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace shell;

// The runtime folder is pointed at a fresh temporary folder before the lock is taken, so this lock
// and the one runProgram looks for meet there; the old value is put back at the end.
TEST(StartSequence, SecondCopyEndsWithCodeZeroAndNoWindow)
{
    TempInstall runtime;
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QDir::toNativeSeparators(runtime.path()).toLocal8Bit());

    SingleInstance first;
    ASSERT_TRUE(first.acquire());
    // Counting top-level widgets before and after shows that runProgram left no window behind.
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    char name[] = "skolitor";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(runProgram(1, argv), 0);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windowsBefore);
    first.release();

    // qgetenv gives a null array when the variable was unset, so the variable is removed again
    // rather than set to an empty value.
    if (previous.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", previous);
}

// The built program, started while another copy holds the lock, ends at once with code 0.
TEST(StartSequence, SecondStartOfTheBuiltProgramEndsWithCodeZero)
{
    const QString program = QStringLiteral(SKOLITOR_BINARY_DIR "/app/skolitor");
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "the program has not been built";
    TempInstall runtime;
    SingleInstance first;
    // The lock name is built here by hand from the user id, so it has to match the name the built
    // program makes inside XDG_RUNTIME_DIR for the held lock to be found.
    ASSERT_TRUE(first.acquire(runtime.path() + QStringLiteral("SkolitorTobik60Vokabarium-%1.lock").arg(uint(getuid()))));

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", QDir::toNativeSeparators(runtime.path()));
    // The child runs on the offscreen platform, with SKOLITOR_HOME inside the temporary folder, so
    // it needs no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SKOLITOR_HOME", runtime.path() + "home");
    second.setProcessEnvironment(env);
    second.start(program, {});
    ASSERT_TRUE(second.waitForStarted(30000));
    // A child still running after 30 seconds is killed and reaped so it does not outlive the test;
    // the test then fails on ended.
    const bool ended = second.waitForFinished(30000);
    if (!ended) {
        second.kill();
        second.waitForFinished(5000);
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
}

TEST(StartSequence, ScreensAreMadeInTheProgramsOrderMainWindowFirst)
{
    // The full order of the program's screens; the shell creates those that exist, in it.
    const QStringList full = QString("Form1 Prezentacje_Form Pseudo_Form BonusForm Form20 Form2 Form4 Form5 Form6 "
                                     "Form7 Form8 Form11 Form12 Form15 Form16 Form38 Form19 Form21 Form22 Form23 "
                                     "Form24 Form25 Form26 Form27 Form28 Form29 Form30 WyborZdanForm Form3 "
                                     "InformacjaForm Form31 Form32 Form34 Form18 MemoryForm UstawianieForm C_DefForm "
                                     "frmFiszki FiszkiPrintForm frmTabelka frmLogowanie frmWyborMaterialu frmPowtorki "
                                     "frmPostepy frmWyborCwiczenia frmLaczenie Form35 frmFiszkiConfig FiszkiForm "
                                     "frmUruchomFiszki Form33 Form36 Form13 frmImportQa frmProgress")
                                 .split(' ');
    const QStringList made = ScreenCreationOrder();
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(made.first(), "Form1");
    // Each created name must sit later in the full list than the one before; a name missing from
    // the full list gives -1 and fails as well.
    int last = -1;
    for (const QString &name : made) {
        const int at = int(full.indexOf(name));
        EXPECT_GT(at, last) << name.toStdString();
        last = at;
    }
    // These are the windows ShellFixture::createWindows makes, so the start sequence must create
    // each of them.
    for (const char *needed : {"Form20", "Form22", "Form24", "Form28", "Form29", "frmLogowanie", "frmProgress"})
        EXPECT_TRUE(made.contains(QString::fromLatin1(needed))) << needed;
}

// Without the skin pack, or with a damaged one, the start says so and ends before any screen
// is left behind.
namespace {
void expectStartEndsForWantOfTheSkinPack(TempInstall &install)
{
    TempInstall home;
    ScopedEnv homeVariable("SKOLITOR_HOME", home.path());
    QString seen;
    // The zero timer fires once the message box's own event loop is running; it records the title
    // and text and accepts the box so RunStartSequence can return.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->windowTitle() + "|" + box->text();
            box->accept();
        }
    });
    // Exit code 1 marks the ending for want of the skin pack.
    EXPECT_EQ(RunStartSequence(install.path() + "skolitor"), 1);
    EXPECT_EQ(seen, QString::fromUtf8("Błąd|Brak biblioteki DLL!. Aplikacja zostanie zakończona!"));
    // Neither the main window nor the login screen pointer may have been set.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(frmLogowanie, nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}
} // namespace

TEST(StartSequence, TruncatedSkinPackEndsAsAMissingOneDoes)
{
    const QString pack = builtSkinPack();
    if (pack.isEmpty())
        GTEST_SKIP() << "the skin pack has not been built";
    TempInstall install;
    ASSERT_TRUE(install.copyFixture("shell/app", QString()));
    QFile whole(pack);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // Only the first 3994 bytes of the built pack are written, so the file exists but is cut
    // short.
    ASSERT_TRUE(install.writeFile("resource.dll", whole.read(3994)));
    expectStartEndsForWantOfTheSkinPack(install);
}

TEST(StartSequence, MissingSkinPackEndsWithItsMessageAndNoScreens)
{
    // The fixture is copied with no skin pack added.
    TempInstall install;
    ASSERT_TRUE(install.copyFixture("shell/app", QString()));
    expectStartEndsForWantOfTheSkinPack(install);
}
