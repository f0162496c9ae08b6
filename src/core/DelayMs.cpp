/*
 * Waits a given time while the Qt event loop keeps running. g_depth counts the waits in progress,
 * including nested ones, and DelayActive reports it. Without a QCoreApplication the thread simply
 * sleeps. Otherwise a local event loop is run until a single-shot timer fires, and it is re-armed
 * while any of the time is left.
 */
#include "core/DelayMs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

namespace text {
namespace {

int g_depth = 0;

} // namespace

bool DelayActive()
{
    return g_depth > 0;
}

void DelayMs(int ms)
{
    if (ms <= 0)
        return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    // The counter is raised before the loop runs, so a handler that runs during the wait sees
    // DelayActive() as true.
    ++g_depth;
    QElapsedTimer clock;
    clock.start();
    // When the loop returns before the timer, a new timer is started for the time left: with ms
    // 500 and 320 ms elapsed, the next timer waits 180 ms.
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(int(left));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (timer.isActive()) // the application is ending: stop waiting
            break;
    }
    --g_depth;
}

} // namespace text
