#include "tools/board_drawing.h"

#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "tools/board_layout.h"
#include "tools/board_marks.h"
#include "tools/palette.h"
#include "tools/window_pictures.h"

#include <QPainterPath>
#include <cmath>

namespace art::boarddraw {
namespace {

using namespace board;

constexpr double W = SpeelveldBreedte;
constexpr double H = SpeelveldHoogte;

QPointF centreOf(int s)
{
    return toQt(squareRect(s)).center();
}

// The sea: a band along the top and the bottom edge (the coast roads run along them) and a bay
// round each prison island.
QPainterPath seaPath()
{
    QPainterPath sea;
    sea.addRect(QRectF(-100, -100, W + 200, 640));
    sea.addRect(QRectF(-100, 12330, W + 200, 1000));
    QPainterPath bays;
    bays.addRoundedRect(QRectF(700, -600, 3700, 3950), 900, 900);
    bays.addRoundedRect(QRectF(20950, 9250, 3900, 4500), 900, 900);
    return sea.united(bays).simplified();
}

QRectF grown(const QRectF& r, double by)
{
    return r.adjusted(-by, -by, by, by);
}

void roadBetween(QPainter& p, QPointF a, QPointF b, double width, const QColor& colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// A road over water: a causeway with railings.
void causeway(QPainter& p, QPointF a, QPointF b)
{
    roadBetween(p, a, b, 520, ConcreteDark);
    roadBetween(p, a, b, 380, RoadBed);
}

// The point of the route between a and b nearest its middle where a symbol of the given size
// covers no square, not the turn panel and no symbol placed before (taken); the symbol's room is
// added to taken.
QPointF clearPointOnRoute(QPointF a, QPointF b, double size, std::vector<QRectF>& taken)
{
    for (double t : {0.5, 0.45, 0.55, 0.4, 0.6, 0.35, 0.65, 0.3, 0.7}) {
        const QPointF at = a + (b - a) * t;
        const QRectF room(at - QPointF(size / 2, size / 2), QSizeF(size, size));
        bool clear = !room.intersects(toQt(layout::TurnPanel));
        for (int s = BordVakMin; s <= Eiland2 && clear; ++s)
            clear = !room.intersects(toQt(squareRect(s)));
        for (const QRectF& other : taken)
            clear = clear && !room.intersects(other);
        if (clear) {
            taken.push_back(room);
            return at;
        }
    }
    return (a + b) / 2.0;
}

void jumpRoute(QPainter& p, const JumpLink& link, Uprights& uprights, std::vector<QRectF>& taken)
{
    const QPointF a = centreOf(link.a);
    const QPointF b = centreOf(link.b);
    const QPointF mid = clearPointOnRoute(a, b, 560, taken);
    if (contains(Haven, link.a)) {
        // A ferry line with an anchor halfway on a white disc.
        drawRouteLine(p, a, b, Route::Ferry, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(mid, 260, 260);
        uprights.push_back(uprightSymbol(mid, 380, drawAnchor));
    } else if (contains(Luchthaven, link.a)) {
        // An air lane with a plane halfway, flying along it.
        drawRouteLine(p, a, b, Route::Air, 1.0);
        const double angle = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / M_PI;
        uprights.push_back(uprightSymbol(mid, 520, [angle](QPainter& q, QPointF c, double size) { drawPlane(q, c, size, angle); }));
    } else {
        // A land link with a star halfway.
        drawRouteLine(p, a, b, Route::Land, 1.0);
        uprights.push_back(uprightSymbol(mid, 380, [](QPainter& q, QPointF c, double size) { drawStar(q, c, size, LandRoute); }));
    }
}

} // namespace

void drawRouteLine(QPainter& p, QPointF a, QPointF b, Route route, double scale)
{
    // Each route: a bed (the ferry a channel of sea with a darker edge), then a dashed line.
    struct Look {
        QColor edge;
        double edgeWidth;
        QColor bed;
        double bedWidth;
        QColor dash;
        double dashWidth;
        Qt::PenCapStyle cap;
        QList<qreal> pattern;
    };
    static const Look Ferry{SeaDark, 300, Sea, 220, HarbourRoute, 60, Qt::FlatCap, {4, 3}};
    static const Look Air{Qt::transparent, 0, QColor(0x3a, 0x6a, 0xb0, 200), 130, AirRoute, 80, Qt::FlatCap, {2.5, 2}};
    static const Look Land{Qt::transparent, 0, QColor(0xf4, 0xe8, 0xc8, 200), 150, LandRoute, 90, Qt::RoundCap, {0.6, 1.6}};
    const Look& look = route == Route::Ferry ? Ferry : route == Route::Air ? Air : Land;
    if (look.edgeWidth > 0)
        roadBetween(p, a, b, look.edgeWidth * scale, look.edge);
    roadBetween(p, a, b, look.bedWidth * scale, look.bed);
    QPen pen(look.dash, look.dashWidth * scale, Qt::DashLine, look.cap);
    pen.setDashPattern(look.pattern);
    p.setPen(pen);
    p.drawLine(a, b);
}

QRectF piecePlace(int s, int column)
{
    const qint16 x = VakX(s, column);
    const qint16 y = VakY(s, column);
    if (x < 0 || y < 0 || !isRoadSquare(s))
        return {};
    const Size size = column == ColumnVertical ? VerticalPiece : HorizontalPiece;
    return QRectF(x, y, size.width, size.height);
}

QRectF freeCorner(int s)
{
    const QRectF block = toQt(squareRect(s));
    const QRectF lying = piecePlace(s, ColumnHorizontal);
    const QRectF standing = piecePlace(s, ColumnVertical);
    if (block.width() < 700 || block.height() < 700)
        return {};
    double left = block.left(), right = block.right(), top = block.top(), bottom = block.bottom();
    if (!standing.isEmpty()) {
        // Keep the wider side of the block beside the standing piece.
        if (standing.left() - block.left() > block.right() - standing.right())
            right = standing.left();
        else
            left = standing.right();
    }
    if (!lying.isEmpty()) {
        if (lying.top() - block.top() > block.bottom() - lying.bottom())
            bottom = lying.top();
        else
            top = lying.bottom();
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void drawGround(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), Land);
    // Soft patches of darker grass, the same on every build.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(LandDark.red(), LandDark.green(), LandDark.blue(), 110));
    for (int i = 0; i < 60; ++i) {
        const double x = std::fmod(i * 4231.7 + 900, W);
        const double y = std::fmod(i * 2713.3 + 400, H);
        p.drawEllipse(QPointF(x, y), 500 + (i * 137) % 700, 260 + (i * 89) % 400);
    }
    const QPainterPath sea = seaPath();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Beach, 420, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sea);
    p.setPen(Qt::NoPen);
    p.setBrush(Sea);
    p.drawPath(sea);
    // Waves.
    p.setPen(QPen(QColor(255, 255, 255, 90), 45, Qt::SolidLine, Qt::RoundCap));
    p.setClipPath(sea);
    for (int i = 0; i < 90; ++i) {
        const double x = std::fmod(i * 1733.1, W);
        const double y = std::fmod(i * 977.7, H);
        p.drawArc(QRectF(x, y, 360, 160), 20 * 16, 140 * 16);
    }
    p.setClipping(false);
}

void drawAmbushZones(QPainter& p)
{
    for (Leger army : {Geregeld, Rebellen}) {
        QPainterPath outline;
        for (Vak s : armySquares(army).ambushZone) {
            QPainterPath part;
            part.addRoundedRect(grown(toQt(squareRect(s)), 190), 200, 200);
            outline = outline.united(part);
        }
        const ArmyColours colours = armyColours(armyNumber(army));
        p.setBrush(colours.tint);
        QPen pen(colours.body, 35, Qt::DashLine);
        pen.setDashPattern({4, 3});
        p.setPen(pen);
        p.drawPath(outline);
    }
}

void drawRoads(QPainter& p, Uprights& uprights)
{
    // Road beds of every ordinary link, camps, HQs and islands included.
    for (int s = BordVakMin; s <= Eiland2; ++s) {
        for (int k = 0; k < LinkSlots; ++k) {
            const Vak t = VakBuur(s, k);
            if (t <= s || t > Eiland2 || BuurRichting(s, k) == Sprong)
                continue;
            const QPointF a = centreOf(s);
            const QPointF b = centreOf(t);
            if (t == Eiland1 || t == Eiland2 || s == Eiland1 || s == Eiland2)
                causeway(p, a, b);
            else
                roadBetween(p, a, b, 360, RoadBed);
        }
    }
    std::vector<QRectF> taken;
    for (const JumpLink& link : SprongVerbinding)
        jumpRoute(p, link, uprights, taken);
}

void drawTurnPanelGround(QPainter& p)
{
    // The turn panel stands on the same part of the board in both views: plain ground with a
    // compass, seen only when the panel is away.
    p.setPen(QPen(TileEdge, 40));
    p.setBrush(Plain);
    p.drawRect(toQt(layout::TurnPanel));
    drawCompassRose(p, toQt(layout::TurnPanel).center(), 850, QColor(0xc8, 0xb8, 0x90), QColor(0x8a, 0x7a, 0x58));
}

void drawPlainAreas(QPainter& p)
{
    // The fixed panels and the legend stand still on the screen while the board turns, so each
    // view's picture is plain where they stand and nowhere else.
    QPainterPath area;
    for (const QRectF& r : marks::plainScreenAreas()) {
        QPainterPath part;
        part.addRect(r);
        area = area.united(part);
    }
    p.setPen(QPen(TileEdge, 40));
    p.setBrush(Plain);
    p.drawPath(area);
}

} // namespace art::boarddraw
