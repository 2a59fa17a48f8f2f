#include "opponent/opponent_action.h"

#include "tests/turn/rules_fixture.h"
#include "turn/turn_fields.h"

using namespace board;
using opponent::OpponentAction;
using rules_test::Board;

namespace {

constexpr Leger G = Geregeld;
constexpr Leger R = Rebellen;

// Army 2's tank on 41 with 3 companies and army 1's kanon on 40 with 2 companies.
Board twoVehicles()
{
    Board b;
    b.put(R, 0, 41, West, 3);
    b.put(G, 1, 40, Oost, 2);
    return b;
}

OpponentAction action(qint16 veh, qint16 act, qint16 from, qint16 to, const QString& tag, qint16 direct = West)
{
    OpponentAction a;
    a.VEHTAG = tag;
    a.DIRECT = direct;
    a.DICE = turn::Dobbelsteen1;
    a.VEH = veh;
    a.ACT = act;
    a.FROM = from;
    a.TO = to;
    return a;
}

QString problem(const Board& b, const OpponentAction& a)
{
    return opponent::actionProblem(b.s, G, R, a);
}

} // namespace

TEST(OpponentAction, NumbersOutsideTheTablesAreNamed)
{
    const OpponentAction good = action(0, turn::Verplaatsen, 41, 42, "tank_2_3_w");
    EXPECT_EQ(opponent::rangeProblem(good), QString());
    const struct {
        qint16 OpponentAction::*field;
        qint16 value;
        const char* key;
    } cases[] = {
        {&OpponentAction::VEH, 99, "VEH"},      {&OpponentAction::VEH, -1, "VEH"},
        {&OpponentAction::TO, 500, "TO"},       {&OpponentAction::TO, 0, "TO"},
        {&OpponentAction::FROM, 119, "FROM"},   {&OpponentAction::DIRECT, 4, "DIRECT"},
        {&OpponentAction::DICE, 0, "DICE"},     {&OpponentAction::ACT, 6, "ACT"},
        {&OpponentAction::ACT, -1, "ACT"},      // a key that held no number reads as -1
    };
    for (const auto& c : cases) {
        OpponentAction a = good;
        a.*c.field = c.value;
        EXPECT_TRUE(opponent::rangeProblem(a).startsWith(QString::fromLatin1(c.key))) << c.key << " " << c.value;
    }
}

TEST(OpponentAction, APictureNameThatIsNotTheVehiclesIsRebuiltFromTheState)
{
    const Board b = twoVehicles();
    for (const char* bad : {"../../x", "tank_1_3_w", "kanon_2_3_w", "tank_2_9_w", ""})
        EXPECT_EQ(opponent::checkedTag(b.s, R, action(0, 1, 41, 42, bad)), "tank_2_3_w") << bad;
    EXPECT_EQ(opponent::checkedTag(b.s, R, action(0, 1, 41, 42, "tank_2_3_z")), "tank_2_3_z");
}

TEST(OpponentAction, AnActionThatWouldBreakTheGameIsRefused)
{
    Board b = twoVehicles();
    b.putInHq(R, 1, 0);
    b.putInHq(R, 2, 1);
    b.putInHq(R, 6, 2);
    b.put(R, 3, 50, Oost, 1);
    const struct {
        OpponentAction a;
        const char* what;
    } cases[] = {
        {action(0, turn::Verplaatsen, 42, 43, "tank_2_3_w"), "not standing on FROM"},
        {action(0, turn::Schieten, 41, 44, "tank_2_3_w"), "a shot at an empty square"},
        {action(0, turn::Schieten, 41, 50, "tank_2_3_w"), "a shot at his own vehicle"},
        {action(0, turn::Verplaatsen, 41, HQ2, "tank_2_3_w"), "into a full HQ"},
        {action(0, turn::Verplaatsen, 41, 40, "tank_2_3_w"), "onto a square another vehicle holds"},
        {action(0, turn::Verplaatsen, 41, HQ1, "tank_2_3_w"), "into the enemy's HQ"},
        {action(4, turn::Verplaatsen, Kamp2, 44, "infanterie_2_3_0_w"), "more companies than the camp holds"},
        {action(Jeep, turn::Verplaatsen, Kamp2, 44, "jeep_2_0_w"), "the jeep out of the camp"},
        {action(5, turn::Verplaatsen, Arsenaal, 44, "infanterie_2_0_0_w"), "a vehicle out of play"},
    };
    b.s.KompRes(R) += qint16(b.s.KompKmp(R) - 2);  // two companies left in his camp
    b.s.KompKmp(R) = 2;
    b.expectSound();
    b.s.VehPos(R, 5) = Arsenaal;
    for (const auto& c : cases)
        EXPECT_FALSE(problem(b, c.a).isEmpty()) << c.what;
    EXPECT_EQ(problem(b, action(0, turn::Verplaatsen, 41, 42, "tank_2_3_w")), QString());
}

