/*
 * Queues the legend as upright items, once for each of the two views, and paints nothing itself.
 * Entries are laid out in screen positions on marks::legendPlate(), and boardBox turns these into
 * board boxes, so both legends end up at the same place on the screen. The draw functions run
 * later, when the items are drawn onto the finished pictures, so they hold copies of the colours,
 * army and letters they need.
 */
#include "tools/board_drawing.h"

#include "board/mirror.h"
#include "tools/board_layout.h"
#include "tools/board_marks.h"
#include "tools/palette.h"
#include "tools/pieces.h"

namespace art::boarddraw {
namespace {

using namespace board;

const QColor LegendInk{0x2a, 0x24, 0x18};

// An item placed on the screen at box: in the green view that is where it stands on the board;
// in the brown view it stands on the turned board, so its board box is the mirrored one.
QRectF boardBox(const QRectF& screen, Views view)
{
    // Only the green view passes through unchanged. Every other value takes the mirrored path, so
    // an item meant for both pictures cannot be placed with this.
    if (view == Views::GreenOnly)
        return screen;
    // A half turn keeps the size and moves the corner. drawUprights turns the box once more for
    // the brown picture, which brings it back to its place on the screen.
    const Point p = mirrorPicture({screen.left(), screen.top()}, {screen.width(), screen.height()});
    return QRectF(p.x, p.y, screen.width(), screen.height());
}

// A vehicle's kind letter as the pieces show it: cream on a hull in the army's colour.
void drawKindLetter(QPainter& p, QPointF c, double s, const QColor& hull, QChar letter)
{
    // The hull is s wide and 0.72 s high around c. The letter's font size is in the painter's
    // units: at s = 190 it is 117.8 twips, just under 8 pixels.
    const QRectF body(c.x() - s * 0.5, c.y() - s * 0.36, s, s * 0.72);
    p.setPen(QPen(Outline, s * 0.06));
    p.setBrush(hull);
    p.drawRoundedRect(body, s * 0.12, s * 0.12);
    p.setPen(Cream);
    p.setFont(font(Face::Serif, s * 0.62, true));
    p.drawText(body, Qt::AlignCenter, QString(letter));
}

void legendFor(Views view, Leger army, Uprights& uprights)
{
    const QRectF plate = marks::legendPlate();
    // The view has to be set on each item: drawUprights skips an item only if it is marked for the
    // other view, and this box is right for one view alone.
    auto text = [&](const QRectF& screen, const QString& words, double size, bool bold) {
        Upright item = uprightText(boardBox(screen, view), words, size, LegendInk, bold, Qt::AlignLeft | Qt::AlignVCenter);
        item.views = view;
        uprights.push_back(item);
    };
    auto symbol = [&](QPointF centre, double size, std::function<void(QPainter&, QPointF, double)> draw) {
        // Same box as uprightSymbol makes, 1.1 times the size. Only its centre is passed on after
        // mirroring, and uprightSymbol builds the box again from that.
        const QRectF screen(centre - QPointF(size * 0.55, size * 0.55), QSizeF(size * 1.1, size * 1.1));
        Upright item = uprightSymbol(boardBox(screen, view).center(), size, std::move(draw));
        item.views = view;
        uprights.push_back(item);
    };
    struct Entry {
        QString words;
        std::function<void(QPainter&, QPointF, double)> draw;
    };
    // A short piece of a jump route with its symbol on it.
    auto route = [](Route kind, std::function<void(QPainter&, QPointF, double)> mark) {
        // Captured by value, because the returned function outlives this call. The line goes first
        // so that the mark, a little over half as big, lies on top of it.
        return [kind, mark](QPainter& p, QPointF c, double s) {
            drawRouteLine(p, c - QPointF(s * 0.5, 0), c + QPointF(s * 0.5, 0), kind, s / 600);
            mark(p, c, s * 0.55);
        };
    };
    const ArmyColours colours = armyColours(armyNumber(army));
    const Entry entries[] = {
        {QStringLiteral("strategisch punt"), [](QPainter& p, QPointF c, double s) { drawStar(p, c, s, Gold); }},
        {QStringLiteral("haven"), drawAnchor},
        {QStringLiteral("luchthaven"), [](QPainter& p, QPointF c, double s) { drawPlane(p, c, s * 1.1, -45); }},
        {QStringLiteral("voorpost"), [army](QPainter& p, QPointF c, double s) { drawTower(p, c, s, armyNumber(army)); }},
        {QStringLiteral("landverbinding"), route(Route::Land, [](QPainter& p, QPointF c, double s) { drawStar(p, c, s, LandRoute); })},
        {QStringLiteral("overtocht"), route(Route::Ferry, drawAnchor)},
        {QStringLiteral("luchtbrug"), route(Route::Air, [](QPainter& p, QPointF c, double s) { drawPlane(p, c, s * 1.2, 0); })},
        {QStringLiteral("hinderlaag"), [colours](QPainter& p, QPointF c, double s) {
             // Dash lengths count in pen widths: at s = 190 the pen is 19 wide, so a dash of 2 is
             // 38 twips.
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
        {QStringLiteral("vlaggen (reserve)"), [army](QPainter& p, QPointF c, double s) { drawFlagPile(p, c, s, armyNumber(army)); }},
    };
    struct Kind {
        QChar letter;
        const char* word;
    };
    const Kind kinds[] = {{u'T', "tank"}, {u'K', "kanon"}, {u'I', "infanterie"}, {u'C', "commando"}, {u'G', "genie"}, {u'J', "jeep"}};
    // The order here is the order in the grid, down each column first. Ten entries and six vehicle
    // kinds fill four columns of four.
    std::vector<Entry> all(std::begin(entries), std::end(entries));
    for (const Kind& kind : kinds)
        all.push_back({QString::fromLatin1(kind.word), [colours, kind](QPainter& p, QPointF c, double s) {
                           drawKindLetter(p, c, s, colours.body, kind.letter);
                       }});
    // Columns of four rows, each column as wide as its longest words.
    constexpr int Rows = 4;
    // TextPixels is in pixels; the other three are in twips.
    constexpr double TextPixels = 9, SymbolSize = 190, SymbolSlot = 300, Gap = 220;
    // The plate is 900 high, so a row gets (900 - 60) / 4 = 210 twips, just enough for a symbol
    // box of 190 * 1.1 = 209. A fifth row would need smaller symbols.
    const double rowHeight = (plate.height() - 60) / Rows;
    double x = plate.left() + 120;
    for (size_t first = 0; first < all.size(); first += Rows) {
        double widest = 0;
        for (size_t i = first; i < std::min(all.size(), first + Rows); ++i)
            widest = std::max(widest, marks::textSize(all[i].words, TextPixels, true).width());
        for (size_t i = first; i < std::min(all.size(), first + Rows); ++i) {
            // The row within the column: for i = 6 and first = 4 it is row 2, which starts 30 + 2
            // * 210 = 450 below the plate's top.
            const double y = plate.top() + 30 + static_cast<double>(i - first) * rowHeight;
            symbol(QPointF(x + SymbolSlot / 2, y + rowHeight / 2), SymbolSize, all[i].draw);
            // The 30 extra twips keep the longest words off the box's edge, where drawUprights
            // clips.
            text(QRectF(x + SymbolSlot + 40, y, widest + 30, rowHeight), all[i].words, TextPixels, true);
        }
        x += SymbolSlot + 40 + widest + Gap;
    }
}

} // namespace

void drawLegend(Uprights& uprights)
{
    legendFor(Views::GreenOnly, Geregeld, uprights);
    legendFor(Views::BrownOnly, Rebellen, uprights);
}

} // namespace art::boarddraw
