/*
 * Turns draws from the shared generator into die faces and card numbers. Build_Dice_Table has to
 * run before Roll_Die, which only looks up a face in global().DiceTable. The steps in namespace
 * dice get their table, generator or draw as arguments and touch no global data. Since dice and
 * cards share one generator, each draw or seeding affects what the other gets next.
 */
#include "base/dice.h"

#include "base/global.h"
#include "platform/random_source.h"

#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

// The moments at which the game seeds its generator.
enum SeedMoment : quint32 { AtBuild = 1, AtFirstRoll = 2, AtFirstCard = 3 };

// Each of Roll_Die and Random_Card seeds the generator once, on its first call of the run.
struct SeedState {
    bool Seeded = false;
    float Seed = 0;
};

// Later calls return at the first test, so moment and modulus matter only once per state.
void seedOnce(SeedState& state, SeedMoment moment, int modulus)
{
    if (state.Seeded)
        return;
    const double seconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    state.Seed = dice::clockSeed(seconds, modulus);
    platform::randomSource().seed(platform::seedFor(moment, static_cast<quint64>(state.Seed)));
    state.Seeded = true;
}

// The place a draw u (0 <= u < 1) picks out of the whole table.
int indexForDraw(double u)
{
    // A draw of 0.5 gives place 12000; the clamp keeps a draw of exactly 1 at 23999, inside the
    // table.
    return std::clamp(static_cast<int>(u * dice::TableSize), 0, dice::TableSize - 1);
}

int drawIndex(platform::RandomSource& random)
{
    return indexForDraw(random.uniform());
}

} // namespace

namespace dice {

void fillTable(Table& table, platform::RandomSource& random)
{
    // Zero marks a free place, which works because no face is 0.
    table.fill(0);
    for (qint16 face = 1; face <= 5; ++face) {
        for (int n = 0; n < TableSize / 6; ++n) {
            int r = drawIndex(random);
            // Draws again until the place is free, so no face is overwritten and each keeps its
            // exact count.
            while (table[r] != 0)
                r = drawIndex(random);
            table[r] = face;
        }
    }
    // The last face needs no draws: it gets whatever is still free.
    std::replace(table.begin(), table.end(), qint16(0), qint16(6));
}

int balanceTable(Table& table, platform::RandomSource& random)
{
    int repetitions = 0;
    // Shuffles at least once, even when the table is balanced already.
    do {
        ++repetitions;
        for (int pass = 0; pass < 10; ++pass) {
            for (int n = 0; n < TableSize; ++n) {
                const int r = drawIndex(random);
                // Swapping keeps the count of each face in the whole table. The measured entries 0
                // to 3199 change only by trading with 20800 to 23999.
                std::swap(table[r], table[TableSize - 1 - r]);
            }
        }
    } while (!isBalanced(measure(table)));
    return repetitions;
}

Balance measure(const Table& table)
{
    // Seven slots let a face serve as its own index; slot 0 stays unused.
    std::array<int, 7> count{};
    std::array<int, 7> longRuns{};
    int run = 0;
    for (int i = 0; i < MeasuredEntries; ++i) {
        const qint16 face = table[i];
        // Four equal faces give runs 1, 2, 3, 4, and the last two count as long.
        run = (i > 0 && table[i - 1] == face) ? run + 1 : 1;
        if (face < 1 || face > 6)
            continue;
        ++count[face];
        if (run > 2)
            ++longRuns[face];
    }
    // Starts at slot 1, as the zero in slot 0 would always be the fewest.
    const auto [fewest, most] = std::minmax_element(count.begin() + 1, count.end());
    return {*most - *fewest, *std::max_element(longRuns.begin() + 1, longRuns.end())};
}

bool isBalanced(const Balance& balance)
{
    return balance.spread < 40 && balance.worst < 21;
}

qint16 faceForDraw(const Table& table, double u)
{
    return table[indexForDraw(u)];
}

qint16 cardForDraw(double u)
{
    // A draw of 0.5 gives k = 16001, which leaves 1 after division by 32, so card 2.
    const auto k = static_cast<qint32>(std::nearbyint(u * 32000.0 + 1.0));
    return static_cast<qint16>(k % 32 + 1);
}

float clockSeed(double secondsSinceMidnight, int modulus)
{
    // With modulus 24000, 43200.5 rounds to 43200, leaves 19200 and gives 19201. Adding 1 keeps
    // the seed above zero.
    const auto seconds = static_cast<qint64>(std::nearbyint(secondsSinceMidnight));
    return static_cast<float>(seconds % modulus + 1);
}

} // namespace dice

void Build_Dice_Table()
{
    platform::RandomSource& random = platform::randomSource();
    random.seed(platform::seedFor(AtBuild, static_cast<quint64>(QDateTime::currentMSecsSinceEpoch())));
    dice::fillTable(global().DiceTable, random);
    dice::balanceTable(global().DiceTable, random);
}

qint16 Roll_Die()
{
    static SeedState state;
    seedOnce(state, AtFirstRoll, 24000);
    return dice::faceForDraw(global().DiceTable, platform::randomSource().uniform());
}

qint16 Random_Card()
{
    static SeedState state;
    // This restarts the generator for the dice too, even when rolls came before.
    seedOnce(state, AtFirstCard, 32000);
    return dice::cardForDraw(platform::randomSource().uniform());
}
