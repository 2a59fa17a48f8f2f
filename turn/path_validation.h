#pragma once

#include "turn/side_results.h"

// Whether a vehicle may carry out the action its player asked for with a target square: a move
// along the roads by exactly the number of moves the dice give, a jump over a jump link, a move
// into the own camp, HQ or (for the jeep) prison island, a genie's pick-up of a mine, or a shot
// at an enemy vehicle. Reads the board graph and the game state and changes nothing but the side
// results, which it clears first.
namespace turn {

// Army 1..2, Veh 0..10, route.from the vehicle's square (a road square, or its own camp or HQ),
// route.to 1..118, Steps at least 1.
bool Controleer_Pad(const board::GameState& s, SideResults& r, board::Leger Army, qint16 Veh, board::Route route,
                    qint16 Steps, bool AllowShoot);

// How a vehicle in its camp may leave it with the dice chosen. One die: only a six, and only into
// the own HQ. Both dice: a sum of six only into the HQ; otherwise one of them must be a six and
// the vehicle goes the other die plus one moves from its camp (through the HQ). Never while the
// HQ holds three vehicles.
struct CampDeparture {
    enum class Way { Refused, HqOnly, Path };
    Way way = Way::Refused;
    qint16 steps = 0;  // with Way::Path: the exact number of moves from the camp
    bool operator==(const CampDeparture&) const = default;
};

// hqCount: HQAantal of the army; secondDie 0 when the vehicle leaves with one die.
CampDeparture campDeparture(qint16 hqCount, qint16 firstDie, qint16 secondDie);

} // namespace turn
