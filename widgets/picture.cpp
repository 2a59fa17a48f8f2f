#include "widgets/picture.h"

#include "base/logboek.h"
#include "widgets/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// A striped box with a cross: a player sees at once that a picture is missing.
QPixmap placeholder(QSize size)
{
    QPixmap pixmap(size.isEmpty() ? QSize(16, 16) : size);
    pixmap.fill(QColor(255, 0, 255));
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(pixmap.rect().adjusted(1, 1, -1, -1));
    painter.drawLine(pixmap.rect().topLeft(), pixmap.rect().bottomRight());
    painter.drawLine(pixmap.rect().bottomLeft(), pixmap.rect().topRight());
    return pixmap;
}

} // namespace

Picture::Picture(QWidget* parent)
    : QLabel(parent)
{
    setScaledContents(true);
}

bool Picture::loadPicture(const QString& path)
{
    path_ = path;
    QPixmap pixmap(path);
    if (pixmap.isNull()) {
        Logboek(QStringLiteral("missing picture ") + path + QStringLiteral(" at "));
        setPixmap(placeholder(size()));
        return false;
    }
    setPixmap(pixmap);
    return true;
}

void Picture::clearPicture()
{
    path_.clear();
    clear();
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    const QPointF p = event->position();
    emit mouseDownAt(p.x() * twips::PerPixel, p.y() * twips::PerPixel);
    QLabel::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
}

// The second press of a double-click is the double-click, not another press: its release is
// no click (a double-click reports one click, then the double-click) and the press point stays
// the first press's.
void Picture::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    if (event->button() == Qt::LeftButton) {
        const QPointF p = event->position();
        emit doubleClicked();
        emit doubleClickedAt(p.x() * twips::PerPixel, p.y() * twips::PerPixel);
    }
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
