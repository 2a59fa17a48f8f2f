#include "platform/wait.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace platform {
namespace {

// Blocks until at least one event has been handled or `timeoutNs` has passed (rounded up to
// whole milliseconds, the timer's resolution).
void processEventsFor(qint64 timeoutNs)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(std::max<qint64>(1, (timeoutNs + 999999) / 1000000)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

constexpr qint64 PredicateRecheckNs = 50 * 1000000LL;

} // namespace

void Wait(double ms)
{
    const qint64 end = monotonicNs() + static_cast<qint64>(std::ceil(std::max(0.0, ms) * timeScale() * 1e6));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (qint64 left = end - monotonicNs(); left > 0; left = end - monotonicNs())
        processEventsFor(left);
}

void waitUntil(const std::function<bool()>& done)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!done())
        processEventsFor(PredicateRecheckNs);
}

} // namespace platform
