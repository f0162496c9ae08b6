// The Ogg Vorbis player: files made here decode to exactly their samples, lengths come in
// whole seconds, and ending or closing a playback from its own handlers is safe.
#include "SoundTestSupport.h"
#include "TempInstall.h"
#include "sound/MciPlayer.h"
#include "sound/OggPlayer.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

using namespace sound;
using soundtest::waitFor;

TEST(OggPlayer, GeneratedFilesDecodeToTheirSamplesAndLength)
{
    // lengthMs is frames / rate in milliseconds: 33075 / 22050 = 1.5 s gives 1500, and 30870 /
    // 44100 = 0.7 s gives 700.
    struct Case { int channels; int rate; qint64 frames; qint64 lengthMs; };
    const Case cases[] = {
        {1, 22050, 22050 * 3 / 2, 1500},   // mono 22,050 Hz, 1.5 s
        {2, 44100, 44100 * 7 / 10, 700},   // stereo 44,100 Hz, 0.7 s
    };
    TempInstall dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channels);
        const QString file = dir.path() + QStringLiteral("t%1.ogg").arg(c.channels);
        ASSERT_TRUE(soundtest::writeOgg(file, c.channels, c.rate, c.frames));
        soundtest::MemoryOutput out;
        TOggPlayer player;
        int done = 0;
        player.OnPlayingDone = [&](TOggPlayer *sender) { EXPECT_EQ(sender, &player); ++done; };
        player.FileName = file;
        ASSERT_TRUE(player.Play());
        EXPECT_TRUE(player.Active());
        EXPECT_EQ(player.Channels(), c.channels);
        EXPECT_EQ(player.SampleRate(), c.rate);
        EXPECT_EQ(player.LengthMs(), c.lengthMs);
        // GetLength is in days but counts only whole seconds. 1500 / 1000 is 1 by integer
        // division, giving 1/86400. 700 / 1000 is 0, giving 0.
        EXPECT_EQ(player.GetLength(), double(c.lengthMs / 1000) / 86400.0);
        ASSERT_TRUE(waitFor([&] { return done == 1; }));
        EXPECT_FALSE(player.Active());
        // Each frame is 2 bytes per channel, so the cases expect 33075 × 1 × 2 = 66150 and 30870 ×
        // 2 × 2 = 123480 bytes.
        EXPECT_EQ(out.state->played.size(), c.frames * c.channels * 2);
        EXPECT_EQ(out.state->opens, 1);
        EXPECT_EQ(out.state->closes, 1);
        // The short wait gives a second, unwanted end notification time to arrive before the count
        // is checked again.
        waitFor([] { return false; }, 20);
        EXPECT_EQ(done, 1);
    }
}

TEST(OggPlayer, LengthIsInWholeSeconds)
{
    TempInstall dir;
    const QString file = dir.path() + "a.ogg";
    // 8000 × 29 / 10 = 23200 frames is 2.9 s, which GetLength must report as 2 whole seconds.
    ASSERT_TRUE(soundtest::writeOgg(file, 1, 8000, 8000 * 29 / 10)); // 2.9 s
    soundtest::MemoryOutput out;
    // Held buffers keep the playback open, so the length is read while it is still active.
    out.state->holdBuffers = true;
    TOggPlayer player;
    player.FileName = file;
    ASSERT_TRUE(player.Play());
    EXPECT_DOUBLE_EQ(player.GetLength() * 86400.0, 2.0);
    player.Close();
    // After Close the length is 0.
    EXPECT_EQ(player.GetLength(), 0.0);
}

TEST(OggPlayer, MissingDamagedAndSurroundFilesDoNotPlay)
{
    TempInstall dir;
    // The "OggS" start is followed only by filler bytes, so the file begins like an Ogg file but
    // cannot be decoded.
    ASSERT_TRUE(dir.writeFile("broken.ogg", QByteArray("OggS") + QByteArray(3000, 'x')));
    ASSERT_TRUE(soundtest::writeOgg(dir.path() + "six.ogg", 6, 22050, 2000));
    QByteArray valid;
    // 100000 mono frames decode to 200000 bytes. The copy cut in half must play some of them, and
    // fewer than all.
    ASSERT_TRUE(soundtest::writeOgg(dir.path() + "ok.ogg", 1, 22050, 100000));
    valid = dir.readFile("ok.ogg");
    ASSERT_TRUE(dir.writeFile("truncated.ogg", valid.left(valid.size() / 2)));

    soundtest::MemoryOutput out;
    TOggPlayer player;
    // An empty name sets a null FileName. Every file in this list must fail without opening the
    // output.
    for (const char *name : {"", "missing.ogg", "broken.ogg", "six.ogg"}) {
        SCOPED_TRACE(name);
        player.FileName = *name ? dir.path() + name : QString();
        EXPECT_FALSE(player.Play());
        EXPECT_FALSE(player.Active());
    }
    // LastError keeps the most recent failure; six.ogg is the last one tried.
    EXPECT_TRUE(player.LastError().contains("6 channels"));
    EXPECT_EQ(out.state->opens, 0);

    // A file cut in half plays what it holds and ends normally.
    bool done = false;
    player.OnPlayingDone = [&](TOggPlayer *) { done = true; };
    player.FileName = dir.path() + "truncated.ogg";
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(waitFor([&] { return done; }));
    EXPECT_GT(out.state->played.size(), 0);
    EXPECT_LT(out.state->played.size(), 100000 * 2);
}

