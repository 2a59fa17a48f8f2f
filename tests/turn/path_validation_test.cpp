/*
 * Runs the path check over tables of actions and compares its verdict and the side results it
 * leaves with each row. The single TEST_P body arranges the board, fills the side results with
 * stale marks, runs the check and requires an untouched game state; allowed rows must leave the
 * marks listed in Left, refused rows none. Two further tests cover the targets forbidden to an
 * army and the dice rule for leaving the camp, which yields the step count, 4 for a six and a
 * three, that the camp rows use.
 */
#include "turn/path_validation.h"

#include "rules_fixture.h"

#include <functional>

using namespace board;
using namespace rules_test;
using turn::Controleer_Pad;

namespace {

constexpr Leger G = Geregeld;
constexpr Leger R = Rebellen;
// Means that a row says nothing about Direct; refused rows get it through an empty {}.
constexpr Richting Any = -1;

// What a check leaves behind when it allows the action.
struct Left {
    // Rows fill these fields by position: {Oost, false, 0, false, true} is heading Oost, no shot,
    // no mine and a flag to load. A field inserted in between would shift the meaning of such
    // rows.
    Richting direct = Any;
    bool schot = false;
    VakInhoud doel = 0;
    bool mijn = false;
    bool vlag = false;
    bool voorpost = false;
};

struct PathCase {
    const char* what;
    std::function<void(Board&)> arrange;
    Leger army;
    int veh;
    Vak from;
    Vak to;
    // Exact for a road square, an upper limit for the own camp and the jeep's island, and without
    // effect on a jump over a link.
    int steps;
    bool allowShoot;
    bool allowed;
    Left left;
};

// GoogleTest finds this through the namespace of PathCase and prints the sentence of a failing row
// instead of its raw bytes.
void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.what;
}

class PathValidation : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathValidation, JudgesTheActionAndLeavesTheSideResults)
{
    const PathCase& c = GetParam();
    Board b;
    c.arrange(b);
    b.expectSound();
    const GameState before = b.s;
    // Left-overs of an earlier check must not survive this one.
    b.r.Schot = b.r.MijnOppikken = b.r.VlagLaden = b.r.VoorpostGepasseerd = true;
    // None of the shot rows expects 7, so an allowed shot must have written its own target.
    b.r.SchotDoel = 7;

    EXPECT_EQ(Controleer_Pad(b.s, b.r, c.army, qint16(c.veh), {c.from, c.to}, qint16(c.steps), c.allowShoot), c.allowed);

    EXPECT_EQ(b.s, before) << "the check changes no game state";
    // Direct is not judged after a refusal; the forbidden targets, where it must stay as it was,
    // have their own test below.
    if (c.allowed && c.left.direct != Any) {
        EXPECT_EQ(b.r.Direct, c.left.direct);
    }
    const Left none;
    // A refused action must leave every mark cleared, so that no later move can act on it.
    const Left& want = c.allowed ? c.left : none;
    EXPECT_EQ(b.r.Schot, want.schot);
    if (want.schot) {
        EXPECT_EQ(b.r.SchotDoel, want.doel);
    }
    EXPECT_EQ(b.r.MijnOppikken, want.mijn);
    EXPECT_EQ(b.r.VlagLaden, want.vlag);
    EXPECT_EQ(b.r.VoorpostGepasseerd, want.voorpost);
}

// For rows that start in the camp, where a new Board already has the vehicles.
const auto nothing = [](Board&) {};

