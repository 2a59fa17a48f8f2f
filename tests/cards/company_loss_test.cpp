/*
 * Runs Verlies_Kompagnies on small hand-built boards and checks who pays when an army loses
 * companies. The camp pays first; then a sweep looks for one vehicle able to pay the whole rest,
 * and a second sweep takes one company per vehicle. Each table row is played for both armies, and
 * whatever is taken must turn up in that army's reserve.
 */
#include "cards/company_loss.h"

#include "board/board_graph.h"
#include "radio_yambo_fixture.h"
#include "tests/support/test_names.h"

#include <vector>

namespace {

using namespace cards_test;

// Where a vehicle stands for a loss: in its HQ, or on the i-th square of its army's order.
struct Placed {
    int v;
    int order;  // index into VakVolgorde; 0: in the HQ
    int companies;
    int after;  // companies expected after the loss
};

// The loss may fall short of `count`, so `taken` is listed separately: it is both the expected
// return value and the growth of the reserve.
struct LossCase {
    const char* name;
    int count;
    int camp;
    std::vector<Placed> vehicles;
    int jeepPrisoners;
    int taken;
    int campAfter;
};

// In "second sweep follows the army's order", 3 are owed and no vehicle holds 3, so squares 5, 30
// and 45 give one each and square 60 keeps its 2.
const LossCase Cases[] = {
    {"camp pays everything", 3, 5, {{0, 30, 4, 4}}, 0, 3, 2},
    {"camp then one vehicle pays the rest", 3, 1, {{0, 30, 4, 2}}, 0, 3, 0},
    {"first sweep skips a vehicle that cannot pay the rest", 3, 0, {{1, 0, 2, 2}, {3, 40, 3, 0}}, 0, 3, 0},
    {"HQ vehicle pays before the road", 2, 0, {{1, 0, 2, 0}, {3, 10, 3, 3}}, 0, 2, 0},
    {"the earlier square in the army's order pays", 2, 0, {{0, 50, 3, 3}, {1, 20, 2, 0}}, 0, 2, 0},
    {"second sweep spreads one per vehicle", 3, 0, {{3, 60, 2, 1}, {1, 5, 2, 1}, {0, 30, 2, 1}}, 0, 3, 0},
    {"second sweep follows the army's order", 3, 0, {{3, 60, 2, 2}, {1, 5, 2, 1}, {0, 30, 2, 1}, {8, 45, 2, 1}}, 0, 3, 0},
    {"a single company pays only the last one owed", 3, 2, {{6, 30, 1, 0}}, 0, 3, 0},
    {"a vehicle keeps its last company in the second sweep", 3, 0, {{6, 30, 1, 1}, {8, 40, 1, 1}}, 0, 0, 0},
    {"fewer than owed ends after the second sweep", 3, 0, {{0, 40, 2, 1}, {3, 50, 1, 1}}, 0, 1, 0},
    {"the jeep never pays", 2, 0, {{0, 40, 1, 1}}, 3, 0, 0},
};

class CompanyLoss : public ::testing::TestWithParam<std::tuple<int, Leger>> {};

TEST_P(CompanyLoss, TakesFromCampHqAndRoadInOrder)
{
    const auto [i, a] = GetParam();
    const LossCase& c = Cases[i];
    SCOPED_TRACE(c.name);
    Board b;
    for (const Placed& p : c.vehicles) {
        if (p.order == 0)
            b.putInHq(a, p.v, 0, p.companies);
        else
            b.put(a, p.v, VakVolgorde(a, p.order), Oost, p.companies);
    }
    // The jeep's load is set through freePrisoners, not through put, and must come out of the loss
    // unchanged.
    if (c.jeepPrisoners > 0) {
        b.put(a, Jeep, VakVolgorde(a, 70), Oost);
        b.freePrisoners(a, c.jeepPrisoners);
    }
    setCamp(b, a, c.camp);
    // Taken after the whole set-up, so the later comparisons measure the loss alone.
    const GameState before = b.s;

    EXPECT_EQ(cards::Verlies_Kompagnies(b.s, b.pictures, a, c.count), c.taken);

    EXPECT_EQ(b.s.KompKmp(a), c.campAfter);
    EXPECT_EQ(b.s.KompRes(a), before.KompRes(a) + c.taken);
    for (const Placed& p : c.vehicles) {
        EXPECT_EQ(b.s.CmpVeh(a, p.v), p.after) << "vehicle " << p.v;
        // The tag carries the company count too, so it has to change together with CmpVeh, and the
        // recorded picture with the tag.
        EXPECT_EQ(tagCompanies(b.s.Tag(a, p.v), p.v), p.after) << "vehicle " << p.v;
        EXPECT_EQ((b.pictures.vehicles[{a, p.v}].name), b.s.Tag(a, p.v));
        EXPECT_EQ(b.s.VehPos(a, p.v), before.VehPos(a, p.v));
    }
    EXPECT_EQ(b.s.CmpVeh(a, Jeep), c.jeepPrisoners);
    // The other army is never touched.
    EXPECT_EQ(b.s.KompRes(otherArmy(a)), before.KompRes(otherArmy(a)));
    b.expectSound();
}

INSTANTIATE_TEST_SUITE_P(Cases, CompanyLoss,
                         ::testing::Combine(::testing::Range(0, int(std::size(Cases))),
                                            ::testing::Values(Geregeld, Rebellen)),
                         [](const auto& info) {
                             // GoogleTest needs unique test names, so two rows may not share a
                             // name.
                             return test_names::identifier(Cases[std::get<0>(info.param)].name) + "_" +
                                    test_names::army(std::get<1>(info.param));
                         });

// When the reserve, the prisoners and the jeep hold everything, no sweep runs at all.
TEST(CompanyLossEnd, NothingLeftToTake)
{
    Board b;
    setCamp(b, Rebellen, 0);
    EXPECT_EQ(cards::Verlies_Kompagnies(b.s, b.pictures, Rebellen, 3), 0);
    EXPECT_EQ(b.s.KompRes(Rebellen), AlleKompagnies);
    b.expectSound();
}

} // namespace
