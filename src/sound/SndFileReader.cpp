/*
 * Reads a sound source through libsndfile's virtual I/O over a Qt device, either a file or an
 * in-memory copy of some bytes, and returns it as interleaved 16-bit little-endian frames. Both
 * open paths end in openDevice. openDevice closes any earlier stream first and keeps the device
 * alive for as long as the SNDFILE handle reads from it. close clears the handle, the device and
 * the format fields, so a failed open leaves an empty reader whose errorString tells why.
 */
#include "sound/SndFileReader.h"

#include "sound/SndFileIo.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <sndfile.h>

namespace sound {

SndFileReader::SndFileReader() = default;

SndFileReader::~SndFileReader()
{
    close();
}

void SndFileReader::close()
{
    if (m_file) {
        // The handle reads through m_device, so it is closed before the device is released.
        sf_close(m_file);
        m_file = nullptr;
    }
    m_device.reset();
    m_channels = m_rate = 0;
    m_frames = 0;
}

bool SndFileReader::openFile(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        close();
        m_error = QStringLiteral("Cannot open %1").arg(path);
        return false;
    }
    return openDevice(std::move(file));
}

bool SndFileReader::openBytes(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return openDevice(std::move(buffer));
}

bool SndFileReader::openDevice(std::unique_ptr<QIODevice> device)
{
    close();
    m_device = std::move(device);
    SF_INFO info{};
    m_file = sf_open_virtual(&qiodeviceVirtualIo(), SFM_READ, &info, m_device.get());
    if (!m_file) {
        // With a null handle, sf_strerror gives the error of the last failed open.
        m_error = QString::fromLocal8Bit(sf_strerror(nullptr));
        m_device.reset();
        return false;
    }
    m_channels = info.channels;
    m_rate = info.samplerate;
    m_frames = info.frames;
    // A zero channel count would make frameBytes 0 in read16, and a zero rate would make lengthMs
    // divide by zero, so such a header counts as damaged.
    if (m_channels < 1 || m_rate <= 0) {
        close();
        m_error = QStringLiteral("Damaged sound file");
        return false;
    }
    m_error.clear();
    return true;
}

qint64 SndFileReader::lengthMs() const
{
    // Integer division truncates: 33075 frames at 22050 Hz gives 1500 ms, and 100 frames at 22050
    // Hz gives 4 ms.
    return m_rate > 0 ? m_frames * 1000 / m_rate : 0;
}

int SndFileReader::read16(char *buffer, int maxBytes)
{
    if (!m_file)
        return 0;
    const int frameBytes = 2 * m_channels;
    // Only whole frames are read: with 4096 bytes and stereo, frameBytes is 4 and 1024 frames are
    // asked for. With maxBytes 3 nothing fits, and 0 is returned just as at the end.
    const sf_count_t wanted = maxBytes / frameBytes;
    if (wanted <= 0)
        return 0;
    auto *samples = reinterpret_cast<short *>(buffer);
    const sf_count_t got = sf_readf_short(m_file, samples, wanted);
    if (got <= 0)
        return 0;
    // libsndfile fills samples in host order; on big-endian hosts each sample is swapped so
    // callers always get little-endian bytes.
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        for (sf_count_t i = 0; i < got * m_channels; ++i)
            samples[i] = qToLittleEndian(samples[i]);
    }
    return int(got) * frameBytes;
}

bool SndFileReader::rewind()
{
    // sf_seek returns the new frame offset, so success means it landed on frame 0.
    return m_file && sf_seek(m_file, 0, SEEK_SET) == 0;
}

} // namespace sound