// The count must fit exactly: 4 to 6 takes 2 and is refused with 3. Stepping to and fro cannot use
// up moves, so 5 to 4 fails with 3. In between, a mine of either army or an enemy vehicle blocks,
// an own vehicle does not. From 87 to 104 in 23, a mine on 60 blocks and one on 40 does not, which
// pins down the path found first. An outpost counts only as the last step and for its own army: 75
// and 87 for army 1, 96 for army 2.
INSTANTIATE_TEST_SUITE_P(Roads, PathValidation, ::testing::Values(
    PathCase{"exact count east", [](Board& b) { b.put(G, 0, 4, Oost, 1); }, G, 0, 4, 6, 2, true, true, {Oost}},
    PathCase{"one move too many", [](Board& b) { b.put(G, 0, 4, Oost, 1); }, G, 0, 4, 6, 3, true, false, {}},
    PathCase{"west, facing w on arrival", [](Board& b) { b.put(G, 0, 6, Oost, 1); }, G, 0, 6, 4, 2, true, true, {West}},
    PathCase{"a bend gives the road's heading beyond it", [](Board& b) { b.put(R, 0, 77, Oost, 1); }, R, 0, 77, 2, 2, true, true, {Zuid}},
    PathCase{"no straight way back (A, B, A)", [](Board& b) { b.put(G, 0, 5, Oost, 1); }, G, 0, 5, 4, 3, true, false, {}},
    PathCase{"the same square one move away", [](Board& b) { b.put(G, 0, 5, Oost, 1); }, G, 0, 5, 4, 1, true, true, {West}},
    PathCase{"an enemy mine in between blocks", [](Board& b) { b.put(G, 0, 4, Oost, 1); b.layMine(R, 0, 5); }, G, 0, 4, 6, 2, true, false, {}},
    PathCase{"an own mine in between blocks", [](Board& b) { b.put(G, 0, 4, Oost, 1); b.layMine(G, 0, 5); }, G, 0, 4, 6, 2, true, false, {}},
    PathCase{"an enemy vehicle in between blocks", [](Board& b) { b.put(G, 0, 4, Oost, 1); b.put(R, 3, 5, West); }, G, 0, 4, 6, 2, true, false, {}},
    PathCase{"an own vehicle in between does not", [](Board& b) { b.put(G, 0, 4, Oost, 1); b.put(G, 1, 5, Oost); }, G, 0, 4, 6, 2, true, true, {Oost}},
    PathCase{"only the first path of the count is judged: blocked",
             [](Board& b) { b.put(G, 0, 87, Oost, 1); b.layMine(R, 0, 60); }, G, 0, 87, 104, 23, true, false, {}},
    PathCase{"only the first path of the count is judged: free",
             [](Board& b) { b.put(G, 0, 87, Oost, 1); b.layMine(R, 0, 40); }, G, 0, 87, 104, 23, true, true, {Noord}},
    PathCase{"an outpost on the last step earns a card", [](Board& b) { b.put(G, 0, 73, Noord, 1); }, G, 0, 73, 75, 2, true, true, {Oost, false, 0, false, false, true}},
    PathCase{"the other outpost of army 1", [](Board& b) { b.put(G, 0, 86, Oost, 1); }, G, 0, 86, 87, 1, true, true, {Oost, false, 0, false, false, true}},
    PathCase{"passing the outpost on the way earns nothing", [](Board& b) { b.put(G, 0, 74, Oost, 1); }, G, 0, 74, 76, 2, true, true, {Noord}},
    PathCase{"army 2's outpost", [](Board& b) { b.put(R, 0, 98, Noord, 1); }, R, 0, 98, 96, 2, true, true, {West, false, 0, false, false, true}},
    PathCase{"army 2's outpost earns army 1 nothing", [](Board& b) { b.put(G, 0, 98, Noord, 1); }, G, 0, 98, 96, 2, true, true, {West}}
));

// A link such as 8 to 41 is crossed with a count of 3 or 1 alike, but only onto an empty far end:
// no shot and no pick-up is possible across it. The heading depends on the link: 28 to 63 gives
// Noord and 63 to 28 West, while 8 to 41 and 11 to 58 keep the vehicle's own.
INSTANTIATE_TEST_SUITE_P(JumpLinks, PathValidation, ::testing::Values(
    PathCase{"jump to an empty far end with any count", [](Board& b) { b.put(G, 0, 8, Oost, 1); }, G, 0, 8, 41, 3, true, true, {Oost}},
    PathCase{"jump with one move", [](Board& b) { b.put(G, 0, 8, West, 1); }, G, 0, 8, 41, 1, true, true, {West}},
    PathCase{"an occupied far end: no jump and no shot over the link",
             [](Board& b) { b.put(G, 0, 8, Oost, 5); b.put(R, 1, 41, West); }, G, 0, 8, 41, 3, true, false, {}},
    PathCase{"a mined far end: no pick-up over the link",
             [](Board& b) { b.put(G, 8, 8, Oost, 1); b.layMine(R, 0, 41); }, G, 8, 8, 41, 1, true, false, {}},
    PathCase{"28 to 63 faces north", [](Board& b) { b.put(G, 0, 28, Oost, 1); }, G, 0, 28, 63, 4, true, true, {Noord}},
    PathCase{"63 to 28 faces west", [](Board& b) { b.put(G, 0, 63, Zuid, 1); }, G, 0, 63, 28, 2, true, true, {West}},
    PathCase{"11 to 58 keeps the heading", [](Board& b) { b.put(R, 0, 11, West, 1); }, R, 0, 11, 58, 5, true, true, {West}}
));

