#include "platform/clock.h"
#include "platform/folder_kind.h"
#include "platform/folder_watch.h"
#include "platform/wait.h"
#include "tests/support/change_from_elsewhere.h"
#include "tests/support/process_cpu.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <optional>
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


namespace {

// A folder of its own, with the rescue that ends a wait which never saw its change, so that a
// fault fails the test instead of hanging it.
class FolderWaitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, &rescue, [this] { rescued = true; });
        rescue.start(5000);
        QCoreApplication::processEvents();
    }

    QString file(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }

    // What woke the waits since `before`.
    static platform::FolderWakeUps since(const platform::FolderWakeUps& before)
    {
        const platform::FolderWakeUps now = platform::folderWakeUps();
        return {now.notices - before.notices, now.ticks - before.ticks, now.fallbacks - before.fallbacks};
    }

    // The slow poll behind a watch lasts 1000 s: a wait that ends woke on the notice.
    platform::ScopedTimeScale slow{1000};
    QTemporaryDir folder;
    QTimer rescue;
    bool rescued = false;
};

} // namespace

// The other copy renames his file into the folder, as he writes every message. A folder the
// system watches wakes the wait with its notice, long before the slow poll; one it cannot watch
// (a network or FUSE folder), or one that is missing when the wait begins (a drive not yet
// mounted), is looked into at the poll tick.
TEST_F(FolderWaitTest, AFileIsSeenByTheFoldersNoticeOrAtThePollTick)
{
    using platform::FolderKind;
    const struct {
        const char* what;
        FolderKind kind;
        bool missing;
        bool watched;
    } cases[] = {
        {"a local folder", FolderKind::Watched, false, true},
        {"a network folder", FolderKind::Polled, false, false},
        {"a local folder that comes later", FolderKind::Watched, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::ScopedFolderKind faked(c.kind);
        const QString dir = QDir(folder.path()).filePath(QString::fromLatin1(c.what));
        if (!c.missing) {
            ASSERT_TRUE(QDir().mkpath(dir));
        }
        const QString path = QDir(dir).filePath(QStringLiteral("bob.wrp"));
        EXPECT_EQ(platform::FolderWatch(dir).watching(), c.watched);
        const platform::FolderWakeUps before = platform::folderWakeUps();
        {
            const ChangeFromElsewhere bob(30, [&] {
                QDir().mkpath(dir);
                writeWhole(path, "[GENERAL]\r\nD1=2\r\n");
            });
            platform::waitForFolder(dir, [&] { return QFile::exists(path) || rescued; });
        }
        ASSERT_FALSE(rescued);
        const platform::FolderWakeUps woke = since(before);
        EXPECT_EQ(woke.fallbacks, 0u);
        if (c.watched) {
            EXPECT_GE(woke.notices, 1u);
            EXPECT_EQ(woke.ticks, 0u) << "a watched folder is not polled";
        } else {
            EXPECT_EQ(woke.notices, 0u);
            EXPECT_GE(woke.ticks, 1u);
        }
    }
}

// While what the wait reads may change without a notice (a file written in place), the watched
// folder is looked into at the poll tick as well.
TEST_F(FolderWaitTest, WhatComesWithoutANoticeIsSeenAtThePollTick)
{
    const QString path = file("bob.wrp");
    ASSERT_TRUE(writeWhole(path, "[GENERAL]\r\nD1=2\r\n"));
    const platform::FolderWakeUps before = platform::folderWakeUps();
    std::atomic<bool> written = false;
    {
        const ChangeFromElsewhere bob(30, [&] { written = true; });
        platform::waitForFolder(folder.path(), [&] { return written || rescued; }, [] { return true; });
    }
    ASSERT_FALSE(rescued);
    EXPECT_GE(since(before).ticks, 1u);
    EXPECT_EQ(since(before).fallbacks, 0u);
}

// The pause between two passes of the opponent's turn: it ends on a change of the folder (at
// once for one that came while the pass was busy) or on what a window event changes; it takes
// another wake-up once half the slow poll has passed, and where the folder cannot be watched,
// any wake-up, at the latest one tick after the pass began.
TEST_F(FolderWaitTest, ThePauseBetweenPassesEndsOnAChangeOrOneTickAfterThePassBegan)
{
    using platform::FolderKind;
    constexpr double TickMs = 50;  // 50 s at this time scale
    const qint64 tickNs = static_cast<qint64>(TickMs * platform::timeScale() * 1e6);
    const qint64 slowNs = static_cast<qint64>(platform::FolderFallbackMs * platform::timeScale() * 1e6);
    const auto now = [] { return platform::monotonicNs(); };
    bool stopped = false;
    struct Case {
        const char* what;
        FolderKind kind;
        // The pass: gives the moment it began.
        std::function<qint64()> pass;
        // What the other copy does during the pause, and what a window event does then.
        std::function<void()> bob;
        std::function<void()> event;
        quint64 notices;
        quint64 ticks;
    };
    const Case cases[] = {
        {"a file came while the pass was busy in the replay's pause", FolderKind::Watched,
         [&] {
             writeWhole(file("bob.wrp"), "[GENERAL]\r\nD1=2\r\n");
             platform::Wait(0.02);
             return now();
         },
         {}, {}, 0, 0},
        {"a file comes during the pause", FolderKind::Watched, now,
         [&] { writeWhole(file("bob.act"), "[GENERAL]\r\nVEH=1\r\n"); }, {}, 1, 0},
        {"the game stops during the pause", FolderKind::Watched, now, {}, [&] { stopped = true; }, 0, 0},
        {"another wake-up comes before half the slow poll has passed", FolderKind::Watched, now,
         [&] { writeWhole(file("bob.pna"), "[GENERAL]\r\nCARD=21\r\n"); }, [] {}, 1, 0},
        {"another wake-up comes once half the slow poll has passed", FolderKind::Watched,
         [&] { return now() - slowNs / 2; }, {}, [] {}, 0, 0},
        {"not watched, the pass took longer than the tick", FolderKind::Polled, [&] { return now() - tickNs - 1; },
         {}, {}, 0, 0},
        {"not watched, the tick comes during the pause", FolderKind::Polled,
         [&] { return now() - tickNs + 20000000; }, {}, {}, 0, 1},
        {"not watched, another wake-up comes first", FolderKind::Polled, now, {}, [] {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stopped = false;
        const platform::ScopedFolderKind faked(c.kind);
        const platform::FolderWatch watch(folder.path());
        const quint64 seen = watch.changes();
        const qint64 passStart = c.pass();
        const platform::FolderWakeUps before = platform::folderWakeUps();
        QObject context;
        if (c.event)
            QTimer::singleShot(5, &context, c.event);
        {
            const ChangeFromElsewhere bob(20, c.bob ? c.bob : [] {});
            platform::pauseForFolder(watch, seen, passStart, TickMs, [&] { return stopped || rescued; });
        }
        ASSERT_FALSE(rescued);
        EXPECT_EQ(since(before).notices, c.notices);
        EXPECT_EQ(since(before).ticks, c.ticks);
        EXPECT_EQ(since(before).fallbacks, 0u);
    }
}
