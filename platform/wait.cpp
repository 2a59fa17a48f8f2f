#include "platform/wait.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Blocks until at least one event has been handled, then handles what came with it.
void waitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Whole milliseconds, rounded up: the timer's resolution, so that it never fires early.
int timerMs(qint64 ns)
{
    return static_cast<int>(std::clamp<qint64>((ns + 999999) / 1000000, 1, 2147483647));
}

} // namespace

void Wait(double ms)
{
    const qint64 end = monotonicNs() + static_cast<qint64>(std::ceil(std::max(0.0, ms) * timeScale() * 1e6));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 left = end - monotonicNs(); left > 0; left = end - monotonicNs()) {
        // Started again only when it has fired before the end (a wait inside this one may have
        // taken its tick): one timer, and no wake-up but the events and the end.
        if (!wake.isActive())
            wake.start(timerMs(left));
        waitForEvents();
    }
}

void waitUntil(const std::function<bool()>& done)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!done())
        waitForEvents();
}

void pollUntil(const std::function<bool()>& done, int intervalMs)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (done())
        return;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(std::max(1, intervalMs));
    do {
        poll.start(); // the next test is due one interval after this one
        waitForEvents();
    } while (!done());
}

void waitAtMost(double ms)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(timerMs(static_cast<qint64>(std::ceil(std::max(0.0, ms) * timeScale() * 1e6))));
    waitForEvents();
}

} // namespace platform
