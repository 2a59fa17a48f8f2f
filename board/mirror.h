#pragma once

#include "board/board_geometry.h"

// The army-2 view shows the board turned by 180 degrees. Every table holds army-1 positions;
// these turn a picture's place or a click point between the two views. Each is its own
// inverse, so the same call brings a brown-view value back to the green view.
namespace board {

// A picture of size (w, h) at (x, y) stands at (W - x - w, H - y - h) in the other view.
constexpr Point mirrorPicture(Point p, Size s)
{
    return {SpeelveldBreedte - p.x - s.width, SpeelveldHoogte - p.y - s.height};
}

// A point (x, y) of one view is (W - x, H - y) in the other.
constexpr Point mirrorPoint(Point p)
{
    return {SpeelveldBreedte - p.x, SpeelveldHoogte - p.y};
}

// Where a picture with army-1 place p and size s stands in the view of army zicht.
constexpr Point placeInView(Leger zicht, Point p, Size s)
{
    return zicht == Geregeld ? p : mirrorPicture(p, s);
}

// The army-1 point that a click at p in the view of army zicht stands for.
constexpr Point pointFromView(Leger zicht, Point p)
{
    return zicht == Geregeld ? p : mirrorPoint(p);
}

// The square hit by a click at p in the view of army zicht; GeenVak when none is hit.
inline Vak hitSquareInView(Leger zicht, Point p)
{
    return hitSquare(pointFromView(zicht, p));
}

} // namespace board
