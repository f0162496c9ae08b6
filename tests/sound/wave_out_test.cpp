// The wave output's ring: every byte in order, done reported once, the refill rhythm, and
// the exact texts of its errors.
#include "SoundTestSupport.h"
#include "sound/WaveOut.h"

#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using namespace sound;
using soundtest::waitFor;

namespace {

// The byte pattern repeats every 256 bytes within each 64 KiB block and shifts by one per block.
// Byte 0 is 0 while byte 65,536 is 1, so whole blocks swapped or repeated would show.
QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + i / 65536) & 0xff);
    return b;
}

// A data source that hands out `data` in as large pieces as each buffer takes.
struct Source
{
    QByteArray data;
    int pos = 0;
    int fills = 0;
    // Fills the buffer from `pos`, reporting `pos` as the time, and returns how many bytes it
    // copied. Once the data is used up it returns 0.
    int operator()(char *buffer, int size, double &time)
    {
        // Counts every call, including the final one that returns 0.
        ++fills;
        time = pos;
        const int n = qMin(size, int(data.size()) - pos);
        memcpy(buffer, data.constData() + pos, size_t(n));
        pos += n;
        return n;
    }
};

} // namespace

TEST(WaveOut, RingSendsEveryByteInOrderAndReportsDoneOnce)
{
    // The sizes cover less than one buffer, exactly one, three buffers plus a remainder, and nine
    // buffers.
    for (const int size : {1000, TWaveOut::BufferSize, 3 * TWaveOut::BufferSize + 12345, 9 * TWaveOut::BufferSize}) {
        SCOPED_TRACE(size);
        soundtest::MemoryOutput out;
        auto source = std::make_shared<Source>();
        source->data = pattern(size);
        TWaveOut w;
        int done = 0;
        w.OnGetData = [source](char *b, int s, double &t) { return (*source)(b, s, t); };
        // The handler must be given this wave output as sender.
        w.OnPlayingDone = [&](TWaveOut *sender) { EXPECT_EQ(sender, &w); ++done; };
        w.Open();
        w.Play();
        ASSERT_TRUE(waitFor([&] { return done > 0; }));
        waitFor([] { return false; }, 30); // any second report would arrive now
        EXPECT_EQ(done, 1);
        // Everything written reached the device in the source's order.
        EXPECT_EQ(out.state->played, source->data);
        // No single write exceeds one buffer.
        for (qint64 n : out.state->writes)
            EXPECT_LE(n, TWaveOut::BufferSize);
        // After the end, no buffer is left queued.
        EXPECT_EQ(w.QueuedCount(), 0);
        EXPECT_FALSE(w.Playing());
    }
}

TEST(WaveOut, PlayQueuesFourBuffersAndRefillsOneAtATime)
{
    soundtest::MemoryOutput out;
    out.state->holdBuffers = true;
    Source source;
    source.data = pattern(10 * TWaveOut::BufferSize);
    TWaveOut w;
    int events = 0;
    w.OnGetData = [&](char *b, int s, double &t) { return source(b, s, t); };
    w.OnBufferEvent = [&](TWaveOut *) { ++events; };
    w.Open();
    // Opening makes all four buffer records free.
    EXPECT_EQ(w.FreeCount(), 4);
    w.Play();
    EXPECT_EQ(w.SentCount(), 4);
    EXPECT_EQ(w.QueuedCount(), 4);
    EXPECT_EQ(w.FreeCount(), 0);
    // One buffer event for each of the four buffers sent.
    EXPECT_EQ(events, 4);
    // The refill happens in the done message, not in the device's callback.
    out.devices.last()->release(1);
    // Right after the device finishes a buffer, it is still counted as queued.
    EXPECT_EQ(w.QueuedCount(), 4);
    // The refill arrives later and sends a fifth buffer, keeping four queued.
    ASSERT_TRUE(waitFor([&] { return w.SentCount() == 5; }));
    EXPECT_EQ(w.QueuedCount(), 4);
    EXPECT_EQ(events, 6); // one for the finished buffer, one for the sent one
    w.Close();
    EXPECT_FALSE(w.Opened());
    // Closing returns all four records to the free list.
    EXPECT_EQ(w.FreeCount(), 4);
}

// 500 bytes fit in the first buffer. The second fill returns 0, which stops sending and drops that
// record.
TEST(WaveOut, ShortDataSendsOneBufferThenShrinksTheRing)
{
    soundtest::MemoryOutput out;
    out.state->holdBuffers = true;
    Source source;
    source.data = pattern(500);
    TWaveOut w;
    bool done = false;
    w.OnGetData = [&](char *b, int s, double &t) { return source(b, s, t); };
    w.OnPlayingDone = [&](TWaveOut *) { done = true; };
    w.Open();
    w.Play();
    // Only one buffer was sent.
    EXPECT_EQ(w.SentCount(), 1);
    // Playing is already false although the buffer is still at the device.
    EXPECT_FALSE(w.Playing());
    EXPECT_EQ(w.FreeCount(), 2); // the record whose fill returned 0 is gone
    waitFor([] { return false; }, 20);
    EXPECT_FALSE(done); // the one buffer is still playing
    out.devices.last()->release();
    ASSERT_TRUE(waitFor([&] { return done; }));
    // One write of exactly the 500 bytes.
    EXPECT_EQ(out.state->writes, QList<qint64>{500});
}

