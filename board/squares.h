#pragma once

#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

// The codes of the board: squares (Vak), headings (Richting), armies (Leger) and mine styles,
// with the named groups of squares that the rules of the game refer to. All plain constants.
namespace board {

using Vak = qint16;       // a square: 0 Arsenaal, 1..112 road squares, 113..118 camps/HQs/islands
using Richting = qint16;  // a heading: 0..3, and 4 for a jump link in the link table

// An army, with the number it has in files and picture names.
enum class Leger : qint16 {
    Geregeld = 1,  // green, moves on odd turns
    Rebellen = 2,  // brown, moves on even turns
};
using enum Leger;

// Square codes.
inline constexpr Vak Arsenaal = 0;      // out of play, in the stock frame
inline constexpr Vak BordVakMin = 1;    // road squares 1..112
inline constexpr Vak BordVakMax = 112;
inline constexpr Vak Kamp1 = 113;
inline constexpr Vak HQ1 = 114;
inline constexpr Vak Eiland1 = 115;     // army 1's captured companies; army 1's jeep starts there
inline constexpr Vak Kamp2 = 116;
inline constexpr Vak HQ2 = 117;
inline constexpr Vak Eiland2 = 118;
inline constexpr Vak GeenVak = 119;     // no square hit; never a position
inline constexpr Vak Reserve1 = 69;     // army 1's flags lie here
inline constexpr Vak Reserve2 = 2;      // army 2's flags lie here

inline constexpr bool isRoadSquare(int s) { return s >= BordVakMin && s <= BordVakMax; }

// Headings; the letter is the last character of a vehicle's picture name.
inline constexpr Richting Noord = 0;
inline constexpr Richting Oost = 1;
inline constexpr Richting Zuid = 2;
inline constexpr Richting West = 3;
inline constexpr Richting Sprong = 4;   // only in BuurRichting: the link is a jump link

inline constexpr bool isHeading(int r) { return r >= Noord && r <= West; }
// "n", "o", "z", "w" for 0..3; 0 (no letter) for anything else.
inline constexpr char headingLetter(int r)
{
    constexpr char letters[] = {'n', 'o', 'z', 'w'};
    return isHeading(r) ? letters[r] : '\0';
}
// The heading of a letter; -1 for any other character.
inline constexpr Richting headingFromLetter(char c)
{
    switch (c) {
    case 'n': return Noord;
    case 'o': return Oost;
    case 'z': return Zuid;
    case 'w': return West;
    default: return -1;
    }
}

// Armies.
inline constexpr std::array<Leger, 2> Legers{Geregeld, Rebellen};
// The army's number, 1 or 2, as files and picture names write it.
inline constexpr int armyNumber(Leger a) { return static_cast<int>(a); }
// The army's row in a two-army array: 0 for army 1, 1 for army 2.
inline constexpr int armyIndex(Leger a) { return armyNumber(a) - 1; }
inline constexpr bool isArmy(int a) { return a == 1 || a == 2; }
inline constexpr bool isArmy(Leger a) { return isArmy(armyNumber(a)); }
// The army of a number read from a file; nothing for any number but 1 and 2.
inline constexpr std::optional<Leger> armyFromNumber(int a)
{
    return isArmy(a) ? std::optional<Leger>(static_cast<Leger>(a)) : std::nullopt;
}
inline constexpr Leger otherArmy(Leger a) { return a == Geregeld ? Rebellen : Geregeld; }

// Mine styles of the road squares (MijnBeeld).
using MijnStijl = qint16;
inline constexpr MijnStijl GeenMijnplek = 0;  // no mine may be left here
inline constexpr MijnStijl StijlL = 1;        // vertical picture "mijn_a_l.gif"
inline constexpr MijnStijl StijlU = 2;        // horizontal picture "mijn_a_u.gif"
inline constexpr MijnStijl StijlR = 3;        // vertical picture "mijn_a_r.gif"

// A step from one square to the next, as in an outpost passage.
struct Step {
    Vak from;
    Vak to;
};

// Where an action goes: from the vehicle's square to the target. A struct of its own, so that a
// vehicle index or a count cannot be passed where the squares belong.
struct Route {
    Vak from;
    Vak to;
};

// The named groups of squares.
struct JumpLink {
    Vak a;
    Vak b;
};
inline constexpr std::array<JumpLink, 6> SprongVerbinding{{
    {8, 41}, {11, 58}, {17, 23}, {28, 63}, {32, 37}, {47, 53},
}};
inline constexpr std::array<Vak, 12> StrategischPunt{8, 11, 17, 23, 28, 32, 37, 41, 47, 53, 58, 63};
inline constexpr std::array<Vak, 2> Haven{11, 58};
inline constexpr std::array<Vak, 4> Luchthaven{17, 23, 47, 53};
// The coast roads: the top and bottom roads without the reserve squares 2 and 69.
inline constexpr std::array<Vak, 35> Kustweg{
    1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 70,
};
inline constexpr std::array<Vak, 2> HQUitgang1{71, 83};
inline constexpr std::array<Vak, 2> HQUitgang2{100, 109};
inline constexpr std::array<Step, 2> Voorpost1{{{74, 75}, {86, 87}}};
inline constexpr std::array<Step, 2> Voorpost2{{{97, 96}, {106, 105}}};
// The home zones where the army's Personnel card Hinderlaag can hit an enemy vehicle.
inline constexpr std::array<Vak, 17> HinderlaagZone1{
    71, 72, 73, 74, 75, 76, 78, 83, 84, 85, 86, 87, 88, 90, 110, 111, 112,
};
inline constexpr std::array<Vak, 17> HinderlaagZone2{
    80, 81, 82, 93, 95, 96, 97, 98, 99, 100, 102, 104, 105, 106, 107, 108, 109,
};

// The squares and steps that belong to one army. The same rule serves both armies with
// the constants of this table, so per-army procedures are written once.
struct ArmySquares {
    Vak camp;
    Vak hq;
    Vak island;                       // the army's prison island (its captured companies)
    Vak reserve;                      // where the army's flags wait to be fetched
    Vak enemyReserve;                 // never a target for this army
    std::array<Vak, 2> hqExits;       // the two road squares linked to the HQ
    std::array<Step, 2> outposts;     // outpost passages that earn a compass card
    std::span<const Vak> ambushZone;  // home zone of the army's Hinderlaag card
};

// The table of army a (1 or 2); any other value is a programming error (std::out_of_range).
const ArmySquares& armySquares(Leger a);
// True for army 1, false for army 2; any other value is a programming error (std::out_of_range).
bool isArmyOne(Leger a);

// True when s is one of the squares of the list.
bool contains(std::span<const Vak> list, Vak s);

} // namespace board
