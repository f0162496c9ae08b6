// The media-control player for WAV files and the skin pack's short sounds, and one real
// playback through the machine's sound server.
#include "SoundTestSupport.h"
#include "TempInstall.h"
#include "sound/MciPlayer.h"
#include "sound/MciRecorder.h"
#include "sound/SndFileReader.h"
#include "sound/OggPlayer.h"
#include "sound/SkinSound.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace sound;
using soundtest::waitFor;

TEST(MciPlayer, OpenPlayStopCloseAndTheEndNotification)
{
    TempInstall dir;
    const QByteArray wav = soundtest::makeWav(2, 22050, 22050 / 2);
    ASSERT_TRUE(dir.writeFile("a.wav", wav));
    soundtest::MemoryOutput out;
    TMciPlayer player;
    int notified = 0;
    player.OnNotify = [&](TMciPlayer *sender) { EXPECT_EQ(sender, &player); ++notified; };

    EXPECT_FALSE(player.Play()); // nothing open
    player.FileName = dir.path() + "a.wav";
    ASSERT_TRUE(player.Open());
    EXPECT_EQ(player.Mode(), TMPModes::mpStopped);
    EXPECT_EQ(player.Length(), 500);
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(waitFor([&] { return notified == 1; }));
    EXPECT_EQ(player.Mode(), TMPModes::mpStopped);
    EXPECT_EQ(out.state->played, wav.mid(44));

    // Played again from the start; a stop ends it without a notification.
    out.state->holdBuffers = true;
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.Mode(), TMPModes::mpPlaying);
    player.Stop();
    EXPECT_EQ(player.Mode(), TMPModes::mpStopped);
    waitFor([] { return false; }, 20);
    EXPECT_EQ(notified, 1);
    player.Close();
    EXPECT_EQ(player.Mode(), TMPModes::mpNotReady);
    EXPECT_EQ(player.Length(), 0);
}

TEST(MciPlayer, ClosingOrReplayingInsideTheNotificationIsSafe)
{
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("a.wav", soundtest::makeWav(2, 22050, 3 * TWaveOut::BufferSize / 4)));
    soundtest::MemoryOutput out;
    auto player = std::make_unique<TMciPlayer>();
    player->FileName = dir.path() + "a.wav";
    ASSERT_TRUE(player->Open());
    int notified = 0;
    player->OnNotify = [&](TMciPlayer *p) {
        ++notified;
        if (notified == 1) {
            EXPECT_TRUE(p->Play()); // again, from the start
        } else {
            p->Close();
        }
    };
    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(waitFor([&] { return notified == 2; }));
    EXPECT_EQ(player->Mode(), TMPModes::mpNotReady);
    EXPECT_EQ(out.state->played.size(), 2 * 3 * TWaveOut::BufferSize);

    // Stopped from the wave output's own buffer handler, then freed while a playback is queued.
    ASSERT_TRUE(player->Open());
    ASSERT_TRUE(player->Play());
    TMciPlayer *raw = player.get();
    raw->WaveOut()->OnBufferEvent = [raw](TWaveOut *) { raw->Stop(); };
    ASSERT_TRUE(waitFor([&] { return raw->Mode() == TMPModes::mpStopped; }));
    out.state->holdBuffers = true;
    ASSERT_TRUE(player->Play());
    player.reset();
    waitFor([] { return false; }, 20);
    EXPECT_EQ(notified, 2);
}

TEST(MciPlayer, WaitReturnsAtTheEndOnTheNullDevice)
{
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("a.wav", soundtest::makeWav(1, 8000, 800)));
    soundtest::NullOutput out;
    TMciPlayer player;
    int notified = 0;
    player.OnNotify = [&](TMciPlayer *) { ++notified; };
    player.FileName = dir.path() + "a.wav";
    ASSERT_TRUE(player.Open());
    player.Wait = true;
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(player.Mode(), TMPModes::mpStopped);
    EXPECT_FALSE(player.Wait); // the flag holds for one play only
}

