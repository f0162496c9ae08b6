#include "sound/QtAudioDevice.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <cstring>

namespace sound {

namespace {

constexpr int kPumpMs = 10;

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

qint64 bytesForMs(const PcmFormat &f, qint64 ms)
{
    return qint64(f.avgBytesPerSec()) * ms / 1000;
}

} // namespace

// ---------------------------------------------------------------------------------------
QtWaveOutDevice::QtWaveOutDevice(const QAudioDevice &device) : m_device(device)
{
    m_timer.setInterval(kPumpMs);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { pump(); });
}

QtWaveOutDevice::~QtWaveOutDevice()
{
    m_done = nullptr;
    m_queue.clear();
    m_inFlight.clear();
    if (m_sink) {
        m_sink->reset();
        m_sink->stop();
        delete m_sink;
    }
}

int QtWaveOutDevice::query(const PcmFormat &format)
{
    QAudioFormat f;
    if (!toQtFormat(format, f) || format.channels > 2)
        return AudioBadFormat;
    if (m_device.isNull())
        return AudioBadDevice;
    return m_device.isFormatSupported(f) ? AudioOk : AudioBadFormat;
}

int QtWaveOutDevice::open(const PcmFormat &format, DoneCallback done)
{
    if (m_sink)
        return AudioAllocated;
    if (const int q = query(format); q != AudioOk)
        return q;
    QAudioFormat f;
    toQtFormat(format, f);
    m_format = format;
    m_sink = new QAudioSink(m_device, f);
    // The sink keeps its own (short) buffer: a server waits for a buffer to fill before it
    // starts, and a long one would hold back the start of a short word.
    m_io = m_sink->start();
    if (!m_io || m_sink->error() != QAudio::NoError) {
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
        m_io = nullptr;
        return AudioBadDevice;
    }
    m_done = std::move(done);
    m_written = 0;
    m_headOffset = 0;
    return AudioOk;
}

int QtWaveOutDevice::write(WaveHeader *header)
{
    if (!m_sink)
        return AudioInvalidHandle;
    if (!isPreparedHeader(header))
        return AudioUnprepared;
    if (m_queue.empty() && m_inFlight.empty()) {
        m_runClock.start(); // a new run of sound starts with this buffer
        m_runStartBytes = m_written;
    }
    enqueueOutputHeader(m_queue, header);
    if (!m_timer.isActive())
        m_timer.start();
    pump();
    return AudioOk;
}

void QtWaveOutDevice::pump()
{
    if (!m_sink)
        return;
    // A sink that stopped on an error (the sound server went away) or could not be restarted
    // takes nothing more: every buffer comes back at once, so the playback ends instead of
    // waiting for good.
    if (!m_io || (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError)) {
        m_timer.stop();
        returnAll();
        return;
    }
    while (!m_queue.empty()) {
        WaveHeader *head = m_queue.front();
        const qint64 free = m_sink->bytesFree();
        if (free <= 0)
            break;
        const qint64 n = qMin(free, head->bufferLength - m_headOffset);
        const qint64 w = n > 0 ? m_io->write(head->data + m_headOffset, n) : 0;
        if (w < 0)
            break;
        m_headOffset += w;
        m_written += w;
        if (w > 0)
            m_sinceWrite.start();
        if (m_headOffset < head->bufferLength) {
            if (w == 0)
                break;
            continue;
        }
        m_queue.pop_front();
        m_headOffset = 0;
        m_inFlight.push_back({head, m_written});
    }
    finishPlayed(false);
    if (m_queue.empty() && m_inFlight.empty())
        m_timer.stop();
}

// A buffer is done once the sink has played past its last byte. The sink's own account
// (what was handed over less what still waits in it) lags behind on some servers, so the
// clock of the current run counts too: the server plays in real time from the run's first
// byte. When the sink reports nothing for longer than its own buffer lasts, everything
// handed over has been heard.
void QtWaveOutDevice::finishPlayed(bool all)
{
    const qint64 buffered = qMax<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree());
    qint64 played = m_written - buffered;
    if (m_runClock.isValid()) {
        const qint64 byClock = m_runStartBytes + m_runClock.elapsed() * m_format.avgBytesPerSec() / 1000;
        played = qMax(played, qMin(m_written, byClock));
    }
    if (m_queue.empty() && m_sinceWrite.isValid()) {
        const qint64 bufferMs = qint64(m_sink->bufferSize()) * 1000 / qMax(1, m_format.avgBytesPerSec());
        if (m_sinceWrite.elapsed() > bufferMs + 300 || m_sink->state() == QAudio::IdleState)
            played = m_written;
    }
    while (!m_inFlight.empty() && (all || m_inFlight.front().end <= played)) {
        WaveHeader *h = m_inFlight.front().header;
        m_inFlight.pop_front();
        returnHeader(h, m_done);
    }
}

void QtWaveOutDevice::returnAll()
{
    finishPlayed(true);
    m_headOffset = 0;
    returnAllHeaders(m_queue, m_done);
}

int QtWaveOutDevice::reset()
{
    if (!m_sink)
        return AudioInvalidHandle;
    m_timer.stop();
    m_sink->reset();
    returnAll();
    // The sink is started afresh so that later buffers play at once.
    m_io = m_sink->start();
    m_written = 0;
    m_runClock.invalidate();
    return AudioOk;
}

int QtWaveOutDevice::close()
{
    if (!m_sink)
        return AudioInvalidHandle;
    if (!m_queue.empty() || !m_inFlight.empty())
        return AudioStillPlaying;
    m_timer.stop();
    m_sink->reset();
    m_sink->stop();
    delete m_sink;
    m_sink = nullptr;
    m_io = nullptr;
    m_done = nullptr;
    return AudioOk;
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
    if (m_io)
        return AudioOk;
    m_io = m_source->start();
    if (!m_io || m_source->error() != QAudio::NoError) {
        m_source->stop();
        m_io = nullptr;
        return AudioBadDevice;
    }
    QObject::connect(m_io, &QIODevice::readyRead, this, [this] { readAvailable(); });
    return AudioOk;
}

void QtWaveInDevice::readAvailable()
{
    if (!m_io)
        return;
    while (!m_queue.empty()) {
        WaveHeader *head = m_queue.front();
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
    while (!m_queue.empty())
        returnFrontHeader(m_queue, m_data);
    return AudioOk;
}

int QtWaveInDevice::close()
{
    if (!m_source)
        return AudioInvalidHandle;
    if (!m_queue.empty())
        return AudioStillPlaying;
    if (m_io) {
        QObject::disconnect(m_io, nullptr, this, nullptr);
        m_source->stop();
        m_io = nullptr;
    }
    delete m_source;
    m_source = nullptr;
    m_data = nullptr;
    return AudioOk;
}

} // namespace sound
