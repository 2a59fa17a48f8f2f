#pragma once

#include "base/guards.h"
#include "turn/turn_fields.h"

namespace turn {

// The own turn's wait for the player's next step: window events until the turn state `beurt`
// holds leaves `s` or the game stops (SpelActief falls). At every wake-up (the poll timer's tick
// is one) the other copy's stop file is looked for too, so a stop he made while the player
// ponders ends the turn at once, not only at this copy's next wait for him.
void waitForNewState(Guards& guards, const TurnFields& beurt, BeurtFase s);

} // namespace turn
