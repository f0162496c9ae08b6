// The voice recorders: the wave-input recorder's two-buffer rhythm, its opening without a
// microphone, the WAV files of the media-control recorder and its start/stop cases.
#include "FullDisk.h"
#include "SoundTestSupport.h"
#include "RecordingMessages.h"
#include "TempInstall.h"
#include "core/Paths.h"
#include "core/UserMessages.h"
#include "sound/MciPlayer.h"
#include "sound/MciRecorder.h"
#include "sound/NullAudioDevice.h"
#include "sound/SndFileReader.h"
#include "sound/SoundRecorder.h"
#include "sound/WavFile.h"
#include "sound/WordSound.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace sound;
using soundtest::waitFor;

namespace {

// Byte i holds i mod 251, so the bytes repeat every 251. Since 4096 mod 251 is 80, a byte shifted
// by one 4,096-byte buffer would not compare equal to the original.
QByteArray ramp(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char(i % 251);
    return b;
}

// Reads a little-endian field at byte offset `at` with no bounds check, so callers first assert
// the data is long enough, as the WAV test does with its 44-byte minimum.
quint32 le32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

using testsupport::RecordingMessages;

} // namespace

// 10,000 bytes through 4,096-byte buffers gives two full buffers (8,192 bytes) while recording,
// then the remaining 1,808 when Stop hands back the partly filled one. 44,100 bytes a second at
// 22,050 Hz mono means two bytes a sample.
TEST(SoundRecorder, FullBuffersThenAShorterLastOneAfterStop)
{
    soundtest::MemoryInput in;
    in.state->source = ramp(10000);
    TSoundRecorder rec;
    EXPECT_EQ(rec.Format().channels, 1);
    EXPECT_EQ(rec.Format().sampleRate, 22050);
    EXPECT_EQ(rec.Format().avgBytesPerSec(), 44100);
    QList<int> sizes;
    QList<const WaveHeader *> order;
    QByteArray got;
    rec.SetOnData([&](TSoundRecorder *, const char *data, int size, int recorded) {
        // `size` is always the whole buffer length; only the first `recorded` bytes hold sound, so
        // only those are appended.
        EXPECT_EQ(size, 4096);
        sizes.append(recorded);
        got.append(data, recorded);
        // Records which header is current while a buffer is being handed over, which shows whether
        // the other buffer was already in place.
        order.append(rec.Current());
    });
    rec.Open();
    EXPECT_EQ(in.state->starts, 0); // opening does not start capture
    rec.Start();
    EXPECT_TRUE(rec.Recording());
    EXPECT_EQ(rec.Current(), rec.Header1());
    // Waits for just the two full buffers; the third, short one comes only from Stop.
    ASSERT_TRUE(waitFor([&] { return sizes.size() == 2; }));
    // While one buffer is handed over, the other is already queued.
    EXPECT_EQ(order, (QList<const WaveHeader *>{rec.Header2(), rec.Header1()}));
    // Stop returns the buffer being filled with its 1,808 bytes, so `sizes` gains a third entry
    // here and not in the wait above.
    rec.Stop();
    EXPECT_FALSE(rec.Recording());
    EXPECT_EQ(sizes, (QList<int>{4096, 4096, 1808}));
    // The joined buffers equal the source exactly, so no byte was lost or doubled where one buffer
    // gave way to the other.
    EXPECT_EQ(got, ramp(10000));

    // A new start begins again with the first buffer.
    in.state->source = ramp(100);
    rec.Start();
    EXPECT_EQ(rec.Current(), rec.Header1());
    // A Start while already recording still leaves the first header current.
    rec.Start();
    EXPECT_EQ(rec.Current(), rec.Header1());
    rec.Close();
    // One Open has one matching close of the input device.
    EXPECT_EQ(in.state->closes, 1);
}

