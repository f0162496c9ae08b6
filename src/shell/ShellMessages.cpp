/*
 * Passes the data core's messages to the shell's own windows: the information box, the yes/no box
 * and the progress window. Each method returns quietly, or answers false, when its window does not
 * exist. A file-local flag records a request to end the program; RequestTerminate sets it,
 * TerminateRequested reads it and ClearTerminateRequest resets it.
 */
#include "shell/ShellMessages.h"

#include "shell/InfoBox.h"
#include "shell/ProgressWindow.h"
#include "shell/YesNoBox.h"

#include <QApplication>
#include <QMessageBox>
#include "controls/AALabel.h"

namespace {
bool g_terminate = false;
}

void ShellMessages::info(const QString &text)
{
    infoQuoting(text, 0);
}

void ShellMessages::infoQuoting(const QString &text, qsizetype quoteLength)
{
    if (!Form20)
        return;
    // The quoted length goes in before the caption, so the label already has it when the text
    // arrives.
    Form20->Label1->setQuotedLength(quoteLength);
    Form20->Label1->setCaption(text);
    Form20->exec();
}

void ShellMessages::error(const QString &text)
{
    // The active modal widget as parent stacks the box over any open dialog; with none open it is
    // null.
    QMessageBox::critical(QApplication::activeModalWidget(), QStringLiteral("Błąd"), text);
}

bool ShellMessages::yesNo(const QString &text)
{
    if (!Form29)
        return false;
    // Only a value of 1 after exec counts as yes; resetting first keeps an earlier box's answer
    // from deciding this one.
    YesNoResult = 0;
    Form29->Label1->setCaption(text);
    Form29->exec();
    return YesNoResult == 1;
}

void ShellMessages::startProgress(const QString &caption, int max)
{
    if (frmProgress)
        frmProgress->StartProgress(max, caption);
}

void ShellMessages::setProgress(int position)
{
    if (frmProgress)
        frmProgress->SetProgress(position);
}

void ShellMessages::endProgress()
{
    if (frmProgress)
        frmProgress->hide();
}

void ShellMessages::requestTerminate()
{
    shell::RequestTerminate();
}

namespace shell {

void ShowInfo(const QString &text)
{
    core::messages().info(text);
}

bool AskYesNo(const QString &text)
{
    return core::messages().yesNo(text);
}

void RequestTerminate()
{
    g_terminate = true;
    // exit does nothing when no event loop runs, so the flag carries the request to the start
    // sequence.
    QCoreApplication::exit(0);
}

bool TerminateRequested()
{
    return g_terminate;
}

void ClearTerminateRequest()
{
    g_terminate = false;
}

} // namespace shell
