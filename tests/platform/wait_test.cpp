#include "platform/clock.h"
#include "platform/wait.h"
#include "tests/support/process_cpu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Wait, NeverReturnsEarlyAndProcessesEvents)
{
    for (double ms : {0.0, 1.0, 50.0, 120.0}) {
        // A posted event is pending before the wait starts: even a wait of 0 ms handles it.
        bool handled = false;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { handled = true; }, Qt::QueuedConnection);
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
    QTimer::singleShot(150, [&] { done = true; });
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
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { handled = true; }, Qt::QueuedConnection);
    platform::waitUntil([] { return true; });
    EXPECT_TRUE(handled);
}

TEST(Wait, NestedWaitsEachKeepTheirOwnEnd)
{
    QElapsedTimer inner;
    qint64 innerElapsed = -1;
    QTimer::singleShot(10, [&] {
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
