#pragma once

#include "turn/turn_fields.h"

// The turn states in which a chosen vehicle waits for its target square, and the action slot
// each state fills.
namespace turn {

// A camp vehicle has been chosen and waits for its destination (7, 12, 16, 21, 25).
inline constexpr bool isKampKeuze(BeurtFase c)
{
    return c == Steen1EersteKamp || c == Steen2TweedeKamp || c == Steen2EersteKamp || c == Steen1TweedeKamp ||
           c == BeideStenenKamp;
}

// An own vehicle outside its camp has been chosen and waits (8, 13, 17, 22, 26).
inline constexpr bool isBordKeuze(BeurtFase c)
{
    return c == Steen1EersteBord || c == Steen2TweedeBord || c == Steen2EersteBord || c == Steen1TweedeBord ||
           c == BeideStenenBord;
}

// Any chosen vehicle waits for its target square.
inline constexpr bool waitsForTarget(BeurtFase c) { return isKampKeuze(c) || isBordKeuze(c); }

// The action slot a state fills: 2 in the states of a turn's second action (10, 12, 13, 19, 21,
// 22), 1 otherwise.
inline constexpr int slotOf(BeurtFase c)
{
    return (c == Steen2Tweede || c == Steen2TweedeKamp || c == Steen2TweedeBord || c == Steen1Tweede ||
            c == Steen1TweedeKamp || c == Steen1TweedeBord)
               ? 2
               : 1;
}

} // namespace turn
