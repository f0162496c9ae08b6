#pragma once
// The learner's own take, in the exercise window and in the pronunciation pop-up: held down on
// "Nagraj", ended by releasing the button or by the 15-second timer, whichever comes first
// (the other end is ignored), and kept only when it lasts long enough to be heard. Each window
// has its own minimum and its own hint for a take too short.
#include <QByteArray>
#include <QString>

namespace exercise {

class OwnRecordingTake
{
public:
    static constexpr int MaxLengthMs = 15000;

    enum class End { NotRunning, TooShort, Usable };

    // The exercise window's take: at least 480 ms.
    static OwnRecordingTake ForExerciseWindow();
    // The pronunciation pop-up's take: at least 200 ms.
    static OwnRecordingTake ForPronunciationPopup();
    OwnRecordingTake(int minLengthMs, QString tooShortMessage);

    // False when a take is already running (a second press starts nothing).
    bool Begin();
    // Claims the end of the running take before it is stopped and measured (which may run
    // the event loop); false when no take runs or its end is already under way, so the
    // release of the button and the timer never end one take twice.
    bool StartEnding();
    // Ends the running take with its measured length; a second end of the same take is
    // NotRunning and changes nothing.
    End Finish(int lengthMs);

    bool running() const { return m_running; }
    // NewRecordingMade: a usable take exists.
    bool usable() const { return m_usable; }
    void Discard() { m_usable = false; }

    int minLengthMs() const { return m_minLengthMs; }
    const QString &tooShortMessage() const { return m_tooShortMessage; }

private:
    int m_minLengthMs;
    QString m_tooShortMessage;
    bool m_running = false;
    bool m_ending = false;
    bool m_usable = false;
};

// Length of a PCM WAV file in milliseconds from its header; 0 for anything else.
int WavLengthMs(const QByteArray &wav);

} // namespace exercise
