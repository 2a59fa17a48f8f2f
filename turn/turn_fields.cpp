/*
 * Puts the turn's fields back to their starting values but leaves Beurt, Direct, Card and
 * KampVoertuigNieuw as they were.
 */
#include "turn/turn_fields.h"

namespace turn {

void TurnFields::beurtStart()
{
    BeurtStatus = BeurtStart;
    KaartenTeTrekken = 0;
    D1 = D2 = ExtD1 = ExtD2 = 0;
    Veh1 = Veh2 = -1;
    Act1 = Act2 = GeenActie;
    From1 = From2 = -1;
    To1 = To2 = -1;
    ExtStatus = DobbelsteenKiezen;
    ExtVeh1 = -1;
    ExtAct1 = GeenActie;
    ExtVrijgeleide = GeenVrijgeleide;
}

} // namespace turn