// The own camp and the jeep's island may be reached with moves to spare: 72 to the camp works with
// 5 but not with 2, and the enemy on 71 does not block it. The own HQ can be entered or crossed
// while it holds fewer than three vehicles. Leaving the camp with 4 runs through the HQ, 71 and 72
// to 73, so 74 is one short, and a full HQ stops it altogether.
INSTANTIATE_TEST_SUITE_P(CampHqIsland, PathValidation, ::testing::Values(
    PathCase{"the own camp within the count, despite blockers",
             [](Board& b) { b.put(G, 0, 72, Noord, 1); b.put(R, 0, 71, Noord, 1); }, G, 0, 72, Kamp1, 5, true, true, {Noord}},
    PathCase{"the own camp needs enough moves", [](Board& b) { b.put(G, 0, 72, Noord, 1); }, G, 0, 72, Kamp1, 2, true, false, {}},
    PathCase{"army 2's camp within the count", [](Board& b) { b.put(R, 4, 99, Zuid, 1); }, R, 4, 99, Kamp2, 6, true, true, {Zuid}},
    PathCase{"through the own HQ holding two vehicles",
             [](Board& b) { b.put(G, 0, 71, Zuid, 1); b.putInHq(G, 1, 0); b.putInHq(G, 2, 1); }, G, 0, 71, 84, 3, true, true, {Zuid}},
    PathCase{"not through the own HQ holding three",
             [](Board& b) { b.put(G, 0, 71, Zuid, 1); b.putInHq(G, 1, 0); b.putInHq(G, 2, 1); b.putInHq(G, 3, 2); }, G, 0, 71, 84, 3, true, false, {}},
    PathCase{"never through the enemy HQ", [](Board& b) { b.put(R, 0, 71, Zuid, 1); }, R, 0, 71, 84, 3, true, false, {}},
    PathCase{"into the own HQ faces o", [](Board& b) { b.put(G, 0, 71, Zuid, 1); }, G, 0, 71, HQ1, 1, true, true, {Oost}},
    PathCase{"into army 2's HQ faces w", [](Board& b) { b.put(R, 0, 100, Noord, 1); }, R, 0, 100, HQ2, 1, true, true, {West}},
    PathCase{"not into a full HQ",
             [](Board& b) { b.put(G, 0, 71, Zuid, 1); b.putInHq(G, 1, 0); b.putInHq(G, 2, 1); b.putInHq(G, 3, 2); }, G, 0, 71, HQ1, 1, true, false, {}},
    PathCase{"the jeep reaches its island", [](Board& b) { b.put(G, Jeep, 81, West); }, G, Jeep, 81, Eiland1, 2, true, true, {West}},
    PathCase{"the jeep reaches its island within the count", [](Board& b) { b.put(G, Jeep, 81, West); }, G, Jeep, 81, Eiland1, 6, true, true, {West}},
    PathCase{"any other vehicle never reaches the island", [](Board& b) { b.put(G, 0, 81, West, 1); }, G, 0, 81, Eiland1, 2, true, false, {}},
    PathCase{"out of the camp with the other die plus one, through the HQ", nothing, G, 0, Kamp1, 73, 4, false, true, {Noord}},
    PathCase{"out of the camp by the second HQ exit", nothing, G, 0, Kamp1, 85, 4, false, true, {Zuid}},
    PathCase{"out of the camp short of the target", nothing, G, 0, Kamp1, 74, 4, false, false, {}},
    PathCase{"out of army 2's camp", nothing, R, 3, Kamp2, 98, 4, false, true, {Noord}},
    PathCase{"out of the camp while the HQ is full",
             [](Board& b) { b.putInHq(G, 1, 0); b.putInHq(G, 2, 1); b.putInHq(G, 3, 2); }, G, 0, Kamp1, 73, 4, false, false, {}}
));

