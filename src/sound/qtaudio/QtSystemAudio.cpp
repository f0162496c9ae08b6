// The sound server through Qt Multimedia. This file alone makes the module that the program
// loads at its start; it knows only the interfaces of sound/SystemAudio.h.
#include "sound/SystemAudio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace sound {
namespace {

// Refuses zero channels, a non-positive rate and any sample width other than 8, 16 or 32 bits;
// 8-bit samples become unsigned and the wider ones signed. For example, 2 channels at 22050 Hz and
// 16 bits gives stereo Int16, while 24 bits gives false, so no stream is made or check reports a
// bad format.
bool toQtFormat(const PcmFormat &in, QAudioFormat &out)
{
    if (in.channels < 1 || in.sampleRate <= 0)
        return false;
    out.setChannelCount(in.channels);
    out.setSampleRate(in.sampleRate);
    switch (in.bitsPerSample) {
    case 8: out.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: out.setSampleFormat(QAudioFormat::Int16); break;
    case 32: out.setSampleFormat(QAudioFormat::Int32); break;
    default: return false;
    }
    return true;
}

// The sink on the feeder's thread. It keeps its own (short) buffer: a server waits for a
// buffer to fill before it starts, and a long one would hold back the start of a short word.
class QtSinkStream : public PcmStream
{
public:
    explicit QtSinkStream(const QAudioDevice &device) : m_device(device) {}
    ~QtSinkStream() override { stop(); }

    bool start(const PcmFormat &format) override
    {
        QAudioFormat f;
        if (!toQtFormat(format, f))
            return false;
        // A new sink is made for the requested format on each start; on failure stop frees it, so
        // bufferSize and bytesFree read 0 again and write returns -1.
        m_sink = new QAudioSink(m_device, f);
        m_io = m_sink->start();
        if (!m_io || m_sink->error() != QAudio::NoError) {
            stop();
            return false;
        }
        return true;
    }
    qint64 bufferSize() const override { return m_sink ? m_sink->bufferSize() : 0; }
    qint64 bytesFree() const override { return m_sink ? m_sink->bytesFree() : 0; }
    qint64 write(const char *data, qint64 n) override { return m_io ? m_io->write(data, n) : -1; }
    bool failed() const override
    {
        // A stream that never started counts as failed; a stopped sink counts only when it also
        // carries an error, so an ordinary stop is not reported as a failure.
        return !m_io || (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError);
    }
    bool idle() const override { return m_sink && m_sink->state() == QAudio::IdleState; }
    bool restart() override
    {
        if (!m_sink)
            return false;
        // reset discards whatever is still queued in the sink before it is started again.
        m_sink->reset();
        // Started afresh so that later buffers play at once.
        m_io = m_sink->start();
        return m_io != nullptr;
    }
    void stop() override
    {
        if (!m_sink)
            return;
        // Queued data is dropped before the sink is stopped and deleted; clearing m_io then makes
        // write return -1 and failed report true.
        m_sink->reset();
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
        m_io = nullptr;
    }

private:
    QAudioDevice m_device;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_io = nullptr;
};

class QtSource : public PcmSource
{
public:
    QtSource(const QAudioDevice &device, const QAudioFormat &format, qint64 bufferBytes)
        : m_source(device, format)
    {
        // Qt applies the buffer size only when the source starts, so it is set here, before any
        // start.
        m_source.setBufferSize(int(bufferBytes));
    }
    ~QtSource() override { stop(); }

    bool start(std::function<void()> readyRead) override
    {
        // A second start is a no-op that keeps the first readyRead handler.
        if (m_io)
            return true;
        m_io = m_source.start();
        if (!m_io || m_source.error() != QAudio::NoError) {
            m_source.stop();
            m_io = nullptr;
            return false;
        }
        // The source is the connection's context, so the handler can never outlive it; stop still
        // disconnects it explicitly.
        QObject::connect(m_io, &QIODevice::readyRead, &m_source, std::move(readyRead));
        return true;
    }
    qint64 read(char *data, qint64 n) override
    {
        if (!m_io)
            return 0;
        const qint64 got = m_io->read(data, n);
        // A read error (negative result) is reported as 0 bytes.
        return got > 0 ? got : 0;
    }
    void drop() override
    {
        if (m_io)
            m_io->readAll();
    }
    void stop() override
    {
        if (!m_io)
            return;
        QObject::disconnect(m_io, nullptr, &m_source, nullptr);
        m_source.stop();
        m_io = nullptr;
    }

private:
    QAudioSource m_source;
    QIODevice *m_io = nullptr;
};

class QtDevice : public SystemAudioDevice
{
public:
    explicit QtDevice(const QAudioDevice &device) : m_device(device) {}

    int check(const PcmFormat &format) const override
    {
        QAudioFormat f;
        // Beyond what toQtFormat accepts, more than two channels is refused; the format is checked
        // before the device, so a bad format wins over a missing device.
        if (!toQtFormat(format, f) || format.channels > 2)
            return AudioBadFormat;
        if (m_device.isNull())
            return AudioBadDevice;
        return m_device.isFormatSupported(f) ? AudioOk : AudioBadFormat;
    }
    std::unique_ptr<PcmStream> makeOutput() const override { return std::make_unique<QtSinkStream>(m_device); }
    std::unique_ptr<PcmSource> makeInput(const PcmFormat &format, qint64 bufferBytes) const override
    {
        QAudioFormat f;
        if (!toQtFormat(format, f))
            return nullptr;
        return std::make_unique<QtSource>(m_device, f, bufferBytes);
    }

private:
    QAudioDevice m_device;
};

class QtSystemAudio : public SystemAudio
{
public:
    bool hasOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }
    bool hasInput() const override { return !QMediaDevices::audioInputs().isEmpty(); }
    std::shared_ptr<SystemAudioDevice> defaultOutput() const override
    {
        // When no output exists this wraps a null device, which check then reports as
        // AudioBadDevice.
        return std::make_shared<QtDevice>(QMediaDevices::defaultAudioOutput());
    }
    std::shared_ptr<SystemAudioDevice> defaultInput() const override
    {
        return std::make_shared<QtDevice>(QMediaDevices::defaultAudioInput());
    }
};

} // namespace
} // namespace sound

// Exported C entry point; the function-local static is built on the first call, and every call
// returns that same object until the program ends.
extern "C" Q_DECL_EXPORT sound::SystemAudio *skolitor_system_audio()
{
    static sound::QtSystemAudio audio;
    return &audio;
}
