#include "turn/shot.h"

#include "turn/move.h"
#include "turn/path_validation.h"
#include "turn/preconditions.h"
#include "rules_fixture.h"

using namespace board;
using namespace rules_test;

namespace {

constexpr Leger G = Geregeld;
constexpr Leger R = Rebellen;

// Army `shooter` fires at vehicle v of the other army; the local army and the view are army 1.
void shoot(Board& b, Leger shooter, int v, Leger lok = G)
{
    turn::Schiet_Op_Voertuig(b.s, b.pictures, lok, shooter, qint16(v));
}

const VehiclePicture& picture(const Board& b, Leger a, int v) { return b.pictures.vehicles.at({a, v}); }

TEST(Shot, ATargetWithCompaniesAndNoCargoLosesOneAsPrisoner)
{
    const struct {
        Leger target;
        int veh;
        int companies;
        Richting facing;
        const char* name;
    } cases[] = {
        {R, 0, 5, West, "tank_2_4_w"},
        {G, 4, 3, Zuid, "infanterie_1_2_0_z"},
        {G, 7, 1, Oost, "commando_1_0_0_o"},
    };
    for (const auto& c : cases) {
        Board b;
        b.put(c.target, c.veh, 40, c.facing, c.companies);
        shoot(b, otherArmy(c.target), c.veh);
        EXPECT_EQ(b.s.CmpVeh(c.target, c.veh), c.companies - 1);
        EXPECT_EQ(b.s.KompPrs(c.target), 1);
        EXPECT_EQ(b.s.Tag(c.target, c.veh), QString::fromLatin1(c.name));
        EXPECT_EQ(picture(b, c.target, c.veh).name, QString::fromLatin1(c.name));
        EXPECT_EQ(b.s.VehPos(c.target, c.veh), 40) << "a captured vehicle stays on its square";
        EXPECT_EQ(b.s.Bezetting(40), occupantCode(c.target, c.veh));
        EXPECT_EQ(picture(b, c.target, c.veh).place, roadPlace(40, c.facing));
        b.expectSound();
    }
}

TEST(Shot, AVehicleWithoutCompaniesIsDestroyedTheSecondShotAfterTheLast)
{
    Board b;
    b.put(R, 1, 40, West, 1);
    shoot(b, G, 1);
    EXPECT_EQ(b.s.VehPos(R, 1), 40);
    const qint16 reserve = b.s.KompRes(R);
    shoot(b, G, 1);
    EXPECT_EQ(b.s.VehPos(R, 1), Arsenaal);
    EXPECT_EQ(b.s.Bezetting(40), Leeg);
    EXPECT_EQ(b.s.KompRes(R), reserve) << "nothing aboard goes to the reserve";
    EXPECT_EQ(b.s.DirVeh(R, 1), West);
    EXPECT_EQ(b.s.Tag(R, 1), QStringLiteral("kanon_2_0_o"));
    b.expectSound();
}

TEST(Shot, DestroyedLoadGoesBackWhereItBelongs)
{
    // The jeep is always destroyed; its freed prisoners go to its reserve, not its camp.
    Board jeep;
    jeep.put(G, Jeep, 40, West);
    jeep.freePrisoners(G, 2);
    const qint16 camp = jeep.s.KompKmp(G);
    shoot(jeep, R, Jeep);
    EXPECT_EQ(jeep.s.KompRes(G), 12);
    EXPECT_EQ(jeep.s.KompKmp(G), camp);
    EXPECT_EQ(jeep.s.Tag(G, Jeep), QStringLiteral("jeep_1_0_o"));
    jeep.expectSound();

    // An infanterie with a flag is destroyed, not captured: companies to the reserve, the flag
    // back to the flag reserve.
    Board flag;
    flag.put(G, 5, 40, Oost, 3);
    flag.giveFlag(G, 5);
    shoot(flag, R, 5);
    EXPECT_EQ(flag.s.KompRes(G), 13);
    EXPECT_EQ(flag.s.KompPrs(G), 0);
    EXPECT_EQ(flag.s.VlagVeh(G), 0);
    EXPECT_EQ(flag.s.VlagRes(G), 5);
    EXPECT_EQ(flag.s.Tag(G, 5), QStringLiteral("infanterie_1_0_0_o"));
    flag.expectSound();
}

TEST(Shot, ACarriedMineReturnsToItsOwnersCamp)
{
    const struct {
        Leger carrier;
        int veh;
        Leger owner;
        int mine;
    } cases[] = {
        {R, 8, G, 2},  // army 2's genie with army 1's mine (code -3)
        {R, 9, R, 1},  // army 2's genie with its own mine
        {G, 6, G, 4},  // army 1's commando with its mine
        {G, 8, R, 0},  // army 1's genie with army 2's mine
    };
    for (const auto& c : cases) {
        Board b;
        b.put(c.carrier, c.veh, 40, Oost, 2);
        b.carryMine(c.carrier, c.veh, c.owner, c.mine);
        b.layMine(c.owner, (c.mine + 1) % 5, 6);  // another mine on the board stays there
        shoot(b, otherArmy(c.carrier), c.veh);
        EXPECT_EQ(b.s.mijnen(c.owner)(c.mine), armySquares(c.owner).camp);
        const MinePicture& m = b.pictures.mines.at({c.owner, c.mine});
        EXPECT_TRUE(m.visible);
        EXPECT_EQ(m.place, depotPlace(c.owner, c.mine));
        EXPECT_EQ(m.file, turn::minePictureFile(c.owner, "top"));
        EXPECT_EQ(b.s.mijnen(c.owner)((c.mine + 1) % 5), 6);
        EXPECT_EQ(b.s.KompRes(c.carrier), 12) << "a carrier is destroyed, not captured";
        b.expectSound();
    }
}

TEST(Shot, TheDestroyedVehicleLiesInTheStockOrBeneathIt)
{
    const struct {
        Leger view;   // also the local army
        Leger target;
        bool inFrame;
        double top;
    } cases[] = {
        {G, G, true, 1800},
        {G, R, false, 2535},
        {R, R, true, 1800},
        {R, G, false, 2535},
    };
    for (const auto& c : cases) {
        Board b;
        b.s.ZichtLeger = c.view;
        b.put(c.target, 3, 40, Oost);
        shoot(b, otherArmy(c.target), 3, c.view);
        const VehiclePicture& p = picture(b, c.target, 3);
        EXPECT_TRUE(p.inStock);
        EXPECT_EQ(p.inStockFrame, c.inFrame);
        EXPECT_EQ(p.place, (turn::PicturePlace{{120, c.top}, HorizontalPiece}));
        EXPECT_EQ(p.name, b.s.Tag(c.target, 3));
        b.expectSound();
    }
}

TEST(Shot, ASafeConductThatStandsAnnulsTheShot)
{
    Board b;
    b.put(R, Jeep, 40, Oost);
    b.freePrisoners(R, 1);
    const GameState before = b.s;
    int asked = 0;
    turn::Schiet_Op_Voertuig(b.s, b.pictures, G, G, Jeep, [&](Leger army, qint16 target) {
        ++asked;
        EXPECT_EQ(army, G);
        EXPECT_EQ(target, Jeep);
        return false;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(b.s, before);

    turn::Schiet_Op_Voertuig(b.s, b.pictures, G, G, Jeep, [](Leger, qint16) { return true; });
    EXPECT_EQ(b.s.VehPos(R, Jeep), Arsenaal);
    b.expectSound();
}

// The check names the target, the shot takes it: the same on both machines.
TEST(Shot, AllowedByTheCheckAndCarriedOutWithItsTarget)
{
    for (Leger view : {G, R}) {
        Board b;
        b.s.ZichtLeger = view;
        b.put(G, 0, 4, Oost, 2);
        b.put(R, 1, 6, West, 2);
        ASSERT_TRUE(turn::Controleer_Pad(b.s, b.r, G, 0, {4, 6}, 2, true));
        ASSERT_TRUE(b.r.Schot);
        const int target = (b.r.SchotDoel < 0 ? -b.r.SchotDoel : b.r.SchotDoel) - 1;
        shoot(b, G, target, view);
        EXPECT_EQ(b.s.CmpVeh(R, 1), 1);
        EXPECT_EQ(b.s.KompPrs(R), 1);
        EXPECT_EQ(b.s.DirVeh(G, 0), Oost) << "the shooter does not move";
        EXPECT_EQ(b.s.VehPos(G, 0), 4);
        b.expectSound();
    }
}

} // namespace

// Debug and sanitizer builds stop on an army, vehicle, square or heading out of range; a
// release build goes on without reading past a table.
TEST(RulesPreconditionsDeathTest, OutOfRangeArgumentsStopCheckedBuilds)
{
#if TARVELON_ASSERTS_ACTIVE
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Board b;
    b.put(G, 0, 4, Oost, 1);
    EXPECT_DEATH(turn::Controleer_Pad(b.s, b.r, static_cast<Leger>(3), 0, {4, 6}, 2, true), "isArmy");
    EXPECT_DEATH(turn::Controleer_Pad(b.s, b.r, G, 0, {4, 6}, 0, true), "Steps");
    EXPECT_DEATH(turn::Verplaats_Voertuig(b.s, b.r, b.cards, b.pictures, G, 11, {4, 6}, false), "isVehicle");
    EXPECT_DEATH(turn::Verplaats_Voertuig(b.s, b.r, b.cards, b.pictures, G, 0, {4, 119}, false), "isTargetSquare");
    b.r.Direct = 4;
    EXPECT_DEATH(turn::Verplaats_Voertuig(b.s, b.r, b.cards, b.pictures, G, 0, {4, 6}, false), "isHeading");
    EXPECT_DEATH(shoot(b, G, -1), "isVehicle");
#else
    GTEST_SKIP() << "preconditions are checked in debug and sanitizer builds";
#endif
}
