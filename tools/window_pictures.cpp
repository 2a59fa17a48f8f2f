/*
 * Paints the main window's fixed pictures in memory with QPainter and returns them as named
 * images. The picture functions here start from a transparent canvas, set the render hints and
 * paint from back to front, so the order of the draw calls decides what stays visible. Positions
 * are literal pixels worked out for one picture size, so changing a size means moving its contents
 * too. drawCompassRose is shared by four of the pictures and hands the painter back in the state
 * it received; windowPictures runs the functions and pairs the results with their file names.
 */
#include "tools/window_pictures.h"

#include "tools/dice.h"
#include "tools/fonts.h"
#include "tools/palette.h"
#include "tools/pieces.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory. Without this fill, stray pixels would show outside
    // the rounded corners and the shield.
    image.fill(Qt::transparent);
    return image;
}

// Render hints belong to the painter, so this has to run once for every new QPainter before it
// draws.
void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Text with a dark shadow, for titles on dark ground.
void shadowText(QPainter& p, const QRectF& box, const QString& text, const QFont& f, const QColor& colour, double offset)
{
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 160));
    // The shadow goes first, moved right and down by the offset, so that the coloured text covers
    // all but its edge.
    p.drawText(box.translated(offset, offset), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

QImage title()
{
    QImage image = canvas(775, 381);
    QPainter p(&image);
    prepare(p);
    QLinearGradient sky(0, 0, 0, 381);
    sky.setColorAt(0, QColor(0x23, 0x3a, 0x1e));
    sky.setColorAt(1, QColor(0x4a, 0x3a, 0x1c));
    p.fillRect(image.rect(), sky);
    // Camouflage blots.
    const QColor blots[] = {QColor(0x2f, 0x4d, 0x25, 150), QColor(0x5a, 0x46, 0x22, 140), QColor(0x1c, 0x2a, 0x16, 150)};
    for (int i = 0; i < 28; ++i) {
        // The multipliers scatter the blots without a random generator, so every run paints the
        // same picture. For i = 6, 838.2 wraps round to x = 63.2; for i = 5, 396.5 wraps round to
        // y = 15.5.
        const double x = std::fmod(i * 139.7, 775.0);
        const double y = std::fmod(i * 71.3 + 40, 381.0);
        p.setPen(Qt::NoPen);
        p.setBrush(blots[i % 3]);
        // The radii stay below 85 across and 52 down. Blots near an edge run over it and are cut
        // off by the image.
        p.drawEllipse(QPointF(x, y), 40 + (i * 7) % 45, 22 + (i * 11) % 30);
    }
    // The low alpha values keep the rose faint, and drawing it before the title leaves the letters
    // on top.
    drawCompassRose(p, QPointF(387.5, 168), 150, QColor(0xe8, 0xd9, 0xa0, 70), QColor(0x10, 0x10, 0x08, 60));
    // The two armies' colours as a band.
    const ArmyColours green = armyColours(1);
    const ArmyColours brown = armyColours(2);
    p.fillRect(QRectF(0, 300, 387.5, 10), green.body);
    p.fillRect(QRectF(387.5, 300, 387.5, 10), brown.body);
    shadowText(p, QRectF(0, 70, 775, 170), QStringLiteral("Tarvelon!"), font(Face::Serif, 128, true), Gold, 5);
    shadowText(p, QRectF(0, 232, 775, 50), QStringLiteral("geregeld leger  tegen  rebellen leger"),
               font(Face::Sans, 28, true), Cream, 2);
    p.setFont(font(Face::Sans, 16, false));
    p.setPen(Cream);
    p.drawText(QRectF(0, 320, 775, 50), Qt::AlignCenter, QStringLiteral("een strategisch bordspel voor twee spelers"));
    p.setPen(QPen(Gold, 3));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle, so the line covers 2.5 to 772.5 across and stays inside
    // the 775 pixels.
    p.drawRect(QRectF(4, 4, 767, 373));
    return image;
}

// The pixel size follows from 15 twips to the pixel: 7545 / 15 = 503 and 4950 / 15 = 330. The
// message frame has to stay outside the text picture's rectangle, or that picture would cover it.
QImage radioYamboBackground()
{
    // 7545 x 4950 twips; the card's text picture covers (33, 123) to (468, 289).
    QImage image = canvas(503, 330);
    QPainter p(&image);
    prepare(p);
    QLinearGradient wood(0, 0, 0, 330);
    wood.setColorAt(0, QColor(0x5b, 0x3a, 0x20));
    wood.setColorAt(1, QColor(0x3a, 0x23, 0x12));
    p.setPen(QPen(QColor(0x1e, 0x10, 0x06), 3));
    p.setBrush(wood);
    // The inset is half the pen width, so the border's outer edge lands exactly on the image edge:
    // 1.5 + 500 + 1.5 = 503.
    p.drawRoundedRect(QRectF(1.5, 1.5, 500, 327), 18, 18);
    // The speaker grille and the name plate.
    p.setBrush(QColor(0x2a, 0x2a, 0x26));
    p.setPen(QPen(QColor(0xc8, 0xa8, 0x60), 2));
    p.drawRoundedRect(QRectF(24, 14, 455, 98), 10, 10);
    p.setPen(QPen(QColor(0x55, 0x55, 0x4c), 2));
    // Twelve lines, from y = 24 to y = 101; the next would be 108, past the limit but still inside
    // the plate that ends at 112.
    for (int y = 24; y < 106; y += 7)
        p.drawLine(QPointF(34, y), QPointF(469, y));
    p.setBrush(QColor(0xe8, 0xd0, 0x8a));
    p.setPen(QPen(QColor(0x6a, 0x4a, 0x18), 2));
    // Painted after the grille lines, so its filled brush hides the stretch of them behind the
    // name.
    p.drawRoundedRect(QRectF(120, 36, 263, 54), 8, 8);
    p.setPen(QColor(0x3a, 0x20, 0x0c));
    p.setFont(font(Face::Serif, 36, true));
    p.drawText(QRectF(120, 36, 263, 54), Qt::AlignCenter, QStringLiteral("Radio Yambo"));
    // Radio waves beside the plate.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double r = 12 + 10 * i;
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // one runs from 120 to 240 degrees and bulges left; its partner runs from -60 to 60 and
        // bulges right. Both centres lie 32 pixels outside the plate, at half its height.
        p.drawArc(QRectF(88 - r, 63 - r, 2 * r, 2 * r), 120 * 16, 120 * 16);
        p.drawArc(QRectF(415 - r, 63 - r, 2 * r, 2 * r), -60 * 16, 120 * 16);
    }
    // The frame round the message and two dials below it.
    p.setPen(QPen(QColor(0xc8, 0xa8, 0x60), 3));
    // The brush is still NoBrush from the waves, so the wood shows through. The frame leaves at
    // least 5 pixels round the text picture.
    p.drawRoundedRect(QRectF(28, 118, 447, 176), 6, 6);
    for (double x : {70.0, 433.0}) {
        // Gradient points are in painter coordinates, not relative to the shape, so each dial
        // needs its own. The centre sits up and left of the dial's to place the highlight there.
        QRadialGradient knob(QPointF(x - 4, 306), 16);
        knob.setColorAt(0, QColor(0xf0, 0xe0, 0xb0));
        knob.setColorAt(1, QColor(0x80, 0x60, 0x30));
        p.setBrush(knob);
        p.setPen(QPen(QColor(0x1e, 0x10, 0x06), 1.5));
        p.drawEllipse(QPointF(x, 311), 13, 13);
    }
    p.setPen(QColor(0xe8, 0xd0, 0x8a));
    p.setFont(font(Face::Sans, 12, true));
    p.drawText(QRectF(100, 298, 303, 26), Qt::AlignCenter, QStringLiteral("klik op de boodschap om verder te gaan"));
    return image;
}

