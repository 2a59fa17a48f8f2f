#pragma once

#include "board/position.h"
#include "board/squares.h"

#include <array>

// Where pictures stand on the board picture as drawn for army 1, and the rectangle of every
// square that a double-click must hit. Constant tables in whole twips.
namespace board {

inline constexpr qint16 SpeelveldBreedte = 25300;  // width of the board picture
inline constexpr qint16 SpeelveldHoogte = 13210;   // height of the board picture

// Picture sizes of the pieces.
inline constexpr Size HorizontalPiece{750, 330};   // a vehicle facing o or w, and in camp/HQ/island
inline constexpr Size VerticalPiece{330, 750};     // a vehicle facing n or z on a road square
inline constexpr Size DepotMine{205, 330};         // a mine in a depot row

// Columns of VakX/VakY: the horizontal and the vertical picture.
inline constexpr int ColumnHorizontal = 0;
inline constexpr int ColumnVertical = 1;

// The column a heading is drawn with on a road square: 0 for o and w, 1 for n and z.
inline constexpr int columnFor(Richting r) { return (r == Noord || r == Zuid) ? ColumnVertical : ColumnHorizontal; }
inline constexpr Size pieceSize(Richting r) { return columnFor(r) == ColumnVertical ? VerticalPiece : HorizontalPiece; }

// Left and Top of a vehicle picture on square s (1..118) in column c. -1 on a road square where
// that orientation is never drawn; 0 for the camps and HQs (their places are below) and in
// column 1 of the islands. -1 as well for any s or c outside the table.
qint16 VakX(int s, int c);
qint16 VakY(int s, int c);

// True when road square s takes a picture facing r (its column is set).
bool hasPiecePlace(int s, Richting r);

// The hit rectangle of square s (1..118); an empty rectangle at 0 for any other code.
qint16 VakLinks(int s);
qint16 VakBoven(int s);
qint16 VakRechts(int s);
qint16 VakOnder(int s);
Rect squareRect(int s);

// The centre of the square's hit rectangle with the fractions dropped: the point a
// double-click on a vehicle or mine on that square stands for (army-1 view).
Point squareCentre(int s);

// Camp places (index = vehicle 0..9), HQ places (slot 0..2) and mine depot places (0..4).
inline constexpr std::array<qint16, 10> Kamp1X{1905, 1905, 1905, 1905, 1905, 1905, 1905, 1905, 1905, 1905};
inline constexpr std::array<qint16, 10> Kamp1Y{7630, 8050, 8470, 8890, 9315, 9735, 10155, 10580, 11005, 11425};
inline constexpr std::array<qint16, 10> Kamp2X{22585, 22585, 22585, 20470, 20470, 20470, 22585, 22585, 20470, 20470};
inline constexpr std::array<qint16, 10> Kamp2Y{4000, 3605, 3165, 3995, 3605, 3165, 2730, 2325, 2755, 2350};
inline constexpr std::array<qint16, 3> HQ1X{4630, 4630, 4630};
inline constexpr std::array<qint16, 3> HQ1Y{5660, 6140, 6620};
inline constexpr std::array<qint16, 3> HQ2X{19635, 19635, 19635};
inline constexpr std::array<qint16, 3> HQ2Y{5680, 6160, 6640};
// Army 1's depot row: its own mines fill it from the left, army 2's mines that it holds
// from the right; army 2's row the same.
inline constexpr std::array<qint16, 5> MijnDepot1X{2745, 3155, 3565, 3975, 4385};
inline constexpr std::array<qint16, 5> MijnDepot12X{4590, 4180, 3770, 3360, 2950};
inline constexpr std::array<qint16, 5> MijnDepot2X{20870, 21280, 21690, 22100, 22510};
inline constexpr std::array<qint16, 5> MijnDepot21X{22715, 22305, 21895, 21485, 21075};
inline constexpr std::array<qint16, 5> MijnDepot1Y{10035, 10035, 10035, 10035, 10035};
inline constexpr std::array<qint16, 5> MijnDepot12Y{10035, 10035, 10035, 10035, 10035};
inline constexpr std::array<qint16, 5> MijnDepot2Y{1935, 1935, 1935, 1935, 1935};
inline constexpr std::array<qint16, 5> MijnDepot21Y{1935, 1935, 1935, 1935, 1935};

// The same places by army, so that per-army code is written once. Indexes outside the
// tables are programming errors (std::out_of_range).
Point campPlace(Leger a, int veh);           // veh 0..9
Point hqPlace(Leger a, int slot);            // slot 0..2
Point ownMineDepotPlace(Leger a, int i);   // army a's own mine i in a's depot row
Point capturedMineDepotPlace(Leger a, int i);    // the enemy's mine i held in a's depot row

// The square whose hit rectangle strictly contains p (army-1 view), searching 1..118 in order;
// GeenVak when none does (points on an edge hit nothing).
Vak hitSquare(Point p);

} // namespace board