TEST(MciPlayer, RefusesWhatItCannotPlay)
{
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("six.wav", soundtest::makeWav(6, 22050, 100)));
    ASSERT_TRUE(dir.writeFile("junk.wav", QByteArray(300, 'j')));
    ASSERT_TRUE(dir.writeFile("short.wav", soundtest::makeWav(2, 22050, 100).left(30)));
    TMciPlayer player;
    for (const char *name : {"six.wav", "junk.wav", "short.wav", "missing.wav"}) {
        SCOPED_TRACE(name);
        player.FileName = dir.path() + name;
        EXPECT_FALSE(player.Open());
        EXPECT_FALSE(player.Play());
        EXPECT_EQ(player.Mode(), TMPModes::mpNotReady);
    }
    player.FileName = dir.path() + "six.wav";
    player.Open();
    EXPECT_TRUE(player.LastError().contains("6 channels"));
}

TEST(SkinSound, PlaysWavBytesAndResourcesAsynchronously)
{
    TempInstall dir;
    soundtest::MemoryOutput out;
    out.state->holdBuffers = true;
    const QByteArray first = soundtest::makeWav(1, 22050, 1000);
    const QByteArray second = soundtest::makeWav(2, 11025, 500);
    ASSERT_TRUE(PlayWavAsync(first));
    EXPECT_TRUE(SkinSoundPlaying());
    // A new sound cuts the one still playing.
    ASSERT_TRUE(dir.writeFile("wynik.wav", second));
    ASSERT_TRUE(PlayWavResourceAsync(dir.path() + "wynik.wav"));
    out.devices.last()->release();
    ASSERT_TRUE(waitFor([] { return !SkinSoundPlaying(); }));
    EXPECT_EQ(out.state->played, first.mid(44) + second.mid(44));
    EXPECT_EQ(out.state->opens, 2);

    EXPECT_FALSE(PlayWavAsync("not a sound"));
    EXPECT_FALSE(PlayWavResourceAsync(":/no/such/sound"));
    EXPECT_TRUE(PlayWavAsync(QByteArray())); // stops, as PlaySound with no sound does
    EXPECT_FALSE(SkinSoundPlaying());
}

// Plays a real Ogg file through the machine's sound server (a PulseAudio null sink under
// the test script). Skipped where there is no server.
TEST(SoundServer, OggPlaysThroughTheSystemDevice)
{
    if (!hasSystemAudioOutput())
        GTEST_SKIP() << "no sound server";
    TempInstall dir;
    const QString file = dir.path() + "real.ogg";
    ASSERT_TRUE(soundtest::writeOgg(file, 2, 44100, 44100 * 3 / 10));
    soundtest::ErrorCollector errors;
    TOggPlayer player;
    bool done = false;
    player.OnPlayingDone = [&](TOggPlayer *) { done = true; };
    player.FileName = file;
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(waitFor([&] { return done; }, 30000)) << errors.texts.join("; ").toStdString();
    EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join("; ").toStdString();
    EXPECT_FALSE(player.Active());
}

// Records from the default input: the system's microphone, or on a machine without one the
// null device, which captures silence at the real rate. A real source may take longer than
// the take to deliver its first sound, so there only the file itself is checked.
TEST(SoundServer, TheMediaControlRecorderCapturesFromTheDefaultInput)
{
    TempInstall dir;
    const bool realInput = hasSystemAudioInput();
    TMciRecorder recorder;
    recorder.StartRecording();
    waitFor([] { return false; }, 300);
    ASSERT_TRUE(recorder.StopRecording(dir.path() + "take.wav"));
    SndFileReader reader;
    ASSERT_TRUE(reader.openFile(dir.path() + "take.wav"));
    EXPECT_EQ(reader.channels(), 2);
    EXPECT_EQ(reader.sampleRate(), 44100);
    if (!realInput) {
        EXPECT_GT(reader.frames(), 0);
    }
}
