#pragma once

#include "link/link_views.h"

struct Guards;
namespace turn { struct Spel; }

// Putting a game into its opening position on this machine.
namespace new_game {

// The state of a new game: not won or lost, a game running, turn 0, the green view with its
// board picture, no dice, empty hands and deck, 10 companies in reserve and 15 in each camp,
// every vehicle in its camp (the jeeps on their islands) and back on the window from the Stock
// frame, an empty board and HQs, the mines in their camps, five flags to fetch per army. What
// the cards left behind (fuel, sleeping crews) is cleared too, so it cannot block the moves of
// the next game; a resumed game reloads it.
void Nieuw_Spel(link_views::GameBoardView& view, turn::Spel& spel, Guards& guards);

// The window of a new game in the green view: the turn panel and message board at their
// places, the Stock and reserve frames, the company and prisoner boxes with their rows (their
// pictures loaded, as many shown as the counters say), every vehicle with its start picture in
// its camp slot or on its island, the own mines in their depots (the captured rows hidden) and
// the flag covers sized for the flags home, all shown. The turn panel stays as it is: the toss
// or the resume shows it.
void Init_Interface(link_views::GameBoardView& view, const turn::Spel& spel);

} // namespace new_game
