#pragma once

#include "board/squares.h"

// The board as a graph: every square's three link slots with the heading a vehicle has after
// arriving over that link, the mine style of each road square and each army's order of the
// road squares. Constant tables; nothing changes them during a game.
namespace board {

inline constexpr int SquareCodeCount = 120;  // squares 0..119 in the link table
inline constexpr int LinkSlots = 3;       // link slots 0..2
inline constexpr int RoadSquareCount = 112;

// The square reached from s over link slot k; -1 for no link in that slot, and for any s or k
// outside the table (so a number read from a file can never index past it).
Vak VakBuur(int s, int k);

// The heading of a vehicle on s after arriving from VakBuur(s, k): 0..3, Sprong (4) for a
// jump link, -1 where the slot holds no link and on the camps (the move routine sets it there).
Richting BuurRichting(int s, int k);

// The mine style of road square s (1..112); GeenMijnplek for every other code.
MijnStijl MijnBeeld(int s);

// The i-th road square (i = 1..112) from army a's side of the board to the enemy's;
// -1 outside those ranges.
Vak VakVolgorde(Leger a, int i);

// The link slot of s that leads to t, or -1 when s has no link to t.
int linkSlot(int s, int t);

} // namespace board
