#include "sound/FeederWaveOutDevice.h"

#include "sound/WaveHeaderQueue.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <deque>

namespace sound {

namespace {
constexpr int kPumpMs = 10;
}

// Lives on the feeder's thread; everything but enqueue() runs there.
class FeederWorker : public QObject
{
public:
    explicit FeederWorker(FeederWaveOutDevice::StreamMaker makeStream)
        : m_makeStream(std::move(makeStream)), m_timer(new QTimer(this))
    {
        m_timer->setInterval(kPumpMs);
        QObject::connect(m_timer, &QTimer::timeout, this, [this] { pump(); });
    }

    // Any thread: the buffer waits for the feeder's next turn.
    void enqueue(WaveHeader *header)
    {
        QMutexLocker lock(&m_incomingMutex);
        enqueueOutputHeader(m_incoming, header);
    }

    int open(const PcmFormat &format, WaveOutDevice::DoneCallback done)
    {
        auto stream = m_makeStream ? m_makeStream() : nullptr;
        if (!stream || !stream->start(format))
            return AudioBadDevice;
        m_stream = std::move(stream);
        m_format = format;
        m_done = std::move(done);
        m_written = 0;
        m_headOffset = 0;
        m_runClock.invalidate();
        m_sinceWrite.invalidate();
        return AudioOk;
    }

    void pump();

    int reset()
    {
        m_timer->stop();
        const bool running = m_stream->restart();
        returnAll();
        m_written = 0;
        m_runClock.invalidate();
        // A stream that could not be restarted takes nothing more: later buffers come
        // back at once instead of waiting for good.
        m_broken = !running;
        return AudioOk;
    }

    int close()
    {
        takeIncoming();
        if (!m_queue.empty() || !m_inFlight.empty())
            return AudioStillPlaying;
        shutdown();
        return AudioOk;
    }

    void shutdown()
    {
        m_timer->stop();
        m_done = nullptr;
        m_queue.clear();
        m_inFlight.clear();
        {
            QMutexLocker lock(&m_incomingMutex);
            m_incoming.clear();
        }
        if (m_stream)
            m_stream->stop();
        m_stream.reset();
        m_broken = false;
    }

private:
    struct InFlight { WaveHeader *header; qint64 end; };

    void takeIncoming()
    {
        QMutexLocker lock(&m_incomingMutex);
        if (m_incoming.empty())
            return;
        if (m_queue.empty() && m_inFlight.empty()) {
            m_runClock.start(); // a new run of sound starts with these buffers
            m_runStartBytes = m_written;
        }
        m_queue.insert(m_queue.end(), m_incoming.begin(), m_incoming.end());
        m_incoming.clear();
    }

    void finishPlayed(bool all);

    void returnAll()
    {
        takeIncoming();
        finishPlayed(true);
        m_headOffset = 0;
        returnAllHeaders(m_queue, m_done);
    }

