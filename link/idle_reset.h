#pragma once

#include "link/link_views.h"

struct Guards;

// The window between games: no pieces, no game panels, the idle buttons usable. This is what
// the stop button does while no game runs; start-up and the end of every game call it too.
// Clears the board text, sets `guards.SpelActief` false, hides the pieces and panels of a game (the
// captured-mine rows stay as they are), disables cmdStop and enables cmdStart, frLokaal,
// cmdDisconnect and cmdSluiten. No sound, no log line, no message file.
void idleReset(const link_views::LinkViews& views, Guards& guards);
