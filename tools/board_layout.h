#pragma once

#include "board/panel_places.h"
#include "board/window_places.h"

#include <array>

// Where the window lays its fixed panels and the flag covers over the board picture, in twips
// of the army-1 view, taken from the window layout: the board picture leaves plain ground
// under the panels and prints the flag strips under the flag covers.
namespace art::layout {

using board::Rect;
using namespace window_layout;

constexpr Rect rect(board::Point place, board::Size size)
{
    return {place.x, place.y, place.x + size.width, place.y + size.height};
}

// Panels that stand still in both views: the local player, the Stock and reserve column, the
// game control band, the external players. The board picture is plain under them and under
// their places on the turned board.
inline constexpr std::array<Rect, 5> FixedPanels{
    rect({0, 0}, LokaalSize),
    rect({0, LokaalSize.height}, StockSize),
    rect({0, LokaalSize.height + StockSize.height}, HomersSize),
    rect({0, board::SpeelveldHoogte - GameControlSize.height}, GameControlSize),
    rect({board::SpeelveldBreedte - ExternSize.width, ExternTop}, ExternSize),
};

// The turn panel: the brown view puts it on the same part of the turned board, so the board is
// plain under it alone.
inline constexpr Rect TurnPanel = rect(board::panelPlace(board::Paneel::frDices, board::Geregeld), DicesSize);

// The flag covers hide one strip of five flags each: army 1's upright strip shrinks towards its
// top (the flags show from the bottom, 424 twips each); army 2's lying strip is 2115 wide once
// its cover is sized by the flags home and shrinks towards its left (the flags show from the
// right, 423 twips each).
inline constexpr double FlagStep1 = Vlagdekking1Size.height / 5;
inline constexpr double FlagStep2 = 2115.0 / 5;
inline constexpr Rect FlagStrip1 = rect(board::panelPlace(board::Paneel::Vlagdekking_1, board::Geregeld), Vlagdekking1Size);
inline constexpr Rect FlagStrip2 = rect(board::panelPlace(board::Paneel::Vlagdekking_2, board::Geregeld), {5 * FlagStep2, Vlagdekking2Size.height});

} // namespace art::layout
