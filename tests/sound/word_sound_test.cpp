// The word sound service: the recording path of every sound kind, the choice of player by
// extension, and waits that keep the event loop running.
#include "SoundTestSupport.h"
#include "TempInstall.h"
#include "core/Paths.h"
#include "core/WordBase.h"
#include "sound/MciPlayer.h"
#include "sound/OggPlayer.h"
#include "sound/PlaybackWait.h"
#include "sound/WordSound.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sound;
using soundtest::waitFor;

namespace {

class WordSoundPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        paths::BaseDir = dir.path() + "db/en/";
        paths::SoundRoot = paths::BaseDir + "bonus/wav/";
        ASSERT_TRUE(dir.writeFile("db/en/WAV_3/k3.ogg", "x"));
        ASSERT_TRUE(dir.writeFile("db/en/bonus/wav/D_04/dd_045/04567.ogg", "x"));
        ASSERT_TRUE(dir.writeFile("db/en/wav/a.wav", "x"));
    }
    void TearDown() override
    {
        wordbase::ItemCount = 0;
        paths::BaseDir.clear();
        paths::SoundRoot.clear();
    }
    TempInstall dir;
};

} // namespace

TEST_F(WordSoundPathTest, EverySoundKindAndTheOggWavFallback)
{
    const QString base = paths::BaseDir;
    const QString root = paths::SoundRoot;
    struct Case { int kind; QString sound; QString expected; };
    const QString unchanged = "(unchanged)";
    const QList<Case> cases = {
        {1, "a.wav", base + "wav/a.wav"},
        {1, "new.wav", base + "wav/new.wav"},           // no test of existence
        {1, "", unchanged},
        {1, "../../secret.wav", unchanged},               // names stay in their folder
        {3, "k3", base + "WAV_3/k3.ogg"},                 // folder found whatever its case
        {3, "k9", base + "WAV_3/k9.wav"},
        {3, "", unchanged},
        {4, "4567", root + "D_04/dd_045/04567.ogg"},
        {4, "123", root + "D_00/dd_001/00123.ogg"},       // Ogg whether it exists or not
        {4, "0", unchanged},
        {4, "", unchanged},
        {2, "4567", root + "D_04/dd_045/04567.ogg"},
        {0, "123", root + "D_00/dd_001/00123.wav"},       // other kinds fall back to .wav
        {7, "", unchanged},
        {0, "abc", unchanged},
    };
    wordbase::ItemCount = int(cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        wordbase::ItemSoundKind[i + 1] = quint8(cases[i].kind);
        wordbase::ItemSound[i + 1] = cases[i].sound;
    }
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(QString("kind %1 sound '%2'").arg(cases[i].kind).arg(cases[i].sound).toStdString());
        QString path = unchanged;
        WordSoundPath(i + 1, path);
        EXPECT_EQ(path, cases[i].expected);
    }
    // Item numbers outside the table leave the path alone.
    for (int index : {0, -1, int(cases.size()) + 1, wordbase::MaxItems + 1}) {
        QString path = unchanged;
        WordSoundPath(index, path);
        EXPECT_EQ(path, unchanged);
    }
}

namespace {

class PlaySoundFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(soundtest::writeOgg(dir.path() + "word.OGG", 1, 22050, 22050 / 5));
        ASSERT_TRUE(soundtest::writeOgg(dir.path() + "other.ogg", 1, 22050, 22050 / 5));
        ASSERT_TRUE(dir.writeFile("word.wav", soundtest::makeWav(1, 22050, 22050 / 5)));
        ASSERT_TRUE(dir.writeFile("clip.mpeg", soundtest::makeWav(2, 22050, 22050 / 5)));
        ASSERT_TRUE(dir.writeFile("damaged.ogg", QByteArray(500, 'q')));
        ASSERT_TRUE(dir.writeFile("damaged.wav", QByteArray("RIFF") + QByteArray(60, '\0')));
    }
    void TearDown() override
    {
        MediaPlayer1().Close();
        OggPlayer1().Close();
    }
    QString at(const char *name) const { return dir.path() + name; }
    TempInstall dir;
    soundtest::ErrorCollector errors;
};

} // namespace

