#include "messages/opponent_wait.h"

#include "messages/message_file.h"
#include "platform/clock.h"
#include "platform/folder_kind.h"
#include "platform/wait.h"
#include "tests/support/anna_against_bob.h"
#include "tests/support/change_from_elsewhere.h"
#include "tests/support/process_cpu.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the waits reach, recorded as the main window's stop would see it: the stop button's
// state and each look of the watch. The shared folder counts as one the system cannot watch,
// so that the waits look into it at every poll tick.
class OpponentWaitTest : public AnnaAgainstBob {
protected:
    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        guards.SpelActief = true;
        opponentWait.onOfferStop = [this](bool usable) {
            const bool before = stopUsable;
            stopUsable = usable;
            offers << usable;
            return before;
        };
        opponentWait.onWatch = [this](bool waiting) {
            EXPECT_TRUE(waiting);
            ++looks;
            if (onLook)
                onLook();
        };
    }

    platform::ScopedFolderKind polled{platform::FolderKind::Polled};
    bool stopUsable = false;
    QList<bool> offers;
    int looks = 0;
    std::function<void()> onLook;
};

} // namespace

TEST_F(OpponentWaitTest, AWaitDoneAtOnceLooksOnceAndLeavesTheStopAlone)
{
    EXPECT_TRUE(message_file::waitForOpponent(guards, [] { return true; }));
    EXPECT_EQ(looks, 1);
    EXPECT_TRUE(offers.isEmpty());
}

// While it waits the stop is usable and the watch looks at every poll; afterwards the stop
// gets back its state, unless the game stopped (the end of the game sets it then).
TEST_F(OpponentWaitTest, WhileWaitingTheStopIsUsableAndTheWatchLooksAtEveryPoll)
{
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "the game stops" : "the other copy answers");
        offers.clear();
        looks = 0;
        guards.SpelActief = true;
        bool answered = false;
        bool usableMeanwhile = false;
        QElapsedTimer clock;
        clock.start();
        QObject timers;
        QTimer::singleShot(300, Qt::PreciseTimer, &timers, [&] {
            usableMeanwhile = stopUsable;
            if (stopped)
                guards.SpelActief = false;
            else
                answered = true;
        });
        const double cpuBefore = processCpuMs();
        EXPECT_EQ(message_file::waitForOpponent(guards, [&] { return answered; }), !stopped);
        const qint64 elapsed = clock.elapsed();
        EXPECT_GE(elapsed, 300);
        EXPECT_LT(processCpuMs() - cpuBefore, 0.1 * elapsed) << "the wait burns the processor";
        EXPECT_TRUE(usableMeanwhile);
        EXPECT_GE(looks, 5) << "at least once a poll";
        EXPECT_EQ(offers, stopped ? QList<bool>{true} : (QList<bool>{true, false}));
    }
}

// His stop file, seen by the watch, ends the wait as the stop button does.
TEST_F(OpponentWaitTest, AWatchThatEndsTheGameEndsTheWait)
{
    onLook = [this] {
        if (looks == 3)
            guards.SpelActief = false;
    };
    EXPECT_FALSE(message_file::waitForOpponent(guards, [] { return false; }));
    EXPECT_EQ(looks, 3);
}

// A shared folder the system watches wakes the wait when Bob takes Anna's file, long before the
// slow poll behind the watch (1000 s at this time scale); the watch for his stop looks then.
TEST_F(OpponentWaitTest, HisDeletionInAWatchedFolderWakesTheWaitAtOnce)
{
    const platform::ScopedFolderKind watched(platform::FolderKind::Watched);
    const platform::ScopedTimeScale slow(1000);
    put("anna.wrp", "[GENERAL]\r\nD1=1\r\nD2=2\r\n");
    guards.PendingFile = file("anna.wrp");
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, &rescue, [this] { guards.SpelActief = false; });
    rescue.start(5000);
    const platform::FolderWakeUps before = platform::folderWakeUps();
    bool read = false;
    {
        const ChangeFromElsewhere bob(30, [this] { QFile::remove(file("anna.wrp")); });
        read = message_file::Wacht_Op_Tegenspeler(guards);
    }
    EXPECT_TRUE(read) << "the wait did not see the deletion";
    const platform::FolderWakeUps after = platform::folderWakeUps();
    EXPECT_GE(after.notices - before.notices, 1u);
    EXPECT_EQ(after.ticks - before.ticks, 0u);
    EXPECT_EQ(after.fallbacks - before.fallbacks, 0u);
    EXPECT_GE(looks, 2) << "the watch looks when the notice wakes the wait";
}
