#include "SoundTestSupport.h"

#include "sound/NullAudioDevice.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QThread>
#include <QCoreApplication>
#include <QtEndian>
#include <cmath>
#include <cstdlib>
#include <vorbis/vorbisenc.h>

namespace soundtest {

namespace {

// The build links libvorbisfile and libvorbisenc only; the encoder's own helpers live in
// libvorbis and libogg, which are loaded here at run time.
struct VorbisApi
{
    decltype(&::vorbis_info_init) vorbis_info_init = nullptr;
    decltype(&::vorbis_encode_init_vbr) vorbis_encode_init_vbr = nullptr;
    decltype(&::vorbis_comment_init) vorbis_comment_init = nullptr;
    decltype(&::vorbis_analysis_init) vorbis_analysis_init = nullptr;
    decltype(&::vorbis_block_init) vorbis_block_init = nullptr;
    decltype(&::vorbis_analysis_headerout) vorbis_analysis_headerout = nullptr;
    decltype(&::vorbis_analysis_buffer) vorbis_analysis_buffer = nullptr;
    decltype(&::vorbis_analysis_wrote) vorbis_analysis_wrote = nullptr;
    decltype(&::vorbis_analysis_blockout) vorbis_analysis_blockout = nullptr;
    decltype(&::vorbis_analysis) vorbis_analysis = nullptr;
    decltype(&::vorbis_bitrate_addblock) vorbis_bitrate_addblock = nullptr;
    decltype(&::vorbis_bitrate_flushpacket) vorbis_bitrate_flushpacket = nullptr;
    decltype(&::vorbis_block_clear) vorbis_block_clear = nullptr;
    decltype(&::vorbis_dsp_clear) vorbis_dsp_clear = nullptr;
    decltype(&::vorbis_comment_clear) vorbis_comment_clear = nullptr;
    decltype(&::vorbis_info_clear) vorbis_info_clear = nullptr;
    decltype(&::ogg_stream_init) ogg_stream_init = nullptr;
    decltype(&::ogg_stream_packetin) ogg_stream_packetin = nullptr;
    decltype(&::ogg_stream_flush) ogg_stream_flush = nullptr;
    decltype(&::ogg_stream_pageout) ogg_stream_pageout = nullptr;
    decltype(&::ogg_page_eos) ogg_page_eos = nullptr;
    decltype(&::ogg_stream_clear) ogg_stream_clear = nullptr;
    bool ok = false;
};

const VorbisApi &api()
{
    static VorbisApi a = [] {
        VorbisApi v;
        QLibrary vorbis(QStringLiteral("vorbis"), 0), ogg(QStringLiteral("ogg"), 0), enc(QStringLiteral("vorbisenc"), 2);
        bool ok = vorbis.load() && ogg.load() && enc.load();
        ok = ok && (v.vorbis_info_init = reinterpret_cast<decltype(&::vorbis_info_init)>((vorbis.resolve("vorbis_info_init"))));
        ok = ok && (v.vorbis_encode_init_vbr = reinterpret_cast<decltype(&::vorbis_encode_init_vbr)>((enc.resolve("vorbis_encode_init_vbr"))));
        ok = ok && (v.vorbis_comment_init = reinterpret_cast<decltype(&::vorbis_comment_init)>((vorbis.resolve("vorbis_comment_init"))));
        ok = ok && (v.vorbis_analysis_init = reinterpret_cast<decltype(&::vorbis_analysis_init)>((vorbis.resolve("vorbis_analysis_init"))));
        ok = ok && (v.vorbis_block_init = reinterpret_cast<decltype(&::vorbis_block_init)>((vorbis.resolve("vorbis_block_init"))));
        ok = ok && (v.vorbis_analysis_headerout = reinterpret_cast<decltype(&::vorbis_analysis_headerout)>((vorbis.resolve("vorbis_analysis_headerout"))));
        ok = ok && (v.vorbis_analysis_buffer = reinterpret_cast<decltype(&::vorbis_analysis_buffer)>((vorbis.resolve("vorbis_analysis_buffer"))));
        ok = ok && (v.vorbis_analysis_wrote = reinterpret_cast<decltype(&::vorbis_analysis_wrote)>((vorbis.resolve("vorbis_analysis_wrote"))));
        ok = ok && (v.vorbis_analysis_blockout = reinterpret_cast<decltype(&::vorbis_analysis_blockout)>((vorbis.resolve("vorbis_analysis_blockout"))));
        ok = ok && (v.vorbis_analysis = reinterpret_cast<decltype(&::vorbis_analysis)>((vorbis.resolve("vorbis_analysis"))));
        ok = ok && (v.vorbis_bitrate_addblock = reinterpret_cast<decltype(&::vorbis_bitrate_addblock)>((vorbis.resolve("vorbis_bitrate_addblock"))));
        ok = ok && (v.vorbis_bitrate_flushpacket = reinterpret_cast<decltype(&::vorbis_bitrate_flushpacket)>((vorbis.resolve("vorbis_bitrate_flushpacket"))));
        ok = ok && (v.vorbis_block_clear = reinterpret_cast<decltype(&::vorbis_block_clear)>((vorbis.resolve("vorbis_block_clear"))));
        ok = ok && (v.vorbis_dsp_clear = reinterpret_cast<decltype(&::vorbis_dsp_clear)>((vorbis.resolve("vorbis_dsp_clear"))));
        ok = ok && (v.vorbis_comment_clear = reinterpret_cast<decltype(&::vorbis_comment_clear)>((vorbis.resolve("vorbis_comment_clear"))));
        ok = ok && (v.vorbis_info_clear = reinterpret_cast<decltype(&::vorbis_info_clear)>((vorbis.resolve("vorbis_info_clear"))));
        ok = ok && (v.ogg_stream_init = reinterpret_cast<decltype(&::ogg_stream_init)>((ogg.resolve("ogg_stream_init"))));
        ok = ok && (v.ogg_stream_packetin = reinterpret_cast<decltype(&::ogg_stream_packetin)>((ogg.resolve("ogg_stream_packetin"))));
        ok = ok && (v.ogg_stream_flush = reinterpret_cast<decltype(&::ogg_stream_flush)>((ogg.resolve("ogg_stream_flush"))));
        ok = ok && (v.ogg_stream_pageout = reinterpret_cast<decltype(&::ogg_stream_pageout)>((ogg.resolve("ogg_stream_pageout"))));
        ok = ok && (v.ogg_page_eos = reinterpret_cast<decltype(&::ogg_page_eos)>((ogg.resolve("ogg_page_eos"))));
        ok = ok && (v.ogg_stream_clear = reinterpret_cast<decltype(&::ogg_stream_clear)>((ogg.resolve("ogg_stream_clear"))));
        v.ok = ok;
        return v;
    }();
    return a;
}
} // namespace

bool writeOgg(const QString &path, int channels, int rate, qint64 frames)
{
    const VorbisApi &A = api();
    if (!A.ok)
        return false;
    vorbis_info vi;
    A.vorbis_info_init(&vi);
    if (A.vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) {
        A.vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    A.vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    A.vorbis_analysis_init(&vd, &vi);
    A.vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    A.ogg_stream_init(&os, 12345);
    QByteArray out;
    ogg_packet header, comm, code;
    A.vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    A.ogg_stream_packetin(&os, &header);
    A.ogg_stream_packetin(&os, &comm);
    A.ogg_stream_packetin(&os, &code);
    ogg_page og;
    while (A.ogg_stream_flush(&os, &og)) {
        out.append(reinterpret_cast<const char *>(og.header), og.header_len);
        out.append(reinterpret_cast<const char *>(og.body), og.body_len);
    }
    // A little noise keeps the file from compressing to almost nothing.
    quint32 seed = 1;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(int(seed >> 16) - 32768) / 32768.0f * 0.1f;
    };
    qint64 done = 0;
    bool eos = false;
    while (!eos) {
        const int chunk = int(qMin<qint64>(1024, frames - done));
        if (chunk > 0) {
            float **buf = A.vorbis_analysis_buffer(&vd, chunk);
            for (int i = 0; i < chunk; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] = 0.2f * std::sin(float(done + i) * 0.05f * float(c + 1)) + noise();
            A.vorbis_analysis_wrote(&vd, chunk);
            done += chunk;
        } else {
            A.vorbis_analysis_wrote(&vd, 0);
        }
        while (A.vorbis_analysis_blockout(&vd, &vb) == 1) {
            A.vorbis_analysis(&vb, nullptr);
            A.vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (A.vorbis_bitrate_flushpacket(&vd, &op)) {
                A.ogg_stream_packetin(&os, &op);
                while (A.ogg_stream_pageout(&os, &og)) {
                    out.append(reinterpret_cast<const char *>(og.header), og.header_len);
                    out.append(reinterpret_cast<const char *>(og.body), og.body_len);
                    if (A.ogg_page_eos(&og))
                        eos = true;
                }
            }
        }
    }
    A.ogg_stream_clear(&os);
    A.vorbis_block_clear(&vb);
    A.vorbis_dsp_clear(&vd);
    A.vorbis_comment_clear(&vc);
    A.vorbis_info_clear(&vi);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

QByteArray makeWav(int channels, int rate, qint64 frames)
{
    const qint64 dataBytes = frames * channels * 2;
    QByteArray w;
    auto put32 = [&w](quint32 v) { char b[4]; qToLittleEndian(v, b); w.append(b, 4); };
    auto put16 = [&w](quint16 v) { char b[2]; qToLittleEndian(v, b); w.append(b, 2); };
    w.append("RIFF");
    put32(quint32(36 + dataBytes));
    w.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(quint16(channels));
    put32(quint32(rate));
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
    while (!cond() && t.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return cond();
}

MemoryOutput::MemoryOutput()
{
    m_previous = sound::setWaveOutFactory([this] {
        auto d = std::make_unique<sound::MemoryWaveOutDevice>(state);
        devices.append(d.get());
        return d;
    });
}

MemoryOutput::~MemoryOutput()
{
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
    m_previous = sound::setSoundErrorSink([this](const QString &t) { texts.append(t); });
}

ErrorCollector::~ErrorCollector()
{
    sound::setSoundErrorSink(m_previous);
}

} // namespace soundtest
