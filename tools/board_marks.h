#pragma once

#include "board/squares.h"
#include "tools/fonts.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

// Where the board picture puts its marks, in twips of the army-1 view: the number and the symbol
// of every square, and what stands inside each camp, HQ and island with the border round it.
// The drawing uses these boxes, so that nothing it prints is cut off or covered.
namespace art::marks {

using board::Leger;

// Twips per pixel of the board picture.
constexpr double PerPixel = 15.0;

// The size of a line (or of lines split by "\n") of text at a pixel size, in twips.
QSizeF textSize(const QString& text, double pixelSize, bool bold, Face face = Face::Sans);

// A square's symbol: what makes the square special for the rules.
enum class Symbol { None, Star, Anchor, Plane, Flags };

struct SquareMarks {
    QRectF tile;      // the square as drawn
    QRectF number;    // the box of its number
    Symbol symbol = Symbol::None;
    QRectF symbolBox; // empty when the square has no symbol
    double symbolSize = 0;
};
// Road square s (1..112).
SquareMarks squareMarks(int s);
constexpr double NumberPixels = 9;

// A place with a border: the area drawn, the inside of its border line, and every box standing
// inside (parking bays, depot rows, company and prisoner boxes in both views, flag strips, names).
struct Enclosure {
    QRectF area;
    QRectF inside;
    std::vector<QRectF> contents;
    QRectF title;     // the place's name (also one of the contents)
};
Enclosure campEnclosure(Leger army);
Enclosure hqEnclosure(Leger army);
// Also the pennant of the army whose captured companies the island holds.
Enclosure islandEnclosure(Leger army);
QRectF islandPennant(Leger army);

// The rectangles where the board is plain in both pictures, where they stand on the screen: under
// the window's fixed panels and under the legend in the top right corner.
std::vector<QRectF> plainScreenAreas();
QRectF legendPlate();

} // namespace art::marks
