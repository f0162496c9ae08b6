#pragma once
// The media-control recorder of the learner's voice: 16-bit stereo at 44,100 samples a
// second (176,400 bytes a second, block align 4), saved as a WAV file when it stops.
// The item editor drives it directly; the other screens use StartMciRecording and
// StopMciRecording.
#include "sound/SoundRecorder.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace sound {

class TMciRecorder
{
public:
    TMciRecorder();
    ~TMciRecorder();

    // Starts capture; a start while recording does nothing.
    void StartRecording();
    // Ends capture and saves the take to FileName, all or nothing: when the save fails the
    // earlier file stays and the learner is told. Returns true when the file was written.
    bool StopRecording(const QString &FileName);

    bool IsRecording() const { return m_recording; }
    QString LastRecordingFile() const { return m_lastFile; }
    static PcmFormat RecordingFormat();

private:
    std::unique_ptr<TSoundRecorder> m_recorder;
    QByteArray m_pcm;
    bool m_recording = false;
    QString m_lastFile;
};

// The shared recorder (created on first use).
TMciRecorder &MciRecorder();

// True between StartMciRecording and StopMciRecording.
extern bool MciRecordingOpen;

void StartMciRecording();
// Saves to FileName, or to the learner's take file (TempRecordingPath) when it is empty.
// True when a take was saved.
bool StopMciRecording(const QString &FileName);

// The learner's own take: "tmp1.wav" in the learner's folder (in the program folder before
// anyone has logged in), readable by its owner only.
QString TempRecordingPath();

} // namespace sound
