#include "cards/card7.h"

#include "board/board_graph.h"
#include "board/invariants.h"
#include "cards/exact_path.h"
#include "turn/move.h"
#include "turn/path_validation.h"

#include <algorithm>
#include <array>
#include <span>

namespace cards {

using namespace board;

namespace {

// One band of a relocation table: the road squares lo..hi go to the fixed square `target`, or
// (target 0) to their own square plus `offset`.
struct Band {
    Vak lo;
    Vak hi;
    int rule;
    Vak target;
    qint16 offset;
    qint16 moves = 5;
};

// Army 1 retreats towards its HQ 114 and camp 113.
constexpr std::array<Band, 31> retreatGeregeld{{
    {71, 74, 1, Kamp1, 0},     {83, 86, 1, Kamp1, 0},     {110, 111, 1, Kamp1, 0},
    {75, 75, 2, HQ1, 0},       {87, 87, 2, HQ1, 0},       {112, 112, 2, HQ1, 0},
    {76, 77, 3, 0, -5},        {88, 89, 3, 0, -5},
    {78, 79, 4, 0, -7},        {90, 91, 4, 0, -7},
    {1, 5, 5, 0, 72},
    {6, 6, 6, 1, 0},
    {7, 7, 7, 3, 0, 4},
    {19, 21, 8, 0, 54},
    {22, 23, 9, 0, 56},
    {35, 37, 10, 0, 50},
    {38, 39, 11, 0, 52},
    {52, 56, 12, 0, 33},
    {8, 18, 13, 0, -5},        {24, 34, 13, 0, -5},       {40, 51, 13, 0, -5},       {57, 70, 13, 0, -5},
    {94, 98, 14, 0, -64},
    {92, 93, 15, 0, -78},
    {103, 107, 16, 0, -37},
    {101, 102, 17, 0, -54},
    {99, 100, 18, 0, -5},      {108, 109, 18, 0, -5},
    {82, 82, 19, 104, 0},
    {81, 81, 20, 105, 0},
    {80, 80, 21, 106, 0},
}};

// Army 2 retreats towards its HQ 117 and camp 116.
constexpr std::array<Band, 31> retreatRebellen{{
    {81, 82, 1, Kamp2, 0},     {97, 100, 1, Kamp2, 0},    {106, 109, 1, Kamp2, 0},
    {80, 80, 2, HQ2, 0},       {96, 96, 2, HQ2, 0},       {105, 105, 2, HQ2, 0},
    {94, 95, 3, 0, 5},         {103, 104, 3, 0, 5},
    {92, 93, 4, 0, 7},         {101, 102, 4, 0, 7},
    {66, 70, 5, 0, 37},
    {65, 65, 6, 70, 0},
    {64, 64, 7, 68, 0, 4},
    {49, 51, 8, 0, 56},
    {47, 48, 9, 0, 54},
    {30, 34, 10, 0, 64},
    {16, 18, 11, 0, 80},
    {14, 15, 12, 0, 78},
    {1, 13, 13, 0, 5},         {19, 29, 13, 0, 5},        {35, 46, 13, 0, 5},        {52, 63, 13, 0, 5},
    {73, 77, 14, 0, -72},
    {78, 79, 15, 0, -56},
    {85, 89, 16, 0, -33},
    {90, 91, 17, 0, -52},
    {71, 72, 18, 0, 5},        {83, 84, 18, 0, 5},
    {110, 110, 19, 76, 0},
    {111, 111, 20, 75, 0},
    {112, 112, 21, 74, 0},
}};

constexpr int RuleCount = 21;

std::span<const Band> retreatTable(Leger army)
{
    return army == Geregeld ? std::span<const Band>(retreatGeregeld) : std::span<const Band>(retreatRebellen);
}

// A move that no path check precedes: the heading is given, nothing is taken aboard.
void cardMove(GameState& s, turn::PiecePictures& pictures, Leger army, qint16 veh, Route route, Richting heading)
{
    turn::SideResults r = turn::SideResults::withoutCheck(heading);
    qint16 noCard = 0;
    turn::Verplaats_Voertuig(s, r, noCard, pictures, army, veh, route, false);
}

// The square a walk along `road` (road[moves] the start) ends on, with the heading of arrival
// there; nothing when no square before the first obstacle is free.
struct WalkEnd {
    Vak square;
    Richting heading;
};
std::optional<WalkEnd> walk(const GameState& s, Leger army, const std::vector<Vak>& road)
{
    const Vak enemyReserve = armySquares(army).enemyReserve;
    std::optional<WalkEnd> end;
    for (int k = int(road.size()) - 2; k >= 0; --k) {
        const Vak sq = road[std::size_t(k)];
        if (!isRoadSquare(sq))
            break;
        const VakInhoud c = s.Bezetting(sq);
        if (c == Leeg && sq == enemyReserve)
            continue;  // never a place to stop, but no obstacle either
        if (c == Leeg) {
            const int back = linkSlot(sq, road[std::size_t(k) + 1]);
            end = WalkEnd{sq, back >= 0 ? BuurRichting(sq, back) : Richting(-1)};
            continue;
        }
        if (isVehicleCode(c) && occupantArmy(c) == army)
            continue;  // passed over, never stopped on
        break;         // a mine or an enemy vehicle
    }
    return end;
}

} // namespace

std::optional<RelocationTarget> relocationTarget(Leger army, Vak p)
{
    for (const Band& b : retreatTable(army)) {
        if (p >= b.lo && p <= b.hi)
            return RelocationTarget{b.target != 0 ? b.target : Vak(p + b.offset), b.moves, b.rule};
    }
    return std::nullopt;
}

void Brandinstrukties(GameState& s, turn::PiecePictures& pictures, Leger army)
{
    const ArmySquares& own = armySquares(army);
    for (qint16 v = 0; v < VehicleCount; ++v) {
        const Vak p = s.VehPos(army, v);
        if (p == own.hq || contains(own.hqExits, p))
            cardMove(s, pictures, army, v, {p, own.camp}, s.DirVeh(army, v));
    }
    checkInvariantsInDebug(s, "card 7, drawer's part");
}

void Brandinstrukties_Terugtrekken(GameState& s, turn::PiecePictures& pictures, Leger army)
{
    // Targets of the vehicles on the road squares.
    std::array<std::optional<RelocationTarget>, VehicleCount> goal;
    for (qint16 v = 0; v < VehicleCount; ++v)
        goal[std::size_t(v)] = relocationTarget(army, s.VehPos(army, v));

    // Whole moves, in the order of the table's rows.
    std::array<bool, VehicleCount> moved{};
    for (int rule = 1; rule <= RuleCount; ++rule) {
        for (qint16 v = 0; v < VehicleCount; ++v) {
            const auto& g = goal[std::size_t(v)];
            if (!g || g->rule != rule)
                continue;
            const Route route{s.VehPos(army, v), g->target};
            turn::SideResults r;
            if (!turn::Controleer_Pad(s, r, army, v, route, g->moves, false))
                continue;
            qint16 noCard = 0;  // a move back towards the own HQ passes no outpost
            turn::Verplaats_Voertuig(s, r, noCard, pictures, army, v, route, false);
            moved[std::size_t(v)] = true;
        }
    }

    // Walks of the vehicles whose whole move was refused.
    for (qint16 v = 0; v < VehicleCount; ++v) {
        const auto& g = goal[std::size_t(v)];
        if (!g || moved[std::size_t(v)])
            continue;
        const Vak p = s.VehPos(army, v);
        const ExactPath road = Zoek_Pad(army, p, g->target, g->moves);
        if (!road.found)
            continue;
        if (const std::optional<WalkEnd> end = walk(s, army, road.Pad)) {
            const Richting heading = isHeading(end->heading) ? end->heading : s.DirVeh(army, v);
            cardMove(s, pictures, army, v, {p, end->square}, heading);
        }
    }
    checkInvariantsInDebug(s, "card 7, relocation");
}

void Kaart7_Brandinstrukties(GameState& s, turn::PiecePictures& pictures, Leger drawer)
{
    Brandinstrukties(s, pictures, drawer);
    Brandinstrukties_Terugtrekken(s, pictures, otherArmy(drawer));
}

} // namespace cards