    FeederWaveOutDevice::StreamMaker m_makeStream;
    std::unique_ptr<PcmStream> m_stream;
    PcmFormat m_format;
    WaveOutDevice::DoneCallback m_done;
    QMutex m_incomingMutex;
    WaveHeaderQueue m_incoming;         // written, not yet seen by the feeder
    WaveHeaderQueue m_queue;            // waiting to be handed to the stream
    qint64 m_headOffset = 0;
    std::deque<InFlight> m_inFlight;    // handed over, not yet heard
    qint64 m_written = 0;               // bytes handed to the stream since open
    bool m_broken = false;
    QTimer *m_timer;
    QElapsedTimer m_sinceWrite;
    QElapsedTimer m_runClock;
    qint64 m_runStartBytes = 0;
};

void FeederWorker::pump()
{
    if (!m_stream)
        return;
    takeIncoming();
    // A stream that stopped on an error (the sound server went away) takes nothing more:
    // every buffer comes back at once, so the playback ends instead of waiting for good.
    if (m_broken || m_stream->failed()) {
        m_timer->stop();
        returnAll();
        return;
    }
    while (!m_queue.empty()) {
        WaveHeader *head = m_queue.front();
        const qint64 free = m_stream->bytesFree();
        if (free <= 0)
            break;
        const qint64 n = qMin(free, head->bufferLength - m_headOffset);
        const qint64 w = n > 0 ? m_stream->write(head->data + m_headOffset, n) : 0;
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
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();
}

// A buffer is done once the stream has played past its last byte. The stream's own account
// (what was handed over less what still waits in it) lags behind on some servers, so the
// clock of the current run counts too: the server plays in real time from the run's first
// byte. When the stream reports nothing for longer than its own buffer lasts, everything
// handed over has been heard.
void FeederWorker::finishPlayed(bool all)
{
    const qint64 buffered = qMax<qint64>(0, m_stream->bufferSize() - m_stream->bytesFree());
    qint64 played = m_written - buffered;
    if (m_runClock.isValid()) {
        const qint64 byClock = m_runStartBytes + m_runClock.elapsed() * m_format.avgBytesPerSec() / 1000;
        played = qMax(played, qMin(m_written, byClock));
    }
    if (m_queue.empty() && m_sinceWrite.isValid()) {
        const qint64 bufferMs = m_stream->bufferSize() * 1000 / qMax(1, m_format.avgBytesPerSec());
        if (m_sinceWrite.elapsed() > bufferMs + 300 || m_stream->idle())
            played = m_written;
    }
    while (!m_inFlight.empty() && (all || m_inFlight.front().end <= played)) {
        WaveHeader *h = m_inFlight.front().header;
        m_inFlight.pop_front();
        returnHeader(h, m_done);
    }
}

// ---------------------------------------------------------------------------------------
FeederWaveOutDevice::FeederWaveOutDevice(StreamMaker makeStream, FormatCheck check)
    : m_check(std::move(check)), m_worker(new FeederWorker(std::move(makeStream)))
{
    m_thread.setObjectName(QStringLiteral("wave output feeder"));
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::TimeCriticalPriority);
}

FeederWaveOutDevice::~FeederWaveOutDevice()
{
    // The worker comes back to this thread before it is freed here: a QObject (and its timer)
    // may only be destroyed on the thread it lives on.
    QThread *here = QThread::currentThread();
    onFeeder([this, here] {
        m_worker->shutdown();
        m_worker->moveToThread(here);
        return int(AudioOk);
    });
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

int FeederWaveOutDevice::onFeeder(const std::function<int()> &f)
{
    int result = AudioError;
    QMetaObject::invokeMethod(m_worker, [&] { result = f(); }, Qt::BlockingQueuedConnection);
    return result;
}

int FeederWaveOutDevice::query(const PcmFormat &format)
{
    return m_check ? m_check(format) : AudioBadDevice;
}

int FeederWaveOutDevice::open(const PcmFormat &format, DoneCallback done)
{
    if (m_open)
        return AudioAllocated;
    if (const int q = query(format); q != AudioOk)
        return q;
    const int result = onFeeder([&] { return m_worker->open(format, std::move(done)); });
    m_open = result == AudioOk;
    return result;
}

int FeederWaveOutDevice::write(WaveHeader *header)
{
    if (!m_open)
        return AudioInvalidHandle;
    if (!isPreparedHeader(header))
        return AudioUnprepared;
    m_worker->enqueue(header);
    FeederWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->pump(); }, Qt::QueuedConnection);
    return AudioOk;
}

int FeederWaveOutDevice::reset()
{
    if (!m_open)
        return AudioInvalidHandle;
    return onFeeder([this] { return m_worker->reset(); });
}

int FeederWaveOutDevice::close()
{
    if (!m_open)
        return AudioInvalidHandle;
    const int result = onFeeder([this] { return m_worker->close(); });
    if (result == AudioOk)
        m_open = false;
    return result;
}

} // namespace sound
