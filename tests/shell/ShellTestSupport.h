#pragma once
// What the shell's widget tests share: a recorder of the learner's messages, a program folder
// from the fixture, and the shell's windows created without the skin pack.
#include "core/Paths.h"
#include "core/UserMessages.h"
#include "shell/Backdrop.h"
#include "shell/ExitBox.h"
#include "shell/HelpViewer.h"
#include "shell/InfoBox.h"
#include "shell/LoginScreen.h"
#include "shell/MainWindow.h"
#include "shell/NewUserWizard.h"
#include "shell/PasswordHash.h"
#include "shell/ProgressWindow.h"
#include "shell/ShellMessages.h"
#include "shell/YesNoBox.h"

#include "RecordingMessages.h"
#include "TempInstall.h"

#include "controls/AALabel.h"
#include "controls/KvCheckBox.h"
#include "controls/KvResButton.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// A left click in the middle of a skinned button.
inline void clickButton(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// The line of the login screen's user list that holds `name`; -1 when none does.
inline int lineOf(const QString &name)
{
    for (int i = 0; i < frmLogowanie->users.count(); ++i)
        if (frmLogowanie->users.at(i).name == name)
            return i;
    return -1;
}

// The skin pack of this build (the program folder's, else the flat debug one); empty when
// neither has been built.
inline QString builtSkinPack()
{
    for (const char *candidate : {"/app/resource.dll", "/skin_flat/resource.dll"}) {
        const QString path = QStringLiteral(SKOLITOR_BINARY_DIR) + QLatin1String(candidate);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

// Pictures of the windows for a person to look at: written only when SKOLITOR_SHOTS names a
// folder.
inline void saveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("SKOLITOR_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Fills the wizard and confirms it; returns whether it closed with the profile saved.
inline bool createProfile(const QString &name, const QString &password = QString(), bool woman = false, int colour = 2)
{
    TfrmNewUser wizard(frmLogowanie, -1);
    wizard.Edit1->setText(name);
    wizard.K->setChecked(woman);
    wizard.M->setChecked(!woman);
    if (!password.isNull()) {
        wizard.Pass->setChecked(true);
        wizard.eHaslo->setText(password);
        wizard.eHaslo2->setText(password);
    }
    wizard.kolor->setValue(colour);
    const bool saved = wizard.btn_UtworzClick();
    frmLogowanie->RefreshTiles();
    return saved;
}

using RecordedMessages = testsupport::RecordingMessages;

// A program folder copied from tests/fixtures/shell/app, with the shell's windows on it.
class ShellFixture
{
public:
    ShellFixture()
    {
        shell::usePasswordHashMinimumCostForTests(true);
        install.copyFixture(QStringLiteral("shell/app"), QString());
        paths::ExeDir = install.path();
        paths::BaseId.clear();
        paths::BaseDir.clear();
        paths::UserDir.clear();
        previous = core::setMessages(&messages);
        shell::ClearTerminateRequest();
    }
    ~ShellFixture()
    {
        destroyWindows();
        core::setMessages(previous);
        shell::usePasswordHashMinimumCostForTests(false);
        resetTermination();
    }
    // A request to end leaves every later event loop returning at once until the
    // application's own loop has run; the next test needs working dialogs again.
    static void resetTermination()
    {
        if (shell::TerminateRequested()) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        shell::ClearTerminateRequest();
    }
    void createWindows()
    {
        Form1 = new TForm1();
        Form20 = new TForm20();
        Form22 = new TForm22();
        Form24 = new TForm24();
        Form28 = new TForm28();
        Form29 = new TForm29();
        frmLogowanie = new TfrmLogowanie();
        frmProgress = new TfrmProgress();
    }
    void destroyWindows()
    {
        delete frmProgress;
        frmProgress = nullptr;
        delete frmLogowanie;
        frmLogowanie = nullptr;
        delete Form29;
        Form29 = nullptr;
        delete Form28;
        Form28 = nullptr;
        delete Form24;
        Form24 = nullptr;
        delete Form22;
        Form22 = nullptr;
        delete Form20;
        Form20 = nullptr;
        delete Form1;
        Form1 = nullptr;
    }

    TempInstall install;
    RecordedMessages messages;
    core::UserMessages *previous = nullptr;
};
