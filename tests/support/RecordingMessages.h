#pragma once
// The message sink the tests install in place of the shell's: it keeps everything the core
// tells the learner, answers every yes/no question with `answer` and shows no window.
#include "core/UserMessages.h"

#include <QStringList>

namespace testsupport {

class RecordingMessages : public core::UserMessages
{
public:
    QStringList infos;
    QStringList errors;
    QStringList questions;
    QStringList progressCaptions;
    int progressMax = 0;       // of the last wait window
    int progressPosition = 0;  // its last position
    int progressEnds = 0;
    int terminations = 0;
    bool answer = false;

    void info(const QString &text) override { infos.append(text); }
    void error(const QString &text) override { errors.append(text); }
    bool yesNo(const QString &text) override
    {
        questions.append(text);
        return answer;
    }
    void startProgress(const QString &caption, int max) override
    {
        progressCaptions.append(caption);
        progressMax = max;
        progressPosition = 0;
    }
    void setProgress(int position) override { progressPosition = position; }
    void endProgress() override { ++progressEnds; }
    void requestTerminate() override { ++terminations; }
};

} // namespace testsupport
