#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "board/mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace board;

TEST(BoardGeometry, PiecePositionsQuotedForTheBoard)
{
    struct Case {
        int vak;
        qint16 x0, y0, x1, y1;
    };
    const Case cases[] = {
        {1, 6565, 1110, -1, -1},        {2, 7385, 1110, 7805, 1110},
        {3, -1, -1, 7820, 1950},        {63, -1, -1, 13730, 9560},
        {96, 18155, 2565, 18155, 2565}, {112, -1, -1, 2475, 3165},
        {Kamp1, 0, 0, 0, 0},            {HQ2, 0, 0, 0, 0},
        {Eiland1, 22170, 10840, 0, 0},  {Eiland2, 2310, 1230, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VakX(c.vak, 0), c.x0) << c.vak;
        EXPECT_EQ(VakY(c.vak, 0), c.y0) << c.vak;
        EXPECT_EQ(VakX(c.vak, 1), c.x1) << c.vak;
        EXPECT_EQ(VakY(c.vak, 1), c.y1) << c.vak;
    }
    for (auto [s, c] : {std::pair{0, 0}, {119, 0}, {5, 2}, {5, -1}}) {
        EXPECT_EQ(VakX(s, c), -1);
        EXPECT_EQ(VakY(s, c), -1);
    }
}

TEST(BoardGeometry, EveryArrivalHeadingHasAPiecePlaceOnItsSquare)
{
    for (int s = BordVakMin; s <= BordVakMax; ++s) {
        for (int k = 0; k < LinkSlots; ++k) {
            const Richting r = BuurRichting(s, k);
            if (r == -1 || r == Sprong)
                continue;
            EXPECT_TRUE(hasPiecePlace(s, r)) << "square " << s << " heading " << r;
        }
        // Both fields of a column are set or both are -1.
        for (int c : {ColumnHorizontal, ColumnVertical})
            EXPECT_EQ(VakX(s, c) == -1, VakY(s, c) == -1) << s;
    }
    EXPECT_FALSE(hasPiecePlace(3, Oost));   // vertical-only square
    EXPECT_FALSE(hasPiecePlace(1, Noord));  // horizontal-only square
    EXPECT_TRUE(hasPiecePlace(2, West));
    EXPECT_TRUE(hasPiecePlace(2, Zuid));
}

