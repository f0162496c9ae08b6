/*
 * Plays an Ogg Vorbis file by opening it as a QFile and handing it to libvorbisfile through the
 * stream callbacks below; a fresh TWaveOut then pulls decoded 16-bit PCM through ReadData. Each
 * Play raises a playback counter. The wave output's end notice is deferred to the event loop and
 * acted on only if the counter still matches, so a Close or a newer Play in between cancels it.
 */
#include "sound/OggPlayer.h"

#include "sound/SoundErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cmath>
#include <cstdio>

namespace sound {

namespace {

size_t streamRead(void *ptr, size_t size, size_t count, void *source)
{
    if (size == 0 || count == 0)
        return 0;
    auto *stream = static_cast<QIODevice *>(source);
    const qint64 got = stream->read(static_cast<char *>(ptr), qint64(size * count));
    if (got <= 0)
        return 0;
    // Whole items read, as fread returns them: with size 1, the result is the byte count. A read
    // error counts as the end.
    return size_t(got) / size;
}

int streamSeek(void *source, ogg_int64_t offset, int whence)
{
    auto *stream = static_cast<QIODevice *>(source);
    qint64 target;
    switch (whence) {
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = stream->pos() + offset; break;
    case SEEK_END: target = stream->size() + offset; break;
    default: return -1;
    }
    if (target < 0 || !stream->seek(target))
        return -1;
    // Returns 0 on success and -1 on failure, the fseek convention the decoder expects.
    return 0;
}

int streamClose(void *source)
{
    // The decoder calls this from ov_clear, so it frees the QFile that Play created.
    delete static_cast<QIODevice *>(source);
    return 0;
}

long streamTell(void *source)
{
    return long(static_cast<QIODevice *>(source)->pos());
}

} // namespace

const ov_callbacks OggStreamCallbacks = {streamRead, streamSeek, streamClose, streamTell};

TOggPlayer::TOggPlayer(QObject *Owner) : QObject(Owner) {}

TOggPlayer::~TOggPlayer()
{
    Close();
}

bool TOggPlayer::Play()
{
    Close();
    m_lastError.clear();
    // A missing file fails with an empty LastError, unlike a file that cannot be opened or
    // decoded.
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
        return false;
    auto *stream = new QFile(FileName);
    if (!stream->open(QIODevice::ReadOnly)) {
        delete stream;
        m_lastError = QStringLiteral("Cannot open %1").arg(FileName);
        return false;
    }
    if (ov_open_callbacks(stream, &m_vf, nullptr, 0, OggStreamCallbacks) != 0) {
        delete stream;
        m_lastError = QStringLiteral("Not an Ogg Vorbis file: %1").arg(FileName);
        return false;
    }
    m_vfOpen = true;
    const vorbis_info *info = ov_info(&m_vf, -1);
    m_channels = info ? info->channels : 0;
    m_rate = info ? int(info->rate) : 0;
    // The wave output takes mono or stereo only; a surround file would play as noise.
    if (m_channels < 1 || m_channels > 2) {
        m_lastError = QStringLiteral("Unsupported Ogg Vorbis file (%1 channels): %2").arg(m_channels).arg(FileName);
        ov_clear(&m_vf);
        m_vfOpen = false;
        return false;
    }
    const quint64 playback = ++m_playback;
    try {
        m_waveOut = new TWaveOut(this);
        m_waveOut->SetFormat(m_channels == 2, m_rate, 16);
        m_waveOut->OnPlayingDone = [this, playback](TWaveOut *) {
            // The wave output is still inside its own handler: finish from the event loop.
            QTimer::singleShot(0, this, [this, playback] { Finish(playback); });
        };
        m_waveOut->OnGetData = [this](char *buffer, int size, double &time) {
            return ReadData(buffer, size, time);
        };
        m_waveOut->Open();
        m_active = true;
        m_waveOut->Play();
    } catch (...) {
        // Close does nothing while inactive, so the flag is set to make it release the wave output
        // and the decoder before the exception goes on.
        m_active = true;
        Close();
        throw;
    }
    return true;
}

int TOggPlayer::ReadData(char *Buffer, int Size, double &Time)
{
    if (!m_vfOpen)
        return 0;
    Time = ov_time_tell(&m_vf);
    int filled = 0;
    while (filled < Size) {
        int bitstream = 0;
        // The arguments ask for little-endian, 2-byte, signed samples, the 16-bit format the wave
        // output was set to.
        const long got = ov_read(&m_vf, Buffer + filled, Size - filled, 0, 2, 1, &bitstream);
        // 0 is the end; a negative count is a damaged stretch: the fill ends there.
        if (got <= 0)
            break;
        filled += int(got);
    }
    return filled;
}

void TOggPlayer::Finish(quint64 playback)
{
    if (playback != m_playback || !m_active)
        return;
    // Closing before the handler lets the handler start a new Play on this player.
    Close();
    if (OnPlayingDone) {
        try {
            OnPlayingDone(this);
        } catch (...) {
            reportCurrentException(QStringLiteral("Unknown error in the end handler of the Ogg player"));
        }
    }
}

void TOggPlayer::ReleaseWaveOut()
{
    releaseWaveOut(m_waveOut);
}

void TOggPlayer::Close()
{
    if (!m_active)
        return;
    // Raising the counter makes any Finish still queued for this playback return without acting.
    ++m_playback;
    ReleaseWaveOut();
    if (m_vfOpen) {
        ov_clear(&m_vf);
        m_vfOpen = false;
    }
    m_active = false;
}

double TOggPlayer::GetLength() const
{
    if (!m_vfOpen)
        return 0;
    const double total = ov_time_total(const_cast<OggVorbis_File *>(&m_vf), -1);
    if (total <= 0)
        return 0;
    // Whole seconds as a fraction of a day: 125.7 s gives 125 / 86400, about 0.0014468.
    return std::floor(total) / 86400.0;
}

qint64 TOggPlayer::LengthMs() const
{
    if (!m_vfOpen)
        return 0;
    const double total = ov_time_total(const_cast<OggVorbis_File *>(&m_vf), -1);
    // Rounded to the nearest millisecond: 125.7004 s gives 125700.
    return total > 0 ? qint64(std::llround(total * 1000.0)) : 0;
}

} // namespace sound
