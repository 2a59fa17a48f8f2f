#pragma once

#include <QColor>

class QWidget;

// The player link's two colours: red for absent or not yet seen, green for present.
namespace link_colours {

inline const QColor Rood{255, 0, 0};
inline const QColor Groen{0, 255, 0};

// Paints the background of a text box or a drop-down list, with its text in black or white,
// whichever stands out more on that background, also while the box is disabled (during a game),
// so that a name stays readable on either colour.
void paintBackground(QWidget* widget, const QColor& colour);

// The contrast ratio of two colours, 1 (the same) to 21 (black on white), by their relative
// luminance as screen-reading guidelines reckon it.
double contrast(const QColor& a, const QColor& b);

} // namespace link_colours
