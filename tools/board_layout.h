#pragma once

#include "board/position.h"

#include <array>

// Where the window lays its fixed panels and boxes over the board picture, in twips of the
// army-1 view: the board picture leaves plain ground under the panels and prints the flag strips
// under the flag covers.
namespace art::layout {

using board::Rect;

constexpr Rect rect(double left, double top, double width, double height)
{
    return {left, top, left + width, top + height};
}

// Panels that stand still in both views: the local player, the Stock and reserve column, the
// game control band, the external players. The board picture is plain under them and under
// their places on the turned board.
inline constexpr std::array<Rect, 5> FixedPanels{
    rect(0, 0, 4815, 735),        // frLokaal
    rect(0, 735, 1095, 5655),     // Stock
    rect(0, 6390, 1095, 2055),    // Homers
    rect(0, 12475, 8655, 735),    // frmGameControl
    rect(23125, 6300, 2175, 2700), // frExtern
};

// The turn panel: the brown view puts it on the same part of the turned board, so the board is
// plain under it alone.
inline constexpr Rect TurnPanel = rect(12720, 6930, 2775, 2175);   // frDices

// The flag covers: army 1's upright strip (it shrinks towards its top, so the flags show from
// the bottom, 424 twips each) and army 2's lying strip (it shrinks towards its left, the flags
// show from the right, 423 twips each).
inline constexpr Rect FlagStrip1 = rect(2935, 7750, 415, 2120);
inline constexpr Rect FlagStrip2 = rect(20825, 4445, 2115, 415);
inline constexpr double FlagStep1 = 424;
inline constexpr double FlagStep2 = 423;

} // namespace art::layout