TEST(WaveOut, SetFormatWithTheSameValuesDoesNothingEvenWhilePlaying)
{
    soundtest::MemoryOutput out;
    out.state->holdBuffers = true;
    Source source;
    source.data = pattern(TWaveOut::BufferSize * 6);
    TWaveOut w;
    w.SetFormat(false, 22050, 16);
    w.OnGetData = [&](char *b, int s, double &t) { return source(b, s, t); };
    w.Open();
    w.Play();
    // Repeating the current format while playing is accepted.
    EXPECT_NO_THROW(w.SetFormat(false, 22050, 16));
    try {
        // A different format while playing is refused.
        w.SetFormat(true, 22050, 16);
        FAIL() << "no error";
    } catch (const EWaveOut &e) {
        EXPECT_EQ(e.message(), "Cannot change waveOut device parameters while playing");
    }
    // The format is unchanged after the refusal. Mono 16-bit at 22,050 Hz gives 2 bytes a frame
    // and 44,100 bytes a second.
    EXPECT_EQ(w.Format().channels, 1);
    EXPECT_EQ(w.Format().blockAlign(), 2);
    EXPECT_EQ(w.Format().avgBytesPerSec(), 44100);
}

TEST(WaveOut, SetFormatReopensAnOpenIdleDevice)
{
    soundtest::MemoryOutput out;
    TWaveOut w;
    w.Open();
    w.SetFormat(false, 8000, 16);
    EXPECT_TRUE(w.Opened());
    // Changing the format on an open, idle device closes it once and opens it again.
    EXPECT_EQ(out.state->opens, 2);
    EXPECT_EQ(out.state->closes, 1);
}

