// The output device that feeds its stream from a thread of its own: sound already queued
// keeps playing while the user-interface thread is held up.
#include "SoundTestSupport.h"
#include "sound/FeederWaveOutDevice.h"
#include "sound/NullAudioDevice.h"
#include "sound/WaveOut.h"

#include <QMutex>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace sound;
using namespace std::chrono_literals;
using soundtest::waitFor;

namespace {

// What the stream heard, read by the test once the playback is over.
struct StreamLog
{
    std::atomic<int> underruns{0};
    std::atomic<int> threadMismatches{0};
    QMutex mutex;
    QByteArray heard;
};

// A card with a 250 ms buffer drained in real time, less than the 300 ms the window's thread
// is held up below. Running dry while more sound is still to come is an underrun: the gap a
// listener hears. (A tenth of a second made the test fail whenever a busy machine kept the
// feeder's own thread waiting that long, which is not what it is about.)
class ClockedStream : public PcmStream
{
public:
    explicit ClockedStream(std::shared_ptr<StreamLog> log) : m_log(std::move(log)) {}

    bool start(const PcmFormat &format) override
    {
        m_thread = std::this_thread::get_id();
        m_rate = format.avgBytesPerSec();
        m_capacity = m_rate / 4;
        m_last = Clock::now();
        return true;
    }
    qint64 bufferSize() const override { return m_capacity; }
    qint64 bytesFree() const override
    {
        advance();
        return m_capacity - qint64(m_buffered + 0.999);
    }
    qint64 write(const char *data, qint64 n) override
    {
        advance();
        if (m_dry && Clock::now() - m_dryAt > 20ms)
            ++m_log->underruns;
        m_dry = false;
        const qint64 take = qMin(n, m_capacity - qint64(m_buffered + 0.999));
        if (take <= 0)
            return 0;
        QMutexLocker lock(&m_log->mutex);
        m_log->heard.append(data, take);
        m_buffered += double(take);
        return take;
    }
    bool failed() const override { return false; }
    bool idle() const override
    {
        advance();
        return m_buffered <= 0;
    }
    bool restart() override
    {
        m_buffered = 0;
        m_dry = false;
        return true;
    }
    void stop() override { m_buffered = 0; }

private:
    using Clock = std::chrono::steady_clock;

    void advance() const
    {
        if (std::this_thread::get_id() != m_thread)
            ++m_log->threadMismatches;
        const auto now = Clock::now();
        const double due = std::chrono::duration<double>(now - m_last).count() * m_rate;
        if (m_buffered > 0 && due >= m_buffered) {
            m_dryAt = m_last + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(m_buffered / m_rate));
            m_dry = true;
            m_buffered = 0;
        } else if (m_buffered > 0) {
            m_buffered -= due;
        }
        m_last = now;
    }

    std::shared_ptr<StreamLog> m_log;
    std::thread::id m_thread;
    double m_rate = 1;
    qint64 m_capacity = 0;
    mutable double m_buffered = 0;
    mutable bool m_dry = false;
    mutable Clock::time_point m_last;
    mutable Clock::time_point m_dryAt;
};

class ClockedOutput
{
public:
    ClockedOutput()
    {
        m_previous = setWaveOutFactory([log = log] {
            return std::make_unique<FeederWaveOutDevice>([log] { return std::make_unique<ClockedStream>(log); },
                                                         [](const PcmFormat &f) {
                                                             return isPlainPcmFormat(f) ? int(AudioOk) : int(AudioBadFormat);
                                                         });
        });
    }
    ~ClockedOutput() { setWaveOutFactory(m_previous); }
    std::shared_ptr<StreamLog> log = std::make_shared<StreamLog>();

private:
    WaveOutFactory m_previous;
};

QByteArray tone(qint64 size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        b[i] = char((i * 13) & 0xff);
    return b;
}

} // namespace

TEST(FeederWaveOut, QueuedSoundOutlivesABlockedWindowThread)
{
    ClockedOutput out;
    const QByteArray data = tone(2 * 44100 * 4); // 2 s of 16-bit stereo
    qint64 pos = 0;
    TWaveOut w;
    w.OnGetData = [&](char *buffer, int size, double &time) {
        time = double(pos);
        const qint64 n = qMin<qint64>(size, data.size() - pos);
        memcpy(buffer, data.constData() + pos, size_t(n));
        pos += n;
        return int(n);
    };
    bool done = false;
    bool blocked = false;
    w.OnPlayingDone = [&](TWaveOut *) { done = true; };
    w.Open();
    QElapsedTimer clock;
    clock.start();
    // A save or a big layout: the window's thread does nothing else for 300 ms.
    QTimer::singleShot(500, [&] {
        std::this_thread::sleep_for(300ms);
        blocked = true;
    });
    w.Play();
    ASSERT_TRUE(waitFor([&] { return done; }, 30000));
    EXPECT_TRUE(blocked);
    EXPECT_GE(clock.elapsed(), 1900);
    w.Close();
    EXPECT_EQ(out.log->underruns.load(), 0);
    EXPECT_EQ(out.log->threadMismatches.load(), 0);
    QMutexLocker lock(&out.log->mutex);
    EXPECT_EQ(out.log->heard, data);
}

TEST(FeederWaveOut, ResetReturnsEveryBufferAndCloseThenSucceeds)
{
    ClockedOutput out;
    TWaveOut w;
    int fills = 0;
    w.OnGetData = [&](char *buffer, int size, double &) {
        memset(buffer, 1, size_t(size));
        return ++fills < 100 ? size : 0;
    };
    w.Open();
    w.Play();
    EXPECT_EQ(w.QueuedCount(), 4);
    waitFor([] { return false; }, 50);
    w.Close(); // resets the device: every buffer comes back and the close succeeds
    EXPECT_FALSE(w.Opened());
    EXPECT_EQ(w.FreeCount(), 4);
}
