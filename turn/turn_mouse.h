#pragma once

#include "turn/board_dblclick.h"
#include "turn/board_frames.h"
#include "turn/camp_loading.h"
#include "turn/turn_panel.h"
#include "turn/vehicle_choice.h"
#include "turn/vehicle_clicks.h"

// The mouse in the own turn: the load of a camp vehicle, the board double-click, the vehicle
// double-click and the click that tells the two apart. The main window connects the vehicle,
// mine and board pictures to their routines.
namespace turn {

struct TurnMouse {
    // `picks` carries out the picks of a Radio Yambo card with a choice; the click timer's
    // object is a child of `parent`.
    TurnMouse(Spel& spel, Guards& guards, TurnPanel& panel, BoardFrames& frames, PiecePictures& pictures,
              ChoicePicks& picks, QObject* parent = nullptr);

    CampLoading campLoading;
    BoardDoubleClick boardDblClick;
    VehicleChoice vehicleChoice;
    VehicleClicks vehicleClicks;
};

} // namespace turn
