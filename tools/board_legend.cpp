#include "tools/board_drawing.h"

#include "board/mirror.h"
#include "tools/board_layout.h"
#include "tools/palette.h"
#include "tools/pieces.h"

namespace art::boarddraw {
namespace {

using namespace board;

const QColor LegendInk{0x2a, 0x24, 0x18};

// The free corner of the screen in both views: the top right, where the game control band
// stands on the other side of the turned board.
QRectF legendPlate()
{
    const Rect band = layout::FixedPanels[3];   // frmGameControl
    const Point turned = mirrorPicture({band.left, band.top}, {band.right - band.left, band.bottom - band.top});
    return QRectF(turned.x, turned.y, band.right - band.left, band.bottom - band.top);
}

// An item placed on the screen at box: in the green view that is where it stands on the board;
// in the brown view it stands on the turned board, so its board box is the mirrored one.
QRectF boardBox(const QRectF& screen, Views view)
{
    if (view == Views::GreenOnly)
        return screen;
    const Point p = mirrorPicture({screen.left(), screen.top()}, {screen.width(), screen.height()});
    return QRectF(p.x, p.y, screen.width(), screen.height());
}

void legendFor(Views view, Leger army, Uprights& uprights)
{
    const QRectF plate = legendPlate();
    auto text = [&](const QRectF& screen, const QString& words, double size, bool bold, int flags, Face face) {
        Upright item = uprightText(boardBox(screen, view), words, size, LegendInk, bold, flags, face);
        item.views = view;
        uprights.push_back(item);
    };
    auto symbol = [&](QPointF centre, double size, std::function<void(QPainter&, QPointF, double)> draw) {
        const QRectF screen(centre - QPointF(size * 0.55, size * 0.55), QSizeF(size * 1.1, size * 1.1));
        Upright item = uprightSymbol(boardBox(screen, view).center(), size, std::move(draw));
        item.views = view;
        uprights.push_back(item);
    };
    text(QRectF(plate.left() + 150, plate.top(), 1900, plate.height()), QStringLiteral("Tarvelon!"), 26, true,
         Qt::AlignCenter, Face::Serif);
    struct Entry {
        QString words;
        std::function<void(QPainter&, QPointF, double)> draw;
    };
    const ArmyColours colours = armyColours(armyNumber(army));
    const Entry entries[] = {
        {QStringLiteral("strategisch punt"), [](QPainter& p, QPointF c, double s) { drawStar(p, c, s, Gold); }},
        {QStringLiteral("haven"), drawAnchor},
        {QStringLiteral("luchthaven"), [](QPainter& p, QPointF c, double s) { drawPlane(p, c, s * 1.1, -45); }},
        {QStringLiteral("voorpost"), [army](QPainter& p, QPointF c, double s) { drawTower(p, c, s, armyNumber(army)); }},
        {QStringLiteral("hinderlaag"), [colours](QPainter& p, QPointF c, double s) {
             QPen pen(colours.body, s * 0.1, Qt::DashLine);
             pen.setDashPattern({2, 1.5});
             p.setPen(pen);
             p.setBrush(colours.tint);
             p.drawRoundedRect(QRectF(c.x() - s * 0.45, c.y() - s * 0.3, s * 0.9, s * 0.6), s * 0.15, s * 0.15);
         }},
        {QStringLiteral("kustweg"), [](QPainter& p, QPointF c, double s) {
             p.setPen(QPen(CoastEdge, s * 0.12));
             p.setBrush(RoadTile);
             p.drawRoundedRect(QRectF(c.x() - s * 0.45, c.y() - s * 0.22, s * 0.9, s * 0.44), s * 0.06, s * 0.06);
         }},
    };
    const double columnWidth = 2150;
    const double rowHeight = plate.height() / 2;
    for (int i = 0; i < 6; ++i) {
        const double x = plate.left() + 2150 + (i / 2) * columnWidth;
        const double y = plate.top() + (i % 2) * rowHeight;
        symbol(QPointF(x + 200, y + rowHeight / 2), 300, entries[i].draw);
        text(QRectF(x + 420, y, columnWidth - 460, rowHeight), entries[i].words, 11, true, Qt::AlignLeft | Qt::AlignVCenter,
             Face::Sans);
    }
}

} // namespace

void drawLegend(Uprights& uprights)
{
    legendFor(Views::GreenOnly, Geregeld, uprights);
    legendFor(Views::BrownOnly, Rebellen, uprights);
}

} // namespace art::boarddraw
