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

bool WaitWhilePlaying(const std::function<bool()> &finished, int maxMs)
{
    if (g_waiting)
        return false;
    if (finished())
        return true;
    g_waiting = true;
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
    g_waiting = false;
    return true;
}

} // namespace sound
