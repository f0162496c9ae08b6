/*
 * Builds sound data for the tests and swaps the sound layer's hooks while a test runs. writeOgg
 * encodes a generated tone with libvorbis into Ogg pages kept in memory, then writes the file.
 * makeWav builds a 44-byte WAV header followed by a 16-bit counting pattern. waitFor spins the Qt
 * event loop until a condition holds or time runs out. Each helper class installs its own device
 * factory or error sink in its constructor and puts back the one it replaced in its destructor, so
 * objects of these classes must be destroyed in the reverse order of their creation.
 */
#include "SoundTestSupport.h"

#include "sound/NullAudioDevice.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QCoreApplication>
#include <QtEndian>
#include <cmath>
#include <cstdlib>
#include <vorbis/vorbisenc.h>

namespace soundtest {

bool writeOgg(const QString &path, int channels, int rate, qint64 frames)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    // A quality of 0.1 is asked for. On a non-zero return only `vi` has been set up, so only it is
    // cleared before giving up.
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // One logical stream is written, so any fixed serial number serves.
    ogg_stream_init(&os, 12345);
    QByteArray out;
    ogg_packet header, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    // The flush puts the three header packets on pages of their own before any audio packet enters
    // the stream.
    while (ogg_stream_flush(&os, &og)) {
        out.append(reinterpret_cast<const char *>(og.header), og.header_len);
        out.append(reinterpret_cast<const char *>(og.body), og.body_len);
    }
    // A little noise keeps the file from compressing to almost nothing.
    quint32 seed = 1;
    auto noise = [&seed] {
        // A linear congruential step. The top 16 bits of the seed, 0..65535, are shifted to
        // -32768..32767 and scaled: 0 gives -0.1 and 65535 gives just under +0.1.
        seed = seed * 1664525u + 1013904223u;
        return float(int(seed >> 16) - 32768) / 32768.0f * 0.1f;
    };
    qint64 done = 0;
    bool eos = false;
    while (!eos) {
        // Up to 1024 frames are fed per pass. With 2500 frames the chunks are 1024, 1024 and 452,
        // then 0 on each later pass, which takes the branch that tells the encoder the input has
        // ended.
        const int chunk = int(qMin<qint64>(1024, frames - done));
        if (chunk > 0) {
            float **buf = vorbis_analysis_buffer(&vd, chunk);
            for (int i = 0; i < chunk; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] = 0.2f * std::sin(float(done + i) * 0.05f * float(c + 1)) + noise();
            vorbis_analysis_wrote(&vd, chunk);
            done += chunk;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        // Each finished block is analysed and its packets are paged out. The outer loop ends only
        // when a page carrying the end-of-stream flag has been appended.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    out.append(reinterpret_cast<const char *>(og.header), og.header_len);
                    out.append(reinterpret_cast<const char *>(og.body), og.body_len);
                    if (ogg_page_eos(&og))
                        eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    QFile f(path);
    // Fails if the file cannot be opened or fewer bytes are written than were encoded.
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

QByteArray makeWav(int channels, int rate, qint64 frames)
{
    // 16-bit samples: 2 channels and 11025 frames make 44100 data bytes.
    const qint64 dataBytes = frames * channels * 2;
    QByteArray w;
    auto put32 = [&w](quint32 v) { char b[4]; qToLittleEndian(v, b); w.append(b, 4); };
    auto put16 = [&w](quint16 v) { char b[2]; qToLittleEndian(v, b); w.append(b, 2); };
    w.append("RIFF");
    // The RIFF size counts everything after its own 8 bytes: the 36 bytes left in the header plus
    // the data. The whole header is 44 bytes, which is why tests compare what was played with
    // wav.mid(44).
    put32(quint32(36 + dataBytes));
    w.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(quint16(channels));
    put32(quint32(rate));
    // The byte rate is rate × channels × 2 (44100 for 11025 Hz stereo), and the block size is 2
    // bytes per channel.
    put32(quint32(rate * channels * 2));
    put16(quint16(channels * 2));
    put16(16);
    w.append("data");
    put32(quint32(dataBytes));
    for (qint64 i = 0; i < frames * channels; ++i)
        put16(quint16(i * 7));
    return w;
}

bool waitFor(const std::function<bool()> &cond, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // Events are handled for at most 5 ms per pass. The explicit DeferredDelete send runs pending
    // deleteLater deletions, which processEvents alone may leave queued.
    while (!cond() && t.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    // The condition is checked once more after the loop, so one that turns true right at the
    // timeout still counts as met.
    return cond();
}

MemoryOutput::MemoryOutput()
{
    // Every device made while this object lives shares the one `state`, so played bytes and open
    // counts add up across devices. `devices` keeps a plain pointer to each, in order of creation.
    m_previous = sound::setWaveOutFactory([this] {
        auto d = std::make_unique<sound::MemoryWaveOutDevice>(state);
        devices.append(d.get());
        return d;
    });
}

MemoryOutput::~MemoryOutput()
{
    // Restores whatever factory was in place before, including another helper's.
    sound::setWaveOutFactory(m_previous);
}

NullOutput::NullOutput()
{
    m_previous = sound::setWaveOutFactory([] { return std::make_unique<sound::NullWaveOutDevice>(); });
}

NullOutput::~NullOutput()
{
    sound::setWaveOutFactory(m_previous);
}

MemoryInput::MemoryInput()
{
    m_previous = sound::setWaveInFactory([this] { return std::make_unique<sound::MemoryWaveInDevice>(state); });
}

MemoryInput::~MemoryInput()
{
    sound::setWaveInFactory(m_previous);
}

ErrorCollector::ErrorCollector()
{
    // Each error report of the sound layer is appended to `texts` in the order it arrives.
    m_previous = sound::setSoundErrorSink([this](const QString &t) { texts.append(t); });
}

ErrorCollector::~ErrorCollector()
{
    sound::setSoundErrorSink(m_previous);
}

} // namespace soundtest
