// Start of the program. Until the main window exists, the program settles its folders,
// checks its installation and ends; a failed check shows its message and ends with a failure
// code, so nothing else runs after it.
#include "core/Paths.h"
#include "core/UserMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Plain message boxes for the messages of start-up, until the shell's own dialogs exist.
class StartupMessages final : public core::UserMessages
{
public:
    void info(const QString &text) override { QMessageBox::information(nullptr, QString(), text); }
    bool yesNo(const QString &text) override
    {
        return QMessageBox::question(nullptr, QString(), text) == QMessageBox::Yes;
    }
    void startProgress(const QString &, int) override {}
    void setProgress(int) override {}
    void endProgress() override {}
    void requestTerminate() override { QCoreApplication::exit(1); }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartupMessages messages;
    core::setMessages(&messages);

    const paths::InstallCheck check = paths::InitAppPaths();
    core::setMessages(nullptr);
    return check == paths::InstallCheck::Ok ? 0 : 1;
}
