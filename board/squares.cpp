/*
 * Holds the per-army square table and the army check that guards every lookup in it.
 */
#include "board/squares.h"

#include "base/fatal_error.h"

#include <algorithm>
#include <stdexcept>

namespace board {

namespace {

// Row 0 is army 1; the two reserves swap places between the rows.
constexpr std::array<ArmySquares, 2> armyTable{{
    {Kamp1, HQ1, Eiland1, Reserve1, Reserve2, HQUitgang1, Voorpost1, HinderlaagZone1},
    {Kamp2, HQ2, Eiland2, Reserve2, Reserve1, HQUitgang2, Voorpost2, HinderlaagZone2},
}};

} // namespace

bool isArmyOne(Leger a)
{
    if (!isArmy(a))
        fatal_error::indexOutOfRange("army must be 1 or 2");
    return a == Geregeld;
}

const ArmySquares& armySquares(Leger a)
{
    // isArmyOne reports an invalid army before a row is chosen.
    return armyTable[isArmyOne(a) ? 0 : 1];
}

bool contains(std::span<const Vak> list, Vak s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

} // namespace board
