#pragma once

#include <QColor>

class QWidget;

// The player link's two colours: red for absent or not yet seen, green for present.
namespace link_colours {

inline const QColor Rood{255, 0, 0};
inline const QColor Groen{0, 255, 0};

// Paints the background of a text box or a drop-down list.
void paintBackground(QWidget* widget, const QColor& colour);

} // namespace link_colours
