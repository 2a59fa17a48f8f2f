#pragma once

#include "board/position.h"
#include "board/squares.h"

#include <QString>

// The vehicle and mine pictures, as the move and shot routines change them. Every place is in
// twips of the army-1 view together with the picture's size; the implementation shows it in the
// view of the army whose board is shown (the mirror rule) and loads picture files from that
// view's folder. The main window implements it on its controls; tests record the calls.
namespace turn {

struct PicturePlace {
    board::Point at;     // Left and Top in the army-1 view
    board::Size size;    // Width and Height
    bool operator==(const PicturePlace&) const = default;
};

class PiecePictures {
public:
    virtual ~PiecePictures() = default;

    // Vehicle `veh` of army `army` (Voertuig_1 or Voertuig_2).
    // Shows the picture file of the picture name `name` (the vehicle's Tag): name + ".gif".
    virtual void setVehiclePicture(board::Leger army, int veh, const QString& name) = 0;
    virtual void placeVehicle(board::Leger army, int veh, PicturePlace place) = 0;
    // A new size; Left and Top stay as shown.
    virtual void resizeVehicle(board::Leger army, int veh, board::Size size) = 0;
    // Out of play: into the Stock frame or onto the window beneath it, at `place`, a position in
    // that container (not on the board, so it is never turned), 750 x 330.
    virtual void vehicleToStock(board::Leger army, int veh, bool inStockFrame, board::Point place) = 0;

    // Mine `i` of army `owner` (Mijn_1 or Mijn_2).
    virtual void placeMine(board::Leger owner, int i, PicturePlace place) = 0;
    virtual void setMinePicture(board::Leger owner, int i, const QString& file) = 0;
    virtual void setMineVisible(board::Leger owner, int i, bool visible) = 0;
    // The picture of the enemy's mine `i` in the depot row of army `captor` (Mijn_1_2 for
    // army 1, Mijn_2_1 for army 2) is shown.
    virtual void showCapturedMine(board::Leger captor, int i) = 0;

    // The camp's companies and flags of army `army` changed: redraw its counters.
    virtual void countersChanged(board::Leger army) = 0;
};

} // namespace turn
