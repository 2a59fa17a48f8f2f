#pragma once

#include <QtGlobal>
#include <array>

namespace platform { class RandomSource; }

// The random sources of the game. At start-up Build_Dice_Table fills DiceTable with 4000 of
// each die face and shuffles it until its first 3200 entries look balanced; every die roll,
// the toss included, takes a face from a random place of that table. Random_Card gives the
// numbers for the shuffle of the compass deck. All of them draw from the program's one
// generator (platform::randomSource), which the game seeds from the clock when the table is
// built and again on the first roll and on the first card draw of the run.
void Build_Dice_Table();
qint16 Roll_Die();    // 1 to 6
qint16 Random_Card(); // 1 to 32

// The steps of the random sources, for the routines above and for the tests.
namespace dice {

constexpr int TableSize = 24000;
constexpr int MeasuredEntries = 3200;
using Table = std::array<qint16, TableSize>;

// Empties the table and puts 4000 of each face 1 to 5 on random free places; the 4000 places
// left get a 6.
void fillTable(Table& table, platform::RandomSource& random);

// Repeats ten passes of random swaps of mirror entries (r with 23999 - r) until the first
// 3200 entries are balanced; returns the number of repetitions. No window events are
// processed meanwhile: a game must never start on a half-built table.
int balanceTable(Table& table, platform::RandomSource& random);

// The balance of entries 0 to 3199: `spread` is the largest difference between two faces'
// counts; `worst` is the largest number, over the faces, of entries that end a run of more
// than two equal faces (a run of L >= 3 counts L - 2).
struct Balance {
    int spread = 0;
    int worst = 0;
};
Balance measure(const Table& table);
bool isBalanced(const Balance& balance); // spread < 40 and worst < 21

// The face at the place a draw u (0 <= u < 1) picks out of all 24000.
qint16 faceForDraw(const Table& table, double u);

// The card number for a draw u: k = u * 32000 + 1 rounded half to even, then (k mod 32) + 1.
qint16 cardForDraw(double u);

// The seed the game takes from the clock on a first roll or card draw: the seconds since
// midnight rounded half to even, modulo `modulus`, plus 1.
float clockSeed(double secondsSinceMidnight, int modulus);

} // namespace dice