TEST_F(PlaySoundFileTest, ThePlayerIsChosenByTheExtension)
{
    soundtest::MemoryOutput out;
    out.state->holdBuffers = true;

    PlaySoundFile(at("word.OGG"), false);
    EXPECT_TRUE(OggPlayer1().Active());
    EXPECT_EQ(MediaPlayer1().Mode(), TMPModes::mpNotReady);

    // A name ending in "g" that is no Ogg file goes to the media-control player.
    PlaySoundFile(at("clip.mpeg"), false);
    EXPECT_FALSE(OggPlayer1().Active());
    EXPECT_EQ(MediaPlayer1().Mode(), TMPModes::mpPlaying);
    EXPECT_EQ(MediaPlayer1().Length(), 200);

    PlaySoundFile(at("WORD.wav"), false); // found whatever the letter case
    EXPECT_EQ(MediaPlayer1().Mode(), TMPModes::mpPlaying);
    EXPECT_EQ(MediaPlayer1().FileName, at("word.wav"));

    // The Ogg player takes over from a playing media-control player.
    PlaySoundFile(at("other.ogg"), false);
    EXPECT_TRUE(OggPlayer1().Active());
    EXPECT_EQ(MediaPlayer1().Mode(), TMPModes::mpNotReady);
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(PlaySoundFileTest, MissingOrDamagedRecordingsAreSilent)
{
    soundtest::MemoryOutput out;
    for (const QString &name : {QString(), at("nothing.ogg"), at("nothing.wav"), at("damaged.ogg"), at("damaged.wav")}) {
        PlaySoundFile(name, false);
        PlaySoundFile(name, true);
    }
    EXPECT_EQ(out.state->opens, 0);
    EXPECT_FALSE(OggPlayer1().Active());
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(PlaySoundFileTest, DeviceErrorsAreReportedNotThrown)
{
    soundtest::MemoryOutput out;
    out.state->openResult = AudioBadDevice;
    EXPECT_NO_THROW(PlaySoundFile(at("word.OGG"), true));
    EXPECT_NO_THROW(PlaySoundFile(at("word.wav"), true));
    ASSERT_EQ(errors.texts.size(), 2);
    EXPECT_TRUE(errors.texts[0].startsWith("Unable to open wave device - waveOutOpen: "));
    EXPECT_FALSE(OggPlayer1().Active());
}

TEST_F(PlaySoundFileTest, WaitLastsUntilTheEndWhileTheEventLoopRuns)
{
    soundtest::NullOutput out;
    for (const char *name : {"word.OGG", "word.wav"}) {
        SCOPED_TRACE(name);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        PlaySoundFile(at(name), true);
        EXPECT_FALSE(OggPlayer1().Active());
        EXPECT_NE(MediaPlayer1().Mode(), TMPModes::mpPlaying);
        EXPECT_GT(ticks, 0); // timers ran during the 200 ms wait
        EXPECT_FALSE(IsWaitingForPlayback());
    }
}

TEST_F(PlaySoundFileTest, ALongOggRecordingHoldsTheCallerForThreeSecondsOnly)
{
    ASSERT_TRUE(soundtest::writeOgg(at("long.ogg"), 1, 8000, 8000 * 6));
    soundtest::MemoryOutput out;
    out.state->holdBuffers = true; // the device never finishes: only the limit ends the wait
    QElapsedTimer held;
    held.start();
    PlaySoundFile(at("long.ogg"), true);
    // How short of the 8 s that the length and its grace would give is told by the limit
    // itself (below): a busy machine may make any wait as late as it likes.
    EXPECT_GE(held.elapsed(), 3000);
    EXPECT_EQ(OggWaitLimitMs(OggPlayer1()), 3000);
    EXPECT_TRUE(OggPlayer1().Active()); // the recording goes on after the caller was let go
    EXPECT_FALSE(IsWaitingForPlayback());
}

TEST_F(PlaySoundFileTest, TheWaitLastsTheLengthAndItsGraceButThreeSecondsForSixOrMore)
{
    struct Case { qint64 frames; int limitMs; }; // 8,000 frames a second
    const Case cases[] = {
        {8000, 1000 + kPlaybackWaitGraceMs},
        {8000 * 59 / 10, 5900 + kPlaybackWaitGraceMs}, // 5.9 s: five whole seconds
        {8000 * 6, 3000},
        {8000 * 12, 3000},
    };
    soundtest::MemoryOutput out;
    out.state->holdBuffers = true;
    TOggPlayer player;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frames);
        const QString name = at("case.ogg");
        ASSERT_TRUE(soundtest::writeOgg(name, 1, 8000, c.frames));
        player.FileName = name;
        ASSERT_TRUE(player.Play());
        EXPECT_EQ(OggWaitLimitMs(player), c.limitMs);
        player.Close();
    }
}

