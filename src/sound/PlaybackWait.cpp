#include "sound/PlaybackWait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace sound {

namespace {
bool g_waiting = false;
constexpr int kPollMs = 5;
}

bool IsWaitingForPlayback()
{
    return g_waiting;
}

int PlaybackWaitLimitMs(long long lengthMs)
{
    return int(qBound<long long>(0, lengthMs, 24LL * 3600 * 1000)) + kPlaybackWaitGraceMs;
}

bool WaitWhilePlaying(const std::function<bool()> &finished, int maxMs)
{
    if (g_waiting)
        return false;
    if (finished())
        return true;
    g_waiting = true;
    struct Reset { ~Reset() { g_waiting = false; } } reset;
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
    return true;
}

} // namespace sound
