#pragma once

#include "board/position.h"
#include "tools/fonts.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

// The pieces of the board picture, drawn in twips of the army-1 view (the painter is scaled to
// pixels). Only board_picture.cpp uses these.
namespace art::boarddraw {

inline QRectF toQt(const board::Rect& r)
{
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The rectangle of a piece place: square s in column c (0 horizontal, 1 vertical); empty when
// the square takes no piece that way.
QRectF piecePlace(int s, int column);

// The part of a road square's rectangle that no piece place covers (for symbols and flags);
// empty on a square with a single piece place.
QRectF freeCorner(int s);

// Text and symbols that must stand upright in both views: drawn last, and drawn again upright
// inside the same box on the turned board.
// An item may belong to one view only: the legend in the free corner of each view.
enum class Views { Both, GreenOnly, BrownOnly };
enum class Ink { Text, Symbol, SquareNumber };
struct Upright {
    QRectF box;                            // twips, army-1 view
    std::function<void(QPainter&)> draw;   // draws inside box, in twips of the army-1 view
    Views views = Views::Both;
    Ink ink = Ink::Text;
};
using Uprights = std::vector<Upright>;

Upright uprightText(const QRectF& box, const QString& text, double pixelSize, const QColor& colour, bool bold,
                    int flags = Qt::AlignCenter, Face face = Face::Sans);
Upright uprightSymbol(QPointF centre, double size, std::function<void(QPainter&, QPointF, double)> symbol);

void drawGround(QPainter& p);                    // land, sea, beaches
void drawAmbushZones(QPainter& p);               // the light tint of both armies' home zones
void drawRoads(QPainter& p, Uprights& uprights); // road bed between squares, jump routes
void drawPlaces(QPainter& p, Uprights& uprights);   // camps, HQs, islands, flag strips
void drawSquares(QPainter& p, Uprights& uprights);  // the squares with their numbers and symbols
void drawTurnPanelGround(QPainter& p);           // plain ground under the turn panel
void drawPlainAreas(QPainter& p);                // plain ground where the fixed panels and the legend stand on the screen
void drawLegend(Uprights& uprights);             // what the symbols mean, in a free corner of each view

// The line of a jump route between two points; scale 1 is the width on the board.
enum class Route { Ferry, Air, Land };
void drawRouteLine(QPainter& p, QPointF a, QPointF b, Route route, double scale);

// Symbols, centred on a point, size in twips.
void drawFlagPile(QPainter& p, QPointF centre, double size, int army);   // the flags on a reserve square
void drawAnchor(QPainter& p, QPointF centre, double size);
void drawPlane(QPainter& p, QPointF centre, double size, double angleDegrees);
void drawStar(QPainter& p, QPointF centre, double size, const QColor& fill);
void drawTower(QPainter& p, QPointF centre, double size, int army);

} // namespace art::boarddraw
