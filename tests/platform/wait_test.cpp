#include "platform/clock.h"
#include "platform/wait.h"
#include "tests/support/change_from_elsewhere.h"
#include "tests/support/process_cpu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

TEST(Wait, NeverReturnsEarlyAndProcessesEvents)
{
    for (double ms : {0.0, 1.0, 50.0, 120.0}) {
        // A posted event is pending before the wait starts: even a wait of 0 ms handles it.
        bool handled = false;
        QObject receiver;
        QMetaObject::invokeMethod(&receiver, [&] { handled = true; }, Qt::QueuedConnection);
        QElapsedTimer clock;
        clock.start();
        platform::Wait(ms);
        EXPECT_GE(clock.elapsed(), static_cast<qint64>(ms * platform::timeScale())) << ms;
        EXPECT_TRUE(handled) << "events were not processed in a wait of " << ms << " ms";
    }
}

TEST(Wait, BlocksInsteadOfSpinning)
{
    const double cpuBefore = processCpuMs();
    QElapsedTimer clock;
    clock.start();
    platform::Wait(400);
    const double wall = static_cast<double>(clock.elapsed());
    const double cpu = processCpuMs() - cpuBefore;
    EXPECT_LT(cpu, wall * 0.1) << "a wait of " << wall << " ms used " << cpu << " ms of processor time";
}

TEST(Wait, UntilReturnsWhenAnEventMakesItTrue)
{
    bool done = false;
    QObject timers;
    QTimer::singleShot(150, &timers, [&] { done = true; });
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = processCpuMs();
    platform::waitUntil([&] { return done; });
    EXPECT_TRUE(done);
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_LT(processCpuMs() - cpuBefore, 60.0);
}

TEST(Wait, UntilProcessesEventsAtLeastOnce)
{
    bool handled = false;
    QObject receiver;
    QMetaObject::invokeMethod(&receiver, [&] { handled = true; }, Qt::QueuedConnection);
    platform::waitUntil([] { return true; });
    EXPECT_TRUE(handled);
}

TEST(Wait, NestedWaitsEachKeepTheirOwnEnd)
{
    QElapsedTimer inner;
    qint64 innerElapsed = -1;
    QObject timers;
    QTimer::singleShot(10, &timers, [&] {
        inner.start();
        platform::Wait(200);
        innerElapsed = inner.elapsed();
    });
    QElapsedTimer outer;
    outer.start();
    platform::Wait(50);
    EXPECT_GE(outer.elapsed(), 50);
    EXPECT_GE(innerElapsed, 200);
}

// A wait for what only an event handler changes has no timer of its own: it tests its
// condition when events come and sleeps between them.
TEST(Wait, UntilTestsOnlyWhenEventsCome)
{
    bool done = false;
    QObject timers;
    QTimer::singleShot(300, &timers, [&] { done = true; });
    int tests = 0;
    const long wakeUpsBefore = threadWakeUps();
    platform::waitUntil([&] {
        ++tests;
        return done;
    });
    EXPECT_TRUE(done);
    EXPECT_LE(tests, 3) << "tested without an event to wake it";
    EXPECT_LE(threadWakeUps() - wakeUpsBefore, 3);
}

// A condition on a file changes without an event: the file wait tests it at its interval,
// sleeping in between, and rides on the wake-ups of other timers when they come.
TEST(Wait, PollSeesAChangeThatComesWithoutAnEvent)
{
    struct Case {
        const char* what;
        int eventEveryMs; // 0: no other timer
        int fewestTests;
        int mostTests;
    };
    // Over 300 ms: at the 50 ms interval about six tests; with a timer every 10 ms one per tick.
    const Case cases[] = {
        {"no other events", 0, 3, 9},
        {"a timer every 10 ms", 10, 10, 40},
    };
    for (const Case& c : cases) {
        std::atomic<bool> changed = false;
        QTimer other;
        if (c.eventEveryMs > 0)
            other.start(c.eventEveryMs);
        // Ends a wait that never saw the change, so that a fault fails instead of hanging.
        bool rescued = false;
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] { rescued = true; });
        rescue.start(3000);
        int tests = 0;
        {
            const ChangeFromElsewhere elsewhere(300, [&] { changed = true; });
            platform::pollUntil([&] {
                ++tests;
                return changed || rescued;
            });
        }
        EXPECT_FALSE(rescued) << c.what;
        EXPECT_GE(tests, c.fewestTests) << c.what;
        EXPECT_LE(tests, c.mostTests) << c.what;
        QCoreApplication::processEvents();
    }
}

TEST(Wait, AtMostEndsOnTheNextEventOrAtItsTime)
{
    // Without an event it lasts its time.
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    platform::waitAtMost(120);
    EXPECT_GE(clock.elapsed(), static_cast<qint64>(120 * platform::timeScale()));

    // An event ends it sooner.
    bool handled = false;
    QTimer event;
    event.setSingleShot(true);
    QObject::connect(&event, &QTimer::timeout, [&] { handled = true; });
    event.start(20);
    clock.restart();
    platform::waitAtMost(1000);
    EXPECT_TRUE(handled);
    EXPECT_LT(clock.elapsed(), 500);
}
