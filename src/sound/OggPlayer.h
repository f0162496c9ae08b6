#pragma once
// Ogg Vorbis playback: the file is decoded with libvorbisfile, through stream callbacks of
// ours, into 16-bit PCM that feeds a TWaveOut made for each playback.
#include "sound/WaveOut.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vorbis/vorbisfile.h>

class QIODevice;

namespace sound {

// The four stream callbacks handed to ov_open_callbacks; the data source is a QIODevice
// owned by the decoder (closing frees it).
extern const ov_callbacks OggStreamCallbacks;

class TOggPlayer : public QObject
{
public:
    using NotifyHandler = std::function<void(TOggPlayer *Sender)>;

    explicit TOggPlayer(QObject *Owner = nullptr);
    ~TOggPlayer() override;

    // True when playback started. Device errors raise EWaveOut.
    bool Play();
    void Close();
    // Length of the open file as a date-time value of whole seconds (seconds / 86400).
    double GetLength() const;
    // The exact length in milliseconds (0 when nothing is open).
    qint64 LengthMs() const;

    bool Active() const { return m_active; }
    QString FileName;
    NotifyHandler OnPlayingDone;

    // Why the last Play returned false (empty when it started or the file is missing).
    QString LastError() const { return m_lastError; }
    // Channels and rate of the open file.
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_rate; }
    TWaveOut *WaveOut() const { return m_waveOut; }

private:
    int ReadData(char *Buffer, int Size, double &Time);
    void WaveOutDone();
    void Finish(quint64 playback);
    void ReleaseWaveOut();

    OggVorbis_File m_vf{};
    bool m_vfOpen = false;
    bool m_active = false;
    int m_channels = 0;
    int m_rate = 0;
    quint64 m_playback = 0;
    TWaveOut *m_waveOut = nullptr;
    QString m_lastError;
};

} // namespace sound
