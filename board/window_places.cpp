/*
 * Turns an image index into a place on a grid of 240 by 120 steps, odd rows shifted by 120 in the
 * staggered boxes.
 */
#include "board/window_places.h"

namespace window_layout {

Point prisonerImagePlace(int i)
{
    if (i < 7)
        return {240.0 * i, 0};
    if (i < 13)
        return {120 + 240.0 * (i - 7), 120};
    return {240.0 * (i - 13), 240};
}

Point campImagePlace1(int i)
{
    // Rows of 4 and 3 images in turn: each pair of rows holds 7.
    const int pair = i / 7;
    const int k = i % 7;
    // Index 11 gives pair 1 and k 4, so row 3, column 0 and the point (120, 360).
    const int row = 2 * pair + (k < 4 ? 0 : 1);
    const int column = k < 4 ? k : k - 4;
    return {240.0 * column + (row % 2 ? 120 : 0), 120.0 * row};
}

Point campImagePlace2(int i)
{
    const int row = i / 5;
    const int column = i % 5;
    return {240.0 * column + 120 * (row % 2), 120.0 * row};
}

Point reserveImagePlace(int i)
{
    return {120 + 240.0 * (i % 4), 360 + 240.0 * (i / 4)};
}

} // namespace window_layout
