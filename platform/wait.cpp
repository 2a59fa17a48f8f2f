#include "platform/wait.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace platform {
namespace {

// Blocks until at least one event has been handled or `timeoutMs` has passed.
void processEventsFor(qint64 timeoutMs)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(std::max<qint64>(1, timeoutMs)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

constexpr qint64 PredicateRecheckMs = 50;

} // namespace

void Wait(double ms)
{
    const qint64 end = monotonicMs() + static_cast<qint64>(std::ceil(std::max(0.0, ms) * timeScale()));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (qint64 left = end - monotonicMs(); left > 0; left = end - monotonicMs())
        processEventsFor(left);
}

void waitUntil(const std::function<bool()>& done)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!done())
        processEventsFor(PredicateRecheckMs);
}

} // namespace platform
