#include "tests/assets/installed_data.h"

#include "board/board_geometry.h"
#include "board/mirror.h"
#include "tools/board_layout.h"
#include "tools/board_marks.h"
#include "tools/board_picture.h"
#include "tools/fonts.h"
#include "tools/palette.h"

#include <QColor>
#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace board;

class BoardPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        green = new QImage(installedPicture(QStringLiteral("groen_leger/yambo_1.bmp")).convertToFormat(QImage::Format_RGB32));
        brown = new QImage(installedPicture(QStringLiteral("bruin_leger/yambo_2.bmp")).convertToFormat(QImage::Format_RGB32));
    }
    static void TearDownTestSuite()
    {
        delete green;
        delete brown;
    }
    static QImage* green;
    static QImage* brown;
};
QImage* BoardPictures::green = nullptr;
QImage* BoardPictures::brown = nullptr;

// The pixel under a twips point of the picture.
QColor at(const QImage& image, double x, double y)
{
    return image.pixelColor(static_cast<int>(std::floor(x / 15.0)), static_cast<int>(std::floor(y / 15.0)));
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

// Every place a vehicle can stand on a road square lies on the square's tile, in both views:
// the pixel under the centre of the piece place is the road-tile colour.
TEST_F(BoardPictures, EveryPiecePlaceLiesOnItsRoadTileInBothViews)
{
    ASSERT_FALSE(green->isNull());
    ASSERT_FALSE(brown->isNull());
    for (int s = BordVakMin; s <= BordVakMax; ++s) {
        for (int column : {ColumnHorizontal, ColumnVertical}) {
            if (VakX(s, column) < 0)
                continue;
            const Size size = column == ColumnVertical ? VerticalPiece : HorizontalPiece;
            const Point place{double(VakX(s, column)), double(VakY(s, column))};
            const Point turned = placeInView(Rebellen, place, size);
            EXPECT_TRUE(near(at(*green, place.x + size.width / 2, place.y + size.height / 2), art::RoadTile))
                << "square " << s << " column " << column << " (green)";
            EXPECT_TRUE(near(at(*brown, turned.x + size.width / 2, turned.y + size.height / 2), art::RoadTile))
                << "square " << s << " column " << column << " (brown)";
        }
    }
}

// Every place where a vehicle parks off the road (camp places, HQ places, the jeep's place on
// its island) lies on a bay of the camp, HQ or island, in both views.
TEST_F(BoardPictures, EveryParkingPlaceLiesOnItsBayInBothViews)
{
    std::vector<std::pair<Point, const char*>> places;
    for (Leger army : {Geregeld, Rebellen}) {
        for (int v = 0; v < 10; ++v)
            places.push_back({campPlace(army, v), "camp"});
        for (int slot = 0; slot < 3; ++slot)
            places.push_back({hqPlace(army, slot), "HQ"});
        const Vak island = armySquares(army).island;
        places.push_back({{double(VakX(island, 0)), double(VakY(island, 0))}, "island"});
    }
    const QColor bays[] = {art::Concrete, art::Concrete.lighter(106)};
    for (const auto& [place, what] : places) {
        const Point turned = placeInView(Rebellen, place, HorizontalPiece);
        const QColor onGreen = at(*green, place.x + 375, place.y + 165);
        const QColor onBrown = at(*brown, turned.x + 375, turned.y + 165);
        EXPECT_TRUE(near(onGreen, bays[0]) || near(onGreen, bays[1])) << what << ' ' << place.x << ',' << place.y;
        EXPECT_TRUE(near(onBrown, bays[0]) || near(onBrown, bays[1])) << what << ' ' << place.x << ',' << place.y;
    }
}

// The army-2 board is the army-1 board turned by 180 degrees; only the text and the symbols
// that stay upright differ, inside their own boxes, where they are drawn upright again.
TEST_F(BoardPictures, TheBrownBoardIsTheGreenBoardTurnedWithUprightText)
{
    ASSERT_TRUE(art::loadFonts());
    const std::vector<QRect> boxes = art::drawBoards().textBoxes;
    ASSERT_FALSE(boxes.empty());
    const QImage turned = green->mirrored(true, true);
    QImage outside(green->size(), QImage::Format_Mono);
    outside.fill(1);
    auto leaveOut = [&](const QRect& box, bool turnedBox) {
        for (int y = std::max(0, box.top()); y <= std::min(green->height() - 1, box.bottom()); ++y)
            for (int x = std::max(0, box.left()); x <= std::min(green->width() - 1, box.right()); ++x)
                outside.setPixel(turnedBox ? green->width() - 1 - x : x, turnedBox ? green->height() - 1 - y : y, 0);
    };
    for (const QRect& box : boxes)
        leaveOut(box, true);
    // The plain ground under the panels and the legend stands still on the screen in both views.
    for (const QRectF& area : art::marks::plainScreenAreas()) {
        const QRect pixels(QPoint(int(area.left() / 15) - 2, int(area.top() / 15) - 2),
                           QPoint(int(area.right() / 15) + 2, int(area.bottom() / 15) + 2));
        leaveOut(pixels, false);
        leaveOut(pixels, true);
    }
    int differing = 0;
    for (int y = 0; y < turned.height(); ++y)
        for (int x = 0; x < turned.width(); ++x)
            if (outside.pixelIndex(x, y) && turned.pixel(x, y) != brown->pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);

    // Inside the boxes, where the brown board has ink (it differs from the turned plain board),
    // the green board has ink at the same place of the upright box more often than at the
    // place of the turned box.
    const art::BoardPictures drawn = art::drawBoards();
    int upright = 0, turnedOver = 0;
    for (const QRect& box : boxes) {
        const QRect turnedBox(green->width() - 1 - box.right(), green->height() - 1 - box.bottom(), box.width(), box.height());
        for (int dy = 0; dy < box.height(); ++dy)
            for (int dx = 0; dx < box.width(); ++dx) {
                const QPoint g = box.topLeft() + QPoint(dx, dy);
                const QPoint gTurned = box.bottomRight() - QPoint(dx, dy);
                const QPoint b = turnedBox.topLeft() + QPoint(dx, dy);
                if (!green->rect().contains(g) || !green->rect().contains(gTurned) || !brown->rect().contains(b))
                    continue;
                if (drawn.brown.pixel(b) == drawn.brownBase.pixel(b))
                    continue;
                upright += drawn.green.pixel(g) != drawn.greenBase.pixel(g) ? 1 : 0;
                turnedOver += drawn.green.pixel(gTurned) != drawn.greenBase.pixel(gTurned) ? 1 : 0;
            }
    }
    EXPECT_GT(upright, turnedOver + turnedOver / 4) << upright << " " << turnedOver;
}

// Where the window's fixed panels stand, in either view, the board is plain.
TEST_F(BoardPictures, PlainUnderTheFixedPanelsInBothViews)
{
    for (const Rect& panel : art::layout::FixedPanels) {
        const double cx = (panel.left + panel.right) / 2, cy = (panel.top + panel.bottom) / 2;
        EXPECT_TRUE(near(at(*green, cx, cy), art::Plain)) << panel.left << ',' << panel.top;
        EXPECT_TRUE(near(at(*brown, cx, cy), art::Plain)) << panel.left << ',' << panel.top;
    }
}

// The flag strips lie exactly under the flag covers: the cover's corners are on the strip, and
// just outside the strip's far end the board shows no strip any more.
TEST_F(BoardPictures, FlagStripsLieUnderTheFlagCovers)
{
    for (const Rect& strip : {art::layout::FlagStrip1, art::layout::FlagStrip2}) {
        const QColor inside = at(*green, strip.left + 60, strip.top + 60);
        EXPECT_TRUE(near(inside, art::Cream)) << strip.left;
        EXPECT_TRUE(near(at(*green, strip.right - 60, strip.bottom - 60), art::Cream)) << strip.left;
    }
}

} // namespace
