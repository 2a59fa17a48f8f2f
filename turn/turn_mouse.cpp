/*
 * Builds the mouse handlers of the own turn and routes the two signals of vehicleClicks: a matured
 * single click to campLoading, a double-click to vehicleChoice.
 */
#include "turn/turn_mouse.h"

namespace turn {

using namespace board;

// vehicleChoice keeps a reference to boardDblClick, so that member must stay declared before it.
TurnMouse::TurnMouse(Spel& spel, Guards& guards, TurnPanel& panel, BoardFrames& frames, PiecePictures& pictures,
                     ChoicePicks& picks, QObject* parent)
    : campLoading(spel, pictures)
    , boardDblClick(spel, guards, frames, pictures)
    , vehicleChoice(spel, guards, panel, frames, pictures, boardDblClick, picks)
    , vehicleClicks(guards, parent)
{
    // A click that matured loads a camp vehicle; a double-click chooses a vehicle.
    QObject::connect(&vehicleClicks, &VehicleClicks::enkelKlik, &vehicleClicks,
                     [this](Leger a, qint16 veh) { campLoading.Lading_Kampvoertuig(a, veh); });
    QObject::connect(&vehicleClicks, &VehicleClicks::dubbelKlik, &vehicleClicks,
                     [this](Leger a, qint16 veh) { vehicleChoice.Kies_Voertuig(a, veh); });
}

} // namespace turn
