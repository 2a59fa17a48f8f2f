/*
 * Checks the fixed tables of the board: which squares are joined, the heading a vehicle gets on
 * arrival, each army's search order, the mine pictures and the named groups of squares. Most tests
 * walk every square and slot and compare the result with a rule, or with a second table that must
 * agree. Two small helpers turn a table row into a list of neighbours and a yes or no answer. A
 * change to one table therefore tends to fail in the test that ties it to another.
 */
#include "board/board_geometry.h"
#include "board/board_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace board;

namespace {

// Keeps slot order but drops the empty slots, so a position in the result is not a slot number.
// Kamp1 has its only link in slot 1, yet it comes out as element 0. Tests that care about the slot
// ask VakBuur directly.
std::vector<Vak> buren(int s)
{
    std::vector<Vak> b;
    for (int k = 0; k < LinkSlots; ++k)
        if (VakBuur(s, k) != -1)
            b.push_back(VakBuur(s, k));
    return b;
}

// Looks in the row of s only, so it answers for one direction; the way back needs a second call
// with the arguments swapped.
bool linktNaar(int s, int t)
{
    return linkSlot(s, t) != -1;
}

} // namespace

TEST(BoardGraph, LinksBetweenSquaresRunBothWays)
{
    // Starts at 1 because row 0 has a link that is deliberately one-way; the next test covers it.
    for (int s = 1; s <= Eiland2; ++s)
        for (Vak t : buren(s)) {
            ASSERT_TRUE(t >= 1 && t <= Eiland2) << s << " -> " << t;
            EXPECT_TRUE(linktNaar(t, s)) << s << " -> " << t << " has no way back";
        }
}

TEST(BoardGraph, RowsZeroAndNoSquareHoldOneLinkAndNothingLinksBack)
{
    EXPECT_EQ(buren(Arsenaal), std::vector<Vak>{Kamp1});
    EXPECT_EQ(BuurRichting(Arsenaal, 0), Oost);
    EXPECT_EQ(buren(GeenVak), std::vector<Vak>{Kamp2});
    EXPECT_EQ(BuurRichting(GeenVak, 0), Oost);
    for (int s = 1; s <= Eiland2; ++s) {
        EXPECT_FALSE(linktNaar(s, Arsenaal)) << s;
        EXPECT_FALSE(linktNaar(s, GeenVak)) << s;
    }
}

TEST(BoardGraph, EmptySlotsGiveNeitherNeighbourNorHeading)
{
    for (int s = 0; s < SquareCodeCount; ++s)
        for (int k = 0; k < LinkSlots; ++k) {
            if (VakBuur(s, k) == -1) {
                EXPECT_EQ(BuurRichting(s, k), -1) << s << " slot " << k;
            }
        }
    // Numbers from outside (a damaged file) never index past the table.
    for (auto [s, k] : {std::pair{-1, 0}, {120, 0}, {5, -1}, {5, 3}, {32767, 2}}) {
        // Both lookups answer -1 for a bad square or slot, the same value as for an empty slot, so
        // callers need just one check.
        EXPECT_EQ(VakBuur(s, k), -1);
        EXPECT_EQ(BuurRichting(s, k), -1);
    }
}

TEST(BoardGraph, RoadSquaresHaveTwoNeighboursAndSlotTwoOnlyOnJumpEndsAndForks)
{
    std::set<int> metSlot2;
    for (int s = BordVakMin; s <= BordVakMax; ++s) {
        EXPECT_NE(VakBuur(s, 0), -1) << s;
        EXPECT_NE(VakBuur(s, 1), -1) << s;
        EXPECT_NE(BuurRichting(s, 0), Sprong) << s;
        EXPECT_NE(BuurRichting(s, 1), Sprong) << s;
        if (VakBuur(s, 2) != -1)
            metSlot2.insert(s);
        // Below 71 a third link can only be a jump. The forks, which use slot 2 for an ordinary
        // road, all lie at 72 or higher.
        if (s < 71 && VakBuur(s, 2) != -1) {
            EXPECT_EQ(BuurRichting(s, 2), Sprong) << s;
        }
    }
    std::set<int> verwacht(StrategischPunt.begin(), StrategischPunt.end());
    verwacht.insert({72, 75, 87, 96, 105, 108});
    // Comparing whole sets fails both ways: on a square that lacks its third link and on one that
    // has a link it should not have.
    EXPECT_EQ(metSlot2, verwacht);
}

TEST(BoardGraph, JumpLinksJoinTheirEndsWithHeadingSprongAtBoth)
{
    std::set<int> einden;
    for (auto [a, b] : SprongVerbinding) {
        ASSERT_EQ(VakBuur(a, 2), b);
        ASSERT_EQ(VakBuur(b, 2), a);
        EXPECT_EQ(BuurRichting(a, 2), Sprong);
        EXPECT_EQ(BuurRichting(b, 2), Sprong);
        einden.insert({a, b});
    }
    EXPECT_EQ(einden, std::set<int>(StrategischPunt.begin(), StrategischPunt.end()));
    // The loop above sees only the listed jumps. This total runs over every row and slot, so it
    // also notices a Sprong heading that strays into a row or slot where no jump belongs.
    int sprongen = 0;
    for (int s = 0; s < SquareCodeCount; ++s)
        for (int k = 0; k < LinkSlots; ++k)
            sprongen += BuurRichting(s, k) == Sprong;
    EXPECT_EQ(sprongen, 12);
}

