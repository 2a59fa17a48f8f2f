/*
 * Paints the road squares, queues their numbers and symbols, and supplies the upright items and
 * symbol painters that the other drawing code shares. Tiles go straight onto the base picture;
 * whatever must read upright in both views becomes an Upright, a box with a function that draws
 * into it later. The symbol painters take a centre and a size and scale every measure by that
 * size, so the same shapes serve the board and the legend.
 */
#include "tools/board_drawing.h"

#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "tools/board_marks.h"
#include "tools/fonts.h"
#include "tools/palette.h"
#include "tools/pieces.h"

#include <QPainterPath>
#include <cmath>

namespace art::boarddraw {
namespace {

using namespace board;

const QColor NumberInk{0x6a, 0x58, 0x3c};

bool isCoast(int s)
{
    return contains(Kustweg, static_cast<Vak>(s));
}

// Places a tower and its name beside each outpost road, at the middle between the two squares it
// joins. The spot is found by testing both sides against the square rectangles.
void outposts(Uprights& uprights)
{
    for (Leger army : {Geregeld, Rebellen}) {
        for (const Step& step : armySquares(army).outposts) {
            const QRectF from = toQt(squareRect(step.from));
            const QRectF to = toQt(squareRect(step.to));
            const QPointF mid = (from.center() + to.center()) / 2.0;
            // True when the road runs more sideways than up and down; an exact diagonal counts as
            // up and down.
            const bool across = std::abs(to.center().x() - from.center().x()) > std::abs(to.center().y() - from.center().y());
            // Beside the road, on whichever side has room.
            QPointF spot;
            double away = 1.0;
            // Tries above or left first, then below or right. For a sideways road with its middle
            // at (5000, 4000) the first spot is (5000, 3440), tested with a room of 520 by 520
            // around it. If neither side is clear, the second one stays.
            for (double side : {-1.0, 1.0}) {
                away = side;
                spot = mid + (across ? QPointF(0, side * 560) : QPointF(side * 560, 0));
                const QRectF room(spot - QPointF(260, 260), QSizeF(520, 520));
                bool clear = true;
                for (int s = BordVakMin; s <= Eiland2 && clear; ++s)
                    clear = !room.intersects(toQt(squareRect(s)));
                if (clear)
                    break;
            }
            uprights.push_back(uprightSymbol(spot, 480, [army](QPainter& q, QPointF c, double size) { drawTower(q, c, size, armyNumber(army)); }));
            // The name on the side away from the road.
            const QPointF name = across ? spot + QPointF(0, away * 330) : spot + QPointF(0, 330);
            // For a sideways road the name follows the tower's side: with the tower at y = 3440
            // above the road it is centred on 3110. For an upright road it goes below the tower,
            // whichever side that is on.
            uprights.push_back(uprightText(QRectF(name.x() - 420, name.y() - 85, 840, 170), QStringLiteral("voorpost"), 10,
                              armyColours(armyNumber(army)).dark, true));
        }
    }
}

} // namespace

// Makes an item that writes text in box, given in twips, with a font size in picture pixels.
// Everything is captured by value, because the drawing happens after the caller's variables are
// gone.
Upright uprightText(const QRectF& box, const QString& text, double pixelSize, const QColor& colour, bool bold, int flags,
                    Face face)
{
    return {box, [box, text, pixelSize, colour, bold, flags, face](QPainter& p) {
                // Text is laid out at its real pixel size: a font scaled down with the painter
                // spaces its letters unevenly.
                const QRectF onPicture = p.transform().mapRect(box);
                // The box was mapped to pixels before the transform is dropped; the other way
                // round it would stay in twips. On the green picture a box at (1500, 300) becomes
                // (100, 20). The clip set by drawUprights still holds.
                p.save();
                p.resetTransform();
                p.setPen(colour);
                p.setFont(font(face, pixelSize, bold));
                p.drawText(onPicture, flags, text);
                p.restore();
            }};
}

Upright uprightSymbol(QPointF centre, double size, std::function<void(QPainter&, QPointF, double)> symbol)
{
    const QRectF box(centre - QPointF(size * 0.55, size * 0.55), QSizeF(size * 1.1, size * 1.1));
    Upright item{box, [centre, size, symbol](QPainter& p) { symbol(p, centre, size); }};
    // drawBoards sorts by this mark: symbols go to symbolBoxes, everything else to wordBoxes.
    item.ink = Ink::Symbol;
    return item;
}

void drawSquares(QPainter& p, Uprights& uprights)
{
    for (int s = BordVakMin; s <= BordVakMax; ++s) {
        const marks::SquareMarks square = marks::squareMarks(s);
        const QRectF& tile = square.tile;
        // The same test as in marks::squareMarks, which makes the tile of such a square its whole
        // rectangle.
        const bool block = MijnBeeld(s) == GeenMijnplek;
        p.setPen(QPen(isCoast(s) ? CoastEdge : TileEdge, isCoast(s) ? 45 : 30));
        p.setBrush(RoadTile);
        // With the pen of 30 the outline stays just inside the tile. The coast pen of 45 reaches
        // 7.5 twips past it, half a pixel.
        p.drawRoundedRect(tile.adjusted(15, 15, -15, -15), 45, 45);
        if (block) {
            // The piece places inside a block, faintly.
            p.setPen(QPen(QColor(TileEdge.red(), TileEdge.green(), TileEdge.blue(), 90), 15, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            // A block may lack one of the two places; its box is then empty and is skipped.
            for (int c : {ColumnHorizontal, ColumnVertical})
                if (!piecePlace(s, c).isEmpty())
                    p.drawRect(piecePlace(s, c).adjusted(30, 30, -30, -30));
        }
        // Without a symbol the box is empty and this point goes unused.
        const QPointF at = square.symbolBox.center();
        switch (square.symbol) {
        case marks::Symbol::Flags: {
            // Only Reserve1 and Reserve2 get the Flags symbol, so a square that is not Reserve1
            // belongs to Rebellen.
            const int army = armyNumber(s == Reserve1 ? Geregeld : Rebellen);
            uprights.push_back(uprightSymbol(at, square.symbolSize, [army](QPainter& q, QPointF c, double size) { drawFlagPile(q, c, size, army); }));
            break;
        }
        case marks::Symbol::Anchor: uprights.push_back(uprightSymbol(at, square.symbolSize, drawAnchor)); break;
        case marks::Symbol::Plane:
            uprights.push_back(uprightSymbol(at, square.symbolSize, [](QPainter& q, QPointF c, double size) { drawPlane(q, c, size, -45); }));
            break;
        case marks::Symbol::Star:
            uprights.push_back(uprightSymbol(at, square.symbolSize, [](QPainter& q, QPointF c, double size) { drawStar(q, c, size, Gold); }));
            break;
        case marks::Symbol::None: break;
        }
        Upright number = uprightText(square.number, QString::number(s), marks::NumberPixels, NumberInk, true);
        // Marks the box as a square number, so that drawBoards can tell it from names in
        // wordBoxes.
        number.ink = Ink::SquareNumber;
        uprights.push_back(number);
    }
    outposts(uprights);
}

void drawFlagPile(QPainter& p, QPointF c, double size, int army)
{
    // The army's five flags waiting on its reserve square.
    const QPointF offsets[] = {{-0.29, 0.16}, {0.29, 0.16}, {0, 0.1}, {-0.16, -0.1}, {0.18, -0.1}};
    // Offsets are fractions of the size. At 380 the first flag stands 110.2 left of and 60.8 below
    // the centre, and each flag is 228 big. Later flags are painted over earlier ones.
    for (const QPointF& o : offsets)
        drawFlagSymbol(p, c + o * size, size * 0.6, army);
}

void drawAnchor(QPainter& p, QPointF c, double size)
{
    const double s = size;
    p.save();
    p.setPen(QPen(HarbourRoute, s * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(0, -s * 0.38), s * 0.1, s * 0.1);
    p.drawLine(c + QPointF(0, -s * 0.28), c + QPointF(0, s * 0.4));
    p.drawLine(c + QPointF(-s * 0.22, -s * 0.14), c + QPointF(s * 0.22, -s * 0.14));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from the right. From 190
    // over 160 degrees is the lower half of the ellipse, open at the top.
    p.drawArc(QRectF(c.x() - s * 0.36, c.y() - s * 0.05, s * 0.72, s * 0.46), 190 * 16, 160 * 16);
    p.restore();
}

void drawPlane(QPainter& p, QPointF c, double size, double angleDegrees)
{
    const double s = size;
    p.save();
    p.translate(c);
    // The translation comes first, so the plane turns about its own centre. The path has its nose
    // to the right; Qt turns clockwise for positive angles, so -45 points it to the upper right.
    p.rotate(angleDegrees);
    QPainterPath plane;
    // The outline runs from the nose along the upper side to the tail and back along the lower
    // side. The second half repeats the first with y negated, so a changed point needs its
    // counterpart changed too.
    plane.moveTo(s * 0.5, 0);
    plane.lineTo(s * 0.3, -s * 0.06);
    plane.lineTo(s * 0.05, -s * 0.06);
    plane.lineTo(-s * 0.15, -s * 0.45);
    plane.lineTo(-s * 0.27, -s * 0.45);
    plane.lineTo(-s * 0.12, -s * 0.06);
    plane.lineTo(-s * 0.38, -s * 0.06);
    plane.lineTo(-s * 0.48, -s * 0.2);
    plane.lineTo(-s * 0.55, -s * 0.2);
    plane.lineTo(-s * 0.5, 0);
    plane.lineTo(-s * 0.55, s * 0.2);
    plane.lineTo(-s * 0.48, s * 0.2);
    plane.lineTo(-s * 0.38, s * 0.06);
    plane.lineTo(-s * 0.12, s * 0.06);
    plane.lineTo(-s * 0.27, s * 0.45);
    plane.lineTo(-s * 0.15, s * 0.45);
    plane.lineTo(s * 0.05, s * 0.06);
    plane.lineTo(s * 0.3, s * 0.06);
    plane.closeSubpath();
    p.setPen(QPen(QColor(0x1d, 0x3a, 0x6a), s * 0.04));
    p.setBrush(QColor(0xf8, 0xfa, 0xff));
    p.drawPath(plane);
    p.restore();
}

void drawStar(QPainter& p, QPointF c, double size, const QColor& fill)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips at half the size, odd ones the notches between them: 150 and 63 for
        // size 300.
        const double r = (i % 2 == 0 ? 0.5 : 0.21) * size;
        // Starts straight up and goes round in steps of 36 degrees, so point 5, a notch, lies
        // straight below the centre.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.save();
    p.setPen(QPen(Outline, size * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(star);
    p.restore();
}

void drawTower(QPainter& p, QPointF c, double size, int army)
{
    const ArmyColours colours = armyColours(army);
    const double s = size;
    p.save();
    p.setPen(QPen(Outline, s * 0.05));
    p.setBrush(colours.body);
    // Legs, cabin and roof of a watchtower.
    QPainterPath legs;
    legs.moveTo(c + QPointF(-s * 0.3, s * 0.45));
    legs.lineTo(c + QPointF(-s * 0.15, -s * 0.1));
    legs.lineTo(c + QPointF(s * 0.15, -s * 0.1));
    legs.lineTo(c + QPointF(s * 0.3, s * 0.45));
    // The legs are an open path, which drawPath would fill if a brush were set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(legs);
    p.drawLine(c + QPointF(-s * 0.24, s * 0.22), c + QPointF(s * 0.24, s * 0.22));
    // Drawn after the legs, the cabin covers their upper ends: it reaches down to -0.08 s, while
    // they stop at -0.1 s. The roof then sits on its top edge at -0.32 s.
    p.setBrush(colours.body);
    p.drawRect(QRectF(c.x() - s * 0.22, c.y() - s * 0.32, s * 0.44, s * 0.24));
    QPainterPath roof;
    roof.moveTo(c + QPointF(-s * 0.3, -s * 0.32));
    roof.lineTo(c + QPointF(0, -s * 0.5));
    roof.lineTo(c + QPointF(s * 0.3, -s * 0.32));
    roof.closeSubpath();
    p.setBrush(colours.light);
    p.drawPath(roof);
    p.restore();
}

} // namespace art::boarddraw
