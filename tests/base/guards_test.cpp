/*
 * Checks the scoped hold that raises one flag of a Guards object, chosen by pointer to member, and
 * settles it again when the scope ends. The cases are an early return, a hold inside another on
 * the same flag, and the mode for a flag that was up beforehand.
 */
#include "base/guards.h"
#include "tests/support/test_opponent_wait.h"

#include <gtest/gtest.h>

TEST(Guards, AHoldRaisesItsFlagAndEveryWayOutLowersItAgain)
{
    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    guards.SpeelveldBezig = false;
    const auto handler = [&guards](bool leaveEarly) {
        const GuardHold busy(guards, &Guards::SpeelveldBezig);
        EXPECT_TRUE(guards.SpeelveldBezig);
        if (leaveEarly)
            return;
        EXPECT_FALSE(guards.Busy); // only its own flag
    };
    for (const bool leaveEarly : {true, false}) {
        handler(leaveEarly);
        EXPECT_FALSE(guards.SpeelveldBezig) << leaveEarly;
    }
}

TEST(Guards, ANestedHoldNeverReleasesTheOuterOne)
{
    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    {
        const GuardHold outer(guards, &Guards::Busy);
        {
            // Finds the flag already up, so its end must leave it up; lowering it belongs to the
            // outer scope.
            const GuardHold inner(guards, &Guards::Busy);
        }
        EXPECT_TRUE(guards.Busy);
    }
    EXPECT_FALSE(guards.Busy);
}

TEST(Guards, TheWaitForTheOpponentAlwaysEndsWithWachtenFalse)
{
    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    guards.Wachten = true; // the game sequence holds it around the opponent's turn
    {
        // With LowerOnExit the flag ends false even though it was true on entry, where a default
        // hold would have left it up.
        const GuardHold waiting(guards, &Guards::Wachten, GuardHold::LowerOnExit);
        EXPECT_TRUE(guards.Wachten);
    }
    EXPECT_FALSE(guards.Wachten);
}