TEST(BoardGeometry, RectanglesByTheRule)
{
    struct Case {
        int vak;
        Rect rect;
    };
    const Case cases[] = {
        {1, {6565, 1110, 7315, 1440}},         // horizontal only
        {3, {7820, 1950, 8150, 2700}},         // vertical only
        {2, {7385, 1110, 8135, 1860}},         // both, from the horizontal piece
        {63, {13300, 9560, 14050, 10310}},     // vertical jump end, reaches left
        {8, {10355, 680, 11105, 1430}},        // top-road jump end, reaches up
        {23, {9980, 4475, 10730, 5225}},       // jump end, square from its piece
        {32, {15380, 4055, 16130, 4805}},      // both, from the vertical piece
        {53, {8210, 11260, 8960, 12010}},      // both, horizontal X and vertical Y
        {Kamp1, {1905, 7630, 4785, 11775}},
        {HQ1, {4200, 5525, 5805, 7100}},
        {Eiland1, {21535, 9575, 23530, 11555}},
        {Kamp2, {20245, 1050, 23545, 5210}},
        {HQ2, {19030, 5495, 21010, 7160}},
        {Eiland2, {1680, 1065, 3705, 3075}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(squareRect(c.vak), c.rect) << c.vak;
        EXPECT_EQ(VakLinks(c.vak), c.rect.left);
        EXPECT_EQ(VakBoven(c.vak), c.rect.top);
        EXPECT_EQ(VakRechts(c.vak), c.rect.right);
        EXPECT_EQ(VakOnder(c.vak), c.rect.bottom);
    }
    // The squares on which no mine may lie are 750 x 750; every other road square has the
    // rectangle of its one piece.
    for (int s = BordVakMin; s <= BordVakMax; ++s) {
        const Rect r = squareRect(s);
        const Size grootte{r.right - r.left, r.bottom - r.top};
        if (MijnBeeld(s) == GeenMijnplek)
            EXPECT_EQ(grootte, (Size{750, 750})) << s;
        else if (MijnBeeld(s) == StijlU)
            EXPECT_EQ(r, (Rect{Twips(VakX(s, 0)), Twips(VakY(s, 0)), VakX(s, 0) + 750.0, VakY(s, 0) + 330.0})) << s;
        else
            EXPECT_EQ(r, (Rect{Twips(VakX(s, 1)), Twips(VakY(s, 1)), VakX(s, 1) + 330.0, VakY(s, 1) + 750.0})) << s;
    }
    EXPECT_EQ(squareRect(0), Rect{});
    EXPECT_EQ(squareRect(GeenVak), Rect{});
}

TEST(BoardGeometry, RectanglesLieOnTheBoardAndNeverOverlap)
{
    const Rect bord{0, 0, SpeelveldBreedte, SpeelveldHoogte};
    for (int s = 1; s <= Eiland2; ++s) {
        const Rect r = squareRect(s);
        EXPECT_TRUE(r.left >= bord.left && r.right <= bord.right && r.top >= bord.top &&
                    r.bottom <= bord.bottom) << s;
        EXPECT_LT(r.left, r.right);
        EXPECT_LT(r.top, r.bottom);
        for (int t = s + 1; t <= Eiland2; ++t)
            EXPECT_FALSE(r.overlaps(squareRect(t))) << s << " and " << t;
    }
}

TEST(BoardGeometry, PiecesStandInsideTheirSquareAndStepsJoinNeighbouringSquares)
{
    for (int s = BordVakMin; s <= BordVakMax; ++s) {
        // A click on the middle of a piece drawn on the square hits that square.
        for (int c : {ColumnHorizontal, ColumnVertical}) {
            if (VakX(s, c) == -1)
                continue;
            const Size z = c == ColumnVertical ? VerticalPiece : HorizontalPiece;
            const Point midden{VakX(s, c) + z.width / 2, VakY(s, c) + z.height / 2};
            EXPECT_EQ(hitSquare(midden), s) << "square " << s << " column " << c;
        }
        // A step goes to a square lying beside this one: their rectangles are at most a road's
        // line apart, so a slip in a position shows up here.
        for (int k = 0; k < LinkSlots; ++k) {
            const int t = VakBuur(s, k);
            if (!isRoadSquare(t) || BuurRichting(s, k) == Sprong)
                continue;
            const Rect a = squareRect(s), b = squareRect(t);
            const Twips gapX = std::max({0.0, a.left - b.right, b.left - a.right});
            const Twips gapY = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
            EXPECT_LE(std::max(gapX, gapY), 200.0) << s << " to " << t;
            EXPECT_TRUE(gapX == 0 || gapY == 0) << s << " to " << t << " only touch diagonally";
        }
    }
}

TEST(HitTest, TheCentreOfEverySquareHitsItInBothViews)
{
    for (int s = 1; s <= Eiland2; ++s) {
        const Point midden = squareCentre(s);
        EXPECT_EQ(hitSquare(midden), s);
        EXPECT_EQ(hitSquareInView(Geregeld, midden), s);
        // The brown player sees the board turned: he clicks the mirrored point.
        EXPECT_EQ(hitSquareInView(Rebellen, mirrorPoint(midden)), s);
    }
}

TEST(HitTest, EdgesAndCornersHitNothing)
{
    for (int s = 1; s <= Eiland2; ++s) {
        const Rect r = squareRect(s);
        const Twips mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
        const Point randen[] = {{r.left, my}, {r.right, my}, {mx, r.top}, {mx, r.bottom},
                                {r.left, r.top}, {r.right, r.bottom}};
        for (Point p : randen) {
            EXPECT_EQ(hitSquare(p), GeenVak) << s << " at " << p.x << "," << p.y;
            EXPECT_EQ(hitSquareInView(Rebellen, mirrorPoint(p)), GeenVak) << s;
        }
        // Just inside the left edge is still the square.
        EXPECT_EQ(hitSquare({r.left + 0.5, my}), s);
    }
    EXPECT_EQ(hitSquare({0, 0}), GeenVak);
    EXPECT_EQ(hitSquare({12650, 6000}), GeenVak);  // middle of the board, between the roads
}

TEST(HitTest, CentreDropsTheFraction)
{
    // Square 1: (6565 + 7315) / 2 = 6940, (1110 + 1440) / 2 = 1275.
    EXPECT_EQ(squareCentre(1), (Point{6940, 1275}));
    // Kamp1: (1905 + 4785) / 2 = 3345, (7630 + 11775) / 2 = 9702.5 -> 9702.
    EXPECT_EQ(squareCentre(Kamp1), (Point{3345, 9702}));
}

TEST(Mirror, PicturesAndPointsTurnAboutTheBoardCentre)
{
    // Army 1's camp place 0 in the brown view.
    const Point kamp{Kamp1X[0], Kamp1Y[0]};
    EXPECT_EQ(mirrorPicture(kamp, HorizontalPiece), (Point{22645, 5250}));
    EXPECT_EQ(placeInView(Rebellen, kamp, HorizontalPiece), (Point{22645, 5250}));
    EXPECT_EQ(placeInView(Geregeld, kamp, HorizontalPiece), kamp);
    // A vertical piece turns with its own size.
    EXPECT_EQ(mirrorPicture({7805, 1110}, VerticalPiece), (Point{25300 - 7805 - 330, 13210 - 1110 - 750}));
    EXPECT_EQ(mirrorPoint({100, 200}), (Point{25200, 13010}));
    EXPECT_EQ(pointFromView(Rebellen, {25200, 13010}), (Point{100, 200}));
    // Half twips survive the turn (a centred box).
    EXPECT_EQ(mirrorPicture({8877.5, 0}, {7545, 4950}), (Point{8877.5, 13210 - 4950}));
    // Turning twice gives the place back.
    for (int s = BordVakMin; s <= BordVakMax; ++s) {
        const Point p{Twips(VakX(s, 1)), Twips(VakY(s, 1))};
        EXPECT_EQ(mirrorPicture(mirrorPicture(p, VerticalPiece), VerticalPiece), p);
    }
}

TEST(BoardGeometry, CampHqAndDepotPlacesByArmy)
{
    EXPECT_EQ(campPlace(Geregeld, 9), (Point{1905, 11425}));
    EXPECT_EQ(campPlace(Rebellen, 3), (Point{20470, 3995}));
    EXPECT_EQ(hqPlace(Geregeld, 2), (Point{4630, 6620}));
    EXPECT_EQ(hqPlace(Rebellen, 0), (Point{19635, 5680}));
    EXPECT_THROW(campPlace(Geregeld, 10), std::out_of_range);  // the jeep has no camp place
    EXPECT_THROW(hqPlace(Rebellen, 3), std::out_of_range);
    EXPECT_THROW(hqPlace(static_cast<Leger>(0), 0), std::out_of_range);
    // Each camp and HQ place lies inside its area.
    for (Leger a : {Geregeld, Rebellen}) {
        const ArmySquares& lv = armySquares(a);
        for (int v = 0; v < 10; ++v) {
            const Point p = campPlace(a, v);
            EXPECT_EQ(hitSquare({p.x + 375, p.y + 165}), lv.camp) << armyNumber(a) << " place " << v;
        }
        for (int k = 0; k < 3; ++k) {
            const Point p = hqPlace(a, k);
            EXPECT_EQ(hitSquare({p.x + 375, p.y + 165}), lv.hq) << armyNumber(a) << " slot " << k;
        }
        // Own place i and held place 4 - i stand side by side: one row of ten places 205
        // apart, so the ten mine pictures never overlap.
        std::vector<Twips> rij;
        for (int i = 0; i < 5; ++i) {
            const Point eigen = ownMineDepotPlace(a, i);
            const Point buit = capturedMineDepotPlace(a, 4 - i);
            EXPECT_EQ(eigen.y, buit.y);
            EXPECT_EQ(buit.x - eigen.x, 205.0) << armyNumber(a) << " place " << i;
            rij.insert(rij.end(), {eigen.x, buit.x});
        }
        for (std::size_t j = 1; j < rij.size(); ++j)
            EXPECT_EQ(rij[j] - rij[j - 1], 205.0) << armyNumber(a);
    }
    EXPECT_EQ(ownMineDepotPlace(Geregeld, 0), (Point{2745, 10035}));
    EXPECT_EQ(capturedMineDepotPlace(Rebellen, 4), (Point{21075, 1935}));
}