// Neither message reaches OnData. The first comes before Start, while nothing records, and the
// second after Start but with a message id other than the data message.
TEST(SoundRecorder, DataAfterStopIsIgnored)
{
    soundtest::MemoryInput in;
    TSoundRecorder rec;
    int calls = 0;
    rec.SetOnData([&](TSoundRecorder *, const char *, int, int) { ++calls; });
    rec.Open();
    WaveHeader stray;
    rec.WaveInMessage(nullptr, kWaveInDataMessage, &stray, 0);
    rec.Start();
    rec.WaveInMessage(nullptr, kWaveInDataMessage + 1, &stray, 0);
    EXPECT_EQ(calls, 0);
}

TEST(Nagrywanie, OpensWithoutAMicrophoneAndCollectsTheCapture)
{
    {
        // No input device at all (as the program sees it with SKOLITOR_AUDIO=null): the default
        // choice falls to the null device, the opening succeeds and nothing is captured yet.
        const bool wasSet = qEnvironmentVariableIsSet("SKOLITOR_AUDIO");
        // Both the presence and the value are saved, so the variable can be put back exactly, set
        // or unset.
        const QByteArray previous = qgetenv("SKOLITOR_AUDIO");
        qputenv("SKOLITOR_AUDIO", "null");
        std::unique_ptr<TNagrywanie> recorder;
        // Constructing the recorder opens its input, which is where a missing device could fail.
        EXPECT_NO_THROW(recorder = std::make_unique<TNagrywanie>());
        // The environment is restored before any ASSERT can return early, so later tests never see
        // the forced null device.
        if (wasSet)
            qputenv("SKOLITOR_AUDIO", previous);
        else
            qunsetenv("SKOLITOR_AUDIO");
        ASSERT_TRUE(recorder);
        EXPECT_TRUE(recorder->Recorder().IsOpen());
        EXPECT_FALSE(recorder->Recorder().Recording());
        EXPECT_EQ(recorder->Flag, 0);
        waitFor([] { return false; }, 150); // longer than one 4,096-byte buffer takes to fill
        // Opening alone does not start capture, so nothing has been collected.
        EXPECT_TRUE(recorder->Stream1().isEmpty());
    }
    {
        soundtest::MemoryInput in;
        in.state->source = ramp(5000);
        TNagrywanie recorder;
        recorder.Recorder().Start();
        waitFor([&] { return in.state->source.isEmpty(); });
        recorder.Recorder().Stop();
        // 5,000 bytes make one full 4,096-byte buffer and 904 bytes returned at Stop. Stream1
        // holds both in order.
        EXPECT_EQ(recorder.Stream1(), ramp(5000));
    }
    {
        soundtest::MemoryInput in;
        // A failed open makes the constructor throw ESndError carrying the text of the failing
        // result.
        in.state->openResult = AudioBadDevice;
        try {
            TNagrywanie recorder;
            // Reached only if the constructor did not throw.
            FAIL() << "opened";
        } catch (const ESndError &e) {
            EXPECT_EQ(e.message(), audioResultText(AudioBadDevice));
        }
    }
}

