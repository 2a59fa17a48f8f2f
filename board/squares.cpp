#include "board/squares.h"

#include <algorithm>
#include <stdexcept>

namespace board {

namespace {

constexpr std::array<LegerVakken, 2> legerTabel{{
    {Kamp1, HQ1, Eiland1, Reserve1, Reserve2, HQUitgang1, Voorpost1, HinderlaagZone1},
    {Kamp2, HQ2, Eiland2, Reserve2, Reserve1, HQUitgang2, Voorpost2, HinderlaagZone2},
}};

} // namespace

const LegerVakken& legerVakken(Leger a)
{
    if (!isLeger(a))
        throw std::out_of_range("army must be 1 or 2");
    return legerTabel[a - 1];
}

bool inLijst(std::span<const Vak> lijst, Vak s)
{
    return std::find(lijst.begin(), lijst.end(), s) != lijst.end();
}

} // namespace board
