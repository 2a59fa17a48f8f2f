/*
 * Settles a shot that was already allowed. Schiet_Op_Voertuig first lets the safe-conduct question
 * annul it, then either takes one company prisoner or destroys the vehicle. destroyVehicle returns
 * companies, flag and mine while the vehicle's data still tells what it held, and ends in
 * putOutOfPlay, which frees the square. Game state and pictures change together.
 */
#include "turn/shot.h"

#include "board/game_state.h"
#include "turn/mines.h"
#include "turn/preconditions.h"

namespace turn {

using namespace board;

Point stockPlace(bool viewArmy, int veh)
{
    return {120.0, double((viewArmy ? 360 : 1095) + 480 * veh)};
}

namespace {

void capture(GameState& s, PiecePictures& pictures, Leger t, qint16 v)
{
    // The last company can be taken too: from 1 it drops to 0 and the vehicle stays on the board,
    // so the next shot destroys it.
    const qint16 n = qint16(s.CmpVeh(t, v) - 1);
    s.CmpVeh(t, v) = n;
    s.KompPrs(t) += 1;
    s.Tag(t, v) = withCompanies(s.Tag(t, v), v, n);
    pictures.setVehiclePicture(t, v, s.Tag(t, v));
}

} // namespace

void putOutOfPlay(GameState& s, PiecePictures& pictures, Leger army, qint16 veh, bool inStockFrame)
{
    pictures.vehicleToStock(army, veh, inStockFrame, stockPlace(army == s.ZichtLeger, veh));
    const Vak square = s.VehPos(army, veh);
    // Uses the position saved above; a vehicle in a camp or HQ has no road square to free.
    if (isRoadSquare(square))
        s.Bezetting(square) = Leeg;
    s.VehPos(army, veh) = Arsenaal;
}

void Schiet_Op_Voertuig(GameState& s, PiecePictures& pictures, Leger Lok, Leger Army, qint16 TargetVeh,
                        const VrijgeleideVraag& vraagVrijgeleide)
{
    TARVELON_ASSERT(isArmy(Army));
    TARVELON_ASSERT(isArmy(Lok));
    TARVELON_ASSERT(isVehicle(TargetVeh));

    // The jeep's safe-conduct may annul the shot before it is fired.
    if (vraagVrijgeleide && !vraagVrijgeleide(Army, TargetVeh))
        return;

    const Leger t = otherArmy(Army);
    const qint16 v = TargetVeh;
    TARVELON_ASSERT(isRoadSquare(s.VehPos(t, v)));
    const qint16 cargo = tagCargo(s.Tag(t, v), v);
    if (s.CmpVeh(t, v) <= 0 || v == Jeep || cargo > 0)
        destroyVehicle(s, pictures, Lok, Army, v, Maak_Voertuig_Tag(v, t, 0, 0, Oost));
    else
        capture(s, pictures, t, v);
}

void destroyVehicle(GameState& s, PiecePictures& pictures, Leger Lok, Leger Army, qint16 TargetVeh,
                    const QString& stockTag)
{
    const Leger t = otherArmy(Army);
    const qint16 v = TargetVeh;
    // Read before the tag is replaced below, because the tag is what records the cargo.
    const qint16 cargo = tagCargo(s.Tag(t, v), v);

    s.KompRes(t) += s.CmpVeh(t, v);
    s.CmpVeh(t, v) = 0;

    const VoertuigSoort kind = kindOf(v);
    if (kind == VoertuigSoort::Infanterie && cargo > 0) {
        s.VlagVeh(t) -= 1;
        s.VlagRes(t) += 1;
    }
    s.Tag(t, v) = stockTag;
    pictures.setVehiclePicture(t, v, stockTag);

    // A mine aboard goes back to its owner's camp.
    if ((kind == VoertuigSoort::Commando || kind == VoertuigSoort::Genie) && cargo == 1) {
        // Cargo 1 is a mine of the vehicle's own army; a genie's cargo 2 belongs to the shooter's
        // army and is looked up there. A negative index means no mine was found, and nothing is
        // returned.
        if (const int k = findMine(s.mijnen(t), mineInOwnVehicle(v)); k >= 0)
            returnMineToCamp(s, pictures, t, k);
    } else if (kind == VoertuigSoort::Genie && cargo == 2) {
        if (const int k = findMine(s.mijnen(Army), mineInEnemyGenie(v)); k >= 0)
            returnMineToCamp(s, pictures, Army, k);
    }

    putOutOfPlay(s, pictures, t, v, t == Lok);
}

} // namespace turn