// Only a genie with nothing aboard may end on a mine. The flag mark needs an infanterie without a
// flag, its own reserve square as start or end, and a flag left there. Where one of these is
// lacking, the move is still allowed, just without the mark.
INSTANTIATE_TEST_SUITE_P(MinesAndFlags, PathValidation, ::testing::Values(
    PathCase{"an empty genie onto an enemy mine", [](Board& b) { b.put(G, 8, 4, West, 1); b.layMine(R, 2, 5); }, G, 8, 4, 5, 1, true, true, {Oost, false, 0, true}},
    PathCase{"an empty genie onto an own mine", [](Board& b) { b.put(R, 9, 6, West, 1); b.layMine(R, 0, 4); }, R, 9, 6, 4, 2, true, true, {West, false, 0, true}},
    PathCase{"a genie with a mine aboard may not",
             [](Board& b) { b.put(G, 8, 4, West, 1); b.carryMine(G, 8, G, 0); b.layMine(R, 2, 5); }, G, 8, 4, 5, 1, true, false, {}},
    PathCase{"no other vehicle onto a mine", [](Board& b) { b.put(G, 6, 4, West, 1); b.layMine(R, 2, 5); }, G, 6, 4, 5, 1, true, false, {}},
    PathCase{"a genie's way to a mine is blocked like any other",
             [](Board& b) { b.put(G, 8, 4, West, 1); b.put(R, 0, 5, West); b.layMine(R, 2, 6); }, G, 8, 4, 6, 2, true, false, {}},
    PathCase{"an empty infanterie arriving on its reserve square", [](Board& b) { b.put(G, 3, 68, Noord, 1); }, G, 3, 68, Reserve1, 1, true, true, {Oost, false, 0, false, true}},
    PathCase{"an empty infanterie leaving its reserve square", [](Board& b) { b.put(G, 4, 69, Oost, 1); }, G, 4, 69, 70, 1, true, true, {Oost, false, 0, false, true}},
    PathCase{"army 2's infanterie on its reserve square", [](Board& b) { b.put(R, 5, 3, Noord, 1); }, R, 5, 3, Reserve2, 1, true, true, {West, false, 0, false, true}},
    PathCase{"no flag offer when none are left",
             [](Board& b) { b.put(G, 3, 68, Noord, 1); b.s.VlagRes(G) = 0; b.s.VlagKmp(G) = 5; }, G, 3, 68, Reserve1, 1, true, true, {Oost}},
    PathCase{"no second flag", [](Board& b) { b.put(G, 3, 68, Noord, 1); b.giveFlag(G, 3); }, G, 3, 68, Reserve1, 1, true, true, {Oost}},
    PathCase{"no flag for a tank", [](Board& b) { b.put(G, 0, 68, Noord, 1); }, G, 0, 68, Reserve1, 1, true, true, {Oost}}
));

// A shooter needs at least one company and no fewer than the target: 2 against 2 is allowed, 2
// against 3 and 0 against 0 are not. The companies aboard an enemy jeep do not count, so 1
// suffices against 3. A shot passes over mines and vehicles but needs the exact count, and the
// shooter keeps its heading, here West while firing from 4 at 6. The target codes are -2 for army
// 2's vehicle 1 and 11 for army 1's jeep.
INSTANTIATE_TEST_SUITE_P(Shots, PathValidation, ::testing::Values(
    PathCase{"strength equal to the target's companies; the heading stays",
             [](Board& b) { b.put(G, 0, 4, West, 2); b.put(R, 1, 6, West, 2); }, G, 0, 4, 6, 2, true, true, {West, true, -2}},
    PathCase{"strength below the target's companies",
             [](Board& b) { b.put(G, 0, 4, West, 2); b.put(R, 1, 6, West, 3); }, G, 0, 4, 6, 2, true, false, {}},
    PathCase{"no companies, no shot", [](Board& b) { b.put(G, 0, 4, West); b.put(R, 1, 6, West); }, G, 0, 4, 6, 2, true, false, {}},
    PathCase{"the jeep never shoots",
             [](Board& b) { b.put(G, Jeep, 4, West); b.freePrisoners(G, 2); b.put(R, 1, 6, West); }, G, Jeep, 4, 6, 2, true, false, {}},
    PathCase{"any company may shoot at the enemy jeep",
             [](Board& b) { b.put(R, 6, 4, West, 1); b.put(G, Jeep, 6, West); b.freePrisoners(G, 3); }, R, 6, 4, 6, 2, true, true, {West, true, 11}},
    PathCase{"no shot where shooting is not allowed",
             [](Board& b) { b.put(G, 0, 4, West, 2); b.put(R, 1, 6, West, 1); }, G, 0, 4, 6, 2, false, false, {}},
    PathCase{"never at an own vehicle", [](Board& b) { b.put(G, 0, 4, West, 2); b.put(G, 1, 6, West); }, G, 0, 4, 6, 2, true, false, {}},
    PathCase{"a shot flies over a mine and a vehicle",
             [](Board& b) { b.put(G, 0, 4, Oost, 2); b.layMine(G, 0, 5); b.put(R, 3, 6, West); b.put(R, 1, 7, Noord, 1); }, G, 0, 4, 7, 3, true, true, {Oost, true, -2}},
    PathCase{"only at the exact count",
             [](Board& b) { b.put(G, 0, 4, Oost, 2); b.put(R, 1, 6, West, 1); }, G, 0, 4, 6, 3, true, false, {}},
    PathCase{"not at a vehicle on its own reserve square (army 2)",
             [](Board& b) { b.put(G, 0, 1, Oost, 5); b.put(R, 1, Reserve2, Zuid); }, G, 0, 1, Reserve2, 1, true, false, {}},
    PathCase{"not at a vehicle on its own reserve square (army 1)",
             [](Board& b) { b.put(R, 0, 70, West, 5); b.put(G, 1, Reserve1, West); }, R, 0, 70, Reserve1, 1, true, false, {}}
));

