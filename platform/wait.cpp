#include "platform/wait.h"

#include "platform/clock.h"
#include "platform/folder_watch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

FolderWakeUps wakeUps;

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

qint64 gameNs(double ms)
{
    return static_cast<qint64>(std::ceil(std::max(0.0, ms) * timeScale() * 1e6));
}

// Counts what woke a test of a wait for files: a notice of its folder comes first, then its
// own timer; another event (a scroll tick of the board) is not counted.
void countWakeUp(bool noticed, bool rang, bool fallback)
{
    if (noticed)
        ++wakeUps.notices;
    else if (rang)
        ++(fallback ? wakeUps.fallbacks : wakeUps.ticks);
}

} // namespace

WakeAt::WakeAt(qint64 atNs)
    : timer_(std::make_unique<QTimer>())
{
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        // Whole milliseconds may end a little before the moment: started again for the rest.
        const qint64 left = atNs_ - monotonicNs();
        if (left > 0)
            timer_->start(timerMs(left));
        else
            rang_ = true;
    });
    at(atNs);
}

WakeAt::~WakeAt() = default;

void WakeAt::at(qint64 atNs)
{
    atNs_ = atNs;
    rang_ = false;
    timer_->start(timerMs(std::max<qint64>(atNs - monotonicNs(), 0)));
}

void Wait(double ms)
{
    const qint64 end = monotonicNs() + gameNs(ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (monotonicNs() >= end)
        return;
    // One timer; a wait inside this one may take its tick, but not the moment it marks.
    const WakeAt wake(end);
    while (monotonicNs() < end)
        waitForEvents();
}

void waitUntil(const std::function<bool()>& done)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!done())
        waitForEvents();
}

void waitForFolder(const QString& folder, const std::function<bool()>& done,
                   const std::function<bool()>& unnoticed, int tickMs)
{
    // Watched before the first test, so that no change between the test and the watch is lost.
    const FolderWatch watch(folder);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qint64 testNs = monotonicNs();
    quint64 seen = watch.changes();
    if (done())
        return;
    std::optional<WakeAt> wake;
    for (;;) {
        const bool fallback = watch.watching() && !(unnoticed && unnoticed());
        const qint64 due = testNs + (fallback ? gameNs(FolderFallbackMs) : qint64(std::max(1, tickMs)) * 1000000);
        if (wake)
            wake->at(due);
        else
            wake.emplace(due);
        waitForEvents();
        countWakeUp(watch.changes() != seen, wake->rang(), fallback);
        testNs = monotonicNs();
        seen = watch.changes();
        if (done())
            return;
    }
}

void pollUntil(const std::function<bool()>& done, int intervalMs)
{
    waitForFolder(QString(), done, {}, intervalMs);
}

void pauseForFolder(const FolderWatch& watch, quint64 seen, qint64 fromNs, double tickMs,
                    const std::function<bool()>& done)
{
    const bool watched = watch.watching();
    const qint64 end = fromNs + gameNs(watched ? FolderFallbackMs : tickMs);
    // From here on the slow poll takes a wake-up the program has anyway.
    const qint64 riding = watched ? fromNs + gameNs(FolderFallbackMs / 2) : fromNs;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (watch.changes() != seen || done() || monotonicNs() >= end)
        return;
    const WakeAt wake(end);
    for (;;) {
        waitForEvents();
        const bool noticed = watch.changes() != seen;
        if (noticed || monotonicNs() >= end) {
            countWakeUp(noticed, true, watched);
            return;
        }
        if (monotonicNs() >= riding || done())
            return;
    }
}

FolderWakeUps folderWakeUps()
{
    return wakeUps;
}

} // namespace platform
