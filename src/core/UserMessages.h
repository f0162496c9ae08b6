#pragma once
// The data core never opens a window. Where a routine has to tell the learner something,
// ask a yes/no question or show the wait window, it goes through this interface; the shell
// installs the real dialogs at start, tests install a recorder.
#include <QString>

namespace core {

class UserMessages
{
public:
    virtual ~UserMessages() = default;
    // Information box with OK.
    virtual void info(const QString &text) = 0;
    // Error box: the error icon and the caption "Błąd"; a sink without one tells it as
    // information.
    virtual void error(const QString &text) { info(text); }
    // Information box whose text begins with a quote from a file, its first `quoteLength`
    // characters: a box too small for the whole text shortens the quote, never the rest (the
    // file's name, say). A sink without such a box tells the text as information.
    virtual void infoQuoting(const QString &text, qsizetype quoteLength)
    {
        Q_UNUSED(quoteLength);
        info(text);
    }
    // Yes/no box; true for yes.
    virtual bool yesNo(const QString &text) = 0;
    // Wait window: shown with a caption and a range, moved, closed.
    virtual void startProgress(const QString &caption, int max) = 0;
    virtual void setProgress(int position) = 0;
    virtual void endProgress() = 0;
    // The application is told to end after the current event (e.g. missing base parameters).
    virtual void requestTerminate() = 0;
};

// Never null: until something is installed, a silent sink that answers "no" is in place.
UserMessages &messages();
// Installs a sink and returns the previous one; nullptr restores the silent sink.
UserMessages *setMessages(UserMessages *sink);

} // namespace core
