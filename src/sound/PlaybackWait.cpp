/*
 * Runs a nested event loop that polls the finished test every 5 ms while user input is kept out.
 * It counts active waits so that IsWaitingForPlayback knows one is running.
 */
#include "sound/PlaybackWait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace sound {

namespace {
int g_waitDepth = 0;
constexpr int kPollMs = 5;
}

bool IsWaitingForPlayback()
{
    return g_waitDepth > 0;
}

int PlaybackWaitLimitMs(long long lengthMs)
{
    // The length is clamped to 0..24 h, then the grace is added: 3500 gives 5500, and a negative
    // length gives 2000.
    return int(qBound<long long>(0, lengthMs, 24LL * 3600 * 1000)) + kPlaybackWaitGraceMs;
}

void WaitWhilePlaying(const std::function<bool()> &finished, int maxMs)
{
    if (finished())
        return;
    ++g_waitDepth;
    struct Leave { ~Leave() { --g_waitDepth; } } leave;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished() || (maxMs >= 0 && clock.elapsed() >= maxMs))
            loop.quit();
    });
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace sound