TEST(WavFile, HeaderOfTheRecordingFormatAndAnEmptyRecording)
{
    // The header checks below show this format is stereo, 44.1 kHz and 16-bit, so one frame is 4
    // bytes. That is why `frames * 4` bytes are used, and 0 frames checks that an empty recording
    // is still a full WAV file.
    const PcmFormat f = TMciRecorder::RecordingFormat();
    for (int frames : {0, 3}) {
        SCOPED_TRACE(frames);
        const QByteArray pcm = ramp(frames * 4);
        const QByteArray wav = EncodeWav16(pcm, f);
        ASSERT_GE(wav.size(), 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(le16(wav, 20), 1);       // PCM
        EXPECT_EQ(le16(wav, 22), 2);       // channels
        EXPECT_EQ(le32(wav, 24), 44100u);  // samples a second
        EXPECT_EQ(le32(wav, 28), 176400u); // bytes a second
        EXPECT_EQ(le16(wav, 32), 4);       // block align
        EXPECT_EQ(le16(wav, 34), 16);      // bits
        // The data chunk is looked up by its tag rather than at a fixed offset, so the test does
        // not depend on where the header ends.
        const int data = int(wav.indexOf("data"));
        ASSERT_GT(data, 0);
        EXPECT_EQ(le32(wav, data + 4), quint32(pcm.size()));
        EXPECT_EQ(wav.mid(data + 8), pcm);
        // The RIFF size counts everything after the 8 bytes of the "RIFF" tag and the size field
        // itself.
        EXPECT_EQ(le32(wav, 4), quint32(wav.size() - 8));

        // Reading the bytes back checks that another reader sees the same frame count and
        // channels.
        SndFileReader reader;
        ASSERT_TRUE(reader.openBytes(wav));
        EXPECT_EQ(reader.frames(), frames);
        EXPECT_EQ(reader.channels(), 2);
    }
}

namespace {

class MciRecorderTest : public ::testing::Test
{
protected:
    // Installs RecordingMessages as the message sink, which lets tests inspect `messages.infos`,
    // and keeps the earlier sink to restore. Both program paths point into the temporary install.
    void SetUp() override
    {
        previous = core::setMessages(&messages);
        paths::ExeDir = dir.path();
        paths::UserDir = dir.path() + "users/ala/";
        ASSERT_TRUE(QDir().mkpath(paths::UserDir));
    }
    void TearDown() override
    {
        // Stops any recording a test left running. An empty name saves to the temporary take path,
        // as TakeGoesToTheLearnersOwnFile shows, and this runs while the paths still point into
        // the temporary folder.
        StopMciRecording("");
        core::setMessages(previous);
        paths::ExeDir.clear();
        paths::UserDir.clear();
    }
    TempInstall dir;
    RecordingMessages messages;
    core::UserMessages *previous = nullptr;
    // A member, so each test in the fixture captures from memory instead of a real input.
    soundtest::MemoryInput in;
};

} // namespace

TEST_F(MciRecorderTest, TakeGoesToTheLearnersOwnFile)
{
    in.state->source = ramp(10000);
    StartMciRecording();
    EXPECT_TRUE(MciRecordingOpen);
    EXPECT_TRUE(MciRecorder().IsRecording());
    waitFor([&] { return in.state->source.isEmpty(); });
    StopMciRecording("");
    EXPECT_FALSE(MciRecordingOpen);
    // 10,000 captured bytes at 4 bytes a frame give the 2,500 frames checked below.
    const QString take = paths::UserDir + "tmp1.wav";
    EXPECT_EQ(TempRecordingPath(), take);
    ASSERT_TRUE(QFileInfo::exists(take));
    // The take carries no group or other read permission.
    EXPECT_EQ(QFileInfo(take).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // No take was written into the program folder either.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "tmp1.Wav"));
    SndFileReader reader;
    ASSERT_TRUE(reader.openFile(take));
    EXPECT_EQ(reader.frames(), 2500);
    EXPECT_EQ(reader.sampleRate(), 44100);

    // The take can be opened and measured by the media-control player.
    TMciPlayer player;
    player.FileName = take;
    ASSERT_TRUE(player.Open());
    // 2,500 frames at 44,100 a second is about 56.7 ms, and the player reports 56.
    EXPECT_EQ(player.Length(), 56); // 2500 frames at 44.1 kHz
    // A successful take produces no info message.
    EXPECT_TRUE(messages.infos.isEmpty());

    // Before anyone has logged in the take lies in the program folder, under the same name.
    paths::UserDir.clear();
    // With no user folder the take path falls back to the program folder.
    EXPECT_EQ(TempRecordingPath(), dir.path() + "tmp1.wav");
}

TEST_F(MciRecorderTest, StartAndStopCases)
{
    // Stop without a recording only clears the flag.
    StopMciRecording(dir.path() + "never.wav");
    // Stopping with nothing recording writes no file at the given name.
    EXPECT_FALSE(MciRecordingOpen);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "never.wav"));

    // A second start while recording changes nothing; the capture goes on.
    in.state->source = ramp(4000);
    StartMciRecording();
    waitFor([&] { return in.state->source.isEmpty(); });
    // The second Start is ignored. The input device stays opened once and capture continues.
    StartMciRecording();
    EXPECT_EQ(in.state->opens, 1);
    in.state->source = ramp(400);
    waitFor([&] { return in.state->source.isEmpty(); });
    StopMciRecording(dir.path() + "two.wav");
    SndFileReader reader;
    ASSERT_TRUE(reader.openFile(dir.path() + "two.wav"));
    // 4,000 bytes before the second Start plus 400 after make 4,400 bytes, which is 1,100 frames.
    // Both parts landed in one file.
    EXPECT_EQ(reader.frames(), 1100);
    // Others may read an item's recording; only the learner's take is private.
    EXPECT_TRUE(QFileInfo(dir.path() + "two.wav").permissions() & QFile::ReadOther);

    // Stopped at once: a valid file with no sound.
    StartMciRecording();
    // Stopping straight after starting still writes a readable file with zero frames.
    StopMciRecording(dir.path() + "empty.wav");
    ASSERT_TRUE(reader.openFile(dir.path() + "empty.wav"));
    EXPECT_EQ(reader.frames(), 0);
    EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(MciRecorderTest, AFailedSaveKeepsTheEarlierRecordingAndSaysSo)
{
    ASSERT_TRUE(dir.writeFile("keep.wav", "earlier take"));
    // A plain file named "blocker" means the target folder "blocker/" cannot exist, so the save
    // must fail.
    ASSERT_TRUE(dir.writeFile("blocker", "a file where a folder should be"));
    in.state->source = ramp(800);
    StartMciRecording();
    waitFor([&] { return in.state->source.isEmpty(); });
    StopMciRecording(dir.path() + "blocker/keep.wav");
    EXPECT_FALSE(MciRecordingOpen);
    ASSERT_EQ(messages.infos.size(), 1);
    // The message names only the file, not its folder.
    EXPECT_EQ(messages.infos[0], "Nie udało się zapisać pliku keep.wav.");
    EXPECT_EQ(dir.readFile("keep.wav"), "earlier take");
    // The failed save left both existing files untouched.
    EXPECT_EQ(dir.readFile("blocker"), "a file where a folder should be");
}

// A recording is a WAV header and the samples: short takes fit in Qt's buffer and used to be
// cut on a full disk while the save said it was fine.
TEST(WavFileSave, FullDiskKeepsTheEarlierRecordingAtEverySize)
{
    // Skips the test when no full-disk environment is available.
    FULL_DISK_TEST_OR_SKIP();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.isMounted());
    const QString path = disk.path() + "00012.wav";
    const PcmFormat format{1, 11025};
    // The first save happens before the disk is filled, so an earlier recording exists.
    ASSERT_TRUE(SaveWavFile(path, ramp(2000), format, true));
    // The expected content of that earlier recording, rebuilt by the same encoder.
    const QByteArray before = EncodeWav16(ramp(2000), format);
    ASSERT_TRUE(disk.fill());
    // Sizes range from 100 bytes up to 20 KiB, so small and large writes both hit the full disk.
    for (int size : {100, 5 * 1024, 12 * 1024, 20 * 1024}) {
        SCOPED_TRACE(size);
        QString error;
        EXPECT_FALSE(SaveWavFile(path, ramp(size), format, true, &error));
        EXPECT_FALSE(error.isEmpty());
        // Each failed save leaves the earlier file byte for byte as it was.
        EXPECT_EQ(readFileBytes(path), before);
        // No partial or extra file is left on the disk.
        EXPECT_EQ(disk.files(), QStringList{"00012.wav"});
    }
}