TEST(OggPlayer, ClosingOrReplayingInsideTheHandlersIsSafe)
{
    TempInstall dir;
    const QString file = dir.path() + "s.ogg";
    ASSERT_TRUE(soundtest::writeOgg(file, 2, 44100, 44100 / 2));
    soundtest::MemoryOutput out;
    auto player = std::make_unique<TOggPlayer>();
    player->FileName = file;

    // Close, then start again, from inside the done handler.
    int done = 0;
    // The first end closes and plays again. The second end only closes, so `done` stops at 2.
    player->OnPlayingDone = [&](TOggPlayer *p) {
        ++done;
        p->Close();
        if (done == 1) {
            EXPECT_TRUE(p->Play());
        }
    };
    ASSERT_TRUE(player->Play());
    ASSERT_TRUE(waitFor([&] { return done == 2; }));
    EXPECT_FALSE(player->Active());

    // Close from inside the wave output's own buffer handler, in the middle of the ring.
    ASSERT_TRUE(player->Play());
    TOggPlayer *raw = player.get();
    int events = 0;
    // The fifth buffer event closes the player, in the middle of its buffer ring.
    raw->WaveOut()->OnBufferEvent = [&](TWaveOut *) {
        if (++events == 5)
            raw->Close();
    };
    ASSERT_TRUE(waitFor([&] { return !raw->Active(); }));

    // Free the player while a playback is still queued.
    out.state->holdBuffers = true;
    ASSERT_TRUE(player->Play());
    // The player is destroyed while held buffers are still queued. The wait lets any events left
    // behind run after the destruction.
    player.reset();
    waitFor([] { return false; }, 20);
}

TEST(OggPlayer, StreamCallbacksFollowTheirContract)
{
    TempInstall dir;
    ASSERT_TRUE(dir.writeFile("d.bin", "0123456789"));
    // The stream is allocated with new because close_func is expected to free it, as its last
    // check states.
    auto *file = new QFile(dir.path() + "d.bin");
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    char buf[16] = {};
    // As with fread, a unit size of 0 or a count of 0 reads nothing and returns 0.
    EXPECT_EQ(OggStreamCallbacks.read_func(buf, 0, 4, file), 0u);
    EXPECT_EQ(OggStreamCallbacks.read_func(buf, 4, 0, file), 0u);
    // Of the 10 bytes, two whole 4-byte units are read, leaving the position at 8.
    EXPECT_EQ(OggStreamCallbacks.read_func(buf, 4, 2, file), 2u); // 8 bytes in units of 4
    EXPECT_EQ(OggStreamCallbacks.read_func(buf, 4, 2, file), 0u); // 2 bytes left: no whole unit
    // Three bytes back from the end of a 10-byte file is position 7. One more back from the
    // current position is 6.
    EXPECT_EQ(OggStreamCallbacks.seek_func(file, -3, SEEK_END), 0);
    EXPECT_EQ(OggStreamCallbacks.tell_func(file), 7);
    EXPECT_EQ(OggStreamCallbacks.seek_func(file, -1, SEEK_CUR), 0);
    EXPECT_EQ(OggStreamCallbacks.tell_func(file), 6);
    EXPECT_EQ(OggStreamCallbacks.seek_func(file, 2, SEEK_SET), 0);
    // A negative absolute position is refused with -1.
    EXPECT_EQ(OggStreamCallbacks.seek_func(file, -20, SEEK_SET), -1);
    EXPECT_EQ(OggStreamCallbacks.close_func(file), 0); // frees the stream
}

TEST(OggPlayer, ExceptionsOfHandlersStayInsideTheSoundLayer)
{
    TempInstall dir;
    const QString file = dir.path() + "e.ogg";
    ASSERT_TRUE(soundtest::writeOgg(file, 1, 22050, 22050 / 4));
    soundtest::MemoryOutput out;
    soundtest::ErrorCollector errors;
    TOggPlayer player;
    player.FileName = file;
    player.OnPlayingDone = [](TOggPlayer *) { throw std::runtime_error("handler failed"); };
    ASSERT_TRUE(player.Play());
    // The buffer handler is installed after Play, on the output that playback created.
    player.WaveOut()->OnBufferEvent = [](TWaveOut *) { throw std::runtime_error("buffer handler failed"); };
    ASSERT_TRUE(waitFor([&] { return !player.Active(); }));
    waitFor([] { return false; }, 20);
    // Both exceptions are caught inside the sound layer, and each one's message reaches the error
    // sink.
    EXPECT_TRUE(errors.texts.contains("buffer handler failed"));
    EXPECT_TRUE(errors.texts.contains("handler failed"));
}

TEST(Players, EndHandlersThatThrowAnythingAreReportedNotPassedOn)
{
    TempInstall dir;
    const QString ogg = dir.path() + "e.ogg";
    ASSERT_TRUE(soundtest::writeOgg(ogg, 1, 22050, 2000));
    ASSERT_TRUE(dir.writeFile("e.wav", soundtest::makeWav(1, 22050, 2000)));
    soundtest::MemoryOutput out;
    soundtest::ErrorCollector errors;

    TOggPlayer player;
    player.FileName = ogg;
    // An int is thrown, not a std::exception. It still has to be reported as exactly one error
    // text instead of leaving the sound layer.
    player.OnPlayingDone = [](TOggPlayer *) { throw 1; };
    ASSERT_TRUE(player.Play());
    // The error count goes to 1 for the Ogg player and then to 2 for the media-control player, so
    // each handler's throw produces exactly one report.
    ASSERT_TRUE(waitFor([&] { return errors.texts.size() == 1; }, 30000));
    EXPECT_FALSE(player.Active());

    TMciPlayer mci;
    mci.FileName = dir.path() + "e.wav";
    mci.OnNotify = [](TMciPlayer *) { throw 2; };
    ASSERT_TRUE(mci.Open());
    ASSERT_TRUE(mci.Play());
    ASSERT_TRUE(waitFor([&] { return errors.texts.size() == 2; }, 30000));
    EXPECT_EQ(mci.Mode(), TMPModes::mpStopped);
}
