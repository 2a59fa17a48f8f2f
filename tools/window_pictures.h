#pragma once

#include <QImage>
#include <QString>
#include <vector>

// The pictures the main window holds itself (compiled in as Qt resources ":/pictures/<name>.png").
namespace art {

struct NamedPicture {
    QString name;   // file name without folder: "titel.png"
    QImage image;
};

// titel.png (775 x 381, the splash), radioyambo.png (503 x 330) and personnel.png (330 x 503),
// the two card backgrounds, kaartrug.png (375 x 495, the back of a card for the hand thumbnails),
// icoon.png (128 x 128, the window icon) and dobbelstenen.png (88 x 44, both dice).
std::vector<NamedPicture> windowPictures();

// A compass rose, for the title and the card back.
void drawCompassRose(class QPainter& p, QPointF centre, double radius, const QColor& light, const QColor& dark);

} // namespace art
