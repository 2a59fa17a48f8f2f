#pragma once

#include "board/squares.h"

#include <vector>

// The road of exactly a given number of moves between two squares, for a card that walks a
// vehicle along it as far as the road is free. Only the shape of the board counts: vehicles and
// mines play no part.
namespace cards {

struct ExactPath {
    bool found = false;
    // Pad(Steps) the start, Pad(Steps - 1) the square after the first move, ..., Pad(0) the
    // square after the last. A road that ends early in the own camp stops at the camp's level;
    // the levels below it hold no square of the road. After a failure every level keeps the
    // square last tried there (-1 for a slot without a link, 0 for a level never reached).
    std::vector<board::Vak> Pad;
};

// Army 1..2; Steps at least 1 (the cards ask for 4 or 5). The links are tried in slot order, so
// the first road in that order is the one found. A road to the own camp may be shorter than
// Steps moves.
ExactPath Zoek_Pad(board::Leger Army, board::Vak FromSquare, board::Vak ToSquare, qint16 Steps);

} // namespace cards
