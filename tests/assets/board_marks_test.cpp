#include "board/board_geometry.h"
#include "board/mirror.h"
#include "tools/board_marks.h"
#include "tools/board_picture.h"
#include "tools/fonts.h"

#include <QRectF>
#include <gtest/gtest.h>

namespace {

using namespace board;
namespace marks = art::marks;

const QRectF Board(0, 0, SpeelveldBreedte, SpeelveldHoogte);

QRectF turned(const QRectF& r)
{
    return QRectF(SpeelveldBreedte - r.right(), SpeelveldHoogte - r.bottom(), r.width(), r.height());
}

// Whether the box lies under a fixed panel or the legend in the green or the brown view.
bool underAPanel(const QRectF& box)
{
    for (const QRectF& area : marks::plainScreenAreas())
        if (area.intersects(box) || area.intersects(turned(box)))
            return true;
    return false;
}

QString text(const QRectF& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

class BoardMarks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(art::loadFonts());
        drawn = new art::BoardPictures(art::drawBoards());
    }
    static void TearDownTestSuite() { delete drawn; }
    static art::BoardPictures* drawn;
};
art::BoardPictures* BoardMarks::drawn = nullptr;

// Every square's number is printed inside its tile on the board, where no panel hides it in
// either view, and no symbol or other word of the board covers any part of it.
TEST_F(BoardMarks, EverySquareNumberIsWholeAndUncovered)
{
    int printed = 0;
    for (const auto& words : drawn->wordBoxes)
        printed += words.squareNumber ? 1 : 0;
    EXPECT_EQ(printed, BordVakMax - BordVakMin + 1);
    for (int s = BordVakMin; s <= BordVakMax; ++s) {
        const marks::SquareMarks square = marks::squareMarks(s);
        const QRectF& number = square.number;
        EXPECT_TRUE(Board.contains(number)) << s;
        EXPECT_TRUE(square.tile.adjusted(30, 30, -30, -30).contains(number)) << s << ' ' << qPrintable(text(number));
        EXPECT_FALSE(underAPanel(number)) << s;
        bool drawnThere = false;
        for (const auto& words : drawn->wordBoxes) {
            if (words.squareNumber && words.box == number) {
                drawnThere = true;
                continue;
            }
            EXPECT_FALSE(words.box.intersects(number)) << s << " under words at " << qPrintable(text(words.box));
        }
        EXPECT_TRUE(drawnThere) << s;
        for (const QRectF& symbol : drawn->symbolBoxes)
            EXPECT_FALSE(symbol.intersects(number)) << s << " under a symbol at " << qPrintable(text(symbol));
    }
}

// A square's symbol stands whole on its own tile.
TEST_F(BoardMarks, SquareSymbolsStandOnTheirTiles)
{
    for (int s : {Reserve1, Reserve2, Vak(8), Vak(11), Vak(17), Vak(23), Vak(28), Vak(32), Vak(37), Vak(41), Vak(47), Vak(53), Vak(58), Vak(63)}) {
        const marks::SquareMarks square = marks::squareMarks(s);
        EXPECT_NE(square.symbol, marks::Symbol::None) << s;
        EXPECT_TRUE(square.tile.contains(square.symbolBox)) << s;
        EXPECT_FALSE(square.symbolBox.intersects(square.number)) << s;
    }
}

// Everything in a camp, an HQ and a prison island stands inside its border with room to spare
// (bays, depot rows, the company, prisoner and flag boxes of both views, the names); the border
// keeps off the roads, the panels and the board's edge.
TEST_F(BoardMarks, CampHqAndIslandContentsLieInsideTheirBorders)
{
    struct Place {
        const char* what;
        Leger army;
        marks::Enclosure enclosure;
    };
    std::vector<Place> places;
    for (Leger army : {Geregeld, Rebellen}) {
        places.push_back({"camp", army, marks::campEnclosure(army)});
        places.push_back({"HQ", army, marks::hqEnclosure(army)});
        places.push_back({"island", army, marks::islandEnclosure(army)});
    }
    constexpr double Room = 60;   // four pixels
    for (const Place& place : places) {
        const marks::Enclosure& e = place.enclosure;
        EXPECT_TRUE(e.area.contains(e.inside)) << place.what << ' ' << armyNumber(place.army);
        EXPECT_TRUE(Board.contains(e.area)) << place.what << ' ' << armyNumber(place.army);
        EXPECT_FALSE(underAPanel(e.area)) << place.what << ' ' << armyNumber(place.army);
        for (const QRectF& box : e.contents)
            EXPECT_TRUE(e.inside.adjusted(Room, Room, -Room, -Room).contains(box))
                << place.what << ' ' << armyNumber(place.army) << ' ' << qPrintable(text(box)) << " in " << qPrintable(text(e.inside));
        for (const QRectF& box : e.contents) {
            if (box != e.title) {
                EXPECT_FALSE(box.intersects(e.title)) << place.what << ' ' << armyNumber(place.army) << " name on " << qPrintable(text(box));
            }
        }
        for (int s = BordVakMin; s <= BordVakMax; ++s)
            EXPECT_FALSE(e.area.intersects(marks::squareMarks(s).tile)) << place.what << ' ' << armyNumber(place.army) << " on square " << s;
    }
}

} // namespace
