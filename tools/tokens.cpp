/*
 * Draws the flag and mine symbols and the small pictures of mines and company tokens. The two
 * symbol functions paint on a caller's painter, scale every measure with size and put the
 * painter's state back, so they can be used in the middle of other drawing. The picture functions
 * each start from a transparent image of fixed pixel size and paint from back to front; both mine
 * pictures place drawMineSymbol on a ground of their own.
 */
#include "tools/palette.h"
#include "tools/pieces.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace art {

void drawFlagSymbol(QPainter& p, QPointF centre, double size, int army, bool plain)
{
    const ArmyColours colours = armyColours(army);
    const double s = size;
    // The pole stands left of the centre so that pole and cloth together are roughly centred: the
    // waving cloth reaches from -0.32 to +0.38 of the size.
    const double left = centre.x() - s * 0.32;
    const double top = centre.y() - s * 0.45;
    p.save();
    // The lower limit keeps the pole at least one pixel wide; it takes over below a size of about
    // 11.
    p.setPen(QPen(Outline, std::max(1.0, s * 0.09), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left, top), QPointF(left, top + s * 0.9));
    if (plain) {
        QPainterPath pennant;
        pennant.moveTo(left, top);
        pennant.lineTo(left + s * 0.75, top + s * 0.27);
        pennant.lineTo(left, top + s * 0.55);
        pennant.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colours.body);
        p.drawPath(pennant);
        // This early return needs its own restore to match the save above.
        p.restore();
        return;
    }
    QPainterPath cloth;
    cloth.moveTo(left, top);
    cloth.cubicTo(left + s * 0.25, top - s * 0.08, left + s * 0.45, top + s * 0.12, left + s * 0.7, top + s * 0.04);
    cloth.lineTo(left + s * 0.7, top + s * 0.48);
    // The lower edge runs back along the same curve as the upper one, 0.44 of the size further
    // down, so the cloth keeps an even height through its wave.
    cloth.cubicTo(left + s * 0.45, top + s * 0.56, left + s * 0.25, top + s * 0.36, left, top + s * 0.44);
    cloth.closeSubpath();
    p.setPen(QPen(colours.dark, std::max(0.8, s * 0.06)));
    p.setBrush(colours.body);
    p.drawPath(cloth);
    p.restore();
}

void drawMineSymbol(QPainter& p, QPointF centre, double size, int army)
{
    const ArmyColours colours = armyColours(army);
    const double r = size * 0.34;
    p.save();
    p.setPen(QPen(Outline, std::max(1.0, size * 0.1), Qt::SolidLine, Qt::RoundCap));
    // Eight spikes, 45 degrees apart, from the rim of the body outwards. They go first so that the
    // body covers their inner ends.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4.0;
        p.drawLine(centre + QPointF(std::cos(a) * r, std::sin(a) * r),
                   centre + QPointF(std::cos(a) * size * 0.5, std::sin(a) * size * 0.5));
    }
    p.setPen(QPen(Outline, std::max(0.8, size * 0.07)));
    p.setBrush(colours.body);
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(colours.light);
    p.drawEllipse(centre + QPointF(-r * 0.3, -r * 0.3), r * 0.3, r * 0.3);
    p.restore();
}

QImage drawDepotMine(int army)
{
    // 205 x 330 twips.
    QImage image(14, 22, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(armyColours(army).dark, 1.0));
    p.setBrush(Cream);
    // With a one-pixel pen, the half-pixel inset puts the outline on whole pixels: the left edge
    // covers 0 to 1, the right edge 13 to 14.
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 21), 3, 3);
    drawMineSymbol(p, QPointF(7, 11), 12.5, army);
    return image;
}

QImage drawLaidMine(int army, char style, int view)
{
    // "u" lies across a horizontal square; "l" and "r" stand on a vertical one. The army-2 view
    // turns the picture by 180 degrees, as it turns the board.
    const bool lying = style == 'u';
    const int w = lying ? 50 : 22;
    const int h = lying ? 22 : 50;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const ArmyColours colours = armyColours(army);
    // A hazard plate with diagonal stripes, the mine on it.
    const QRectF plate(1, 1, w - 2, h - 2);
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(colours.body);
    p.drawRoundedRect(plate, 3, 3);
    p.save();
    // The clip keeps the stripes off the plate's outline; the restore below lifts it again before
    // the mine is drawn.
    p.setClipRect(plate.adjusted(1, 1, -1, -1));
    p.setPen(QPen(colours.light, 2.0));
    // Each stripe runs at 45 degrees from (d, 0) to (d + h, h). Starting at -h brings in the
    // stripes that enter through the left side, without which the lower left corner would stay
    // bare.
    for (int d = -h; d < w + h; d += 8)
        p.drawLine(QPointF(d, 0), QPointF(d + h, h));
    p.restore();
    const QPointF centre(w / 2.0, h / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Cream);
    // The disc must hold the whole mine: at size 17 the spikes end at 8.5, plus 0.85 for the round
    // cap, just inside 9.5.
    p.drawEllipse(centre, 9.5, 9.5);
    drawMineSymbol(p, centre, 17, army);
    if (!lying) {
        // The warning pennant, on the left (style l) or the right (style r) of the mine.
        const double x = style == 'l' ? 4.0 : w - 4.0;
        // The pennant points inwards from either side. Its pole ends at y = 15, just above the
        // cream disc, whose top is at 25 - 9.5 = 15.5.
        const double dir = style == 'l' ? 1.0 : -1.0;
        p.setPen(QPen(Outline, 1.2));
        p.drawLine(QPointF(x, 5), QPointF(x, 15));
        p.setBrush(QColor(0xd0, 0x20, 0x20));
        QPainterPath pennant;
        pennant.moveTo(x, 5);
        pennant.lineTo(x + dir * 8, 7.5);
        pennant.lineTo(x, 10);
        pennant.closeSubpath();
        p.drawPath(pennant);
    }
    p.end();
    // Mirroring both ways is a half turn and keeps the size, so in view 2 the pennant of style l
    // appears at the lower right. The painter is ended first so that the finished pixels are read.
    return view == 2 ? image.mirrored(true, true) : image;
}

QImage drawCompany(int army)
{
    // 120 x 120 twips: a small token in the army's colour with a light edge.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const ArmyColours colours = armyColours(army);
    p.setPen(QPen(Outline, 1.0));
    p.setBrush(colours.body);
    p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(colours.light);
    // The highlight sits up and to the left, as on the mine's body.
    p.drawEllipse(QRectF(2.0, 2.0, 2.5, 2.5));
    return image;
}

} // namespace art