TEST(OpponentAction, ACommandoLeavingHisCampTakesTheCompaniesAndTheMineItsPictureNameShows)
{
    Board b;
    const OpponentAction a = action(6, turn::Verplaatsen, Kamp2, HQ2, "commando_2_2_1_w");
    ASSERT_EQ(problem(b, a), QString());
    const qint16 camp = b.s.KompKmp(R);
    EXPECT_EQ(opponent::applyDeparture(b.s, b.pictures, R, a), QString("moves commando"));
    EXPECT_EQ(b.s.CmpVeh(R, 6), 2);
    EXPECT_EQ(b.s.KompKmp(R), camp - 2);
    EXPECT_EQ(b.s.MijnReb(0), mineInOwnVehicle(6)) << "the first of his mines in his camp";
    EXPECT_FALSE(b.pictures.mines.at({R, 0}).visible);
    EXPECT_EQ(b.pictures.vehicles.at({R, 6}).name, "commando_2_2_1_w");
    opponent::applyAction(b.s, b.pictures, G, R, a);
    EXPECT_EQ(b.s.VehPos(R, 6), HQ2);
    b.expectSound();
}

TEST(OpponentAction, HisJeepLeavingTheIslandFreesAtMostThreePrisoners)
{
    for (const auto& [held, aboard] : {std::pair{5, 3}, std::pair{2, 2}, std::pair{0, 0}}) {
        Board b;
        b.s.KompPrs(R) = qint16(held);
        b.s.KompKmp(R) -= qint16(held);
        const OpponentAction a = action(Jeep, turn::Verplaatsen, Eiland2, 99, "jeep_2_0_o");
        EXPECT_EQ(opponent::applyDeparture(b.s, b.pictures, R, a), QString("starts escape with jeep"));
        EXPECT_EQ(b.s.CmpVeh(R, Jeep), aboard);
        EXPECT_EQ(b.s.KompPrs(R), held - aboard);
        EXPECT_EQ(b.s.Tag(R, Jeep), QString("jeep_2_%1_o").arg(aboard));
    }
}

TEST(OpponentAction, AShotIsFiredByHisArmyAtTheVehicleOnTheTarget)
{
    Board b = twoVehicles();
    const OpponentAction a = action(0, turn::Schieten, 41, 40, "tank_2_3_w");
    ASSERT_EQ(problem(b, a), QString());
    EXPECT_EQ(opponent::shotTarget(b.s, G, a), 1);
    opponent::applyAction(b.s, b.pictures, G, R, a);
    EXPECT_EQ(b.s.CmpVeh(G, 1), 1);
    EXPECT_EQ(b.s.KompPrs(G), 1);
    b.expectSound();
}

TEST(OpponentAction, AFlagIsTakenAboardOnlyWhenTheActionSaysSo)
{
    for (const qint16 act : {turn::Verplaatsen, turn::VlagOpladen}) {
        Board b;
        b.put(R, 3, 3, West, 1);
        const OpponentAction a = action(3, act, 3, Reserve2, "infanterie_2_1_0_w");
        ASSERT_EQ(problem(b, a), QString());
        opponent::applyAction(b.s, b.pictures, G, R, a);
        const bool loads = act == turn::VlagOpladen;
        EXPECT_EQ(b.s.VlagVeh(R), loads ? 1 : 0) << act;
        EXPECT_EQ(tagCargo(b.s.Tag(R, 3), 3), loads ? 1 : 0) << act;
        b.expectSound();
    }
}
