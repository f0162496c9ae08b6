/*
 * Encodes interleaved 16-bit PCM into an in-memory WAV through libsndfile's virtual I/O over a
 * QBuffer, then saves the bytes with an atomic write. Every encoding failure yields an empty
 * array, which SaveWavFile turns into its error text.
 */
#include "sound/WavFile.h"

#include "sound/SndFileIo.h"
#include "platform/SafeWrite.h"

#include <QBuffer>
#include <QtEndian>
#include <sndfile.h>

namespace sound {

QByteArray EncodeWav16(const QByteArray &pcm, const PcmFormat &format)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::ReadWrite);
    SF_INFO info{};
    info.channels = format.channels;
    info.samplerate = format.sampleRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open_virtual(&qiodeviceVirtualIo(), SFM_WRITE, &info, &buffer);
    if (!file)
        return {};
    const int frameBytes = 2 * format.channels;
    // A trailing partial frame is dropped: 4101 stereo bytes make 1025 frames, so 4100 bytes are
    // written and the last byte is ignored. Empty input writes only the header.
    const sf_count_t frames = pcm.size() / frameBytes;
    if (frames > 0) {
        // The capture is little-endian; libsndfile takes samples in host order.
        QByteArray host = pcm.left(frames * frameBytes);
        // The samples are edited in the copy made by left, never in the caller's bytes.
        auto *samples = reinterpret_cast<short *>(host.data());
        if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
            for (sf_count_t i = 0; i < frames * format.channels; ++i)
                samples[i] = qFromLittleEndian(samples[i]);
        }
        if (sf_writef_short(file, samples, frames) != frames) {
            sf_close(file);
            return {};
        }
    }
    // sf_close finishes the header with the data sizes, so its failure also discards the result.
    if (sf_close(file) != 0)
        return {};
    return out;
}

bool SaveWavFile(const QString &path, const QByteArray &pcm, const PcmFormat &format, bool ownerOnly,
                 QString *error)
{
    const QByteArray wav = EncodeWav16(pcm, format);
    // An empty result is the only failure sign EncodeWav16 gives.
    if (wav.isEmpty()) {
        if (error)
            *error = QStringLiteral("cannot encode the recording");
        return false;
    }
    const platform::WriteResult result = platform::writeFileAtomically(path, wav, {.ownerOnly = ownerOnly});
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}

} // namespace sound