TEST_F(MciRecorderTest, DeviceFailingAtFlushKeepsTheTakeAndSaysSo)
{
    ASSERT_TRUE(dir.writeFile("keep.wav", "earlier take"));
    in.state->source = ramp(800);
    StartMciRecording();
    waitFor([&] { return in.state->source.isEmpty(); });
    // Created just before the stop and kept to the end of the test, so it is in place only for the
    // save.
    testsupport::FailingDevice device;
    StopMciRecording(dir.path() + "keep.wav");
    EXPECT_EQ(messages.infos, QStringList{"Nie udało się zapisać pliku keep.wav."});
    EXPECT_EQ(dir.readFile("keep.wav"), "earlier take");
}

TEST_F(MciRecorderTest, StopClosesTheMediaPlayerFirst)
{
    soundtest::MemoryOutput out;
    // holdBuffers keeps the player's buffers from finishing, so the player is still playing when
    // the recording stops.
    out.state->holdBuffers = true;
    ASSERT_TRUE(dir.writeFile("old.wav", soundtest::makeWav(2, 44100, 4410)));
    MediaPlayer1().FileName = dir.path() + "old.wav";
    ASSERT_TRUE(MediaPlayer1().Open());
    ASSERT_TRUE(MediaPlayer1().Play());
    StartMciRecording();
    // Saves over the very file the player has open.
    StopMciRecording(dir.path() + "old.wav");
    // Stopping the recording closed the player.
    EXPECT_EQ(MediaPlayer1().Mode(), TMPModes::mpNotReady);
    SndFileReader reader;
    ASSERT_TRUE(reader.openFile(dir.path() + "old.wav"));
    // The new, empty recording replaced the 4,410-frame file.
    EXPECT_EQ(reader.frames(), 0);
}

