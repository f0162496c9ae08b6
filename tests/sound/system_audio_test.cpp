// The sound server's side: finding and loading its module, and the wave-input device over a
// capture source (here a scripted one, so the buffer rhythm is checked without a microphone).
#include "TempInstall.h"
#include "sound/SystemAudio.h"
#include "sound/SystemAudioModule.h"
#include "sound/SystemWaveDevices.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstring>

using namespace sound;

namespace {

QString besideThisProgram()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// A source that hands out what the test puts into it and tells the device when it does.
struct ScriptedSource : PcmSource
{
    QByteArray pending;
    std::function<void()> readyRead;
    bool running = false;

    bool start(std::function<void()> ready) override
    {
        readyRead = std::move(ready);
        running = true;
        return true;
    }
    qint64 read(char *data, qint64 n) override
    {
        const qint64 got = qMin<qint64>(n, pending.size());
        memcpy(data, pending.constData(), size_t(got));
        pending.remove(0, int(got));
        return got;
    }
    void drop() override { pending.clear(); }
    void stop() override { running = false; }

    void arrive(const QByteArray &bytes)
    {
        pending += bytes;
        if (running && readyRead)
            readyRead();
    }
};

struct ScriptedDevice : SystemAudioDevice
{
    mutable ScriptedSource *made = nullptr;
    int check(const PcmFormat &format) const override { return format.channels > 2 ? AudioBadFormat : AudioOk; }
    std::unique_ptr<PcmStream> makeOutput() const override { return nullptr; }
    std::unique_ptr<PcmSource> makeInput(const PcmFormat &, qint64) const override
    {
        auto source = std::make_unique<ScriptedSource>();
        made = source.get();
        return source;
    }
};

struct Buffer
{
    QByteArray bytes = QByteArray(4, '\0');
    WaveHeader header;
    Buffer()
    {
        header.data = bytes.data();
        header.bufferLength = bytes.size();
        header.prepared = true;
    }
};

} // namespace

TEST(SystemAudioModule, IsLookedForBesideTheProgramFirst)
{
    const QStringList candidates = SystemAudioModuleCandidates(QStringLiteral("/opt/x/bin"));
    ASSERT_FALSE(candidates.isEmpty());
    EXPECT_EQ(candidates.first(), QStringLiteral("/opt/x/bin/libskolitor_qtaudio.so"));
    for (const QString &c : candidates)
        EXPECT_TRUE(c.endsWith(QStringLiteral("/libskolitor_qtaudio.so"))) << c.toStdString();
}

// A missing file and a file that is no module are passed over; the build's own module loads
// and answers.
TEST(SystemAudioModule, LoadsTheFirstCandidateThatIsAModule)
{
    TempInstall dir;
    const QString broken = dir.path() + "libskolitor_qtaudio.so";
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a module");
    f.close();
    const QString missing = dir.path() + "none/libskolitor_qtaudio.so";

    EXPECT_EQ(LoadSystemAudioModule({missing, broken}), nullptr);
    const QString built = SystemAudioModuleCandidates(besideThisProgram()).first();
    SystemAudio *audio = LoadSystemAudioModule({missing, broken, built});
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio, systemAudio()); // the module is loaded once per process
    if (audio->hasOutput()) {
        EXPECT_EQ(audio->defaultOutput()->check(PcmFormat{2, 44100, 16}), AudioOk);
    }
    EXPECT_EQ(audio->defaultOutput()->check(PcmFormat{2, 44100, 12}), AudioBadFormat);
}

// Full buffers come back in order as sound arrives, the one being filled comes back with what
// it holds when capture stops, and sound that arrives with no buffer queued is dropped.
TEST(SystemWaveIn, FillsQueuedBuffersInOrderAndDropsWhatFindsNoBuffer)
{
    auto device = std::make_shared<ScriptedDevice>();
    SystemWaveInDevice in(device);
    QList<QByteArray> returned;
    EXPECT_EQ(in.open(PcmFormat{3, 22050, 16}, nullptr), AudioBadFormat);
    ASSERT_EQ(in.open(PcmFormat{1, 22050, 16}, [&](WaveHeader *h) {
        returned.append(QByteArray(h->data, int(h->bytesRecorded)));
    }), AudioOk);
    EXPECT_EQ(in.open(PcmFormat{1, 22050, 16}, nullptr), AudioAllocated);
    ScriptedSource *source = device->made;
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->running); // opening never starts capture

    Buffer a, b;
    ASSERT_EQ(in.addBuffer(&a.header), AudioOk);
    ASSERT_EQ(in.start(), AudioOk);
    source->arrive("xyz");                // into a, not full yet
    ASSERT_EQ(in.addBuffer(&b.header), AudioOk);
    source->arrive("123");                // fills a, begins b
    EXPECT_EQ(returned, QList<QByteArray>{"xyz1"});
    EXPECT_EQ(in.close(), AudioStillPlaying);
    ASSERT_EQ(in.stop(), AudioOk);
    EXPECT_EQ(returned, (QList<QByteArray>{"xyz1", "23"}));
    EXPECT_FALSE(source->running);

    ASSERT_EQ(in.start(), AudioOk);
    source->arrive("lost");               // nothing queued: thrown away
    Buffer c;
    ASSERT_EQ(in.addBuffer(&c.header), AudioOk);
    ASSERT_EQ(in.reset(), AudioOk);       // the empty buffer comes back too
    EXPECT_EQ(returned, (QList<QByteArray>{"xyz1", "23", ""}));
    EXPECT_TRUE(source->pending.isEmpty());
    EXPECT_EQ(in.close(), AudioOk);
    EXPECT_FALSE(in.isOpen());
}
