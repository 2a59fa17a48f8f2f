#pragma once

#include <QSize>
#include <cmath>

class QWidget;

// The game keeps every position and size in twips; the screen has 15 twips per pixel. This is
// the one place where twips become pixels. A widget placed through here remembers its twips
// geometry, so the game reads positions back in twips, never in pixels.
namespace twips {

inline constexpr double PerPixel = 15.0;

inline int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / PerPixel));
}

inline QSize sizeToPixels(double width, double height)
{
    return QSize(toPixels(width), toPixels(height));
}

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// Left, Top, Width and Height in twips, relative to the widget's parent.
void place(QWidget* widget, double left, double top, double width, double height);
void move(QWidget* widget, double left, double top);
void resize(QWidget* widget, double width, double height);

// The twips geometry last given; a widget never placed through here is converted from pixels.
Rect geometry(const QWidget* widget);

} // namespace twips