// The forbidden targets are refused before anything else is read: the heading stays as it was.
TEST(PathValidationForbidden, EachArmysForbiddenTargetsAreRefusedAtOnce)
{
    const struct {
        Leger army;
        Vak from;
        Vak to;
    } cases[] = {
        {G, 1, Reserve2}, {G, 100, HQ2}, {G, 100, Kamp2}, {G, 112, Eiland2},
        {R, 68, Reserve1}, {R, 71, HQ1}, {R, 71, Kamp1}, {R, 80, Eiland1},
    };
    for (const auto& c : cases) {
        Board b;
        // Five companies, together with shooting allowed below, rule out lack of strength as the
        // reason for the refusal.
        b.put(c.army, 0, c.from, c.from == 1 || c.from == 100 ? Oost : Noord, 5);
        // No vehicle here starts facing Zuid, so a Direct overwritten with the vehicle's own
        // heading would show.
        b.r.Direct = Zuid;
        b.r.VlagLaden = true;
        EXPECT_FALSE(Controleer_Pad(b.s, b.r, c.army, 0, {c.from, c.to}, 1, true)) << armyNumber(c.army) << " -> " << c.to;
        EXPECT_EQ(b.r.Direct, Zuid) << c.to;
        EXPECT_FALSE(b.r.VlagLaden) << "cleared even when refused at once";
        b.expectSound();
    }
}

// The rows fit this order: three vehicles in the HQ keep everyone in, even with a six; a sum of
// six, a single six included as 6 + 0, opens the HQ only; otherwise a six among two dice opens the
// road. Path then holds the other die plus one for the step into the HQ: 6 and 3 give 4, 6 and 6
// give 7.
TEST(CampDeparture, OneDieOrBothDice)
{
    using turn::CampDeparture;
    using Way = CampDeparture::Way;
    const struct {
        // hq is the number of vehicles in the HQ, and d2 is 0 when one die is played.
        qint16 hq, d1, d2;
        CampDeparture want;
    } cases[] = {
        {0, 6, 0, {Way::HqOnly, 0}},   // one die: a six enters the HQ
        {0, 5, 0, {}},                 // one die: nothing but a six
        {3, 6, 0, {}},                 // a full HQ keeps every camp vehicle in
        {2, 6, 0, {Way::HqOnly, 0}},
        {0, 2, 4, {Way::HqOnly, 0}},   // both dice adding up to six: only the HQ
        {0, 6, 3, {Way::Path, 4}},     // one six: the other die plus one
        {0, 3, 6, {Way::Path, 4}},
        {0, 6, 6, {Way::Path, 7}},
        {0, 2, 3, {}},                 // no six: the camp cannot be left
        {3, 6, 3, {}},
        {3, 1, 5, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(turn::campDeparture(c.hq, c.d1, c.d2), c.want) << c.hq << " " << c.d1 << " " << c.d2;
}

} // namespace
