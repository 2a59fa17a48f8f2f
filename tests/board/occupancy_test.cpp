#include "board/game_state.h"
#include "board/occupancy.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

using namespace board;

namespace {

struct Placed {
    Leger army;
    int veh;
    Vak square;
};

struct MineOn {
    Leger army;
    int mine;
    Vak square;
};

struct Case {
    const char* name;
    std::vector<Placed> vehicles;  // moved from their start places
    std::vector<MineOn> mines;
    std::array<int, 2> hqCount;                     // HQAantal of army 1 and army 2
    std::map<std::pair<Leger, int>, int> hqSlots;   // HQPlek of the vehicles in an HQ slot
    std::map<Vak, VakInhoud> occupied;              // Bezetting of the road squares not empty
};

} // namespace

// The occupancy follows from the positions alone: stale counts, slots and squares are
// cleared, HQ slots go in vehicle order, a fourth vehicle in an HQ gets no slot, and a vehicle
// stands above a mine on its square. The view shown changes nothing.
TEST(Occupancy, RebuiltFromThePositionsInBothViews)
{
    const Case cases[] = {
        {"a new game", {}, {}, {0, 0}, {}, {}},
        {"a partial HQ of army 1",
         {{Geregeld, 4, HQ1}, {Geregeld, 2, HQ1}}, {}, {2, 0},
         {{{Geregeld, 2}, 0}, {{Geregeld, 4}, 1}}, {}},
        {"a full HQ of army 2",
         {{Rebellen, 9, HQ2}, {Rebellen, 0, HQ2}, {Rebellen, 5, HQ2}}, {}, {0, 3},
         {{{Rebellen, 0}, 0}, {{Rebellen, 5}, 1}, {{Rebellen, 9}, 2}}, {}},
        {"four vehicles in the HQ of army 1",
         {{Geregeld, 8, HQ1}, {Geregeld, 1, HQ1}, {Geregeld, 6, HQ1}, {Geregeld, 3, HQ1}}, {}, {3, 0},
         {{{Geregeld, 1}, 0}, {{Geregeld, 3}, 1}, {{Geregeld, 6}, 2}}, {}},
        {"both HQs partial, vehicles and mines on the road",
         {{Geregeld, 0, 40}, {Rebellen, 3, 50}, {Rebellen, 7, 21}, {Geregeld, 10, HQ1}, {Rebellen, 1, HQ2},
          {Rebellen, 2, HQ2}},
         {{Geregeld, 0, 20}, {Geregeld, 1, 21}, {Rebellen, 4, 60}}, {1, 2},
         {{{Geregeld, 10}, 0}, {{Rebellen, 1}, 0}, {{Rebellen, 2}, 1}},
         {{40, occupantCode(Geregeld, 0)}, {50, occupantCode(Rebellen, 3)}, {21, occupantCode(Rebellen, 7)},
          {20, Mijn1}, {60, Mijn2}}},
    };
    for (const Case& c : cases) {
        for (Leger view : Legers) {
            SCOPED_TRACE(testing::Message() << c.name << ", view of army " << armyNumber(view));
            GameState s = newGameState();
            s.ZichtLeger = view;
            for (const Placed& p : c.vehicles)
                s.VehPos(p.army, p.veh) = p.square;
            for (const MineOn& m : c.mines)
                s.mijnen(m.army)(m.mine) = m.square;
            // Left over from an earlier position: all of it must go.
            s.Bezetting(77) = occupantCode(Geregeld, 5);
            s.HQAantal(Rebellen) = 2;
            s.HQVrij(Geregeld, 2) = false;
            s.HQPlek(Rebellen, 6) = 1;

            rebuildOccupancy(s);

            EXPECT_EQ(s.ZichtLeger, view);
            for (Leger a : Legers) {
                EXPECT_EQ(s.HQAantal(a), c.hqCount[armyIndex(a)]) << "army " << armyNumber(a);
                std::array<bool, HqSlotCount> taken{};
                for (int v = 0; v < VehicleCount; ++v) {
                    const auto slot = c.hqSlots.find({a, v});
                    const int expected = slot == c.hqSlots.end() ? GeenHQPlek : slot->second;
                    EXPECT_EQ(s.HQPlek(a, v), expected) << "army " << armyNumber(a) << " vehicle " << v;
                    if (expected != GeenHQPlek)
                        taken[std::size_t(expected)] = true;
                }
                for (int k = 0; k < HqSlotCount; ++k)
                    EXPECT_EQ(s.HQVrij(a, k), !taken[std::size_t(k)]) << "army " << armyNumber(a) << " slot " << k;
            }
            for (int sq = BordVakMin; sq <= BordVakMax; ++sq) {
                const auto it = c.occupied.find(Vak(sq));
                EXPECT_EQ(s.Bezetting(sq), it == c.occupied.end() ? Leeg : it->second) << "square " << sq;
            }
            // A second rebuild changes nothing.
            const GameState once = s;
            rebuildOccupancy(s);
            EXPECT_EQ(s, once);
        }
    }
}
