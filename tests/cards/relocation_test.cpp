/*
 * Checks card 7 from its target table up to the whole card. The first test walks the table and
 * feeds each target to the exact-path search; the parameterized one arranges a board, pulls one
 * army back and compares where its vehicles end; the last two run the drawer's own part and then
 * the whole card on two copies. Boards are checked for soundness after the card has run, so a
 * vehicle on the right square with stale bookkeeping still fails. Test boards are built anew for
 * each case, so no state passes between cases.
 */
#include "cards/card7.h"

#include "../turn/rules_fixture.h"
#include "cards/exact_path.h"
#include "turn/shot.h"

#include <functional>
#include <vector>

using namespace board;
using namespace rules_test;

namespace {

constexpr Leger G = Geregeld;
constexpr Leger R = Rebellen;
// Marks a heading the case leaves unchecked, so it must stay a value no expected heading uses.
constexpr Richting Any = -1;

// Every road square of each army has a target, and the exact-path search finds the road there
// (a rule-1 road may end early in the own camp); a road that leaves the road squares does so
// only on its last square, the own HQ or camp, and no target is the enemy's reserve square.
TEST(RelocationTable, EveryRoadSquareHasARoadToItsTarget)
{
    for (const Leger a : Legers) {
        const ArmySquares& own = armySquares(a);
        for (Vak p = BordVakMin; p <= BordVakMax; ++p) {
            SCOPED_TRACE(testing::Message() << "army " << armyNumber(a) << " square " << p);
            // The lookup is empty for a square outside the table, so the test has to stop here
            // before it dereferences the result.
            const auto t = cards::relocationTarget(a, p);
            ASSERT_TRUE(t.has_value());
            EXPECT_NE(t->target, own.enemyReserve);
            // Rule 7 is the one rule with a shorter move. Five squares back from 7 would be 2, the
            // enemy's reserve for army 1, so four squares lead to 3 instead; for army 2, 64 goes
            // to 68 and not to 69.
            EXPECT_EQ(t->moves, t->rule == 7 ? 4 : 5);
            EXPECT_TRUE(isRoadSquare(t->target) || t->target == own.camp || t->target == own.hq);
            // Comparing two booleans checks both directions: rule 1 must lead to the camp, and no
            // other rule may. The next line does the same for rule 2 and the HQ.
            EXPECT_EQ(t->target == own.camp, t->rule == 1);
            EXPECT_EQ(t->target == own.hq, t->rule == 2);
            const cards::ExactPath road = cards::Zoek_Pad(a, p, t->target, t->moves);
            ASSERT_TRUE(road.found);
            // The path is stored with its target at index 0 and its first step at moves - 1, so
            // counting down follows the vehicle. With five moves k runs from 4 to 0 and halts
            // early on the first square off the road. A path wholly on road squares ends at k = 0,
            // which must then be the target itself.
            int k = t->moves - 1;
            while (k > 0 && isRoadSquare(road.Pad[std::size_t(k)]))
                --k;
            EXPECT_TRUE(road.Pad[std::size_t(k)] == t->target || road.Pad[std::size_t(k)] == own.hq)
                << "left the road on " << road.Pad[std::size_t(k)];
        }
        for (const Vak off : {Arsenaal, Kamp1, HQ1, Eiland1, Kamp2, HQ2, Eiland2})
            EXPECT_FALSE(cards::relocationTarget(a, off).has_value());
    }
}

// Where a vehicle ends, and (unless Any) the way it faces.
struct Ends {
    // Vehicle number within the army pulled back; the ends are looked up by it, so their order in
    // a case does not matter.
    int veh;
    Vak square;
    Richting heading = Any;
};

struct RelocationCase {
    const char* what;
    std::function<void(Board&)> arrange;
    Leger army;  // the army pulled back
    std::vector<Ends> ends;
    // Extra checks on cargo, companies or the other army; an empty function tests false and is
    // skipped.
    std::function<void(const Board&)> also = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's text instead of its raw
// bytes, so it has to stay in the same namespace as the struct.
void PrintTo(const RelocationCase& c, std::ostream* os)
{
    *os << c.what;
}

class Relocation : public ::testing::TestWithParam<RelocationCase> {};

TEST_P(Relocation, PullsTheArmyBackByWholeMovesThenWalks)
{
    const RelocationCase& c = GetParam();
    Board b;
    c.arrange(b);
    // Tests the arrangement itself, so that a badly built case is not mistaken for a fault of the
    // card.
    b.expectSound();

    cards::Brandinstrukties_Terugtrekken(b.s, b.pictures, c.army);

    b.expectSound();
    for (const Ends& e : c.ends) {
        SCOPED_TRACE(testing::Message() << "vehicle " << e.veh);
        EXPECT_EQ(b.s.VehPos(c.army, e.veh), e.square);
        if (e.heading != Any) {
            EXPECT_EQ(b.s.DirVeh(c.army, e.veh), e.heading);
        }
        // The picture's name must equal the vehicle's tag, also for vehicles that stayed where
        // they were; a move that updates the state but not the screen fails here.
        EXPECT_EQ(b.pictures.vehicles.at({c.army, e.veh}).name, b.s.Tag(c.army, e.veh));
    }
    if (c.also)
        c.also(b);
}

// Numbers to trace a case by: a vehicle on 10 aims five squares back at 5. If 5 is held, it walks
// 9, 8, 7, 6 and stops on 6. A walk may pass an own vehicle or the empty enemy reserve but may not
// end there, and it stops short of an enemy or a mine. Order matters too: 76 and 78 both aim at
// 71, the vehicle on 76 goes first and takes it, and the other gets no further than 72.
INSTANTIATE_TEST_SUITE_P(BothArmies, Relocation, ::testing::Values(
    RelocationCase{"empty road: 19 over 79, 78, 75, 74 to 73",
                   [](Board& b) { b.put(G, 0, 19, West, 2); }, G, {{0, 73, Zuid}}},
    RelocationCase{"74 and 71 both into the camp, 71 by a shorter road",
                   [](Board& b) { b.put(G, 1, 74, West, 2); b.put(G, 2, 71, Noord, 1); }, G, {{1, Kamp1}, {2, Kamp1}},
                   [](const Board& b) { EXPECT_EQ(b.s.KompKmp(G), 15); }},
    RelocationCase{"rule 3 before rule 4 although its index is higher: both aim at 71",
                   [](Board& b) { b.put(G, 0, 78, Noord, 1); b.put(G, 5, 76, Noord, 1); }, G, {{5, 71}, {0, 72, Zuid}}},
    RelocationCase{"7 goes back four squares to 3, never onto the enemy's reserve",
                   [](Board& b) { b.put(G, 0, 7, Zuid, 1); }, G, {{0, 3, Noord}}},
    RelocationCase{"army 2 on 64 goes back four squares to 68",
                   [](Board& b) { b.put(R, 0, 64, West, 1); }, R, {{0, 68}}},
    RelocationCase{"full HQ: 75 walks to 71 and stops before the HQ",
                   [](Board& b) {
                       // Vehicles 1, 2 and 3 take slots 0, 1 and 2, which fills the HQ; the next
                       // case fills one slot only and lets 75 in.
                       b.putInHq(G, 1, 0); b.putInHq(G, 2, 1); b.putInHq(G, 3, 2);
                       b.put(G, 0, 75, West, 1);
                   }, G, {{0, 71, Zuid}, {1, HQ1}, {2, HQ1}, {3, HQ1}}},
    RelocationCase{"HQ with a free slot: 75 goes in",
                   [](Board& b) { b.putInHq(G, 1, 0); b.put(G, 0, 75, West, 1); }, G, {{0, HQ1}},
                   [](const Board& b) { EXPECT_EQ(b.s.HQAantal(G), 2); }},
    RelocationCase{"6 with 1 blocked passes the empty enemy reserve 2 and ends on 3",
                   [](Board& b) { b.put(G, 0, 6, Oost, 1); b.put(R, 0, 1, Oost, 1); }, G, {{0, 3, Noord}}},
    RelocationCase{"army 2 on 65 with 70 blocked passes 69 and ends on 68",
                   [](Board& b) { b.put(R, 0, 65, West, 1); b.put(G, 0, 70, Oost, 1); }, R, {{0, 68, Zuid}}},
    RelocationCase{"army 2 on 40, enemy on 43: ends on 42",
                   [](Board& b) { b.put(R, 0, 40, West, 1); b.put(G, 0, 43, Oost, 1); }, R, {{0, 42, Noord}}},
    RelocationCase{"army 2 on 40, own on 42, mine on 44: passes 42 and ends on 43",
                   [](Board& b) { b.put(R, 0, 40, West, 1); b.put(R, 1, 42, West, 1); b.layMine(G, 0, 44); }, R,
                   {{0, 43, Oost}, {1, 42}}},
    RelocationCase{"army 2 on 40, own on 41, enemy on 42: nothing free, stays",
                   [](Board& b) { b.put(R, 0, 40, West, 1); b.put(R, 1, 41, West, 1); b.put(G, 0, 42, Oost, 1); }, R,
                   {{0, 40, West}, {1, 41, West}}},
    RelocationCase{"own vehicle that cannot move holds the target: walks to the square before it",
                   [](Board& b) { b.put(G, 0, 10, Oost, 1); b.put(G, 1, 5, Oost, 1); b.put(R, 0, 4, Oost, 1); }, G,
                   {{0, 6, West}, {1, 5}}},
    RelocationCase{"a walk may end on the own reserve square, loading no flag",
                   [](Board& b) { b.put(G, 3, 70, Oost, 1); b.put(R, 0, 68, Oost, 1); }, G, {{3, 69, Noord}},
                   [](const Board& b) {
                       // Cargo 0 is nothing, 1 a flag and 2 a mine. Ending a walk on the reserve
                       // must leave all flags there, unlike the whole move in the next case.
                       EXPECT_EQ(tagCargo(b.s.Tag(G, 3), 3), 0);
                       EXPECT_EQ(b.s.VlagRes(G), AlleVlaggen);
                   }},
    RelocationCase{"a whole move onto the own reserve takes a flag aboard, as the move check allows",
                   [](Board& b) { b.put(G, 3, 106, Oost, 1); }, G, {{3, 69}},
                   [](const Board& b) {
                       EXPECT_EQ(tagCargo(b.s.Tag(G, 3), 3), 1);
                       EXPECT_EQ(b.s.VlagVeh(G), 1);
                   }},
    RelocationCase{"a genie's whole move onto a mine takes it aboard",
                   [](Board& b) { b.put(R, 8, 30, West, 1); b.layMine(G, 2, 94); }, R, {{8, 94}},
                   [](const Board& b) {
                       EXPECT_EQ(tagCargo(b.s.Tag(R, 8), 8), 2);
                       // The mine's own record must name its carrier as well as the carrier's tag
                       // naming the mine; "enemy" is seen from the army that laid it.
                       EXPECT_EQ(b.s.MijnGer(2), mineInEnemyGenie(8));
                   }},
    RelocationCase{"vehicles off the road squares take no part",
                   [](Board& b) {
                       b.putInHq(R, 0, 0);
                       b.s.VehPos(R, 1) = Arsenaal;
                       // The position was written directly, so the picture has to be moved to the
                       // stock by hand to keep the two in step. Vehicle 2 and the jeep are not
                       // arranged at all and are expected where a new board has them.
                       b.pictures.vehicleToStock(R, 1, true, turn::stockPlace(true, 1));
                       b.put(G, 0, 100, Oost, 1);
                   }, R, {{0, HQ2}, {1, Arsenaal}, {2, Kamp2}, {Jeep, Eiland2}},
                   [](const Board& b) { EXPECT_EQ(b.s.VehPos(G, 0), 100); }}
));

// The drawer's part: his vehicles in the HQ and on its two exits go to the camp; the jeep with
// freed prisoners goes to its prison island and brings them home.
TEST(Brandinstrukties, SendsTheHqAndItsExitsHome)
{
    for (const Leger a : Legers) {
        SCOPED_TRACE(testing::Message() << "army " << armyNumber(a));
        const ArmySquares& own = armySquares(a);
        Board b;
        b.putInHq(a, 0, 0, 3);
        b.putInHq(a, Jeep, 1);
        b.freePrisoners(a, 2);
        b.put(a, 1, own.hqExits[0], Oost, 2);
        b.put(a, 2, own.hqExits[1], Oost, 1);
        b.put(a, 3, 40, Oost, 1);
        // Vehicle 3 and this enemy stand on the road, away from the HQ and its exits, and must
        // both stay: this part of the card does not pull anyone back.
        b.put(otherArmy(a), 0, 41, Oost, 1);
        // Read after the arranging, so the difference measured below is only what the card brings
        // home.
        const qint16 camp = b.s.KompKmp(a);

        cards::Brandinstrukties(b.s, b.pictures, a);

        b.expectSound();
        for (const int v : {0, 1, 2})
            EXPECT_EQ(b.s.VehPos(a, v), own.camp) << "vehicle " << v;
        EXPECT_EQ(b.s.VehPos(a, Jeep), own.island);
        EXPECT_EQ(b.s.VehPos(a, 3), 40);
        EXPECT_EQ(b.s.VehPos(otherArmy(a), 0), 41);
        // Three companies from vehicle 0, two from vehicle 1, one from vehicle 2 and the jeep's
        // two freed prisoners: eight more in the camp.
        EXPECT_EQ(b.s.KompKmp(a), camp + 3 + 2 + 1 + 2);
        EXPECT_EQ(b.s.HQAantal(a), 0);
        // Occupancy is kept apart from the vehicle positions, so the exit left behind must be
        // emptied there too.
        EXPECT_EQ(b.s.Bezetting(own.hqExits[0]), Leeg);
    }
}

// Both copies run the whole card, the drawer's with its own army and the other with the
// opponent's as drawer: the boards end equal, whichever army draws.
TEST(Brandinstrukties, BothCopiesEndEqual)
{
    for (const Leger drawer : Legers) {
        SCOPED_TRACE(testing::Message() << "drawer army " << armyNumber(drawer));
        // Both armies get blocked moves, so walks are tested whichever one is pulled back: 6 is
        // stopped by the enemy on 1, 65 by the one on 70, and 40 by the mine on 44.
        const auto arrange = [](Board& b) {
            b.putInHq(G, 0, 0, 2);
            b.put(G, 1, 83, Oost, 1);
            b.put(G, 2, 19, West, 1);
            b.put(G, 4, 6, Oost, 1);
            b.put(R, 0, 1, Oost, 1);
            b.put(R, 3, 40, West, 1);
            b.put(R, 4, 100, Noord, 1);
            b.put(R, 5, 65, West, 1);
            b.put(G, 5, 70, Oost, 1);
            b.layMine(G, 1, 44);
        };
        Board drawerCopy;
        Board otherCopy;
        arrange(drawerCopy);
        arrange(otherCopy);
        drawerCopy.s.ZichtLeger = drawer;
        otherCopy.s.ZichtLeger = otherArmy(drawer);

        cards::Kaart7_Brandinstrukties(drawerCopy.s, drawerCopy.pictures, drawer);   // its Lok
        cards::Kaart7_Brandinstrukties(otherCopy.s, otherCopy.pictures, drawer);     // its Ext

        drawerCopy.expectSound();
        // The viewing army was set differently on purpose; it is made equal so that the comparison
        // covers everything else in the state.
        otherCopy.s.ZichtLeger = drawerCopy.s.ZichtLeger;
        EXPECT_EQ(drawerCopy.s, otherCopy.s);
        const Leger pulled = otherArmy(drawer);
        bool anyMoved = false;
        // A third board with the same start serves as the baseline. Without it, a card that did
        // nothing on either copy would pass the equality check.
        Board untouched;
        arrange(untouched);
        for (int v = 0; v < VehicleCount; ++v)
            anyMoved = anyMoved || drawerCopy.s.VehPos(pulled, v) != untouched.s.VehPos(pulled, v);
        EXPECT_TRUE(anyMoved) << "the other army was pulled back on the drawer's copy too";
    }
}

} // namespace
