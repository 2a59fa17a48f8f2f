#include "tools/board_picture.h"

#include "tools/board_drawing.h"
#include "tools/scene.h"

#include <cmath>

namespace art {
namespace {

using boarddraw::Upright;

const QSize BoardPixels(1687, 881);   // 25300 x 13210 twips at 15 twips per pixel
constexpr double PerPixel = 15.0;

// The whole pixels that a box touches, with a pixel to spare for smoothed edges.
QRect pixelBox(const QRectF& twips)
{
    const int left = static_cast<int>(std::floor(twips.left() / PerPixel)) - 1;
    const int top = static_cast<int>(std::floor(twips.top() / PerPixel)) - 1;
    const int right = static_cast<int>(std::ceil(twips.right() / PerPixel)) + 1;
    const int bottom = static_cast<int>(std::ceil(twips.bottom() / PerPixel)) + 1;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The same pixels on the picture turned by 180 degrees.
QRect turned(const QRect& r)
{
    return QRect(BoardPixels.width() - 1 - r.right(), BoardPixels.height() - 1 - r.bottom(), r.width(), r.height());
}

// Draws every upright item inside its box: on the green picture where it stands, on the brown
// picture inside the turned box, still upright.
void drawUprights(QImage& image, const std::vector<Upright>& uprights, bool brown)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Upright& item : uprights) {
        if (item.views == (brown ? boarddraw::Views::GreenOnly : boarddraw::Views::BrownOnly))
            continue;
        const QRect green = pixelBox(item.box);
        p.resetTransform();
        p.setClipRect(brown ? turned(green) : green);
        QTransform place;
        if (brown) {
            // The box's top left corner lands where the turned box's top left corner is.
            const QPointF corner(BoardPixels.width() - item.box.right() / PerPixel,
                                 BoardPixels.height() - item.box.bottom() / PerPixel);
            place.translate(corner.x(), corner.y());
            place.scale(1.0 / PerPixel, 1.0 / PerPixel);
            place.translate(-item.box.left(), -item.box.top());
        } else {
            place.scale(1.0 / PerPixel, 1.0 / PerPixel);
        }
        p.setTransform(place);
        item.draw(p);
    }
}

} // namespace

BoardPictures drawBoards()
{
    QImage base(BoardPixels, QImage::Format_RGB32);
    boarddraw::Uprights uprights;
    {
        QPainter p(&base);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / PerPixel, 1.0 / PerPixel);
        boarddraw::drawGround(p);
        boarddraw::drawAmbushZones(p);
        boarddraw::drawRoads(p, uprights);
        boarddraw::drawPlaces(p, uprights);
        boarddraw::drawSquares(p, uprights);
        boarddraw::drawTurnPanelGround(p);
    }
    boarddraw::drawLegend(uprights);
    BoardPictures boards;
    boards.green = base;
    boards.brown = base.mirrored(true, true);
    for (QImage* picture : {&boards.green, &boards.brown}) {
        QPainter p(picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / PerPixel, 1.0 / PerPixel);
        boarddraw::drawPlainAreas(p);
    }
    boards.greenBase = boards.green;
    boards.brownBase = boards.brown;
    drawUprights(boards.green, uprights, false);
    drawUprights(boards.brown, uprights, true);
    for (const Upright& item : uprights) {
        boards.textBoxes.push_back(pixelBox(item.box));
        if (item.ink == boarddraw::Ink::Symbol)
            boards.symbolBoxes.push_back(item.box);
        else
            boards.wordBoxes.push_back({item.box, item.ink == boarddraw::Ink::SquareNumber});
    }
    return boards;
}

QImage drawRulesBoard()
{
    const QImage scene = composeStartScene(drawBoards().green, 1, drawnPictures(1));
    return scene.scaled(843, 440, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace art
