/*
 * Table-driven checks of the road search Zoek_Pad, which looks for a road of a given number of
 * steps between two squares for one army. Each case gives the army, both squares, the length and
 * the expected outcome, and one parameterised test compares the verdict and the recorded squares.
 */
#include "cards/exact_path.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace board;
using cards::Zoek_Pad;

namespace {

struct ExactPathCase {
    const char* what;
    Leger army;
    Vak from;
    Vak to;
    int steps;
    bool found;
    // The level counts the steps still to go, so a road reads from the highest level down. From 19
    // to 73 in five steps, 19 stands at level 5 and 79, 78, 75, 74 and 73 follow at levels 4 to 0.
    std::vector<std::pair<int, Vak>> levels;  // Pad(level) = square
};

void PrintTo(const ExactPathCase& c, std::ostream* os)
{
    *os << c.what;
}

class ExactPath : public ::testing::TestWithParam<ExactPathCase> {};

TEST_P(ExactPath, FindsTheFirstRoadInSlotOrderOrSaysThereIsNone)
{
    const ExactPathCase& c = GetParam();
    const cards::ExactPath p = Zoek_Pad(c.army, c.from, c.to, qint16(c.steps));
    EXPECT_EQ(p.found, c.found);
    // Stops the test on a wrong size, because the indexing below does no bounds check: four steps
    // need five entries, levels 0 to 4.
    ASSERT_EQ(p.Pad.size(), std::size_t(c.steps) + 1);
    EXPECT_EQ(p.Pad[std::size_t(c.steps)], c.from);
    for (const auto& [level, square] : c.levels)
        EXPECT_EQ(p.Pad[std::size_t(level)], square) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(Roads, ExactPath, ::testing::Values(
    ExactPathCase{"army 1 from 75 to 71 in four", Geregeld, 75, 71, 4, true, {{0, 71}, {1, 72}, {2, 73}, {3, 74}}},
    ExactPathCase{"at fork 75 slot order takes 74 before 76", Geregeld, 19, 73, 5, true,
                  {{0, 73}, {1, 74}, {2, 75}, {3, 78}, {4, 79}}},
    ExactPathCase{"own camp reached early, lower levels untouched", Geregeld, 72, Kamp1, 5, true,
                  {{4, 71}, {3, HQ1}, {2, Kamp1}, {1, 0}, {0, 0}}},
    ExactPathCase{"army 2 into its camp early", Rebellen, 99, Kamp2, 5, true, {{4, 100}, {3, HQ2}, {2, Kamp2}}},
    ExactPathCase{"enemy HQ is no exception", Geregeld, 99, HQ2, 2, true, {{1, 100}, {0, HQ2}}},
    ExactPathCase{"never into the enemy camp", Geregeld, 100, Kamp2, 2, false, {{1, -1}}},
    ExactPathCase{"own camp of army 2 is army 1's enemy camp", Rebellen, 100, Kamp2, 2, true, {{1, HQ2}, {0, Kamp2}}},
    ExactPathCase{"a jump link is no move", Geregeld, 8, 41, 1, false, {{0, 41}}},
    ExactPathCase{"no road of that length", Geregeld, 92, 17, 5, false, {{4, -1}}},
    ExactPathCase{"never straight back over the same link", Geregeld, 75, 75, 2, false, {}},
    ExactPathCase{"army 2 rule-7 road stops short of 69", Rebellen, 64, 68, 4, true, {{3, 65}, {2, 66}, {1, 67}, {0, 68}}}
));

} // namespace
