/*
 * Records the learner's voice as 16-bit stereo PCM at 44,100 Hz, collected in memory by a
 * TSoundRecorder and written as a WAV file when recording stops. One recorder, created on first
 * use, serves the whole program. StartMciRecording and StopMciRecording guard it with the
 * MciRecordingOpen flag, and the stop closes the shared media player before saving. When the
 * device cannot start, no samples arrive, and the stop still saves an empty take.
 */
#include "sound/MciRecorder.h"

#include "core/Paths.h"
#include "core/UserMessages.h"
#include "core/WriteFailureReport.h"
#include "sound/MciPlayer.h"
#include "sound/WavFile.h"
#include "sound/WordSound.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace sound {

bool MciRecordingOpen = false;

PcmFormat TMciRecorder::RecordingFormat()
{
    PcmFormat f;
    f.channels = 2;
    f.sampleRate = 44100;
    f.bitsPerSample = 16;
    return f;
}

TMciRecorder::TMciRecorder() = default;

TMciRecorder::~TMciRecorder() = default;

void TMciRecorder::StartRecording()
{
    // m_recording is set before the device opens, so a failed start still counts as recording
    // until StopRecording.
    if (m_recording)
        return;
    m_recording = true;
    m_pcm.clear();
    m_recorder = std::make_unique<TSoundRecorder>();
    const PcmFormat f = RecordingFormat();
    m_recorder->SetFormat(f.channels, f.sampleRate, f.bitsPerSample);
    m_recorder->SetOnData([this](TSoundRecorder *, const char *data, int size, int recorded) {
        // The count is clamped to between 0 and size, so a negative count appends nothing and an
        // overlarge count appends only size bytes.
        m_pcm.append(data, qBound(0, recorded, size));
    });
    try {
        m_recorder->Open();
        m_recorder->Start();
    } catch (const ESndError &) {
        // As with the command strings, a recorder that cannot start records silence: the
        // take saved at the stop is empty.
        m_recorder.reset();
    }
}

bool TMciRecorder::StopRecording(const QString &FileName)
{
    // The flag is cleared and the device torn down before any checks, so a stop without a file
    // still releases the recorder.
    const bool wasRecording = m_recording;
    m_recording = false;
    m_lastFile = FileName;
    if (m_recorder) {
        m_recorder->Stop();
        m_recorder->Close();
        m_recorder.reset();
    }
    // No save takes place when nothing was being recorded or the name is empty, but m_lastFile
    // still takes the name.
    if (!wasRecording || FileName.isEmpty())
        return false;
    // The check compares absolute paths, so a relative name that points at the learner's take file
    // also counts as the recorder's own take.
    const bool ownTake = QFileInfo(FileName).absoluteFilePath() == QFileInfo(TempRecordingPath()).absoluteFilePath();
    QString error;
    const bool saved = SaveWavFile(FileName, m_pcm, RecordingFormat(), ownTake, &error);
    // The samples are dropped whether or not the save worked, so a failed take cannot be saved
    // later.
    m_pcm.clear();
    if (!saved) {
        // The learner reads Polish; the system's reason goes to the log.
        qWarning().noquote() << "sound: cannot save the recording" << FileName << ":" << error;
        core::reportWriteFailure({false, error}, FileName);
    }
    return saved;
}

namespace {
TMciRecorder *g_mciRecorder = nullptr;

// The recorder's devices are Qt objects: they go before the application object does.
void releaseMciRecorder()
{
    delete g_mciRecorder;
    g_mciRecorder = nullptr;
    MciRecordingOpen = false;
}
} // namespace

TMciRecorder &MciRecorder()
{
    if (!g_mciRecorder) {
        g_mciRecorder = new TMciRecorder;
        // The release is registered only when an application object exists. Without one, the
        // recorder stays alive until the process ends.
        if (QCoreApplication::instance())
            qAddPostRoutine(releaseMciRecorder);
    }
    return *g_mciRecorder;
}

void StartMciRecording()
{
    if (MciRecordingOpen)
        return;
    MciRecordingOpen = true;
    MciRecorder().StartRecording();
}

bool StopMciRecording(const QString &FileName)
{
    bool saved = false;
    if (MciRecordingOpen) {
        MediaPlayer1().Close();
        // An empty name sends the take to the learner's take file.
        saved = MciRecorder().StopRecording(FileName.isEmpty() ? TempRecordingPath() : FileName);
    }
    // The flag is cleared even when no recording was open.
    MciRecordingOpen = false;
    return saved;
}

QString TempRecordingPath()
{
    // Before anyone logs in, UserDir is empty and the program folder is used. The file name is
    // appended directly, so the folder text must already end in a separator.
    const QString folder = paths::UserDir.isEmpty() ? paths::ExeDir : paths::UserDir;
    return folder + QStringLiteral("tmp1.wav");
}

} // namespace sound
