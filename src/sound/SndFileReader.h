#pragma once
// Reads sound files (WAV and whatever else libsndfile knows) from a file or from bytes in
// memory, as interleaved 16-bit samples.
#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;
typedef struct sf_private_tag SNDFILE;

namespace sound {

class SndFileReader
{
public:
    SndFileReader();
    ~SndFileReader();
    SndFileReader(const SndFileReader &) = delete;
    SndFileReader &operator=(const SndFileReader &) = delete;

    bool openFile(const QString &path);
    bool openBytes(const QByteArray &bytes);
    void close();

    bool isOpen() const { return m_file != nullptr; }
    int channels() const { return m_channels; }
    int sampleRate() const { return m_rate; }
    qint64 frames() const { return m_frames; }
    qint64 lengthMs() const;
    QString errorString() const { return m_error; }

    // Reads up to maxBytes of 16-bit little-endian PCM (whole frames); 0 at the end.
    int read16(char *buffer, int maxBytes);
    bool rewind();

private:
    bool openDevice(std::unique_ptr<QIODevice> device);

    std::unique_ptr<QIODevice> m_device;
    SNDFILE *m_file = nullptr;
    int m_channels = 0;
    int m_rate = 0;
    qint64 m_frames = 0;
    QString m_error;
};

} // namespace sound