TEST(WaveOut, ErrorsCarryTheirExactTexts)
{
    const QString badFormat = audioResultText(AudioBadFormat);
    const QString badDevice = audioResultText(AudioBadDevice);
    struct Case
    {
        const char *name;
        std::function<void(MemoryOutputState &)> arrange;
        std::function<void(TWaveOut &)> act;
        QString expected;
    };
    // In the stereo text, 2116 kb/s is 44,100 × 24 × 2 bits a second in thousands, rounded down.
    // 22050 Hz appears as 22.1 KHz.
    const QList<Case> cases = {
        {"open twice", [](MemoryOutputState &) {}, [](TWaveOut &w) { w.Open(); w.Open(); },
         "WaveOut device already opened"},
        {"open fails", [](MemoryOutputState &s) { s.openResult = AudioBadDevice; }, [](TWaveOut &w) { w.Open(); },
         "Unable to open wave device - waveOutOpen: " + badDevice},
        {"format refused", [](MemoryOutputState &) {}, [](TWaveOut &w) { w.SetFormat(true, 44100, 24); },
         "Wave format not supported (Stereo; 44.1 KHz; 24 bits (2116 kb/s) - waveOutOpen: " + badFormat},
        {"mono format refused", [](MemoryOutputState &) {}, [](TWaveOut &w) { w.SetFormat(false, 22050, 12); },
         "Wave format not supported (Mono; 22.1 KHz; 12 bits (176 kb/s) - waveOutOpen: " + badFormat},
        {"write fails", [](MemoryOutputState &s) { s.writeResult = AudioNoMemory; },
         [](TWaveOut &w) {
             // Always fills the whole buffer, so Play has data to write and reaches the failing
             // write.
             w.OnGetData = [](char *, int size, double &) { return size; };
             w.Open();
             w.Play();
         },
         "Cannot send wave buffer - waveOutWrite: " + audioResultText(AudioNoMemory)},
        {"play while closed", [](MemoryOutputState &) {},
         [](TWaveOut &w) {
             w.OnGetData = [](char *, int size, double &) { return size; };
             // Play without Open fails while preparing the header, with an invalid-handle result.
             w.Play();
         },
         "Cannot send wave buffer - waveOutPrepareHeader: " + audioResultText(AudioInvalidHandle)},
        {"close fails", [](MemoryOutputState &s) { s.closeResult = AudioError; }, [](TWaveOut &w) { w.Open(); w.Close(); },
         "Cannot close waveOut - waveOutClose: " + audioResultText(AudioError)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        soundtest::MemoryOutput out;
        soundtest::ErrorCollector errors;
        c.arrange(*out.state);
        TWaveOut w;
        try {
            c.act(w);
            ADD_FAILURE() << "no error";
        } catch (const EWaveOut &e) {
            EXPECT_EQ(e.message(), c.expected);
        }
        // Only the "close fails" case sets closeResult. Resetting it here means any close made
        // after the case ends gets AudioOk.
        out.state->closeResult = AudioOk;
    }
    // An unknown result code gets a fixed fallback text.
    EXPECT_EQ(TWaveOut::ErrorText(12345), "Unknown error - waveOutGetErrorText: 9");
}

TEST(WaveOut, FailedRefillInsideTheDoneMessageEndsPlaybackWithoutThrowing)
{
    soundtest::MemoryOutput out;
    soundtest::ErrorCollector errors;
    out.state->holdBuffers = true;
    TWaveOut w;
    bool done = false;
    // The source never ends, so only the failed write can stop playback.
    w.OnGetData = [](char *, int size, double &) { return size; }; // endless
    w.OnPlayingDone = [&](TWaveOut *) { done = true; };
    w.Open();
    w.Play();
    // Set after Play, so the first writes succeed and only the refill fails.
    out.state->writeResult = AudioError;
    // Releasing the buffers triggers the done message, whose refill then fails.
    out.devices.last()->release();
    ASSERT_TRUE(waitFor([&] { return done; }));
    // The failure is reported, not thrown, and playback still ends with OnPlayingDone.
    ASSERT_FALSE(errors.texts.isEmpty());
    EXPECT_TRUE(errors.texts.first().startsWith("Cannot send wave buffer - waveOutWrite: "));
    EXPECT_FALSE(w.Playing());
}

TEST(WaveOut, NullDeviceConsumesInRealTime)
{
    soundtest::NullOutput out;
    Source source;
    source.data = pattern(8820); // 50 ms of 16-bit stereo 44.1 kHz
    TWaveOut w;
    bool done = false;
    w.OnGetData = [&](char *b, int s, double &t) { return source(b, s, t); };
    w.OnPlayingDone = [&](TWaveOut *) { done = true; };
    w.Open();
    w.Play();
    // Right after Play nothing has ended, because the null device consumes data at real-time pace.
    EXPECT_FALSE(done);
    EXPECT_TRUE(waitFor([&] { return done; }, 30000));
}

TEST(WaveOut, AHandlerThatThrowsAnythingStillLetsThePlaybackEndOnce)
{
    // The handlers throw a standard exception, an EWaveOut and a value that is not an exception at
    // all.
    const QList<std::function<void()>> throwers = {
        [] { throw std::runtime_error("handler failed"); },
        [] { throw EWaveOut("wave handler failed"); },
        [] { throw 42; },
    };
    for (int i = 0; i < throwers.size(); ++i) {
        SCOPED_TRACE(i);
        soundtest::MemoryOutput out;
        soundtest::ErrorCollector errors;
        Source source;
        source.data = pattern(1000);
        TWaveOut w;
        int done = 0;
        w.OnGetData = [&](char *b, int s, double &t) { return source(b, s, t); };
        w.OnPlayingDone = [&](TWaveOut *) { ++done; };
        w.Open();
        w.Play();
        // The one buffer's done message is the last: the failing handler must not swallow the end.
        w.OnBufferEvent = [&](TWaveOut *) { throwers[i](); };
        ASSERT_TRUE(waitFor([&] { return done > 0; }, 30000));
        waitFor([] { return false; }, 20);
        EXPECT_EQ(done, 1);
        // Each throw is reported exactly once, whatever its type.
        EXPECT_EQ(errors.texts.size(), 1);
    }
}

// The device reports finished buffers from its own thread; the refill, the buffer events and
// the end all happen on the thread that owns the wave output.
TEST(WaveOut, DoneMessagesFromTheDeviceThreadAreHandledOnTheOwnersThread)
{
    soundtest::MemoryOutput out;
    out.state->holdBuffers = true;
    Source source;
    source.data = pattern(5 * TWaveOut::BufferSize);
    TWaveOut w;
    QList<QThread *> threads;
    bool done = false;
    w.OnGetData = [&](char *b, int s, double &t) {
        threads.append(QThread::currentThread());
        return source(b, s, t);
    };
    w.OnBufferEvent = [&](TWaveOut *) { threads.append(QThread::currentThread()); };
    w.OnPlayingDone = [&](TWaveOut *) {
        threads.append(QThread::currentThread());
        done = true;
    };
    w.Open();
    w.Play();
    MemoryWaveOutDevice *device = out.devices.last();
    // The release runs on a separate thread and is joined before the checks.
    std::thread driver([device] { device->release(2); });
    driver.join();
    // Two buffers finished, but no refill happened on the driver thread.
    EXPECT_EQ(w.SentCount(), 4); // nothing was refilled on the driver's thread
    // Back on the test thread the refills send the fifth and last buffer. The next fill returns 0,
    // so playing stops.
    ASSERT_TRUE(waitFor([&] { return w.SentCount() == 5 && !w.Playing(); }));
    std::thread rest([device] { device->release(); });
    rest.join();
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(out.state->played, source.data);
    // Every fill, buffer event and end ran on the test thread.
    for (QThread *t : threads)
        EXPECT_EQ(t, QThread::currentThread());
}
