/*
 * Holds the steps from which the card effects are built. A removal runs in a fixed order: settle
 * the cargo, move to the camp, then go to the Stock. Each step works on the state and the pictures
 * together.
 */
#include "cards/radio_yambo_moves.h"

#include "turn/mines.h"
#include "turn/move.h"
#include "turn/shot.h"

#include <algorithm>

namespace cards {

using namespace board;

int moveCompanies(GameState& s, Leger a, CompanyCounter from, CompanyCounter to, int n)
{
    // Limits the move to 0..n: with n = 3, a source of 2 gives 2 and a source of 5 gives 3. n must
    // not be negative, as std::clamp needs ordered bounds.
    const int k = std::clamp<int>((s.*from)(a), 0, n);
    (s.*from)(a) -= qint16(k);
    (s.*to)(a) += qint16(k);
    return k;
}

void cardMove(GameState& s, turn::PiecePictures& pictures, Leger a, qint16 v, Vak to)
{
    turn::SideResults r = turn::SideResults::withoutCheck(s.DirVeh(a, v));
    qint16 noCards = 0;
    turn::Verplaats_Voertuig(s, r, noCards, pictures, a, v, {s.VehPos(a, v), to}, false);
}

void unloadForRemoval(GameState& s, turn::PiecePictures& pictures, Leger a, qint16 v)
{
    const qint16 cargo = tagCargo(s.Tag(a, v), v);
    const VoertuigSoort kind = kindOf(v);
    if (kind == VoertuigSoort::Infanterie && cargo == 1) {
        // One flag moves from the vehicle count to the reserve count, so their sum stays the same.
        s.VlagVeh(a) -= 1;
        s.VlagRes(a) += 1;
    } else if (kind == VoertuigSoort::Genie && cargo == 2) {
        const Leger owner = otherArmy(a);
        if (const int k = turn::findMine(s.mijnen(owner), mineInEnemyGenie(v)); k >= 0)
            turn::returnMineToCamp(s, pictures, owner, k);
    } else {
        return;
    }
    // The cargo is cleared even when no matching mine was found, so the tag never keeps a load
    // that was settled.
    s.Tag(a, v) = withCargo(s.Tag(a, v), v, 0);
    pictures.setVehiclePicture(a, v, s.Tag(a, v));
}

void passThroughCamp(GameState& s, turn::PiecePictures& pictures, Leger a, qint16 v)
{
    const Vak camp = armySquares(a).camp;
    if (s.VehPos(a, v) == camp)
        return;
    unloadForRemoval(s, pictures, a, v);
    cardMove(s, pictures, a, v, camp);
}

void toStock(GameState& s, turn::PiecePictures& pictures, Leger a, qint16 v)
{
    turn::putOutOfPlay(s, pictures, a, v, a == s.ZichtLeger);
}

} // namespace cards
