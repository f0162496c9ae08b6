/*
 * Connects the wave devices to Qt Multimedia. Output builds a FeederWaveOutDevice from two
 * lambdas: one makes a QtSinkStream (a push-mode QAudioSink behind the PcmStream interface), and
 * the other checks a format against the card. Input wraps a QAudioSource that open creates and
 * start starts. On each readyRead its data fill the queued buffers in order, and each full buffer
 * goes back through the data callback.
 */
#include "sound/QtAudioDevice.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <cstring>

namespace sound {

namespace {

bool toQtFormat(const PcmFormat &in, QAudioFormat &out)
{
    if (in.channels < 1 || in.sampleRate <= 0)
        return false;
    out.setChannelCount(in.channels);
    out.setSampleRate(in.sampleRate);
    switch (in.bitsPerSample) {
    // Only 8-bit unsigned, 16-bit signed and 32-bit signed samples are mapped. Other depths, no
    // channels or a rate of zero or less are refused.
    case 8: out.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: out.setSampleFormat(QAudioFormat::Int16); break;
    case 32: out.setSampleFormat(QAudioFormat::Int32); break;
    default: return false;
    }
    return true;
}

qint64 bytesForMs(const PcmFormat &f, qint64 ms)
{
    // Multiplying before dividing keeps precision: 100 ms at 176400 bytes per second gives 17640.
    return qint64(f.avgBytesPerSec()) * ms / 1000;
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
        m_sink = new QAudioSink(m_device, f);
        // Push mode: start hands back the QIODevice that write feeds.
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
        // A stream never started, or one that stopped with an error, counts as failed.
        return !m_io || (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError);
    }
    bool idle() const override { return m_sink && m_sink->state() == QAudio::IdleState; }
    bool restart() override
    {
        if (!m_sink)
            return false;
        m_sink->reset();
        // Started afresh so that later buffers play at once.
        m_io = m_sink->start();
        return m_io != nullptr;
    }
    void stop() override
    {
        if (!m_sink)
            return;
        // Both pointers are cleared, so later calls report 0 bytes, -1 on write, or not idle.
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

} // namespace

// ---------------------------------------------------------------------------------------
QtWaveOutDevice::QtWaveOutDevice(const QAudioDevice &device)
    : FeederWaveOutDevice([device] { return std::make_unique<QtSinkStream>(device); },
                          [device](const PcmFormat &format) {
                              QAudioFormat f;
                              // More than two channels are refused even when the card would take
                              // them, and a bad format is reported before a missing device.
                              if (!toQtFormat(format, f) || format.channels > 2)
                                  return int(AudioBadFormat);
                              if (device.isNull())
                                  return int(AudioBadDevice);
                              return device.isFormatSupported(f) ? int(AudioOk) : int(AudioBadFormat);
                          })
{
}

// ---------------------------------------------------------------------------------------
QtWaveInDevice::QtWaveInDevice(const QAudioDevice &device) : m_device(device) {}

QtWaveInDevice::~QtWaveInDevice()
{
    m_data = nullptr;
    m_queue.clear();
    if (m_source) {
        m_source->stop();
        delete m_source;
    }
}

int QtWaveInDevice::open(const PcmFormat &format, DataCallback data)
{
    if (m_source)
        return AudioAllocated;
    QAudioFormat f;
    if (!toQtFormat(format, f) || format.channels > 2)
        return AudioBadFormat;
    if (m_device.isNull())
        return AudioBadDevice;
    if (!m_device.isFormatSupported(f))
        return AudioBadFormat;
    m_format = format;
    m_data = std::move(data);
    // Created, not started: opening the recorder never starts capture.
    m_source = new QAudioSource(m_device, f);
    // The source's buffer holds 100 ms of sound at this format.
    m_source->setBufferSize(int(bytesForMs(format, 100)));
    return AudioOk;
}

int QtWaveInDevice::addBuffer(WaveHeader *header)
{
    return addInputBuffer(m_source != nullptr, m_queue, header);
}

int QtWaveInDevice::start()
{
    if (!m_source)
        return AudioInvalidHandle;
    // When already started, calling again does nothing.
    if (m_io)
        return AudioOk;
    m_io = m_source->start();
    if (!m_io || m_source->error() != QAudio::NoError) {
        m_source->stop();
        m_io = nullptr;
        return AudioBadDevice;
    }
    // Data arrive only through readyRead, handled on this object's thread.
    QObject::connect(m_io, &QIODevice::readyRead, this, [this] { readAvailable(); });
    return AudioOk;
}

void QtWaveInDevice::readAvailable()
{
    if (!m_io)
        return;
    while (!m_queue.empty()) {
        WaveHeader *head = m_queue.front();
        // Each read is capped at the room left in the front buffer. A full buffer is returned, and
        // the loop moves on to the next one while data remain.
        const qint64 got = m_io->read(head->data + head->bytesRecorded, head->bufferLength - head->bytesRecorded);
        if (got <= 0)
            break;
        head->bytesRecorded += got;
        if (head->bytesRecorded == head->bufferLength)
            returnFrontHeader(m_queue, m_data);
    }
    // With no buffer queued the sound that arrives is dropped, as a real device does.
    if (m_queue.empty())
        m_io->readAll();
}

int QtWaveInDevice::stop()
{
    if (!m_source)
        return AudioInvalidHandle;
    if (m_io) {
        // Data already waiting are read into the buffers before the source stops. Disconnecting
        // keeps readyRead from reaching readAvailable afterwards.
        readAvailable();
        QObject::disconnect(m_io, nullptr, this, nullptr);
        m_source->stop();
        m_io = nullptr;
    }
    returnPartlyFilledHeader(m_queue, m_data);
    return AudioOk;
}

int QtWaveInDevice::reset()
{
    if (!m_source)
        return AudioInvalidHandle;
    if (m_io) {
        QObject::disconnect(m_io, nullptr, this, nullptr);
        m_source->stop();
        m_io = nullptr;
    }
    // Unlike stop, nothing more is read: every queued buffer goes back with what it held.
    while (!m_queue.empty())
        returnFrontHeader(m_queue, m_data);
    return AudioOk;
}

int QtWaveInDevice::close()
{
    if (!m_source)
        return AudioInvalidHandle;
    // Queued buffers must be handed back by stop or reset first.
    if (!m_queue.empty())
        return AudioStillPlaying;
    if (m_io) {
        QObject::disconnect(m_io, nullptr, this, nullptr);
        m_source->stop();
        m_io = nullptr;
    }
    // Deleting the source leaves isOpen false and lets open run again.
    delete m_source;
    m_source = nullptr;
    m_data = nullptr;
    return AudioOk;
}

} // namespace sound
