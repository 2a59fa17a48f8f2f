#include "tools/board_marks.h"

#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "board/mirror.h"
#include "board/panel_places.h"
#include "tools/board_drawing.h"
#include "tools/board_layout.h"

#include <QFontMetricsF>
#include <cmath>

namespace art::marks {
namespace {

using namespace board;
using boarddraw::piecePlace;
using boarddraw::toQt;

// Room between a border line and what stands inside it.
constexpr double Margin = 150;

QRectF pieceAt(Point place)
{
    return QRectF(place.x, place.y, HorizontalPiece.width, HorizontalPiece.height);
}

QRectF boxAt(Point place, Size size)
{
    return QRectF(place.x, place.y, size.width, size.height);
}

// A window box as it stands on the board in the brown view, in army-1 twips.
QRectF turnedBox(Point brownPlace, Size size)
{
    return boxAt(mirrorPicture(brownPlace, size), size);
}

QRectF bounding(const std::vector<QRectF>& boxes)
{
    QRectF all;
    for (const QRectF& box : boxes)
        all = all.isNull() ? box : all.united(box);
    return all;
}

QRectF grown(const QRectF& r, double by)
{
    return r.adjusted(-by, -by, by, by);
}

double overlap(const QRectF& a, const QRectF& b)
{
    const QRectF both = a.intersected(b);
    return both.isEmpty() ? 0.0 : both.width() * both.height();
}

// The tile a square is drawn as: a block is its whole rectangle, any other square its one piece place.
QRectF tileOf(int s)
{
    if (MijnBeeld(s) == GeenMijnplek)
        return toQt(squareRect(s));
    const QRectF lying = piecePlace(s, ColumnHorizontal);
    return lying.isEmpty() ? piecePlace(s, ColumnVertical) : lying;
}

Symbol symbolOf(int s)
{
    const auto v = static_cast<Vak>(s);
    if (s == Reserve1 || s == Reserve2)
        return Symbol::Flags;
    if (contains(Haven, v))
        return Symbol::Anchor;
    if (contains(Luchthaven, v))
        return Symbol::Plane;
    if (contains(StrategischPunt, v))
        return Symbol::Star;
    return Symbol::None;
}

double symbolSize(Symbol symbol)
{
    switch (symbol) {
    case Symbol::Flags: return 380;
    case Symbol::Plane: return 330;
    case Symbol::Star:
    case Symbol::Anchor: return 300;
    case Symbol::None: break;
    }
    return 0;
}

// The number of a block goes in the tile's corner that no piece place covers; the number of a
// lying tile at its back end, of a standing tile at its top.
QRectF numberBox(int s, const QRectF& tile)
{
    const QSizeF size = textSize(QString::number(s), NumberPixels, true);
    constexpr double InX = 45, InY = 30;
    const QRectF free = boarddraw::freeCorner(s);
    if (!free.isEmpty()) {
        const bool right = free.left() > tile.left() + 1;
        const bool bottom = free.top() > tile.top() + 1;
        const double x = right ? tile.right() - InX - size.width() : tile.left() + InX;
        const double y = bottom ? tile.bottom() - InY - size.height() : tile.top() + InY;
        return QRectF(QPointF(x, y), size);
    }
    if (tile.width() >= tile.height())
        return QRectF(QPointF(tile.left() + InX, tile.top() + InY), size);
    return QRectF(QPointF(tile.center().x() - size.width() / 2, tile.top() + InY), size);
}

// The symbol goes where it leaves the number clear and a piece on the square covers the least of
// it; among equal places, the one nearest the free corner.
QRectF symbolBox(int s, const QRectF& tile, const QRectF& number, double size)
{
    const double side = size * 1.1;
    const QRectF lying = piecePlace(s, ColumnHorizontal);
    const QRectF standing = piecePlace(s, ColumnVertical);
    const QRectF free = boarddraw::freeCorner(s);
    const QPointF aim = free.isEmpty() ? tile.center() : free.center();
    const QRectF room = tile.adjusted(30, 30, -30, -30);
    const QRectF keepClear = grown(number, 45);
    QRectF best;
    double bestSeen = -1, bestDistance = 0;
    for (double y = room.top(); y + side <= room.bottom(); y += 15) {
        for (double x = room.left(); x + side <= room.right(); x += 15) {
            const QRectF box(x, y, side, side);
            if (box.intersects(keepClear))
                continue;
            const double seen = side * side - overlap(box, lying) - overlap(box, standing)
                              + overlap(box, lying.intersected(standing));
            const double distance = std::hypot(box.center().x() - aim.x(), box.center().y() - aim.y());
            if (seen > bestSeen + 1 || (std::abs(seen - bestSeen) <= 1 && distance < bestDistance)) {
                best = box;
                bestSeen = seen;
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace

QSizeF textSize(const QString& text, double pixelSize, bool bold, Face face)
{
    const QFontMetricsF metrics(font(face, pixelSize, bold));
    const QRectF lines = metrics.boundingRect(QRectF(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop, text);
    return QSizeF(std::ceil(lines.width()) * PerPixel, std::ceil(lines.height()) * PerPixel);
}

SquareMarks squareMarks(int s)
{
    SquareMarks marks;
    marks.tile = tileOf(s);
    marks.number = numberBox(s, marks.tile);
    marks.symbol = symbolOf(s);
    marks.symbolSize = symbolSize(marks.symbol);
    if (marks.symbol != Symbol::None)
        marks.symbolBox = symbolBox(s, marks.tile, marks.number, marks.symbolSize);
    return marks;
}

Enclosure campEnclosure(Leger army)
{
    Enclosure camp;
    for (int v = 0; v < 10; ++v)
        camp.contents.push_back(pieceAt(campPlace(army, v)));
    for (int i = 0; i < 5; ++i) {
        camp.contents.push_back(boxAt(ownMineDepotPlace(army, i), DepotMine));
        camp.contents.push_back(boxAt(capturedMineDepotPlace(army, i), DepotMine));
    }
    // The window's company box and flag cover stand here, in either view.
    const bool green = army == Geregeld;
    const Paneel companies = green ? Paneel::KampComp0 : Paneel::KampComp1;
    const Size companySize = green ? layout::KampComp0Size : layout::KampComp1Size;
    const QRectF companyBox = boxAt(panelPlace(companies, Geregeld), companySize);
    camp.contents.push_back(companyBox);
    camp.contents.push_back(turnedBox(panelPlace(companies, Rebellen), companySize));
    const QRectF strip = toQt(green ? layout::FlagStrip1 : layout::FlagStrip2);
    camp.contents.push_back(strip);
    camp.contents.push_back(turnedBox(panelPlace(green ? Paneel::Vlagdekking_1 : Paneel::Vlagdekking_2, Rebellen),
                                      {strip.width(), strip.height()}));
    // The name: army 1's beside its flag strip, army 2's before its company box.
    const QString name = QStringLiteral("KAMP");
    const QSizeF size = textSize(name, 17, true);
    camp.title = green ? QRectF(QPointF(strip.right() + 120, strip.top()), size)
                       : QRectF(QPointF(companyBox.left() - 120 - size.width(), companyBox.top()), size);
    camp.contents.push_back(camp.title);
    camp.inside = grown(bounding(camp.contents), Margin);
    camp.area = grown(camp.inside, 90);
    return camp;
}

Enclosure hqEnclosure(Leger army)
{
    Enclosure hq;
    for (int slot = 0; slot < 3; ++slot)
        hq.contents.push_back(pieceAt(hqPlace(army, slot)));
    const QRectF bays = bounding(hq.contents);
    hq.area = toQt(squareRect(armySquares(army).hq)).united(grown(bays, 160));
    hq.inside = grown(hq.area, -70);
    // "HQ", one letter above the other, in the wider side beside the bays.
    const QSizeF size = textSize(QStringLiteral("H\nQ"), 13, true);
    const double leftSide = bays.left() - hq.inside.left();
    const double rightSide = hq.inside.right() - bays.right();
    const double x = leftSide > rightSide ? hq.inside.left() + (leftSide - size.width()) / 2
                                          : bays.right() + (rightSide - size.width()) / 2;
    hq.title = QRectF(QPointF(x, bays.center().y() - size.height() / 2), size);
    hq.contents.push_back(hq.title);
    return hq;
}

QRectF islandPennant(Leger army)
{
    const Vak island = armySquares(army).island;
    const QRectF jeep = pieceAt({double(VakX(island, ColumnHorizontal)), double(VakY(island, ColumnHorizontal))});
    return QRectF(jeep.left() - 100 - 330, jeep.center().y() - 165, 330, 330);
}

Enclosure islandEnclosure(Leger army)
{
    Enclosure island;
    const Vak square = armySquares(army).island;
    const QRectF jeep = pieceAt({double(VakX(square, ColumnHorizontal)), double(VakY(square, ColumnHorizontal))});
    const Paneel prisoners = army == Geregeld ? Paneel::Gevang_1 : Paneel::Gevang_2;
    const QRectF box = boxAt(panelPlace(prisoners, Geregeld), layout::GevangSize);
    const QRectF boxes = box.united(turnedBox(panelPlace(prisoners, Rebellen), layout::GevangSize));
    island.contents = {jeep, boxes, islandPennant(army)};
    // The name on the side of the prisoner box away from the jeep.
    const QSizeF size = textSize(QStringLiteral("gevangenen"), 11, true);
    const double top = jeep.top() > boxes.bottom() ? boxes.top() - 80 - size.height() : boxes.bottom() + 80;
    island.title = QRectF(QPointF(boxes.center().x() - size.width() / 2, top), size);
    island.contents.push_back(island.title);
    island.inside = grown(bounding(island.contents), 130);
    island.area = grown(island.inside, 220).united(toQt(squareRect(square)).adjusted(80, 80, -80, -80));
    return island;
}

QRectF legendPlate()
{
    // The top right corner, as tall as three lines of the legend, clear of every square.
    QRectF plate(SpeelveldBreedte - layout::GameControlSize.width, 0, layout::GameControlSize.width, 900);
    for (int s = BordVakMin; s <= Eiland2; ++s) {
        const QRectF square = toQt(squareRect(s));
        if (square.intersects(plate))
            plate.setLeft(square.right() + 60);
    }
    return plate;
}

std::vector<QRectF> plainScreenAreas()
{
    std::vector<QRectF> areas;
    for (const Rect& panel : layout::FixedPanels)
        areas.push_back(toQt(panel));
    areas.push_back(legendPlate());
    // The frame along the left and the right edge.
    areas.push_back(QRectF(0, 0, 1095, SpeelveldHoogte));
    areas.push_back(QRectF(SpeelveldBreedte - 1095, 0, 1095, SpeelveldHoogte));
    return areas;
}

} // namespace art::marks
