/*
 * Paints the camp, headquarters, island and flag strip of both armies, and queues their names and
 * flags as upright items. Grounds, bays and lines go straight onto the base picture, which is
 * later turned as a whole for the brown view; names and flags must stay readable there, so they go
 * into the list instead. The boxes come from the enclosures in marks, which are computed from what
 * stands inside them, so borders and contents move together.
 */
#include "tools/board_drawing.h"

#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "tools/board_layout.h"
#include "tools/board_marks.h"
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
    // The pen is 30 wide and centred on the edge, so the inset of 15 below keeps the whole line
    // inside the bay.
    p.setPen(QPen(QColor(255, 255, 255, 220), 30));
    p.setBrush(fill);
    p.drawRect(r.adjusted(15, 15, -15, -15));
}

// Draws a solid border centred on r, then a dashed fence 90 further in. campEnclosure puts the
// camp's inside at that same 90, so the fence runs along the limit of what stands in the camp.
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
    const marks::Enclosure camp = marks::campEnclosure(army);
    // This fills the whole camp, so it has to come before the bays and the depot.
    fencedArea(p, camp.area, Concrete, colours.body);
    for (int v = 0; v < 10; ++v)
        bay(p, pieceAt(campPlace(army, v)), Concrete.lighter(106));
    // The mine depot: the army's own mines on the left of its row, captured ones on the right.
    for (int i = 0; i < 5; ++i) {
        const Point own = ownMineDepotPlace(army, i);
        const Point held = capturedMineDepotPlace(army, i);
        p.setPen(QPen(Outline, 20));
        p.setBrush(colours.light);
        p.drawRect(QRectF(own.x, own.y, DepotMine.width, DepotMine.height));
        // Captured mines came from the other army, so their places take its light colour.
        p.setBrush(armyColours(armyNumber(otherArmy(army))).light);
        p.drawRect(QRectF(held.x, held.y, DepotMine.width, DepotMine.height));
    }
    // campEnclosure measured this box for the same word at 17 pixels, bold. Change text or size in
    // both places, or the word may be clipped; the HQ and island titles depend on their enclosures
    // in the same way.
    uprights.push_back(uprightText(camp.title, QStringLiteral("KAMP"), 17, colours.dark, true));
}

void headquarters(QPainter& p, Leger army, Uprights& uprights)
{
    const ArmyColours colours = armyColours(armyNumber(army));
    const marks::Enclosure hq = marks::hqEnclosure(army);
    p.setPen(QPen(colours.dark, 70));
    p.setBrush(ConcreteDark);
    p.drawRoundedRect(hq.area, 120, 120);
    // The inner stripe in the army's colour; its inner edge is the inside of the HQ.
    p.setPen(QPen(colours.body, 30));
    p.setBrush(Qt::NoBrush);
    // The inside lies 70 within the area. The dark border reaches 35 inwards and this stripe
    // covers 40 to 70, which leaves 5 twips of ground between them.
    p.drawRoundedRect(hq.inside.adjusted(-15, -15, 15, 15), 80, 80);
    for (int slot = 0; slot < 3; ++slot)
        bay(p, pieceAt(hqPlace(army, slot)), Concrete);
    uprights.push_back(uprightText(hq.title, QStringLiteral("H\nQ"), 13, Cream, true));
}

void island(QPainter& p, Leger army, Uprights& uprights)
{
    const marks::Enclosure island = marks::islandEnclosure(army);
    p.setPen(QPen(Beach, 160));
    p.setBrush(Land);
    // The beach is the pen itself: 160 wide on a path inset by 80, its outer edge falls on the
    // area's edge. The prison yard starts at least 220 in, so a rim of land stays visible.
    p.drawRoundedRect(island.area.adjusted(80, 80, -80, -80), 450, 450);
    // The prison: a fenced yard.
    QPen wire(Outline, 28, Qt::DashLine);
    wire.setDashPattern({1.5, 1.5});
    p.setPen(wire);
    p.setBrush(QColor(0xc8, 0xb8, 0x90));
    p.drawRoundedRect(island.inside, 300, 300);
    const Vak square = armySquares(army).island;
    bay(p, pieceAt({double(VakX(square, 0)), double(VakY(square, 0))}), Concrete);
    // Whose companies the island holds: the army's colours on a small pennant.
    const QPointF mark = marks::islandPennant(army).center();
    // Size 300 gives a box of 330, the same as the pennant's own box, which islandEnclosure counts
    // among its contents.
    uprights.push_back(uprightSymbol(mark, 300, [army](QPainter& q, QPointF c, double size) { drawFlagSymbol(q, c, size, armyNumber(army)); }));
    uprights.push_back(uprightText(island.title, QStringLiteral("gevangenen"), 11, LabelInk, true));
}

// Five flags of the army under its flag cover, one flag for each flag brought home.
void flagStrip(QPainter& p, Leger army, Uprights& uprights)
{
    const QRectF strip = toQt(army == Geregeld ? layout::FlagStrip1 : layout::FlagStrip2);
    p.setPen(QPen(Outline, 20));
    p.setBrush(Cream);
    p.drawRect(strip);
    for (int i = 0; i < 5; ++i) {
        // Geregeld's flags stand below each other and Rebellen's side by side, so cell i starts i
        // steps down or i steps to the right.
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
        // The strip lies within the camp, so it must be painted after camp, whose ground would
        // cover it.
        flagStrip(p, army, uprights);
    }
}

} // namespace art::boarddraw
