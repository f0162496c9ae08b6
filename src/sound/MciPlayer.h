#pragma once
// The media-control player for every recording that is not Ogg Vorbis (WAV above all): open
// a file, play it with or without waiting for its end, stop, close, its length in
// milliseconds and a notification when it has played to its end. Decoding is libsndfile's,
// output a TWaveOut per playback. Files can also be opened from bytes in memory.
#include "sound/SndFileReader.h"
#include "sound/WaveOut.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace sound {

enum class TMPModes { mpNotReady, mpStopped, mpPlaying, mpOpen };

class TMciPlayer : public QObject
{
public:
    using NotifyHandler = std::function<void(TMciPlayer *Sender)>;

    explicit TMciPlayer(QObject *Owner = nullptr);
    ~TMciPlayer() override;

    QString FileName;
    bool Wait = false;           // the next Play returns when the sound has ended
    NotifyHandler OnNotify;      // called when a playback has run to its end

    // Opens FileName (or the bytes); false when the file is missing or cannot be decoded.
    bool Open();
    bool OpenBytes(const QByteArray &bytes);
    // Plays from the start; device errors raise EWaveOut. Returns false when nothing is open.
    bool Play();
    void Stop();
    void Close();

    qint64 Length() const;       // milliseconds
    TMPModes Mode() const;
    bool IsOpen() const { return m_reader.isOpen(); }
    QString LastError() const { return m_error; }
    TWaveOut *WaveOut() const { return m_waveOut; }

private:
    bool CheckOpened();
    void Finish(quint64 playback);
    void ReleaseWaveOut();

    SndFileReader m_reader;
    TWaveOut *m_waveOut = nullptr;
    bool m_playing = false;
    quint64 m_playback = 0;
    QString m_error;
};

} // namespace sound
