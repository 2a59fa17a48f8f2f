#pragma once

#include "board/squares.h"

#include <vector>

// The road search that the move check and the cards share: the first path of exactly a given
// number of moves between two squares, looking only at the shape of the board graph (what stands
// on the squares plays no part).
namespace turn {

struct RoadSearch {
    enum class Outcome { NoPath, Complete, ReachedHomeEarly };
    Outcome outcome = Outcome::NoPath;
    // path[steps] is the start, path[steps - 1] the square reached by the first move, ...,
    // path[0] the square reached by the last move. Every level keeps the square last tried
    // there (0 for a level never reached), so after a failure it shows how far the search got.
    std::vector<board::Vak> path;
    // The level of the own camp (or the jeep's island) when the search ended there early;
    // the levels below it are no part of the road.
    int homeLevel = -1;

    bool found() const { return outcome != Outcome::NoPath; }
};

// Links are tried in slot order at every level, without jump links, without turning straight
// back and never through the enemy camp; the last move must end on `to`. Reaching the army's
// own camp when it is the target ends the search at once, within any number of moves; with
// `homeOnIsland` reaching the own prison island when it is the target does the same (the jeep's
// way home). steps at least 1.
RoadSearch searchRoad(board::Leger army, board::Vak from, board::Vak to, int steps, bool homeOnIsland);

} // namespace turn
