/*
 * Derives the board occupancy and HQ slots from VehPos and the mine lists, and finds a free slot
 * for an arriving vehicle.
 */
#include "board/occupancy.h"

#include "base/logboek.h"
#include "board/game_state.h"

namespace board {

void rebuildOccupancy(GameState& s)
{
    // The loops below only add entries, so stale ones must be cleared first.
    s.Bezetting.fill(Leeg);
    s.HQAantal.fill(0);
    s.HQVrij.fill(true);
    s.HQPlek.fill(GeenHQPlek);

    // Laid mines occupy their squares.
    for (Leger a : Legers)
        for (int i = 0; i < MineCount; ++i)
            if (const Vak pos = s.mijnen(a)(i); isRoadSquare(pos))
                s.Bezetting(pos) = mineCode(a);

    // Vehicles on the road, and in their HQ slot by slot.
    for (int v = 0; v < VehicleCount; ++v) {
        for (Leger a : Legers) {
            const Vak pos = s.VehPos(a, v);
            if (isRoadSquare(pos)) {
                s.Bezetting(pos) = occupantCode(a, v);
            } else if (pos == armySquares(a).hq) {
                // The count so far is the next slot: the first vehicle gets 0, the third 2. A
                // fourth leaves the count at 3 and keeps GeenHQPlek.
                const int slot = s.HQAantal(a);
                if (slot < HqSlotCount) {
                    s.HQAantal(a) += 1;
                    s.HQVrij(a, slot) = false;
                    s.HQPlek(a, v) = qint16(slot);
                } else {
                    Logboek(QStringLiteral("no free place in the HQ for vehicle %1 of army %2 at ")
                                .arg(v)
                                .arg(armyNumber(a)));
                }
            }
        }
    }
}

int firstFreeHqSlot(const GameState& s, Leger owner)
{
    // Searches the flags instead of using HQAantal, since a departure can free a lower slot.
    for (int k = 0; k < HqSlotCount; ++k)
        if (s.HQVrij(owner, k))
            return k;
    return GeenHQPlek;
}

} // namespace board
