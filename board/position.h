#pragma once

#include <QtGlobal>

// Positions and sizes on the board, in twips (1/1440 inch) of the army-1 view: origin at the
// top left corner of the board picture, X to the right, Y down.
//
// Every value of the board tables is a whole number of twips and the tables keep them as
// integers. A position handed between the model and the layout is a `Twips`, a double, because
// a centred layout can land on half a twip (the Radio Yambo box stands at (25300 - 7545) / 2 =
// 8877.5) and click points arrive from the widget layer as doubles. A double holds every integer
// twips value exactly, so comparisons stay exact.
namespace board {

using Twips = double;

struct Point {
    Twips x = 0;
    Twips y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    Twips width = 0;
    Twips height = 0;
    bool operator==(const Size&) const = default;
};

// A rectangle by its four edges (as VakLinks, VakBoven, VakRechts, VakOnder).
struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips right = 0;
    Twips bottom = 0;
    bool operator==(const Rect&) const = default;

    // Strictly inside: a point on an edge is not contained.
    constexpr bool containsStrictly(Point p) const
    {
        return left < p.x && p.x < right && top < p.y && p.y < bottom;
    }
    // Interiors overlap (rectangles that only share an edge do not).
    constexpr bool overlaps(const Rect& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

} // namespace board
