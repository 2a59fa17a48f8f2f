#pragma once

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <vector>

// What the player sees: a window painted as on the screen (QWidget::grab), and ways to read it
// by the places of its controls.
namespace painted {

inline QImage grab(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where `w` is painted in a grab of `window`, in pixels.
inline QRect placeIn(const QWidget& window, const QWidget* w)
{
    return {w->mapTo(&window, QPoint(0, 0)), w->size()};
}

inline int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The grab shows `picture` stretched over `at`, as a picture control of that size paints it:
// over its opaque pixels the colours differ by at most 40 on average (three channels together).
inline bool shows(const QImage& grab, const QRect& at, const QImage& picture)
{
    if (picture.isNull() || at.isEmpty() || !grab.rect().contains(at))
        return false;
    const QImage expected = picture.convertToFormat(QImage::Format_ARGB32)
                                .scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long long total = 0;
    int counted = 0;
    for (int y = 0; y < at.height(); ++y)
        for (int x = 0; x < at.width(); ++x) {
            const QRgb e = expected.pixel(x, y);
            if (qAlpha(e) < 128)
                continue;
            total += distance(e, grab.pixel(at.x() + x, at.y() + y));
            ++counted;
        }
    return counted > 0 && total <= 40LL * counted;
}

// The share (0 to 1) of the pixels on the outermost ring of `at` that are close to `colour`.
inline double ringShare(const QImage& grab, const QRect& at, const QColor& colour)
{
    int close = 0;
    int all = 0;
    const auto look = [&](int x, int y) {
        if (!grab.rect().contains(x, y))
            return;
        ++all;
        close += distance(grab.pixel(x, y), colour.rgb()) <= 90;
    };
    for (int x = at.left(); x <= at.right(); ++x) {
        look(x, at.top());
        look(x, at.bottom());
    }
    for (int y = at.top() + 1; y < at.bottom(); ++y) {
        look(at.left(), y);
        look(at.right(), y);
    }
    return all ? double(close) / all : 0.0;
}

// Grabs `window` each time `shown` is shown, as soon as the event loop runs next: in the middle
// of a wait that follows the show (a replayed action's pause, for instance).
class GrabOnShow : public QObject {
public:
    GrabOnShow(QWidget& window, QWidget* shown)
        : window_(window)
    {
        shown->installEventFilter(this);
    }

    std::vector<QImage> grabs;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { grabs.push_back(grab(window_)); });
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

} // namespace painted
