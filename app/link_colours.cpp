/*
 * Colours a box and keeps its text readable. Each colour becomes a relative luminance, two
 * luminances give a contrast ratio, and black or white text is chosen by the higher ratio.
 */
#include "app/link_colours.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace link_colours {

namespace {

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor readableOn(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On pure red, black scores 0.2626 / 0.05, about 5.3, and white 1.05 / 0.2626, about 4.0, so
    // black wins; a tie also gives black.
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The added 0.05 keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // A text box paints its Base, a closed drop-down list its Button; each in every state.
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    const QColor text = readableOn(colour);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
}

} // namespace link_colours
