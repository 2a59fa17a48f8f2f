/*
 * Keeps a widget's geometry twice: exact twips in a dynamic property and rounded pixels on the
 * widget. Moving or resizing starts from the stored twips, so rounding errors do not add up.
 */
#include "widgets/twips.h"

#include <QVariant>
#include <QWidget>

namespace twips {
namespace {

const char* const Property = "twipsGeometry";

void store(QWidget* widget, const Rect& r)
{
    widget->setProperty(Property, QVariant::fromValue(QList<double>{r.left, r.top, r.width, r.height}));
    // Each value rounds alone: left 22 and width 22 become 1 pixel each, although the right edge,
    // 44 twips, would round to 3.
    widget->setGeometry(toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height));
}

} // namespace

Rect geometry(const QWidget* widget)
{
    const QVariant value = widget->property(Property);
    // While the property holds four values, a direct setGeometry on the widget goes unnoticed
    // here.
    if (value.isValid()) {
        const auto list = value.value<QList<double>>();
        if (list.size() == 4)
            return {list[0], list[1], list[2], list[3]};
    }
    const QRect px = widget->geometry();
    return {px.x() * PerPixel, px.y() * PerPixel, px.width() * PerPixel, px.height() * PerPixel};
}

void place(QWidget* widget, double left, double top, double width, double height)
{
    store(widget, {left, top, width, height});
}

void move(QWidget* widget, double left, double top)
{
    Rect r = geometry(widget);
    r.left = left;
    r.top = top;
    store(widget, r);
}

void resize(QWidget* widget, double width, double height)
{
    Rect r = geometry(widget);
    r.width = width;
    r.height = height;
    store(widget, r);
}

} // namespace twips
