/*
 * Draws dice with a painter, either one upright die filling its picture or two tilted dice side by
 * side. Both go through the same painting routine, which scales corners, outline and pips from the
 * width of the square it is given. The pictures start fully transparent, so the area outside the
 * rounded corners stays clear.
 */
#include "tools/dice.h"

#include "tools/palette.h"

#include <QPainter>
#include <QRadialGradient>

namespace art {
namespace {

// The area must be square, since only its width sets the scale, and face must be 1..6 because face
// - 1 indexes the layout table.
void paintDie(QPainter& p, const QRectF& area, int face)
{
    const double s = area.width();
    QRadialGradient shine(area.topLeft() + QPointF(s * 0.3, s * 0.3), s);
    shine.setColorAt(0, QColor(0xff, 0xff, 0xff));
    shine.setColorAt(1, QColor(0xdd, 0xd8, 0xcc));
    p.setPen(QPen(Outline, std::max(1.0, s / 28)));
    p.setBrush(shine);
    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), s * 0.18, s * 0.18);
    // Pip places on a 3 x 3 grid: which of them each face uses.
    static const int Layout[6][7][2] = {
        {{1, 1}, {-1, -1}},
        {{0, 0}, {2, 2}, {-1, -1}},
        {{0, 0}, {1, 1}, {2, 2}, {-1, -1}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {-1, -1}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {-1, -1}},
        {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {-1, -1}},
    };
    const double r = s * (face == 1 ? 0.13 : 0.095);
    p.setPen(Qt::NoPen);
    p.setBrush(face == 1 ? QColor(0xb0, 0x18, 0x18) : Outline);
    // A pair of -1 ends each pip list. Face 6 has six pips, so its end mark takes the seventh and
    // last place.
    for (int i = 0; i < 7 && Layout[face - 1][i][0] >= 0; ++i) {
        // Grid places 0, 1 and 2 fall at a quarter, half and three quarters of the width. On a 40
        // pixel die that is 10, 20 and 30, so face 2 has pips at (10, 10) and (30, 30).
        const double x = area.left() + s * (0.25 + 0.25 * Layout[face - 1][i][0]);
        const double y = area.top() + s * (0.25 + 0.25 * Layout[face - 1][i][1]);
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

} // namespace

QImage drawDie(int face, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintDie(p, QRectF(0, 0, size, size), face);
    return image;
}

QImage drawBothDice()
{
    QImage image(88, 44, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to the die's centre before turning makes it spin in place. A 36 pixel
    // square turned by 8 degrees reaches about 20.3 pixels from its centre, so it stays within the
    // 44 pixel height.
    p.translate(22, 22);
    p.rotate(-8);
    paintDie(p, QRectF(-18, -18, 36, 36), 5);
    // Without this reset the second move would be added to the first one, along the tilted axes.
    p.resetTransform();
    p.translate(65, 22);
    p.rotate(10);
    paintDie(p, QRectF(-18, -18, 36, 36), 3);
    return image;
}

} // namespace art