// The heading is stored in the row of the square being entered, in the slot that leads back to
// where the vehicle came from. For a move from 1 to 2, linkSlot(2, 1) finds the slot and
// BuurRichting(2, k) gives Zuid; coming from 3 the same square gives West.
TEST(BoardGraph, ArrivalHeadings)
{
    struct Case {
        int vak, van;
        Richting verwacht;
    };
    const Case cases[] = {
        {2, 1, Zuid},   {2, 3, West},            // bend: the road beyond the bend
        {8, 41, Sprong}, {8, 7, Oost}, {8, 9, West},
        {63, 62, Noord}, {63, 64, Zuid}, {63, 28, Sprong},
        {32, 31, Oost}, {32, 33, Noord}, {32, 37, Sprong},
        {72, 110, Oost}, {108, 82, West}, {105, 102, Zuid},  // forks: direction of travel
        {1, 77, Oost}, {69, 70, Noord}, {80, Eiland1, Noord},
        {Eiland1, 80, West}, {Eiland2, 112, Oost},
    };
    for (const Case& c : cases) {
        const int k = linkSlot(c.vak, c.van);
        ASSERT_NE(k, -1) << c.vak << " from " << c.van;
        EXPECT_EQ(BuurRichting(c.vak, k), c.verwacht) << c.vak << " from " << c.van;
    }
}

TEST(BoardGraph, CampsHqsAndIslands)
{
    // The camps are reached only from their own HQ and carry no arrival heading.
    EXPECT_EQ(VakBuur(Kamp1, 1), HQ1);
    // The one link sits in slot 1, so a loop over the slots must not stop at the first empty one.
    EXPECT_EQ(buren(Kamp1).size(), 1u);
    EXPECT_EQ(VakBuur(Kamp2, 0), HQ2);
    EXPECT_EQ(buren(Kamp2).size(), 1u);
    for (int k = 0; k < LinkSlots; ++k) {
        EXPECT_EQ(BuurRichting(Kamp1, k), -1);
        EXPECT_EQ(BuurRichting(Kamp2, k), -1);
        // An HQ gives the same heading in each of its slots, whichever side the vehicle enters
        // from.
        EXPECT_EQ(BuurRichting(HQ1, k), Oost);
        EXPECT_EQ(BuurRichting(HQ2, k), West);
    }
    // The order counts here: HQ1 has its camp in slot 0, HQ2 in slot 1.
    EXPECT_EQ(buren(HQ1), (std::vector<Vak>{Kamp1, 71, 83}));
    EXPECT_EQ(buren(HQ2), (std::vector<Vak>{100, Kamp2, 109}));
    EXPECT_EQ(buren(Eiland1), std::vector<Vak>{80});
    // The islands use different slots, 1 for the first and 0 for the second, which the list of
    // neighbours alone would not show.
    EXPECT_EQ(VakBuur(Eiland1, 1), 80);
    EXPECT_EQ(buren(Eiland2), std::vector<Vak>{112});
    EXPECT_EQ(VakBuur(Eiland2, 0), 112);
}

TEST(BoardGraph, EachArmysOrderHoldsEveryRoadSquareOnceFromItsOwnHq)
{
    for (Leger a : {Geregeld, Rebellen}) {
        std::vector<int> volgorde;
        for (int i = 1; i <= RoadSquareCount; ++i)
            volgorde.push_back(VakVolgorde(a, i));
        std::vector<int> gesorteerd = volgorde;
        std::sort(gesorteerd.begin(), gesorteerd.end());
        // Once sorted, the order must read 1, 2, 3 and so on without a gap, which rules out both a
        // missing and a repeated square.
        for (int i = 0; i < RoadSquareCount; ++i)
            ASSERT_EQ(gesorteerd[i], i + 1) << "army " << armyNumber(a);
        const ArmySquares& lv = armySquares(a);
        EXPECT_TRUE(linktNaar(lv.hq, volgorde.front())) << "army " << armyNumber(a);
        // It ends with the branch to the army's own prison island.
        EXPECT_TRUE(linktNaar(lv.island, volgorde.back())) << "army " << armyNumber(a);
    }
    EXPECT_EQ(VakVolgorde(Geregeld, 1), 71);
    EXPECT_EQ(VakVolgorde(Rebellen, 1), 109);
    // Positions count from 1. A position or army outside the table gives -1 here, whereas
    // armySquares throws for a bad army.
    EXPECT_EQ(VakVolgorde(Geregeld, 0), -1);
    EXPECT_EQ(VakVolgorde(static_cast<Leger>(3), 1), -1);
    EXPECT_EQ(VakVolgorde(Rebellen, 113), -1);
}

