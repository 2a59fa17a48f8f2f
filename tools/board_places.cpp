#include "tools/board_drawing.h"

#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "tools/board_layout.h"
#include "tools/palette.h"
#include "tools/pieces.h"

#include <QPainterPath>

namespace art::boarddraw {
namespace {

using namespace board;

const QColor LabelInk{0x2a, 0x24, 0x18};

QRectF pieceAt(Point place)
{
    return QRectF(place.x, place.y, HorizontalPiece.width, HorizontalPiece.height);
}

// A parking bay: a slightly lighter rectangle with a white edge line.
void bay(QPainter& p, const QRectF& r, const QColor& fill)
{
    p.setPen(QPen(QColor(255, 255, 255, 220), 30));
    p.setBrush(fill);
    p.drawRect(r.adjusted(15, 15, -15, -15));
}

void fencedArea(QPainter& p, const QRectF& r, const QColor& ground, const QColor& edge)
{
    p.setPen(QPen(edge, 60));
    p.setBrush(ground);
    p.drawRoundedRect(r, 160, 160);
    QPen fence(Outline, 30, Qt::DashLine);
    fence.setDashPattern({2, 2});
    p.setPen(fence);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(90, 90, -90, -90), 110, 110);
}

void camp(QPainter& p, Leger army, Uprights& uprights)
{
    const ArmyColours colours = armyColours(armyNumber(army));
    const QRectF area = toQt(squareRect(armySquares(army).camp));
    fencedArea(p, area, Concrete, colours.body);
    for (int v = 0; v < 10; ++v)
        bay(p, pieceAt(campPlace(army, v)), Concrete.lighter(106));
    // The mine depot: the army's own mines on the left of its row, captured ones on the right.
    for (int i = 0; i < 5; ++i) {
        const Point own = ownMineDepotPlace(army, i);
        const Point held = capturedMineDepotPlace(army, i);
        p.setPen(QPen(Outline, 20));
        p.setBrush(colours.light);
        p.drawRect(QRectF(own.x, own.y, DepotMine.width, DepotMine.height));
        p.setBrush(armyColours(armyNumber(otherArmy(army))).light);
        p.drawRect(QRectF(held.x, held.y, DepotMine.width, DepotMine.height));
    }
    // The name where no piece, box or strip lies: beside army 1's flag strip, in the corner
    // before army 2's company box.
    const QRectF title = army == Geregeld ? QRectF(layout::FlagStrip1.right + 70, area.top() + 70, 1300, 330)
                                          : QRectF(area.left() + 85, area.top() + 180, 900, 330);
    uprights.push_back(uprightText(title, QStringLiteral("KAMP"), 17, colours.dark, true));
}

void headquarters(QPainter& p, Leger army, Uprights& uprights)
{
    const ArmyColours colours = armyColours(armyNumber(army));
    const QRectF area = toQt(squareRect(armySquares(army).hq));
    p.setPen(QPen(colours.dark, 70));
    p.setBrush(ConcreteDark);
    p.drawRoundedRect(area, 120, 120);
    p.setPen(QPen(colours.body, 70));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(area.adjusted(110, 110, -110, -110), 80, 80);
    for (int slot = 0; slot < 3; ++slot)
        bay(p, pieceAt(hqPlace(army, slot)), Concrete);
    // "HQ" on the free side of the three places.
    const QRectF places = pieceAt(hqPlace(army, 0)).united(pieceAt(hqPlace(army, 2)));
    const bool rightSide = area.right() - places.right() > places.left() - area.left();
    const QRectF free = rightSide ? QRectF(QPointF(places.right(), area.top() + 150), QPointF(area.right() - 120, area.bottom() - 150))
                                  : QRectF(QPointF(area.left() + 120, area.top() + 150), QPointF(places.left(), area.bottom() - 150));
    uprights.push_back(uprightText(free, QStringLiteral("HQ"), 15, Cream, true));
}

void island(QPainter& p, Leger army, Uprights& uprights)
{
    const QRectF area = toQt(squareRect(armySquares(army).island));
    p.setPen(QPen(Beach, 160));
    p.setBrush(Land);
    p.drawRoundedRect(area.adjusted(80, 80, -80, -80), 700, 700);
    // The prison: a fenced yard.
    QPen wire(Outline, 28, Qt::DashLine);
    wire.setDashPattern({1.5, 1.5});
    p.setPen(wire);
    p.setBrush(QColor(0xc8, 0xb8, 0x90));
    p.drawRoundedRect(area.adjusted(220, 220, -220, -220), 300, 300);
    bay(p, pieceAt({double(VakX(armySquares(army).island, 0)), double(VakY(armySquares(army).island, 0))}), Concrete);
    // Whose companies the island holds: the army's colours on a small pennant.
    const QPointF mark(area.center().x(), army == Geregeld ? area.top() + 400 : area.bottom() - 560);
    uprights.push_back(uprightSymbol(mark, 300, [army](QPainter& q, QPointF c, double size) { drawFlagSymbol(q, c, size, armyNumber(army)); }));
    const QRectF title(area.left() + 250, area.bottom() - 340, area.width() - 500, 220);
    uprights.push_back(uprightText(title, QStringLiteral("gevangenen"), 11, LabelInk, true));
}

// Five flags of the army under its flag cover, one flag for each flag brought home.
void flagStrip(QPainter& p, Leger army, Uprights& uprights)
{
    const QRectF strip = toQt(army == Geregeld ? layout::FlagStrip1 : layout::FlagStrip2);
    p.setPen(QPen(Outline, 20));
    p.setBrush(Cream);
    p.drawRect(strip);
    for (int i = 0; i < 5; ++i) {
        const QRectF cell = army == Geregeld
            ? QRectF(strip.left(), strip.top() + i * layout::FlagStep1, strip.width(), layout::FlagStep1)
            : QRectF(strip.left() + i * layout::FlagStep2, strip.top(), layout::FlagStep2, strip.height());
        p.setPen(QPen(QColor(0, 0, 0, 60), 12));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell.adjusted(20, 20, -20, -20));
        uprights.push_back(uprightSymbol(cell.center(), 330, [army](QPainter& q, QPointF c, double size) { drawFlagSymbol(q, c, size, armyNumber(army)); }));
    }
}

} // namespace

void drawPlaces(QPainter& p, Uprights& uprights)
{
    for (Leger army : {Geregeld, Rebellen}) {
        camp(p, army, uprights);
        headquarters(p, army, uprights);
        island(p, army, uprights);
        flagStrip(p, army, uprights);
    }
}

} // namespace art::boarddraw
