#pragma once
// How the data core's messages reach the learner: the information box, the yes/no box and the
// wait window of the shell. Installed at start; tests install a recorder of their own.
#include "core/UserMessages.h"

class ShellMessages final : public core::UserMessages
{
public:
    void info(const QString &text) override;
    void infoQuoting(const QString &text, qsizetype quoteLength) override;
    void error(const QString &text) override;
    bool yesNo(const QString &text) override;
    void startProgress(const QString &caption, int max) override;
    void setProgress(int position) override;
    void endProgress() override;
    void requestTerminate() override;
};

namespace shell {

// The information box with a text (through the installed message sink).
void ShowInfo(const QString &text);
// The yes/no box; true for "Tak".
bool AskYesNo(const QString &text);

// Ends the program: every running event loop is left, and the start sequence, if it has not
// reached its main loop yet, does not enter it.
void RequestTerminate();
bool TerminateRequested();
// Tests that start screens again in one process clear the request.
void ClearTerminateRequest();

} // namespace shell
