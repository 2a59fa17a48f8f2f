/*
 * Decides from the board state, without changing it, which vehicles and squares a Personnel card
 * accepts, and supplies the prompts for those picks. The same tests serve the local player's
 * double-clicks and, through checkPersonnelFile, the values received from the opponent, so a
 * change to a rule affects both sides. The calls run one way: hasLegalTarget and
 * vehiclePickAllowed lead to squarePickAllowed, the former also by way of the latter two.
 * squarePickAllowed must not call back to vehiclePickAllowed, or the search for a square would
 * recurse without end.
 */
#include "cards/personnel_picks.h"

#include "cards/personnel_effects.h"

#include <array>

namespace cards {

using namespace board;

namespace {

// Card 31 lands on the other harbour or an airport.
constexpr std::array<Vak, 6> HavenOfLuchthaven{11, 17, 23, 47, 53, 58};

// The road test comes first and short-circuits, so the occupation is read only for road squares.
bool isEmptyRoadSquare(const GameState& s, Vak sq)
{
    return isRoadSquare(sq) && s.Bezetting(sq) == Leeg;
}

// Accepts the mine of either army. Card 30 is stricter and compares with the enemy's mine code.
bool holdsMine(const GameState& s, Vak sq)
{
    return isRoadSquare(sq) && (s.Bezetting(sq) == Mijn1 || s.Bezetting(sq) == Mijn2);
}

// A genie that carries cargo fails, so a mined square is closed to it just as it is to the other
// kinds of vehicle.
bool emptyGenie(const GameState& s, Leger a, qint16 veh)
{
    return kindOf(veh) == VoertuigSoort::Genie && tagCargo(s.Tag(a, veh), veh) == 0;
}

// A road square the vehicle may land on: empty, or holding a mine that an empty genie picks up.
bool landingSquare(const GameState& s, Leger a, qint16 veh, Vak sq)
{
    return isEmptyRoadSquare(s, sq) || (holdsMine(s, sq) && emptyGenie(s, a, veh));
}

// Where card 27 (and card 26 from the HQ, without the own HQ) may drop vehicle `veh`.
bool dropSquare(const GameState& s, Leger a, qint16 veh, Vak sq, bool ownHqAllowed)
{
    // The own special squares each have a rule of their own and are settled first; only what
    // remains is judged as ordinary road.
    const ArmySquares& own = armySquares(a);
    // Must precede the general rule, which would let an empty genie land on a mine here.
    if (sq == own.reserve)
        return isEmptyRoadSquare(s, sq);
    if (sq == own.camp)
        return true;
    // A free slot is needed, so a count equal to HqSlotCount refuses the drop. Card 26 passes
    // false because its vehicle starts from this HQ.
    if (sq == own.hq)
        return ownHqAllowed && s.HQAantal(a) < HqSlotCount;
    if (sq == own.island)
        return veh == Jeep;
    return isRoadSquare(sq) && sq != own.enemyReserve && landingSquare(s, a, veh, sq);
}

// Some square passes the card's square test for vehicle `veh`.
bool hasSquareFor(const GameState& s, Leger actor, int card, qint16 veh)
{
    // Runs beyond BordVakMax to Eiland2, because a drop may also end on a special square such as
    // the island.
    for (Vak sq = BordVakMin; sq <= Eiland2; ++sq)
        if (squarePickAllowed(s, actor, card, veh, sq))
            return true;
    return false;
}

bool inList(std::span<const Vak> list, Vak sq)
{
    return contains(list, sq);
}

} // namespace

bool needsVehiclePick(int card)
{
    return card == Camouflage || card == Hinderlaag || isMoveCard(card);
}

bool needsSquarePick(const GameState& s, Leger actor, int card, qint16 veh)
{
    // The helicopter works both ways: a vehicle on the HQ needs a destination, one elsewhere flies
    // to the HQ. An invalid vehicle number gives false before its position is looked up.
    if (card == Helikopter)
        return isVehicle(veh) && s.VehPos(actor, veh) == armySquares(actor).hq;
    return card == Mijnopruimingsdienst || isMoveCard(card);
}

Vak helicopterTarget(Leger actor)
{
    return armySquares(actor).hq;
}

bool vehiclePickAllowed(const GameState& s, Leger actor, int card, qint16 veh)
{
    if (!isVehicle(veh))
        return false;
    const ArmySquares& own = armySquares(actor);
    // Here the number names an enemy vehicle, so this case must return before the position is read
    // from the actor's own army. The zone is the actor's.
    if (card == Hinderlaag)
        return inList(own.ambushZone, s.VehPos(otherArmy(actor), veh));

    const Vak pos = s.VehPos(actor, veh);
    switch (card) {
    case Camouflage:
        // Not in the camp, not on the island and not out of play.
        return isRoadSquare(pos) || pos == own.hq;
    case Landingsvaartuigen:
    case MarineLuchtvaartdienst:
        // Standing on a harbour is not enough: with every landing square closed the vehicle is
        // refused, so the square pick that follows can be fulfilled.
        return inList(Haven, pos) && hasSquareFor(s, actor, card, veh);
    case Luchtlandingstroepen:
        return inList(Luchthaven, pos) && hasSquareFor(s, actor, card, veh);
    case Verbindingsdienst:
        return pos == own.hq && hasSquareFor(s, actor, card, veh);
    case Helikopter:
        // The own HQ is no destination for a vehicle already on it, so this direction needs a free
        // square elsewhere instead of a free slot.
        if (pos == own.hq)
            return hasSquareFor(s, actor, card, veh);
        // To the own HQ: from anywhere but the camp and out of play, while a slot is free.
        return pos != Arsenaal && pos != own.camp && s.HQAantal(actor) < HqSlotCount;
    default:
        return false;
    }
}

bool squarePickAllowed(const GameState& s, Leger actor, int card, qint16 veh, Vak sq)
{
    const ArmySquares& own = armySquares(actor);
    // Comes before the vehicle test because this card has no vehicle; hasLegalTarget passes -1 for
    // it.
    if (card == Mijnopruimingsdienst)
        return isRoadSquare(sq) && s.Bezetting(sq) == mineCode(otherArmy(actor));
    if (!isVehicle(veh))
        return false;
    switch (card) {
    case Landingsvaartuigen:
        // The own reserve has to be empty, while an empty genie may land on a mine on the coast
        // roads.
        if (sq == own.reserve)
            return isEmptyRoadSquare(s, sq);
        return inList(Kustweg, sq) && landingSquare(s, actor, veh, sq);
    case Luchtlandingstroepen:
        return dropSquare(s, actor, veh, sq, true);
    case Helikopter:
        return dropSquare(s, actor, veh, sq, false);
    case MarineLuchtvaartdienst:
        // The list also contains the harbours a vehicle can leave from; only the test for an empty
        // square narrows it. A mine closes the square here, even to an empty genie.
        return inList(HavenOfLuchthaven, sq) && isEmptyRoadSquare(s, sq);
    case Verbindingsdienst:
        return inList(StrategischPunt, sq) && isEmptyRoadSquare(s, sq);
    default:
        return false;
    }
}

bool hasLegalTarget(const GameState& s, Leger actor, int card)
{
    switch (card) {
    case UitwisselingVanGevangenen:
        return true;
    case MilitairePolitie: {
        const Leger enemy = otherArmy(actor);
        const Vak jeep = s.VehPos(enemy, Jeep);
        return isRoadSquare(jeep) || jeep == armySquares(enemy).island;
    }
    case Mijnopruimingsdienst:
        // Only road squares can pass, so unlike hasSquareFor this search stops at BordVakMax.
        for (Vak sq = BordVakMin; sq <= BordVakMax; ++sq)
            if (squarePickAllowed(s, actor, card, -1, sq))
                return true;
        return false;
    default:
        if (!needsVehiclePick(card))
            return false;  // the counter cards and any other number
        // For card 25 these numbers are tried as enemy vehicles, for the other cards as the
        // actor's; vehiclePickAllowed makes that choice.
        for (qint16 v = 0; v < VehicleCount; ++v)
            if (vehiclePickAllowed(s, actor, card, v))
                return true;
        return false;
    }
}

QString checkPersonnelFile(const GameState& s, Leger actor, int code, int v1, int v2)
{
    if (code < 1 || code > 12)
        return QStringLiteral("card code %1 is not 1..12").arg(code);
    const int card = code + 20;
    const bool usesVehicle = needsVehiclePick(card);
    // Differs from needsSquarePick on purpose of the file's contents: the helicopter's file names
    // a square even when no pick was made, namely the HQ.
    const bool usesSquare = isMoveCard(card) || card == Mijnopruimingsdienst;
    if (usesVehicle && !isVehicle(v1))
        return QStringLiteral("vehicle %1 is not 0..10").arg(v1);
    // Tested while still an int, before the cast to Vak below. The vehicle and square are checked
    // only for cards that use them, so an unused value may be anything.
    if (usesSquare && (v2 < BordVakMin || v2 > Eiland2))
        return QStringLiteral("square %1 is not 1..118").arg(v2);

    const Leger receiver = otherArmy(actor);
    const qint16 veh = qint16(v1);
    const Vak sq = Vak(v2);
    switch (card) {
    case Hinderlaag:
        // Tests the road square alone; the actor's ambush zone, which limits the pick itself, is
        // not consulted.
        if (!isRoadSquare(s.VehPos(receiver, veh)))
            return QStringLiteral("the ambushed vehicle %1 stands on no road square").arg(v1);
        return {};
    case Mijnopruimingsdienst:
        if (!isRoadSquare(sq) || s.Bezetting(sq) != mineCode(receiver))
            return QStringLiteral("square %1 holds no mine of ours").arg(v2);
        return {};
    case MilitairePolitie:
        if (!hasLegalTarget(s, actor, card))
            return QStringLiteral("our jeep is neither on the board nor on its island");
        return {};
    default:
        break;
    }
    // Cards 22, 24 and 29 use neither value, so they pass this and the next test and are accepted.
    if (usesVehicle && !vehiclePickAllowed(s, actor, card, veh))
        return QStringLiteral("vehicle %1 may not be picked for card %2").arg(v1).arg(card);
    // A flight to the HQ needs its own comparison, because squarePickAllowed refuses the own HQ
    // for this card and would reject a legal flight.
    if (card == Helikopter && !needsSquarePick(s, actor, card, veh)) {
        if (sq != helicopterTarget(actor))
            return QStringLiteral("the helicopter must fly vehicle %1 to its HQ, not to square %2").arg(v1).arg(v2);
    } else if (usesSquare && !squarePickAllowed(s, actor, card, veh, sq)) {
        return QStringLiteral("square %1 may not be picked for card %2").arg(v2).arg(card);
    }
    return {};
}

// The null entries steer the play: without a start text Gebruik_Personnel_Kaart stops after the
// click, and without a square text pickTargets skips that pick. The vehicle text must be present
// wherever needsVehiclePick is true.
PersonnelPrompts personnelPrompts(int card)
{
    switch (card) {
    case Camouflage:
        return {"personnel - camouflage - klik op deze boodschap om uw Personnel kaart uit te voeren",
                "dubbelklik op het voertuig waarin je je kompagnieën wilt plaatsen", nullptr};
    case UitwisselingVanGevangenen:
        return {"personnel - uitwisseling van gevangenen - klik op deze boodschap om uw Personnel kaart uit te voeren",
                nullptr, nullptr};
    case Landingsvaartuigen:
        return {"personnel - landingsvaartuigen - klik op deze boodschap om uw Personnel kaart uit te voeren",
                "dubbelklik op het voertuig dat je vanaf de haven wilt laten landen op één van de kustwegen",
                "dubbelklik op een vakje waar je voertuig moet komen op één van de kustwegen"};
    case Hinderlaag:
        return {"personnel - hinderlaag - klik op deze boodschap om uw Personnel kaart uit te voeren",
                "dubbelklik op het vijandelijk voertuig dat in de hinderlaag terecht kwam en moet worden vernietigd",
                nullptr};
    // The square text is used only for a vehicle on the HQ; for another one pickTargets fills in
    // the HQ and returns before reading it.
    case Helikopter:
        return {"personnel - helikopter - klik op deze boodschap om uw Personnel kaart uit te voeren",
                "dubbelklik op het voertuig dat je van of naar het HQ wilt verplaatsen met de vliegende banaan",
                "dubbelklik op een leeg vakje waar de vliegende banaan je voertuig moet neerzetten"};
    case Luchtlandingstroepen:
        return {"personnel - luchtlandingstroepen - klik op deze boodschap om uw Personnel kaart uit te voeren",
                "dubbelklik op het voertuig dat je vanaf het vliegveld wilt verplaatsen",
                "dubbelklik op een leeg vakje waar de luchtlandingstroepen je voertuig moeten droppen"};
    case MilitairePolitie:
        return {"personnel - militaire politie - klik op deze boodschap om uw Personnel kaart uit te voeren", nullptr,
                nullptr};
    case Mijnopruimingsdienst:
        return {"personnel - mijnopruimingsdienst - klik op deze boodschap om uw Personnel kaart uit te voeren",
                nullptr,
                "dubbelklik op de door het vijandelijk leger geplaatste mijn om deze onschadelijk te maken en in uw "
                "kamp te leggen"};
    case MarineLuchtvaartdienst:
        return {"personnel - marine luchtvaartdienst - klik op deze boodschap om uw Personnel kaart uit te voeren",
                "dubbelklik op het voertuig dat je vanaf een haven wilt verplaatsen met de marine luchtvaartdienst",
                "dubbelklik op de andere haven of een vlieghaven waar je voertuig moet komen"};
    case Verbindingsdienst:
        return {"personnel - verbindingsdienst - klik op deze boodschap om uw Personnel kaart uit te voeren",
                "dubbelklik op het voertuig op je HQ welke je wilt verplaatsen naar een strategisch punt",
                "dubbelklik op het strategisch punt waar je voertuig naar gebracht moet worden"};
    default:
        return {nullptr, nullptr, nullptr};
    }
}

} // namespace cards
