#pragma once

#include "board/squares.h"
#include "turn/piece_pictures.h"

// The two frames over the board: the red one on the vehicle (or mine) that acts, the blue one
// on its target. They stand above every piece. The main window implements it on its controls;
// tests record it.
namespace turn {

enum class BoardFrame { Red, Blue };  // Kader, Kader2

class BoardFrames {
public:
    virtual ~BoardFrames() = default;

    // On vehicle `veh` of army `army` where its picture stands now.
    virtual void frameVehicle(BoardFrame frame, board::Leger army, int veh) = 0;
    // On mine `i` of army `owner` where its picture stands now.
    virtual void frameMine(BoardFrame frame, board::Leger owner, int i) = 0;
    // At an army-1 place and size, shown in the view of the board shown.
    virtual void framePlace(BoardFrame frame, PicturePlace place) = 0;
    virtual void setShown(BoardFrame frame, bool shown) = 0;
};

} // namespace turn
