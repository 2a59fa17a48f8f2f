/*
 * Holds the rules and board changes of the cards with a choice, without any waiting or messages.
 * The test functions decide which vehicles may be picked, and the two routines that carry out a
 * pick repeat those tests, returning false with nothing changed when they fail. For a received
 * choice, rayFault judges the values alone, and mirrorChoice then applies them against the board,
 * moving companies first and vehicles after.
 */
#include "cards/stock_return.h"

#include "board/board_geometry.h"
#include "board/invariants.h"
#include "cards/radio_yambo_moves.h"

#include <algorithm>

namespace cards {

using namespace board;

bool isChoiceCard(int card)
{
    return card == OperatieLuipaard || isStockCard(card);
}

bool isStockCard(int card)
{
    return card == AlgemeneMobilisatie || card == MinisterieVanOorlog || card == HulpVanDeGeallieerden;
}

void mobilise(GameState& s, Leger drawer, int card)
{
    // AlgemeneMobilisatie brings up to 3 companies from the reserve, the other two stock cards up
    // to 1. Other cards move nothing.
    if (isStockCard(card))
        moveCompanies(s, drawer, &GameState::KompRes, &GameState::KompKmp, card == AlgemeneMobilisatie ? 3 : 1);
}

int stockCount(const GameState& s, Leger drawer)
{
    int n = 0;
    // The comparison counts as 1 or 0, so n grows by one for each vehicle in the Stock.
    for (int v = 0; v < VehicleCount; ++v)
        n += s.VehPos(drawer, v) == Arsenaal;
    return n;
}

int stockPicks(const GameState& s, Leger drawer, int card)
{
    if (!isStockCard(card))
        return 0;
    const int n = stockCount(s, drawer);
    // The Stock limits the picks: with 5 vehicles there AlgemeneMobilisatie gives 1 and the others
    // 2, with 1 vehicle all three give 1, and with none 0.
    return card == AlgemeneMobilisatie ? std::min(n, 1) : std::min(n, 2);
}

bool isStockPick(const GameState& s, Leger army, int v)
{
    // The number is checked before it is used to look up a position, so a value that names no
    // vehicle gives false.
    return isVehicle(v) && s.VehPos(army, v) == Arsenaal;
}

bool isLeopardPick(const GameState& s, Leger army, int v)
{
    // Everything outside the Stock counts as in play here, also a vehicle in its camp or on the
    // island.
    return isVehicle(v) && s.VehPos(army, v) != Arsenaal;
}

bool Terug_Uit_Stock(GameState& s, turn::PiecePictures& pictures, Leger army, qint16 v)
{
    if (!isStockPick(s, army, v))
        return false;
    // The camp's place and heading, the jeep's on its prison island, as at the start of a game.
    const Vak place = newGamePosition(army, v);
    const Richting heading = newGameHeading(army, v);
    s.VehPos(army, v) = place;
    s.DirVeh(army, v) = heading;
    // The position and heading are set before the tag is built. The company count is taken over as
    // it stands, and the cargo starts at 0.
    s.Tag(army, v) = Maak_Voertuig_Tag(v, army, s.CmpVeh(army, v), 0, heading);
    pictures.setVehiclePicture(army, v, s.Tag(army, v));
    // The jeep is drawn at the coordinates of its island square, the other vehicles at their own
    // place in the camp.
    const Point at = v == Jeep ? Point{double(VakX(place, ColumnHorizontal)), double(VakY(place, ColumnHorizontal))}
                               : campPlace(army, v);
    pictures.placeVehicle(army, v, {at, HorizontalPiece});
    checkInvariantsInDebug(s, "a vehicle back from the Stock");
    return true;
}

bool Operatie_Luipaard(GameState& s, turn::PiecePictures& pictures, Leger army, qint16 v)
{
    if (!isLeopardPick(s, army, v))
        return false;
    const ArmySquares& own = armySquares(army);
    // The jeep leaves play by way of its own island, the others by way of their camp. Either move
    // is skipped when the vehicle already stands there.
    if (v == Jeep) {
        if (s.VehPos(army, v) != own.island)
            cardMove(s, pictures, army, v, own.island);
    } else {
        passThroughCamp(s, pictures, army, v);
    }
    // Comes last, because the moves above need the vehicle on the board to unload it and free its
    // square.
    toStock(s, pictures, army, v);
    pictures.countersChanged(army);
    checkInvariantsInDebug(s, "operation leopard");
    return true;
}

QString rayFault(const RayKeuze& k)
{
    // No vehicle is a valid answer, since the drawer may have had nothing to pick.
    const auto pick = [](qint16 v) { return isVehicle(v) || v == GeenVoertuig; };
    if (!isChoiceCard(k.card))
        return QStringLiteral("card %1 is no Radio Yambo card with a choice").arg(k.card);
    if (!pick(k.v1) || !pick(k.v2))
        return QStringLiteral("V1 %1 or V2 %2 names no vehicle").arg(k.v1).arg(k.v2);
    if (k.card == OperatieLuipaard && k.v2 != GeenVoertuig)
        return QStringLiteral("card 6 takes no vehicle in V2");
    // Two equal picks are refused, as the second would find its vehicle gone from the Stock. Twice
    // no vehicle is accepted.
    if (k.v1 == k.v2 && k.v1 != GeenVoertuig)
        return QStringLiteral("V1 and V2 both name vehicle %1").arg(k.v1);
    return {};
}

KeuzeUitkomst mirrorChoice(GameState& s, turn::PiecePictures& pictures, Leger drawer, const RayKeuze& k)
{
    KeuzeUitkomst out;
    if (k.card == OperatieLuipaard) {
        // No vehicle: the receiver had none in play when the card was drawn.
        if (k.v1 == GeenVoertuig)
            return out;
        const Leger victim = otherArmy(drawer);
        // The victim is the army opposite the drawer. If the vehicle is already in the Stock here,
        // the board stays as it is and the pick is reported as skipped.
        if (Operatie_Luipaard(s, pictures, victim, k.v1))
            out.removed = k.v1;
        else
            out.skipped << QStringLiteral("card 6: vehicle %1 is not in play").arg(k.v1);
        return out;
    }
    if (!isStockCard(k.card))
        return out;

    // Must use the same card rule as the drawer's side, or the camp and reserve counts of the two
    // copies drift apart.
    mobilise(s, drawer, k.card);
    // Taken once, before a vehicle leaves the Stock. With 2 in it both picks are allowed; counted
    // again after the first placing it would be 1 and the second would be refused.
    const int picks = stockPicks(s, drawer, k.card);
    const qint16 chosen[] = {k.v1, k.v2};
    for (int i = 0; i < 2; ++i) {
        const qint16 v = chosen[i];
        // Past the allowed number, an empty pick is normal and passes silently, while a named
        // vehicle is reported. With picks = 1, a vehicle in V2 ends up here.
        if (i >= picks) {
            if (v != GeenVoertuig)
                out.skipped << QStringLiteral("card %1: vehicle %2 is one pick too many").arg(k.card).arg(v);
        } else if (Terug_Uit_Stock(s, pictures, drawer, v)) {
            out.placed << v;
        } else {
            // A pick that was due but names no vehicle is reported here too, since it fails the
            // same test.
            out.skipped << QStringLiteral("card %1: vehicle %2 is not in the Stock").arg(k.card).arg(v);
        }
    }
    // Needed even when no vehicle was placed, because mobilise may have changed the camp and
    // reserve counts.
    pictures.countersChanged(drawer);
    return out;
}

QString stockReturnLogText(int card, int v)
{
    if (!isVehicle(v))
        return {};
    // The card number matters only for an infanterie, whose wording differs between
    // AlgemeneMobilisatie and the other cards. The texts end in "at " so that the time can follow.
    switch (kindOf(v)) {
    case VoertuigSoort::Tank: return QStringLiteral("opponent got his tank back at ");
    case VoertuigSoort::Kanon: return QStringLiteral("opponent got a canon back at ");
    case VoertuigSoort::Infanterie:
        return card == AlgemeneMobilisatie ? QStringLiteral("opponent got an infantry back at ")
                                           : QStringLiteral("opponent got an infantry vehicle back at ");
    case VoertuigSoort::Commando: return QStringLiteral("opponent got a commando back at ");
    case VoertuigSoort::Genie: return QStringLiteral("opponent got a deminer back at ");
    case VoertuigSoort::Jeep: return QStringLiteral("opponent got his jeep back at ");
    }
    return {};
}

} // namespace cards
