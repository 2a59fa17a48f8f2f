/*
 * Paints a card as a picture by choosing one of two fixed layouts from the card number. The texts
 * are looked up first and handed to the layout, which lays down the paper and then draws heading,
 * title, rule and effect from top to bottom. Titles and effects go through the shrinking text
 * helper, so longer wording gets a smaller font instead of a larger box. The fonts must be
 * registered before the first card is drawn, or the text falls back to other typefaces.
 */
#include "tools/cards.h"

#include "tools/fonts.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {
namespace {

const QColor Paper{0xf6, 0xf0, 0xda};
const QColor PaperEdge{0x9a, 0x8a, 0x60};
const QColor Ink{0x1c, 0x22, 0x30};
const QColor Signal{0xa8, 0x1e, 0x1e};
const QColor PersonnelInk{0x1d, 0x3d, 0x24};

// Covers the whole area, which the callers rely on: a new QImage has undefined pixels and neither
// layout fills it first, so this must run before anything else is drawn.
void paper(QPainter& p, const QRectF& area)
{
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, Paper);
    shade.setColorAt(1, Paper.darker(106));
    p.setPen(QPen(PaperEdge, 1.0));
    p.setBrush(shade);
    // A pen one pixel wide is centred on its path, so the half-pixel inset puts the edge exactly
    // on the outermost pixels. On a card 435 wide the path runs from 0.5 to 434.5.
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

// A telex message: header line, the title in capitals, then the effect.
QImage drawRadioYambo(int n, const CardText& text)
{
    QImage image(435, 166, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paper(p, image.rect());
    p.setPen(Signal);
    p.setFont(font(Face::Mono, 11, true));
    p.drawText(QRectF(10, 5, 415, 15), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("RADIO YAMBO  ***  BERICHT %1").arg(n, 2, 10, QLatin1Char('0')));
    p.drawText(QRectF(10, 5, 415, 15), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("STOP"));
    p.setPen(Ink);
    drawFittedText(p, QRectF(10, 22, 415, 46), text.title.toUpper(), Face::Sans, 19, true,
                   Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(Signal, 1.5, Qt::DashLine));
    p.drawLine(QPointF(10, 72), QPointF(425, 72));
    p.setPen(Ink);
    drawFittedText(p, QRectF(10, 78, 415, 82), text.effect, Face::Serif, 16, false, Qt::AlignLeft | Qt::AlignTop);
    return image;
}

// A personnel order: the card's name, a rule, what it does, and at its foot when it is used.
QImage drawPersonnel(int n, const CardText& text)
{
    QImage image(288, 204, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paper(p, image.rect());
    p.setPen(PersonnelInk);
    p.setFont(font(Face::Mono, 10, true));
    p.drawText(QRectF(8, 4, 272, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("PERSONNEL  NR. %1").arg(n - 20, 2, 10, QLatin1Char('0')));
    p.setPen(Ink);
    drawFittedText(p, QRectF(8, 20, 272, 50), text.title.toUpper(), Face::Sans, 20, true, Qt::AlignCenter);
    p.setPen(QPen(PersonnelInk, 1.5));
    p.drawLine(QPointF(30, 74), QPointF(258, 74));
    p.setPen(Ink);
    drawFittedText(p, QRectF(10, 80, 268, 96), text.effect, Face::Serif, 16, false, Qt::AlignHCenter | Qt::AlignTop);
    p.setPen(QPen(PersonnelInk, 1.0));
    p.drawLine(QPointF(30, 180), QPointF(258, 180));
    p.setPen(PersonnelInk);
    drawFittedText(p, QRectF(6, 182, 276, 19), personnelFooter(n), Face::Sans, 12, true, Qt::AlignCenter);
    return image;
}

} // namespace

// The split at 20 must match the one in cardText, or a card would get the other group's layout and
// heading number.
QImage drawCard(int n)
{
    const CardText text = cardText(n);
    return n <= 20 ? drawRadioYambo(n, text) : drawPersonnel(n, text);
}

} // namespace art