TEST(AudioDevices, TheNullDevicesStandInWhenAskedOrWhenThereIsNoSoundCard)
{
    const QByteArray previous = qgetenv("SKOLITOR_AUDIO");
    const bool wasSet = qEnvironmentVariableIsSet("SKOLITOR_AUDIO");
    qputenv("SKOLITOR_AUDIO", "null");
    // With SKOLITOR_AUDIO set to "null", no system output or input is reported.
    EXPECT_FALSE(hasSystemAudioOutput());
    EXPECT_FALSE(hasSystemAudioInput());
    // The factories return the null devices, which the dynamic casts confirm.
    EXPECT_NE(dynamic_cast<NullWaveOutDevice *>(createWaveOutDevice().get()), nullptr);
    EXPECT_NE(dynamic_cast<NullWaveInDevice *>(createWaveInDevice().get()), nullptr);
    if (wasSet)
        qputenv("SKOLITOR_AUDIO", previous);
    else
        qunsetenv("SKOLITOR_AUDIO");
}

TEST(AudioDevices, NullInputDeliversSilenceInRealTime)
{
    NullWaveInDevice device;
    PcmFormat f;
    f.channels = 1;
    f.sampleRate = 8000;
    QList<qint64> sizes;
    // The callback receives each finished header.
    ASSERT_EQ(device.open(f, [&](WaveHeader *h) { sizes.append(h->bytesRecorded); }), AudioOk);
    // 8,000 Hz at 16-bit mono is 16,000 bytes a second, so 800 bytes last 50 ms.
    QByteArray memory(800, 'x'); // 50 ms
    WaveHeader h;
    h.data = memory.data();
    h.bufferLength = memory.size();
    h.prepared = true;
    ASSERT_EQ(device.addBuffer(&h), AudioOk);
    ASSERT_EQ(device.start(), AudioOk);
    // Right after start nothing is reported, because the device fills at real-time pace.
    EXPECT_TRUE(sizes.isEmpty());
    // The long timeout allows for a slow machine.
    ASSERT_TRUE(waitFor([&] { return !sizes.isEmpty(); }, 30000));
    EXPECT_EQ(sizes.first(), 800);
    // The 'x' bytes were overwritten with zeros, which is silence.
    EXPECT_EQ(memory, QByteArray(800, '\0'));
    EXPECT_EQ(device.stop(), AudioOk);
    EXPECT_EQ(device.close(), AudioOk);
}