QImage personnelBackground()
{
    // 4950 x 7545 twips; the card's text picture covers (21, 223) to (309, 427) and the button
    // "Meer Info..." stands near (17, 82).
    QImage image = canvas(330, 503);
    QPainter p(&image);
    prepare(p);
    // A manila dossier with a tab.
    p.setPen(QPen(QColor(0x6a, 0x55, 0x2a), 2));
    p.setBrush(QColor(0xd9, 0xbf, 0x84));
    p.drawRoundedRect(QRectF(1, 8, 328, 494), 10, 10);
    p.setBrush(QColor(0xc9, 0xad, 0x70));
    // The tab overlaps the top of the dossier and must follow it to cover that edge. The word's
    // box is shorter than the tab, which keeps the text in the upper part.
    p.drawRoundedRect(QRectF(200, 1, 110, 30), 6, 6);
    p.setPen(QColor(0x4a, 0x3a, 0x1a));
    p.setFont(font(Face::Mono, 12, true));
    p.drawText(QRectF(200, 1, 110, 22), Qt::AlignCenter, QStringLiteral("GEHEIM"));
    p.setFont(font(Face::Serif, 34, true));
    p.setPen(QColor(0x1d, 0x3d, 0x24));
    p.drawText(QRectF(0, 28, 330, 48), Qt::AlignCenter, QStringLiteral("Personnel"));
    // The emblem: a shield with the compass star.
    QPainterPath shield;
    shield.moveTo(228, 100);
    shield.lineTo(300, 100);
    shield.lineTo(300, 150);
    // The two curves mirror each other about x = 264, the middle of 228 and 300, and meet in the
    // point at the bottom. The rose below uses the same middle.
    shield.quadTo(300, 190, 264, 208);
    shield.quadTo(228, 190, 228, 150);
    shield.closeSubpath();
    p.setPen(QPen(QColor(0x1d, 0x3d, 0x24), 2.5));
    p.setBrush(QColor(0x2f, 0x5a, 0x34));
    p.drawPath(shield);
    drawCompassRose(p, QPointF(264, 148), 30, Gold, QColor(0x1a, 0x2a, 0x16));
    // A stamp and the frame round the card text.
    p.save();
    // The stamp is drawn round the origin so that it turns about its own centre. The negative
    // angle lifts its right end, and the restore afterwards keeps the text frame upright.
    p.translate(96, 170);
    p.rotate(-12);
    p.setPen(QPen(QColor(0xa8, 0x1e, 0x1e, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-70, -20, 140, 40), 6, 6);
    p.setFont(font(Face::Sans, 20, true));
    p.setPen(QColor(0xa8, 0x1e, 0x1e, 200));
    p.drawText(QRectF(-70, -20, 140, 40), Qt::AlignCenter, QStringLiteral("BEVEL"));
    p.restore();
    p.setPen(QPen(QColor(0x6a, 0x55, 0x2a), 2));
    p.setBrush(Qt::NoBrush);
    // Lies 5 pixels outside the card's text picture on all four sides: 21 - 16 = 5 and 314 - 309 =
    // 5, for instance.
    p.drawRect(QRectF(16, 218, 298, 214));
    return image;
}

QImage cardBack()
{
    QImage image = canvas(375, 495);
    QPainter p(&image);
    prepare(p);
    QLinearGradient ground(0, 0, 375, 495);
    ground.setColorAt(0, QColor(0x1a, 0x33, 0x5c));
    ground.setColorAt(1, QColor(0x0e, 0x1c, 0x36));
    p.setPen(QPen(Gold, 10));
    p.setBrush(ground);
    // Half of the 10 pixel pen falls outside the rectangle, so an inset of 5 makes the gold border
    // end at the image edge.
    p.drawRoundedRect(QRectF(5, 5, 365, 485), 28, 28);
    p.setPen(QPen(Gold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(24, 24, 327, 447), 18, 18);
    drawCompassRose(p, QPointF(187.5, 230), 130, Gold, QColor(0x0a, 0x14, 0x28));
    p.setPen(Gold);
    p.setFont(font(Face::Serif, 50, true));
    p.drawText(QRectF(0, 385, 375, 70), Qt::AlignCenter, QStringLiteral("KOMPAS"));
    return image;
}

QImage icon()
{
    QImage image = canvas(128, 128);
    QPainter p(&image);
    prepare(p);
    QPainterPath shield;
    shield.moveTo(14, 10);
    shield.lineTo(114, 10);
    shield.lineTo(114, 62);
    shield.quadTo(114, 104, 64, 122);
    shield.quadTo(14, 104, 14, 62);
    shield.closeSubpath();
    p.setPen(QPen(Outline, 5));
    p.setBrush(armyColours(1).body);
    p.drawPath(shield);
    p.save();
    // The clip trims the plain rectangle for the second army to the right half of the shield. It
    // has to be restored before the outline and the rose are drawn.
    p.setClipPath(shield);
    p.fillRect(QRectF(64, 0, 64, 128), armyColours(2).body);
    p.restore();
    p.setPen(QPen(Outline, 5));
    p.setBrush(Qt::NoBrush);
    // The colour fill covered the inner half of the outline on the right, so the outline is drawn
    // again without a brush.
    p.drawPath(shield);
    drawCompassRose(p, QPointF(64, 58), 36, Gold, Outline);
    p.setFont(font(Face::Serif, 36, true));
    p.setPen(Cream);
    p.drawText(QRectF(14, 84, 100, 36), Qt::AlignCenter, QStringLiteral("T"));
    return image;
}

} // namespace

void drawCompassRose(QPainter& p, QPointF centre, double radius, const QColor& light, const QColor& dark)
{
    p.save();
    p.translate(centre);
    // The ring scales with the rose but never gets thinner than one pixel: radius 150 gives 3.75,
    // radius 30 gives 0.75 and is raised to 1.
    p.setPen(QPen(light, std::max(1.0, radius / 40)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), radius * 0.78, radius * 0.78);
    for (int i = 0; i < 8; ++i) {
        // Even steps are the long points at 0, 90, 180 and 270 degrees; odd steps are the short
        // diagonals between them.
        const double length = i % 2 == 0 ? radius : radius * 0.55;
        const double width = i % 2 == 0 ? radius * 0.16 : radius * 0.11;
        // Saved for each point so that the rotations don't add up: step 3 turns by 135 degrees
        // from upright, not from step 2.
        p.save();
        p.rotate(45.0 * i);
        QPainterPath left, right;
        // A point is two triangles sharing the line from tip to centre, one light and one dark,
        // which makes it look folded. Negative y is up.
        left.moveTo(0, -length);
        left.lineTo(-width, -width);
        left.lineTo(0, 0);
        left.closeSubpath();
        right.moveTo(0, -length);
        right.lineTo(width, -width);
        right.lineTo(0, 0);
        right.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(left);
        p.setBrush(dark);
        p.drawPath(right);
        p.restore();
    }
    // The inner restore brought back NoBrush and the ring's pen, so the brush must be set again
    // for the hub to be filled.
    p.setBrush(light);
    p.drawEllipse(QPointF(0, 0), radius * 0.07, radius * 0.07);
    p.restore();
}

// Paints everything anew on each call and keeps nothing. Drawing text needs a running
// QGuiApplication.
std::vector<NamedPicture> windowPictures()
{
    return {
        {QStringLiteral("titel.png"), title()},
        {QStringLiteral("radioyambo.png"), radioYamboBackground()},
        {QStringLiteral("personnel.png"), personnelBackground()},
        {QStringLiteral("kaartrug.png"), cardBack()},
        {QStringLiteral("icoon.png"), icon()},
        {QStringLiteral("dobbelstenen.png"), drawBothDice()},
    };
}

} // namespace art