// A wait asked for inside another waits too; the outer one then goes on until its own end.
TEST_F(PlaySoundFileTest, NestedWaitsEachLastUntilTheirOwnEnd)
{
    soundtest::NullOutput out;
    {
        SCOPED_TRACE("a second word inside a word's wait replaces it and is waited for");
        bool waitingInside = false;
        bool innerPlayedToTheEnd = false;
        QTimer::singleShot(20, [&] {
            waitingInside = IsWaitingForPlayback();
            PlaySoundFile(at("other.ogg"), true);
            innerPlayedToTheEnd = !OggPlayer1().Active() && OggPlayer1().FileName == at("other.ogg");
        });
        PlaySoundFile(at("word.OGG"), true);
        EXPECT_TRUE(waitingInside);
        EXPECT_TRUE(innerPlayedToTheEnd);
        EXPECT_FALSE(IsWaitingForPlayback());
    }
    {
        SCOPED_TRACE("a word inside a media player's wait: the player's wait ends at its own end");
        ASSERT_TRUE(dir.writeFile("long.wav", soundtest::makeWav(1, 8000, 8000 * 6 / 10)));
        TMciPlayer player;
        player.FileName = at("long.wav");
        ASSERT_TRUE(player.Open());
        bool innerPlayedToTheEnd = false;
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(20, [&] {
            PlaySoundFile(at("word.OGG"), true);
            innerPlayedToTheEnd = !OggPlayer1().Active() && clock.elapsed() >= 200;
        });
        player.Wait = true;
        ASSERT_TRUE(player.Play());
        EXPECT_TRUE(innerPlayedToTheEnd);
        EXPECT_GE(clock.elapsed(), 580);
        EXPECT_EQ(player.Mode(), TMPModes::mpStopped);
    }
    {
        SCOPED_TRACE("a media player's wait inside a word's wait");
        TMciPlayer player;
        player.FileName = at("word.wav");
        ASSERT_TRUE(player.Open());
        bool innerPlayedToTheEnd = false;
        QTimer::singleShot(20, [&] {
            player.Wait = true;
            player.Play();
            innerPlayedToTheEnd = player.Mode() == TMPModes::mpStopped;
        });
        PlaySoundFile(at("other.ogg"), true);
        EXPECT_TRUE(innerPlayedToTheEnd);
        EXPECT_FALSE(OggPlayer1().Active());
    }
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST(PreReadFile, TouchesExistingFilesOnly)
{
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("a.ogg", "abc"));
    EXPECT_NO_FATAL_FAILURE(PreReadFile(dir.path() + "a.ogg"));
    EXPECT_NO_FATAL_FAILURE(PreReadFile(dir.path() + "missing.ogg"));
    EXPECT_NO_FATAL_FAILURE(PreReadFile(QString()));
    EXPECT_EQ(dir.readFile("a.ogg"), "abc");
}

// The ring goes on being refilled while the caller waits, so a recording longer than the four
// buffers plays to its end without a gap.
TEST_F(PlaySoundFileTest, RecordingsLongerThanTheRingPlayWholeDuringAWait)
{
    const qint64 wavFrames = (4 * TWaveOut::BufferSize + 70000) / 2;
    const QByteArray wav = soundtest::makeWav(1, 44100, wavFrames);
    ASSERT_TRUE(dir.writeFile("long.wav", wav));
    const qint64 oggFrames = 44100 * 7 / 2; // 3.5 s: waited for to its end
    ASSERT_TRUE(soundtest::writeOgg(at("long.ogg"), 1, 44100, oggFrames));

    soundtest::MemoryOutput out;
    out.state->holdBuffers = true;
    // A device that finishes one buffer every few milliseconds, as a sound card would.
    QTimer device;
    QObject::connect(&device, &QTimer::timeout, [&] {
        if (MediaPlayer1().WaveOut() || OggPlayer1().WaveOut())
            out.devices.last()->release(1);
    });
    device.start(5);

    PlaySoundFile(at("long.wav"), true);
    EXPECT_NE(MediaPlayer1().Mode(), TMPModes::mpPlaying);
    EXPECT_EQ(out.state->played, wav.mid(44));
    EXPECT_EQ(out.state->writes.size(), 6);

    out.state->played.clear();
    PlaySoundFile(at("long.ogg"), true);
    EXPECT_FALSE(OggPlayer1().Active());
    EXPECT_EQ(out.state->played.size(), oggFrames * 2);
    EXPECT_TRUE(errors.texts.isEmpty());
}

// A device that stops reporting (a sound server gone away) never holds the caller for good:
// the wait ends a grace period after the recording's length, and the sound is left playing.
TEST_F(PlaySoundFileTest, AWaitEndsEvenWhenTheDeviceNeverReportsTheEnd)
{
    ASSERT_TRUE(dir.writeFile("tiny.wav", soundtest::makeWav(1, 22050, 22050 / 20)));
    ASSERT_TRUE(soundtest::writeOgg(at("tiny.ogg"), 1, 22050, 22050 / 20));
    soundtest::MemoryOutput out;
    out.state->holdBuffers = true;
    for (const char *name : {"tiny.wav", "tiny.ogg"}) {
        SCOPED_TRACE(name);
        bool rescued = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            rescued = true;
            MediaPlayer1().Close();
            OggPlayer1().Close();
        });
        watchdog.start(kPlaybackWaitGraceMs + 4000);
        PlaySoundFile(at(name), true);
        EXPECT_FALSE(rescued);
        EXPECT_FALSE(IsWaitingForPlayback());
        EXPECT_TRUE(MediaPlayer1().Mode() == TMPModes::mpPlaying || OggPlayer1().Active());
        MediaPlayer1().Close();
        OggPlayer1().Close();
    }
}