TEST(BoardGraph, MineStylesFollowTheSquaresShape)
{
    std::vector<int> geen;
    int stijlU = 0, stijlLR = 0;
    for (int s = BordVakMin; s <= BordVakMax; ++s) {
        const MijnStijl m = MijnBeeld(s);
        // A column holding -1 means the square has no place for a vehicle in that direction. Bends
        // and other squares that are not purely horizontal or vertical therefore fail both shape
        // checks below, and may not have a mine style.
        const bool h = VakX(s, ColumnHorizontal) != -1, v = VakX(s, ColumnVertical) != -1;
        if (m == GeenMijnplek)
            geen.push_back(s);
        else if (m == StijlU) {
            ++stijlU;
            EXPECT_TRUE(h && !v) << s;
        } else {
            ASSERT_TRUE(m == StijlL || m == StijlR) << s;
            ++stijlLR;
            EXPECT_TRUE(v && !h) << s;
        }
    }
    // These 28 squares, the 50 of StijlU and the 34 of StijlL or StijlR add up to all 112 road
    // squares.
    EXPECT_EQ(geen, (std::vector<int>{2, 8, 11, 17, 23, 28, 32, 37, 41, 47, 53, 58, 63, 69,
                                      72, 75, 77, 79, 87, 89, 91, 92, 94, 96, 101, 103, 105, 108}));
    EXPECT_EQ(stijlU, 50);   // the 57 horizontal-only squares without the 7 jump ends
    EXPECT_EQ(stijlLR, 34);  // the 35 vertical-only squares without jump end 63
    EXPECT_EQ(MijnBeeld(3), StijlR);
    EXPECT_EQ(MijnBeeld(7), StijlL);
    EXPECT_EQ(MijnBeeld(0), GeenMijnplek);
    EXPECT_EQ(MijnBeeld(Kamp1), GeenMijnplek);
}

TEST(BoardGraph, NamedSquaresMatchTheBoard)
{
    EXPECT_EQ(Haven, (std::array<Vak, 2>{11, 58}));
    EXPECT_EQ(VakBuur(11, 2), 58);
    for (Vak s : Luchthaven)  // an airport's jump link leads to another airport
        EXPECT_TRUE(contains(Luchthaven, VakBuur(s, 2))) << s;
    // The coast roads: 1..18 and 52..70 without the reserve squares.
    std::vector<int> kust;
    for (int s = 1; s <= 70; ++s)
        if ((s <= 18 || s >= 52) && s != Reserve1 && s != Reserve2)
            kust.push_back(s);
    // Compared as lists, so Kustweg must be in ascending order too: 18 + 19 squares less the two
    // reserves leaves 35.
    EXPECT_EQ(std::vector<int>(Kustweg.begin(), Kustweg.end()), kust);

    for (Leger a : {Geregeld, Rebellen}) {
        const ArmySquares& lv = armySquares(a);
        std::vector<Vak> uitgangen;
        for (Vak t : buren(lv.hq))
            if (isRoadSquare(t))
                uitgangen.push_back(t);
        // The HQ's neighbours without the camp, in slot order: 71 and 83 for Geregeld, 100 and 109
        // for Rebellen.
        EXPECT_EQ(std::vector<Vak>(lv.hqExits.begin(), lv.hqExits.end()), uitgangen);
        // An outpost passage is a step onto a fork of the army's own home roads.
        for (Step st : lv.outposts) {
            EXPECT_TRUE(linktNaar(st.from, st.to)) << st.from;
            // A third link with a heading other than Sprong is what marks a fork; a jump end has
            // slot 2 filled as well.
            EXPECT_NE(VakBuur(st.to, 2), -1) << st.to;
            EXPECT_NE(BuurRichting(st.to, 2), Sprong) << st.to;
            EXPECT_TRUE(contains(lv.ambushZone, st.from));
        }
        EXPECT_EQ(lv.ambushZone.size(), 17u);
        EXPECT_EQ(lv.reserve, a == Geregeld ? 69 : 2);
        EXPECT_EQ(lv.enemyReserve, armySquares(otherArmy(a)).reserve);
        // Camp, HQ and island codes: 113 + 3(a - 1) and on.
        EXPECT_EQ(lv.camp, 113 + 3 * armyIndex(a));
        // With index 0 for Geregeld and 1 for Rebellen this gives camp, HQ and island 113, 114,
        // 115 and 116, 117, 118.
        EXPECT_EQ(lv.hq, 114 + 3 * armyIndex(a));
        EXPECT_EQ(lv.island, 115 + 3 * armyIndex(a));
    }
    EXPECT_TRUE(contains(HinderlaagZone1, 112));
    EXPECT_FALSE(contains(HinderlaagZone1, 77));
    EXPECT_TRUE(contains(HinderlaagZone2, 80));
    EXPECT_FALSE(contains(HinderlaagZone2, 94));
    EXPECT_THROW(armySquares(static_cast<Leger>(3)), std::out_of_range);
}
