#pragma once

#include "board/position.h"

// The main window as designed, in twips: the sizes of its frames and boxes and where each
// company image stands inside its box. The window lays itself out from these,
// and the board picture leaves plain ground under the panels they give.
namespace window_layout {

using board::Point;
using board::Size;
using board::Twips;

// Designed sizes of the frames and boxes.
inline constexpr Size LokaalSize{4815, 735};
inline constexpr Size StockSize{1095, 5655};
inline constexpr Size HomersSize{1095, 2055};
inline constexpr Size GameControlSize{8655, 735};
inline constexpr Size ExternSize{2175, 2700};
inline constexpr Size DicesSize{2775, 2175};
inline constexpr Size GevangSize{1560, 360};
inline constexpr Size KampComp0Size{855, 855};
inline constexpr Size KampComp1Size{1215, 615};
inline constexpr Size Vlagdekking1Size{415, 2120};   // upright, army 1
inline constexpr Size Vlagdekking2Size{2120, 415};   // lying, army 2
inline constexpr Size RadioYamboSize{7545, 4950};
inline constexpr Size PersonnelSize{4950, 7545};
inline constexpr Twips CompanyImageSize = 120;        // one company image, square
inline constexpr Twips ExternTop = 6300;

// Where company image i stands inside its box.
Point prisonerImagePlace(int i);     // GV1, GV2 (0..19) in Gevang_1, Gevang_2
Point campImagePlace1(int i);        // KmpCmp_1 (0..24) in KampComp(0)
Point campImagePlace2(int i);        // KmpCmp_2 (0..24) in KampComp(1)
Point reserveImagePlace(int i);      // Image2 (0..24) in Homers

} // namespace window_layout
