/*
 * Plays a decoded sound through a new TWaveOut for each playback, pulling 16-bit samples from the
 * SndFileReader. Each Play raises a playback counter that its end callback captures. Stop raises
 * the counter too, so a late end notice from an earlier playback finds a different number and is
 * ignored. The end notice is posted to the event loop, and Finish then releases the output and
 * calls OnNotify.
 */
#include "sound/MciPlayer.h"

#include "sound/PlaybackWait.h"
#include "sound/SoundErrors.h"

#include <QFileInfo>
#include <QTimer>

namespace sound {

TMciPlayer::TMciPlayer(QObject *Owner) : QObject(Owner) {}

TMciPlayer::~TMciPlayer()
{
    Close();
}

bool TMciPlayer::Open()
{
    // Closing first drops the previous reader and output, so a failed open leaves the player with
    // nothing open.
    Close();
    // An empty name or a path that is not a regular file fails before the reader is touched.
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile()) {
        m_error = QStringLiteral("File not found: %1").arg(FileName);
        return false;
    }
    if (!m_reader.openFile(FileName)) {
        m_error = m_reader.errorString();
        return false;
    }
    return CheckOpened();
}

bool TMciPlayer::OpenBytes(const QByteArray &bytes)
{
    Close();
    if (!m_reader.openBytes(bytes)) {
        m_error = m_reader.errorString();
        return false;
    }
    return CheckOpened();
}

bool TMciPlayer::CheckOpened()
{
    // The wave output takes mono and stereo; more channels would play as noise.
    if (m_reader.channels() > 2) {
        // For example, a 6-channel file is refused with this message and the reader is closed, so
        // IsOpen() becomes false.
        m_error = QStringLiteral("Unsupported sound file (%1 channels): %2").arg(m_reader.channels()).arg(FileName);
        m_reader.close();
        return false;
    }
    m_error.clear();
    return true;
}

bool TMciPlayer::Play()
{
    if (!m_reader.isOpen())
        return false;
    // The earlier output is released and the reader rewound, so Play during a playback starts
    // again from the beginning.
    ReleaseWaveOut();
    m_reader.rewind();
    const quint64 playback = ++m_playback;
    try {
        m_waveOut = new TWaveOut(this);
        // The output is always 16-bit. Two channels select stereo and one selects mono.
        m_waveOut->SetFormat(m_reader.channels() == 2, m_reader.sampleRate(), 16);
        m_waveOut->OnGetData = [this](char *buffer, int size, double &time) {
            time = 0;
            return m_reader.read16(buffer, size);
        };
        m_waveOut->OnPlayingDone = [this, playback](TWaveOut *) {
            // Finish runs later from this player's event loop instead of inside the output's
            // callback. Because the timer has a context object, the call is dropped if the player
            // is destroyed first.
            QTimer::singleShot(0, this, [this, playback] { Finish(playback); });
        };
        m_waveOut->Open();
        m_playing = true;
        m_waveOut->Play();
    } catch (...) {
        m_playing = false;
        ReleaseWaveOut();
        throw;
    }
    if (Wait) {
        // Wait applies to one Play only. It is cleared before waiting, and the wait ends on Stop,
        // on a new Play, on Finish, or when the limit derived from Length() runs out.
        Wait = false;
        WaitWhilePlaying([this, playback] { return m_playback != playback || !m_playing; },
                         PlaybackWaitLimitMs(Length()));
    }
    return true;
}

void TMciPlayer::Finish(quint64 playback)
{
    // A stale notice is ignored, as is one arriving after Stop.
    if (playback != m_playback || !m_playing)
        return;
    m_playing = false;
    ReleaseWaveOut();
    if (OnNotify) {
        // Finish runs from the event loop, so an exception from the handler is reported here
        // instead of being passed on.
        try {
            OnNotify(this);
        } catch (...) {
            reportCurrentException(QStringLiteral("Unknown error in the end handler of the media player"));
        }
    }
}

void TMciPlayer::ReleaseWaveOut()
{
    releaseWaveOut(m_waveOut);
}

void TMciPlayer::Stop()
{
    // Raising the counter makes any Finish already posted do nothing.
    ++m_playback;
    m_playing = false;
    ReleaseWaveOut();
}

void TMciPlayer::Close()
{
    Stop();
    m_reader.close();
}

qint64 TMciPlayer::Length() const
{
    return m_reader.lengthMs();
}

TMPModes TMciPlayer::Mode() const
{
    if (!m_reader.isOpen())
        return TMPModes::mpNotReady;
    return m_playing ? TMPModes::mpPlaying : TMPModes::mpStopped;
}

} // namespace sound
