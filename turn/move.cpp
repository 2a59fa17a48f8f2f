#include "turn/move.h"

#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "board/mirror.h"
#include "board/occupancy.h"
#include "turn/mines.h"
#include "turn/preconditions.h"

namespace turn {

using namespace board;

namespace {

Leger hqArmy(Vak hq)
{
    return hq == HQ1 ? Geregeld : Rebellen;
}

bool isHq(Vak s)
{
    return s == HQ1 || s == HQ2;
}

// The HQ slot the vehicle stands in (HQPlek). A vehicle in no slot (a fourth one in a full HQ)
// leaves the first taken slot, so the count and the free slots stay in step; -1 when no slot is
// taken at all.
int hqSlotLeft(const GameState& s, Leger army, qint16 veh, Vak hq)
{
    const Leger owner = hqArmy(hq);
    if (const int slot = s.HQPlek(army, veh); slot != GeenHQPlek && !s.HQVrij(owner, slot))
        return slot;
    for (int k = 0; k < HqSlotCount; ++k)
        if (!s.HQVrij(owner, k))
            return k;
    return -1;
}

// A genie with nothing aboard takes the mine on `to`, its own army's or the enemy's: the mine
// is carried, its picture waits hidden in its owner's depot row, and the name's cargo digit says
// which mine it is. False when there is nothing to pick up (not an empty genie, or no mine
// there): the name is left alone.
bool pickUpMine(GameState& s, PiecePictures& pictures, Leger army, qint16 veh, Vak to, QString& name)
{
    if (kindOf(veh) != VoertuigSoort::Genie || tagCargo(name, veh) != 0)
        return false;
    const Leger enemy = otherArmy(army);
    for (int k = 0; k < MineCount; ++k) {
        for (const Leger owner : {army, enemy}) {
            if (s.mijnen(owner)(k) != to)
                continue;
            const bool own = owner == army;
            s.mijnen(owner)(k) = own ? mineInOwnVehicle(veh) : mineInEnemyGenie(veh);
            name = withCargo(name, veh, own ? 1 : 2);
            pictures.setMineVisible(owner, k, false);
            pictures.placeMine(owner, k, {ownMineDepotPlace(owner, k), DepotMine});
            return true;
        }
    }
    return false;
}

// The vehicle leaves the own mine it carries on the road square `from`, drawn by the square's
// mine style, and the square is marked as mined. False when it carries no own mine or `from`
// is no road square: nothing is laid and the name is left alone.
bool dropMine(GameState& s, PiecePictures& pictures, Leger army, qint16 veh, Vak from, QString& name)
{
    const int k = findMine(s.mijnen(army), mineInOwnVehicle(veh));
    if (k < 0 || !isRoadSquare(from))
        return false;
    name = withCargo(name, veh, 0);
    s.mijnen(army)(k) = from;
    const char* style = nullptr;
    switch (MijnBeeld(from)) {
    case StijlL: style = "l"; break;
    case StijlU: style = "u"; break;
    case StijlR: style = "r"; break;
    default: break;
    }
    if (style) {
        const int column = MijnBeeld(from) == StijlU ? ColumnHorizontal : ColumnVertical;
        pictures.placeMine(army, k, {{double(VakX(from, column)), double(VakY(from, column))},
                                     column == ColumnHorizontal ? HorizontalPiece : VerticalPiece});
        pictures.setMinePicture(army, k, minePictureFile(army, style));
    }
    pictures.setMineVisible(army, k, true);
    s.Bezetting(from) = mineCode(army);
    return true;
}

// An infanterie without a flag on the army's own reserve square, at the start or the end of the
// move, takes one flag aboard when the check offered it and flags are left there.
void loadFlag(GameState& s, SideResults& r, Leger army, qint16 veh, Vak from, Vak to, QString& name)
{
    const Vak reserve = armySquares(army).reserve;
    if (!r.VlagLaden || kindOf(veh) != VoertuigSoort::Infanterie || s.VlagRes(army) <= 0 ||
        (to != reserve && from != reserve) || tagCargo(name, veh) != 0)
        return;
    name = withCargo(name, veh, 1);
    s.VlagRes(army) -= 1;
    s.VlagVeh(army) += 1;
    r.VlagLaden = false;
}

// Arrival in the own camp: the companies aboard join the camp, a flag is brought home, an own
// mine goes back to the depot and an enemy mine is captured; the vehicle is unloaded and stands
// on its camp place, the jeep on its prison island.
void arriveInCamp(GameState& s, PiecePictures& pictures, Leger army, qint16 veh, Richting direct, const QString& name)
{
    s.KompKmp(army) += s.CmpVeh(army, veh);
    s.CmpVeh(army, veh) = 0;

    const qint16 cargo = tagCargo(name, veh);
    const VoertuigSoort kind = kindOf(veh);
    if (kind == VoertuigSoort::Infanterie && cargo == 1) {
        s.VlagVeh(army) -= 1;
        s.VlagKmp(army) += 1;
    } else if ((kind == VoertuigSoort::Commando || kind == VoertuigSoort::Genie) && cargo == 1) {
        if (const int k = findMine(s.mijnen(army), mineInOwnVehicle(veh)); k >= 0)
            returnMineToCamp(s, pictures, army, k);
    } else if (kind == VoertuigSoort::Genie && cargo == 2) {
        if (const int k = findMine(s.mijnen(otherArmy(army)), mineInEnemyGenie(veh)); k >= 0)
            captureMine(s, pictures, army, k);
    }

    const QString unloaded = Maak_Voertuig_Tag(veh, army, 0, 0, direct);
    s.Tag(army, veh) = unloaded;
    pictures.setVehiclePicture(army, veh, unloaded);

    const ArmySquares& own = armySquares(army);
    const Point place = veh == Jeep ? Point{double(VakX(own.island, ColumnHorizontal)), double(VakY(own.island, ColumnHorizontal))}
                                    : campPlace(army, veh);
    pictures.placeVehicle(army, veh, {place, HorizontalPiece});
    pictures.countersChanged(army);
}

// The vehicle takes the first free slot of its HQ; with every slot taken the picture only gets
// the size of an HQ picture and the counts stay.
void arriveInHq(GameState& s, PiecePictures& pictures, Leger army, qint16 veh, Vak hq)
{
    const Leger owner = hqArmy(hq);
    const int k = firstFreeHqSlot(s, owner);
    if (k == GeenHQPlek) {
        pictures.resizeVehicle(army, veh, HorizontalPiece);
        return;
    }
    pictures.placeVehicle(army, veh, {hqPlace(owner, k), HorizontalPiece});
    s.HQVrij(owner, k) = false;
    s.HQAantal(owner) += 1;
    s.HQPlek(army, veh) = qint16(k);
}

} // namespace

Richting fixedHeading(Leger army, qint16 veh, Vak to)
{
    const ArmySquares& own = armySquares(army);
    if (to == own.camp)
        return newGameHeading(army, veh);
    if (to == own.hq)
        return army == Geregeld ? Oost : West;
    if (to == own.island)
        return army == Geregeld ? West : Oost;
    return -1;
}

void Verplaats_Voertuig(GameState& s, SideResults& r, qint16& KaartenTeTrekken, PiecePictures& pictures, Leger Army,
                        qint16 Veh, Route route, bool DropMine)
{
    const Vak FromSquare = route.from;
    const Vak ToSquare = route.to;
    TARVELON_ASSERT(isArmy(Army));
    TARVELON_ASSERT(isVehicle(Veh));
    TARVELON_ASSERT(isSquareCode(FromSquare));
    TARVELON_ASSERT(isTargetSquare(ToSquare));
    TARVELON_ASSERT(!isRoadSquare(ToSquare) || isHeading(r.Direct));

    const ArmySquares& own = armySquares(Army);

    // The HQ slot left, found before anything moves.
    const int slotLeft = isHq(FromSquare) ? hqSlotLeft(s, Army, Veh, FromSquare) : -1;

    // The current name.
    QString name = s.Tag(Army, Veh);

    // A compass card for the outpost passed.
    if (r.VoorpostGepasseerd) {
        KaartenTeTrekken += 1;
        r.VoorpostGepasseerd = false;
    }

    // Cargo: pick up, drop, or neither.
    if (r.MijnOppikken) {
        pickUpMine(s, pictures, Army, Veh, ToSquare, name);
        r.MijnOppikken = false;
    } else if (DropMine) {
        dropMine(s, pictures, Army, Veh, FromSquare, name);
    }

    // The heading on arrival: fixed on the own camp, HQ and island.
    if (const Richting fixed = fixedHeading(Army, Veh, ToSquare); fixed >= 0)
        r.Direct = fixed;
    else if (!isHeading(r.Direct))  // a broken precondition: keep the heading the vehicle has
        r.Direct = isHeading(s.DirVeh(Army, Veh)) ? s.DirVeh(Army, Veh) : Oost;

    // A flag taken aboard at the own reserve square.
    loadFlag(s, r, Army, Veh, FromSquare, ToSquare, name);

    // The name with the heading of arrival, and its picture.
    name = withHeading(name, r.Direct);
    s.Tag(Army, Veh) = name;
    pictures.setVehiclePicture(Army, Veh, name);

    // The picture's place, and the square or HQ slot taken.
    if (isRoadSquare(ToSquare)) {
        const int column = columnFor(r.Direct);
        pictures.placeVehicle(Army, Veh, {{double(VakX(ToSquare, column)), double(VakY(ToSquare, column))}, pieceSize(r.Direct)});
        s.Bezetting(ToSquare) = occupantCode(Army, Veh);
    } else if (ToSquare == own.camp) {
        arriveInCamp(s, pictures, Army, Veh, r.Direct, name);
    } else if (isHq(ToSquare)) {
        arriveInHq(s, pictures, Army, Veh, ToSquare);
    } else if (ToSquare == Eiland1 || ToSquare == Eiland2) {
        pictures.placeVehicle(Army, Veh, {{double(VakX(ToSquare, ColumnHorizontal)), double(VakY(ToSquare, ColumnHorizontal))}, HorizontalPiece});
    }

    // Position and heading; the jeep that reaches its camp stays on its prison island.
    s.VehPos(Army, Veh) = (Veh == Jeep && ToSquare == own.camp) ? own.island : ToSquare;
    s.DirVeh(Army, Veh) = r.Direct;

    // The road square left is empty, unless a mine was left there.
    if (isRoadSquare(FromSquare) && s.Bezetting(FromSquare) != Mijn1 && s.Bezetting(FromSquare) != Mijn2)
        s.Bezetting(FromSquare) = Leeg;

    // The HQ slot left is free.
    if (slotLeft >= 0) {
        const Leger owner = hqArmy(FromSquare);
        s.HQAantal(owner) -= 1;
        s.HQVrij(owner, slotLeft) = true;
    }
    if (isHq(FromSquare) && !isHq(ToSquare))
        s.HQPlek(Army, Veh) = GeenHQPlek;
}

} // namespace turn
