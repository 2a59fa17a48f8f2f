/*
 * Carries out the Personnel cards on the game state and keeps the piece pictures in step with it.
 * applyPersonnelCard sends a card number to its effect, while an ambush on a jeep reaches ambush
 * or jeepSafeConductHome directly, after its questions. Companies are moved between camp, prison
 * and vehicles, never created, and a vehicle's Tag is rebuilt from the new state before its
 * picture is set from that Tag. Moves, destruction and mine capture are left to the turn routines,
 * which get their inputs prepared here.
 */
#include "cards/personnel_effects.h"

#include "board/board_geometry.h"
#include "board/invariants.h"
#include "turn/mines.h"
#include "turn/move.h"
#include "turn/preconditions.h"
#include "turn/shot.h"
#include "turn/side_results.h"

namespace cards {

using namespace board;

namespace {

// The picture name a vehicle has out of play: empty, facing o, the jeep as it starts on its
// island (w for army 1, o for army 2).
QString outOfPlayTag(Leger a, qint16 veh)
{
    const Richting facing = veh == Jeep ? newGameHeading(a, Jeep) : Oost;
    return Maak_Voertuig_Tag(veh, a, 0, 0, facing);
}

// The jeep of army `a` back on its prison island, empty, as it starts the game. The freed
// prisoners aboard go to `freedGoTo` (the camp or the prison).
void jeepToIsland(GameState& s, turn::PiecePictures& pictures, Leger a, qint16& freedGoTo)
{
    const Vak island = armySquares(a).island;
    // Only a road square has an occupant to clear. The old position is read here, before VehPos is
    // overwritten below; otherwise the road would keep showing a jeep that has left.
    if (const Vak pos = s.VehPos(a, Jeep); isRoadSquare(pos))
        s.Bezetting(pos) = Leeg;
    s.VehPos(a, Jeep) = island;
    // freedGoTo refers straight to a counter in the state, so the caller's choice of counter
    // decides where the companies end up. They are added before the jeep is emptied: with 2 aboard
    // and 3 in the counter, it becomes 5 and the jeep 0.
    freedGoTo += s.CmpVeh(a, Jeep);
    s.CmpVeh(a, Jeep) = 0;
    // The heading agrees with the island picture, as after a move onto the island.
    s.DirVeh(a, Jeep) = newGameHeading(a, Jeep);
    s.Tag(a, Jeep) = outOfPlayTag(a, Jeep);
    pictures.placeVehicle(a, Jeep, {{double(VakX(island, ColumnHorizontal)), double(VakY(island, ColumnHorizontal))},
                                    HorizontalPiece});
    pictures.setVehiclePicture(a, Jeep, s.Tag(a, Jeep));
}

bool genieWithoutCargo(const GameState& s, Leger a, qint16 veh)
{
    // The cargo is read from the picture name, so the Tag must be up to date when this is asked.
    return kindOf(veh) == VoertuigSoort::Genie && tagCargo(s.Tag(a, veh), veh) == 0;
}

} // namespace

bool isMoveCard(int card)
{
    return card == Landingsvaartuigen || card == Helikopter || card == Luchtlandingstroepen ||
           card == MarineLuchtvaartdienst || card == Verbindingsdienst;
}

void camouflage(GameState& s, turn::PiecePictures& pictures, Leger actor, qint16 veh)
{
    TARVELON_ASSERT(isVehicle(veh));
    if (s.KompKmp(actor) < 1 || veh == Jeep)
        return;
    const int room = capacity(kindOf(veh));
    // Each pass moves one company and tests room and camp afresh. With one company in the camp and
    // room for two, the first pass takes it and the second does nothing.
    for (int pass = 0; pass < 2; ++pass) {
        if (s.CmpVeh(actor, veh) < room && s.KompKmp(actor) >= 1) {
            s.KompKmp(actor) -= 1;
            s.CmpVeh(actor, veh) += 1;
        }
    }
    s.Tag(actor, veh) = withCompanies(s.Tag(actor, veh), veh, s.CmpVeh(actor, veh));
    pictures.setVehiclePicture(actor, veh, s.Tag(actor, veh));
    checkInvariantsInDebug(s, "card Camouflage");
}

void exchangePrisoners(GameState& s)
{
    // Both prisons are tested together before either changes, which keeps the exchange one for
    // one. With 3 and 1 prisoners, the first pass leaves 2 and 0 and the second does nothing.
    for (int pass = 0; pass < 2; ++pass) {
        if (s.KompPrs(Geregeld) > 0 && s.KompPrs(Rebellen) > 0) {
            for (const Leger a : Legers) {
                s.KompPrs(a) -= 1;
                s.KompKmp(a) += 1;
            }
        }
    }
}

void ambush(GameState& s, turn::PiecePictures& pictures, Leger actor, qint16 veh)
{
    TARVELON_ASSERT(isVehicle(veh));
    const Leger enemy = otherArmy(actor);
    // veh numbers a vehicle of the enemy, so its out-of-play name is built for the enemy, not for
    // the actor.
    turn::destroyVehicle(s, pictures, s.ZichtLeger, actor, veh, outOfPlayTag(enemy, veh));
    checkInvariantsInDebug(s, "card Hinderlaag");
}

void jeepSafeConductHome(GameState& s, turn::PiecePictures& pictures, Leger actor)
{
    const Leger enemy = otherArmy(actor);
    // Passing the camp counter sets the prisoners aboard free; militaryPolice passes the prison
    // counter to the same helper and locks them up again.
    jeepToIsland(s, pictures, enemy, s.KompKmp(enemy));
    checkInvariantsInDebug(s, "card Hinderlaag on a jeep with a safe-conduct");
}

bool militaryPolice(GameState& s, turn::PiecePictures& pictures, Leger actor)
{
    const Leger enemy = otherArmy(actor);
    const Vak pos = s.VehPos(enemy, Jeep);
    // The test comes before any change, so a refused card leaves state and pictures as they were.
    if (!isRoadSquare(pos) && pos != armySquares(enemy).island)
        return false;
    jeepToIsland(s, pictures, enemy, s.KompPrs(enemy));
    checkInvariantsInDebug(s, "card MilitairePolitie");
    return true;
}

void clearMine(GameState& s, turn::PiecePictures& pictures, Leger actor, Vak square)
{
    if (!isRoadSquare(square))
        return;
    const Leger owner = otherArmy(actor);
    // The mine is found by its recorded square, because its index is needed for its picture and
    // its depot place. A mine of the actor on that square matches nothing here, and the square
    // then stays occupied.
    for (int i = 0; i < MineCount; ++i) {
        if (s.mijnen(owner)(i) != square)
            continue;
        turn::captureMine(s, pictures, actor, i);
        s.Bezetting(square) = Leeg;
        pictures.setMineVisible(owner, i, false);
        pictures.placeMine(owner, i, {ownMineDepotPlace(owner, i), DepotMine});
        pictures.setMinePicture(owner, i, turn::minePictureFile(owner, "top"));
    }
    checkInvariantsInDebug(s, "card Mijnopruimingsdienst");
}

Richting cardMoveHeading(const GameState& s, Leger army, qint16 veh, Vak to)
{
    const Richting own = s.DirVeh(army, veh);
    if (hasPiecePlace(to, own))
        return own;
    // An x of -1 means that the square has no place for a lying picture, so the vehicle must stand
    // upright.
    return VakX(to, ColumnHorizontal) == -1 ? Noord : Oost;
}

void personnelMove(GameState& s, turn::PiecePictures& pictures, Leger actor, qint16 veh, Vak to)
{
    TARVELON_ASSERT(isVehicle(veh));
    const Vak from = s.VehPos(actor, veh);
    // A heading is chosen only for a road square; for any other destination the vehicle keeps the
    // one it has.
    const Richting heading = isRoadSquare(to) ? cardMoveHeading(s, actor, veh, to) : s.DirVeh(actor, veh);
    turn::SideResults r = turn::SideResults::withoutCheck(heading);
    // An empty genie that lands on a mine takes it aboard, as its own move would.
    r.MijnOppikken = isRoadSquare(to) && (s.Bezetting(to) == Mijn1 || s.Bezetting(to) == Mijn2) &&
                     genieWithoutCargo(s, actor, veh);
    // The move routine is given this local instead of a field of the turn, and its value is
    // dropped on return.
    qint16 noCardEarned = 0;
    turn::Verplaats_Voertuig(s, r, noCardEarned, pictures, actor, veh, {from, to}, false);
    checkInvariantsInDebug(s, "a Personnel card's move");
}

void applyPersonnelCard(GameState& s, turn::PiecePictures& pictures, Leger actor, int card, qint16 veh, Vak square)
{
    if (isMoveCard(card)) {
        personnelMove(s, pictures, actor, veh, square);
        return;
    }
    // Cards 22 and 28 use neither pick, 21 and 25 only the vehicle, and 30 only the square.
    switch (card) {
    case Camouflage: camouflage(s, pictures, actor, veh); break;
    case UitwisselingVanGevangenen: exchangePrisoners(s); break;
    case Hinderlaag: ambush(s, pictures, actor, veh); break;
    // The result is dropped: a jeep that cannot be arrested simply leaves the board unchanged.
    case MilitairePolitie: militaryPolice(s, pictures, actor); break;
    case Mijnopruimingsdienst: clearMine(s, pictures, actor, square); break;
    default: break;  // the counter cards 24 and 29 do nothing on the board
    }
}

} // namespace cards
