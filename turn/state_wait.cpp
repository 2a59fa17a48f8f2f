/*
 * Waits on a condition that looks for the opponent's stop before it reads the turn state and
 * SpelActief.
 */
#include "turn/state_wait.h"

#include "messages/opponent_wait.h"
#include "platform/wait.h"

namespace turn {

void waitForNewState(Guards& guards, const TurnFields& beurt, BeurtFase s)
{
    platform::waitUntil([&guards, &beurt, s] {
        message_file::watchOpponent(guards, false);
        return beurt.BeurtStatus != s || !guards.SpelActief;
    });
}

} // namespace turn
