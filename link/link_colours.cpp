#include "link/link_colours.h"

#include <QPalette>
#include <QWidget>

namespace link_colours {

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // A text box paints its Base, a closed drop-down list its Button.
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
}

} // namespace link_colours
