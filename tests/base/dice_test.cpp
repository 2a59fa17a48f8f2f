/*
 * Pins down the chain from a uniform draw to a die face or a card. A table of 24000 faces is
 * filled, then balanced by swaps, and a draw picks one entry of it; cards come straight from the
 * draw by rounding. Most tests pass in their own table or random source with a fixed seed, so
 * their results repeat. The last test uses the global table and the shared source instead, and has
 * to build the table before it rolls.
 */
#include "base/dice.h"

#include "base/global.h"
#include "platform/random_source.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The largest double below 1, the highest value a draw in the range from 0 up to but not including
// 1 can take.
constexpr double JustBelowOne = 1.0 - 0x1.0p-53;

std::array<int, 7> faceCounts(const dice::Table& table)
{
    // Slot 0 collects entries below 1, so a properly filled table leaves it at 0; the clamp keeps
    // the index inside the array.
    std::array<int, 7> count{};
    for (const qint16 face : table)
        ++count[std::clamp<int>(face, 0, 6)];
    return count;
}

// A table whose first entries are `start`, followed by the faces 1 to 6 in turn.
dice::Table tableStartingWith(std::initializer_list<qint16> start)
{
    dice::Table table{};
    int i = 0;
    for (const qint16 face : start)
        table[i++] = face;
    // The cycle starts again at 1 after the given entries, whatever their number: {3, 3} is
    // followed by 1, 2, 3 and so on.
    for (int n = 0; i < dice::TableSize; ++i, ++n)
        table[i] = static_cast<qint16>(n % 6 + 1);
    return table;
}

} // namespace

TEST(DiceTable, HoldsFourThousandOfEachFaceAndEndsBalanced)
{
    for (const quint64 seed : {1ull, 2ull, 42ull, 1234567ull}) {
        platform::RandomSource random;
        random.seed(seed);
        dice::Table table{};
        dice::fillTable(table, random);
        EXPECT_EQ(faceCounts(table), (std::array<int, 7>{0, 4000, 4000, 4000, 4000, 4000, 4000})) << seed;

        // This copy from before the balancing is what the pair check below compares with.
        const dice::Table filled = table;
        EXPECT_GE(dice::balanceTable(table, random), 1);
        EXPECT_EQ(faceCounts(table), (std::array<int, 7>{0, 4000, 4000, 4000, 4000, 4000, 4000})) << seed;
        EXPECT_TRUE(dice::isBalanced(dice::measure(table))) << seed;

        // The passes only exchange the two entries of each mirror pair.
        for (int r = 0; r < dice::TableSize / 2; ++r) {
            // Entry 0 pairs with 23999 and entry 11999 with 12000. Swaps inside such pairs change
            // the order but leave the face counts as they were.
            const int m = dice::TableSize - 1 - r;
            ASSERT_TRUE((table[r] == filled[r] && table[m] == filled[m])
                        || (table[r] == filled[m] && table[m] == filled[r])) << "entry " << r;
        }
    }
}

TEST(DiceTable, TheSameSeedBuildsTheSameTable)
{
    dice::Table first{}, second{};
    for (dice::Table* table : {&first, &second}) {
        // A new source in each round starts both tables from the same state; balancing draws on
        // from where filling stopped.
        platform::RandomSource random;
        random.seed(platform::seedFor(1, 0, 99u));
        dice::fillTable(*table, random);
        dice::balanceTable(*table, random);
    }
    EXPECT_EQ(first, second);
}

TEST(DiceTable, MeasuresTheFirstEntriesOnly)
{
    struct Case { const char* what; dice::Table table; dice::Balance balance; };
    // 3200 entries of 1..6 in turn: faces 1 and 2 come 534 times, the others 533.
    const Case cases[] = {
        {"faces in turn", tableStartingWith({}), {1, 0}},
        {"a run of five 4s", tableStartingWith({4, 4, 4, 4, 4}), {5, 3}},
        {"two runs of three 2s", tableStartingWith({2, 2, 2, 5, 2, 2, 2}), {6, 2}},
        {"a run of two", tableStartingWith({3, 3}), {2, 0}},
    };
    // Worked example for the five 4s: the other 3195 entries hold 532 full cycles plus 1, 2 and 3,
    // so face 4 comes 537 times and faces 5 and 6 come 532 times, a spread of 5. In a run, the
    // entries from the third on count towards worst, so five 4s give 3 and two runs of three 2s
    // give 1 + 1.
    for (const Case& c : cases) {
        const dice::Balance b = dice::measure(c.table);
        EXPECT_EQ(b.spread, c.balance.spread) << c.what;
        EXPECT_EQ(b.worst, c.balance.worst) << c.what;
    }

    // A run that starts at entry 3198 counts only as far as entry 3199.
    dice::Table edge = tableStartingWith({});
    for (int i = 3198; i < 3210; ++i)
        edge[i] = 1;
    EXPECT_EQ(dice::measure(edge).worst, 0);
    // Entries 3197 to 3199 now form a run of three inside the measured part; before this, only two
    // of the 1s lay inside it.
    edge[3197] = 1;
    EXPECT_EQ(dice::measure(edge).worst, 1);

    // The cases sit on both sides of each limit: a spread of 39 passes and 40 fails, a worst of 20
    // passes and 21 fails.
    struct Limit { dice::Balance balance; bool balanced; };
    for (const Limit& l : {Limit{{39, 20}, true}, Limit{{40, 0}, false}, Limit{{0, 21}, false}})
        EXPECT_EQ(dice::isBalanced(l.balance), l.balanced) << l.balance.spread << " " << l.balance.worst;
}

