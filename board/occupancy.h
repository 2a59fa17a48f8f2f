#pragma once

#include "board/squares.h"

namespace board {

struct GameState;

// Rebuilds what follows from where the vehicles and mines stand: the occupancy of the road
// squares (Bezetting), the HQ counts (HQAantal), the free HQ slots (HQVrij) and the slot of each
// vehicle in its HQ (HQPlek). Mines are laid first, then the vehicles take their squares, so a
// vehicle on a mined square wins. The vehicles in an HQ take its slots in the order vehicle 0,
// 1, ... of their army; a vehicle beyond the third is logged and stands in no slot. Drawing a
// view, resuming a saved game and replaying the opponent's moves all rebuild with this.
void rebuildOccupancy(GameState& s);

// The slot a vehicle arriving in army `owner`'s HQ takes: the first free one (0..2), or
// GeenHQPlek when every slot is taken.
int firstFreeHqSlot(const GameState& s, Leger owner);

} // namespace board