TEST(DiceTable, EveryDrawPicksAPlaceInTheTable)
{
    dice::Table table{};
    for (int i = 0; i < dice::TableSize; ++i)
        table[i] = static_cast<qint16>(i % 6 + 1);
    // Each of the three marked places gets a face its neighbours do not have, so a draw that lands
    // one entry off shows up. The draw 0.5 belongs to entry 0.5 * 24000 = 12000.
    table[0] = 4;
    table[12000] = 5;
    table[23999] = 2;
    EXPECT_EQ(dice::faceForDraw(table, 0.0), 4);
    EXPECT_EQ(dice::faceForDraw(table, 0.5), 5);
    EXPECT_EQ(dice::faceForDraw(table, JustBelowOne), 2);
}

TEST(RandomCard, FollowsTheRoundingOfTheDraw)
{
    struct Case { double u; qint16 card; };
    // Here k is u * 32000 + 1 rounded to a whole number, and the card is the remainder of k by 32,
    // plus 1. For k = 31 that is card 32, for k = 32 the remainder is 0 and the card is 1.
    const Case cases[] = {
        {0.0, 2},                    // k = 1
        {JustBelowOne, 2},           // k = 32001
        {31.0 / 32000, 1},           // k = 32
        {30.0 / 32000, 32},          // k = 31
        {1.4 / 32000, 3},            // k = 2
        {0.6 / 32000, 3},            // 1.6 rounds up to 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(dice::cardForDraw(c.u), c.card) << c.u;

    QSet<qint16> seen;
    // These draws take k through 1 to 32000, so every remainder, and with it every card, turns up.
    for (int i = 0; i < 32000; ++i)
        seen.insert(dice::cardForDraw(i / 32000.0));
    EXPECT_EQ(seen.size(), 32);
    EXPECT_TRUE(seen.contains(1) && seen.contains(32) && !seen.contains(0) && !seen.contains(33));
}

TEST(RandomSeeds, ClockSeedsRoundHalfToEven)
{
    struct Case { double seconds; int modulus; float seed; };
    // The seconds are rounded first, then reduced by the modulus, then raised by 1. So 10.5 goes
    // to 10 and gives 11, 11.5 goes to 12 and gives 13, and 86399.6 becomes 86400, which leaves
    // 14400 after 24000 and gives 14401.
    const Case cases[] = {
        {0.0, 24000, 1}, {10.5, 24000, 11}, {11.5, 24000, 13}, {10.49, 32000, 11},
        {23999.6, 24000, 1}, {86399.6, 24000, 14401}, {86399.6, 32000, 22401},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dice::clockSeed(c.seconds, c.modulus), c.seed) << c.seconds;
}

TEST(RandomSeeds, ATestSeedMakesEverySeedingReproducible)
{
    EXPECT_EQ(platform::seedFor(2, 12345, std::nullopt), 12345u); // no test seed: the clock
    // With a test seed the clock value no longer matters, but the first argument and the test seed
    // itself still do.
    EXPECT_EQ(platform::seedFor(2, 12345, 7u), platform::seedFor(2, 99999, 7u));
    EXPECT_NE(platform::seedFor(1, 12345, 7u), platform::seedFor(2, 12345, 7u));
    EXPECT_NE(platform::seedFor(1, 12345, 7u), platform::seedFor(1, 12345, 8u));
}

TEST(RandomSource, DrawsStayBelowOne)
{
    platform::RandomSource random;
    random.seed(5);
    double lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const double u = random.uniform();
        ASSERT_TRUE(u >= 0.0 && u < 1.0) << u;
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    // Over 200000 draws both ends of the range should be reached, which catches a source that
    // stays in a narrow band.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(RandomSources, RollsAndCardsComeFromTheBuiltTable)
{
    Build_Dice_Table();
    EXPECT_EQ(faceCounts(global().DiceTable), (std::array<int, 7>{0, 4000, 4000, 4000, 4000, 4000, 4000}));

    QSet<qint16> faces, cards;
    for (int i = 0; i < 5000; ++i) {
        faces.insert(Roll_Die());
        cards.insert(Random_Card());
    }
    EXPECT_EQ(faces, (QSet<qint16>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(cards.size(), 32);
    EXPECT_TRUE(cards.contains(1) && cards.contains(32) && !cards.contains(0) && !cards.contains(33));

    // Later calls draw on without seeding again.
    platform::RandomSource expected;
    // A private source with the same seed predicts the shared one. Each roll and each card must
    // use exactly one draw, in this order, or the two sequences drift apart.
    expected.seed(777);
    platform::randomSource().seed(777);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Roll_Die(), dice::faceForDraw(global().DiceTable, expected.uniform())) << i;
        EXPECT_EQ(Random_Card(), dice::cardForDraw(expected.uniform())) << i;
    }
}
