/*
 * Tests how an action reported by the opponent is judged against the board and his turn, and how
 * it is then carried out. planAction changes nothing and returns a plan whose problem text is
 * empty when the action may be followed; applyAction then carries that plan out on the board and
 * recordAction moves his turn on. Where a vehicle leaves the camp or the island, applyDeparture
 * comes first, because it loads the vehicle. Army 2 is the one that acts throughout. The last test
 * also plays the action on the opponent's own copy and expects both boards to end equal.
 */
#include "opponent/opponent_action.h"

#include "base/guards.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/test_opponent_wait.h"
#include "tests/turn/rules_fixture.h"
#include "turn/board_dblclick.h"
#include "turn/camp_loading.h"
#include "turn/spel.h"
#include "turn/turn_fields.h"

#include <functional>

using namespace board;
using opponent::OpponentAction;
using rules_test::Board;

namespace {

// planAction and applyAction take both armies, the one acted against first and the acting one
// second, so G stands before R in the calls below.
constexpr Leger G = Geregeld;
constexpr Leger R = Rebellen;

// Army 2's tank on 41 with 3 companies and army 1's kanon on 40 with 2 companies.
Board twoVehicles()
{
    // The squares are one step apart, so a one is enough for the tank to shoot at the kanon. The
    // moves go the other way, Oost from 41, where the road is free: a two ends on 43.
    Board b;
    b.put(R, 0, 41, West, 3);
    b.put(G, 1, 40, Oost, 2);
    return b;
}

// The arguments are stored unchecked, so that a test can also build an impossible action. The tag
// is the picture name after the action, not before it: a commando that leaves its mine behind
// passes a name without cargo. The defaults fit a vehicle that ends facing West and uses die 1.
OpponentAction action(qint16 veh, qint16 act, qint16 from, qint16 to, const QString& tag, qint16 direct = West,
                      qint16 dice = turn::Dobbelsteen1)
{
    OpponentAction a;
    a.VEHTAG = tag;
    a.DIRECT = direct;
    a.DICE = dice;
    a.VEH = veh;
    a.ACT = act;
    a.FROM = from;
    a.TO = to;
    return a;
}

// Army 2's turn with his dice rolled and no action yet.
turn::TurnFields hisTurn(qint16 d1, qint16 d2)
{
    // The dice are set after beurtStart, so nothing it sets can overwrite them. ExtStatus stays as
    // beurtStart leaves it; a test that needs a die already used changes it afterwards.
    turn::TurnFields t;
    t.Beurt = 2;
    t.beurtStart();
    t.ExtD1 = d1;
    t.ExtD2 = d2;
    return t;
}

// Board and turn are const here, so a test can ask about many actions on one position without one
// answer influencing the next.
QString problem(const Board& b, const turn::TurnFields& t, const OpponentAction& a)
{
    return opponent::planAction(b.s, t, G, R, a).problem;
}

} // namespace

TEST(OpponentAction, NumbersOutsideTheTablesAreNamed)
{
    // Each case changes one field of this accepted action through a pointer to member, so the text
    // can only be about that field. DIRECT 4, for example, is one past West, which is 3.
    // rangeProblem sees the action alone, without a board, and its text begins with the key at
    // fault.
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
    // The names fail in different ways: one is no vehicle name, one names army 1, one another kind
    // of vehicle, and one shows 9 companies where the tank carries 3. Each time the name is built
    // again from army, kind, load and heading as the board holds them.
    for (const char* bad : {"../../x", "tank_1_3_w", "kanon_2_3_w", "tank_2_9_w", ""})
        EXPECT_EQ(opponent::checkedTag(b.s, R, action(0, 1, 41, 42, bad)), "tank_2_3_w") << bad;
    // A name that differs from the board only in its heading letter is kept.
    EXPECT_EQ(opponent::checkedTag(b.s, R, action(0, 1, 41, 42, "tank_2_3_z")), "tank_2_3_z");
}

namespace {

// One forged action: the board, his turn and the action where every rule holds, and the one
// change that breaks a rule.
struct Forged {
    Board b;
    turn::TurnFields t;
    OpponentAction a;
};
using Arrange = std::function<void(Forged&)>;

// The tag ends in w even when direct is Oost, and the rows below still count as following the
// rules: the heading is judged by DIRECT, not by the picture name.
Forged tankOn41(qint16 d1, qint16 d2, qint16 act, qint16 to, qint16 direct)
{
    return {twoVehicles(), hisTurn(d1, d2), action(0, act, 41, to, "tank_2_3_w", direct)};
}

} // namespace

TEST(OpponentAction, AnActionIsFollowedOnlyWhereTheRulesAllowIt)
{
    // Each row has a position where the rule holds and one change that breaks it, so a refusal
    // can't come from a row that was wrong to begin with. refusal is a part of the expected text,
    // which ties the refusal to the rule the row is about.
    const struct Row {
        const char* rule;
        std::function<Forged()> holds;
        Arrange breaks;
        const char* refusal;
    } rows[] = {
        {"a die not used yet",
         [] {
             // Die 1 is still free and its two carries the tank from 41 to 43. With Steen2Over
             // only die 2 is left, while the action still names die 1.
             Forged f = tankOn41(2, 3, turn::Verplaatsen, 43, Oost);
             f.t.ExtStatus = turn::Steen1Over;  // die 2 acted first
             return f;
         },
         [](Forged& f) { f.t.ExtStatus = turn::Steen2Over; }, "die 1 not free"},
        {"both dice only for the first action",
         [] {
             // The distance from 41 to 43 needs 1 + 1. The dice can be added together only while
             // neither has been used.
             Forged f = tankOn41(1, 1, turn::Verplaatsen, 43, Oost);
             f.a.DICE = turn::BeideDobbelstenen;
             return f;
         },
         [](Forged& f) { f.t.ExtStatus = turn::Steen2Over; }, "both dice not free"},
        {"his dice of this turn known", [] { return tankOn41(2, 3, turn::Verplaatsen, 43, Oost); },
         [](Forged& f) { f.t.ExtD1 = f.t.ExtD2 = 0; }, "before his dice"},
        {"the distance of the die", [] { return tankOn41(2, 3, turn::Verplaatsen, 43, Oost); },
         [](Forged& f) { f.t.ExtD1 = 3; }, "cannot go from 41 to 43 with die 1 (3)"},
        {"a road that exists (a jump link)", [] { return tankOn41(3, 3, turn::Verplaatsen, 8, West); },
         [](Forged& f) {
             // FROM moves along with the tank, so the refusal is about the road and not about a
             // vehicle that isn't on FROM. A three reaches 8 from 41 but not from 42.
             f.b = Board();
             f.b.put(R, 0, 42, West, 3);
             f.a.FROM = 42;
         },
         "cannot go from 42 to 8"},
        {"a six to leave the camp",
         [] { return Forged{Board(), hisTurn(6, 2), action(0, turn::Verplaatsen, Kamp2, HQ2, "tank_2_3_w")}; },
         [](Forged& f) { f.t.ExtD1 = 5; }, "may not act with die 1"},
        {"a free slot in the HQ to leave the camp",
         [] { return Forged{Board(), hisTurn(6, 2), action(0, turn::Verplaatsen, Kamp2, HQ2, "tank_2_3_w")}; },
         [](Forged& f) {
             // v % 3 gives the slots 1, 2 and 0 for the vehicles 1, 2 and 6, which fills all three
             // places.
             for (int v : {1, 2, 6})
                 f.b.putInHq(R, v, v % 3);
         },
         "may not act"},
        {"a load the camp holds",
         [] { return Forged{Board(), hisTurn(6, 2), action(0, turn::Verplaatsen, Kamp2, HQ2, "tank_2_3_w")}; },
         [](Forged& f) {
             // What leaves the camp is added to KompRes, so the total number of companies stays
             // the same. This has to come before the next line, because the amount is worked out
             // from the old KompKmp.
             f.b.s.KompRes(R) += qint16(f.b.s.KompKmp(R) - 2);
             f.b.s.KompKmp(R) = 2;
         },
         "takes 3 companies out of a camp that allows 2"},
        {"a flag loaded at the reserve",
         [] {
             // The 1 before the heading letter is the flag, already aboard because the name shows
             // the vehicle after loading.
             Forged f{Board(), hisTurn(1, 3), action(3, turn::VlagOpladen, 3, Reserve2, "infanterie_2_1_1_w")};
             f.b.put(R, 3, 3, West, 1);
             return f;
         },
         [](Forged& f) {
             // Square 4 is one step from 3 the other way, with the heading to match, so die 1
             // still fits and only the place of loading is wrong.
             f.a.TO = 4;
             f.a.DIRECT = Oost;
         },
         "a flag loaded where the rules offer none"},
        {"a mine left by a commando carrying it",
         [] {
             // The name shows no cargo because the mine has been left by then; carryMine below
             // puts it aboard for the position before the action.
             Forged f{Board(), hisTurn(1, 3), action(6, turn::MijnAfzetten, 44, 45, "commando_2_1_0_o", Oost)};
             f.b.put(R, 6, 44, West, 1);
             f.b.carryMine(R, 6, R, 0);
             return f;
         },
         [](Forged& f) {
             // The same commando on the same square, on a new board without the call to carryMine.
             f.b = Board();
             f.b.put(R, 6, 44, West, 1);
         },
         "a mine left by vehicle 6"},
        {"a shot within reach", [] { return tankOn41(1, 3, turn::Schieten, 40, West); },
         [](Forged& f) { f.t.ExtD1 = 2; }, "cannot go from 41 to 40"},
        {"the second action with another vehicle than a plain first move's",
         [] {
             // The first action was made by this same tank with die 1. After a shot it may act
             // again, here with the two of die 2 from 41 to 43; after a plain move it may not.
             Forged f = tankOn41(5, 2, turn::Verplaatsen, 43, Oost);
             f.a.DICE = turn::Dobbelsteen2;
             f.t.ExtStatus = turn::Steen2Over;
             f.t.ExtVeh1 = 0;
             f.t.ExtAct1 = turn::Schieten;
             return f;
         },
         [](Forged& f) { f.t.ExtAct1 = turn::Verplaatsen; }, "vehicle 0 on 41 may not act with die 2"},
        {"an annulled shot after the safe-conduct stood",
         [] {
             // An annulled shot is accepted while ExtVrijgeleide is VrijgeleideAanvaard and
             // refused once it is VrijgeleideGebruikt.
             Forged f = tankOn41(1, 3, turn::Onderschept, 40, West);
             f.t.ExtVrijgeleide = turn::VrijgeleideAanvaard;
             return f;
         },
         [](Forged& f) { f.t.ExtVrijgeleide = turn::VrijgeleideGebruikt; }, "an annulled shot"},
        {"the heading the move ends with", [] { return tankOn41(2, 3, turn::Verplaatsen, 43, Oost); },
         [](Forged& f) { f.a.DIRECT = West; }, "DIRECT 3 where the move ends facing 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        // holds builds a new position for each row, so what breaks changes never reaches the next
        // one. expectSound first makes sure that the arranged board is itself in order.
        Forged f = row.holds();
        f.b.expectSound();
        EXPECT_EQ(problem(f.b, f.t, f.a), QString()) << "refused where the rule holds";
        row.breaks(f);
        EXPECT_TRUE(problem(f.b, f.t, f.a).contains(QString::fromLatin1(row.refusal)))
            << "refused as \"" << problem(f.b, f.t, f.a).toStdString() << "\"";
    }
}

// Where no rule of the moves is asked, the state itself must stay sound: pieces on squares of
// their own, the enemy's HQ and camp out of reach, vehicles out of play or in the wrong place.
TEST(OpponentAction, AnActionThatWouldBreakTheGameIsRefused)
{
    // The kanon on 40 blocks that square, the vehicles 1, 2 and 6 fill the HQ, and vehicle 3 on 50
    // is there to be shot at by its own army. One board thus serves all the cases.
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
    // Raises KompRes by what the camp loses, so that the total still fits for expectSound. The
    // infanterie that claims 3 companies then asks for one more than the camp has.
    b.s.KompRes(R) += qint16(b.s.KompKmp(R) - 2);  // two companies left in his camp
    b.s.KompKmp(R) = 2;
    b.expectSound();
    // Set after expectSound, so that check covers the board without this step.
    b.s.VehPos(R, 5) = Arsenaal;
    // Every value of die 1 is tried, so that no case passes merely because the distance didn't fit
    // the die. The shot from 41 at the empty square 44, for one, would be in reach with a three.
    for (qint16 die = 1; die <= 6; ++die)
        for (const auto& c : cases)
            EXPECT_FALSE(problem(b, hisTurn(die, 6), c.a).isEmpty()) << c.what << " with " << die;
    // An ordinary move on the same board is accepted, which shows that the refusals don't come
    // from the board as a whole.
    EXPECT_EQ(problem(b, hisTurn(2, 6), action(0, turn::Verplaatsen, 41, 43, "tank_2_3_w", Oost)), QString());
}

TEST(OpponentAction, ACommandoLeavingHisCampTakesTheCompaniesAndTheMineItsPictureNameShows)
{
    Board b;
    // The name tells what is taken aboard: army 2, two companies, one mine. A new board has the
    // commando still in the camp, so none of this is loaded yet.
    const OpponentAction a = action(6, turn::Verplaatsen, Kamp2, HQ2, "commando_2_2_1_w");
    const opponent::FollowPlan plan = opponent::planAction(b.s, hisTurn(6, 1), G, R, a);
    ASSERT_EQ(plan.problem, QString());
    // Read before applyDeparture, which takes the two companies out of this count.
    const qint16 camp = b.s.KompKmp(R);
    EXPECT_EQ(opponent::applyDeparture(b.s, b.pictures, R, a), QString("moves commando"));
    EXPECT_EQ(b.s.CmpVeh(R, 6), 2);
    EXPECT_EQ(b.s.KompKmp(R), camp - 2);
    EXPECT_EQ(b.s.MijnReb(0), mineInOwnVehicle(6)) << "the first of his mines in his camp";
    EXPECT_FALSE(b.pictures.mines.at({R, 0}).visible);
    EXPECT_EQ(b.pictures.vehicles.at({R, 6}).name, "commando_2_2_1_w");
    // The plan was made before the loading and still serves here. Only after this call is the
    // vehicle expected in the HQ.
    opponent::applyAction(b.s, b.pictures, G, R, a, plan);
    EXPECT_EQ(b.s.VehPos(R, 6), HQ2);
    b.expectSound();
}

// A genie leaving its camp with a six and another die picks up the mine it lands on, as on his
// copy: it leaves its camp empty-handed, whatever its picture name shows after the action.
TEST(OpponentAction, AGenieLeavingItsCampPicksUpTheMineItLandsOn)
{
    Board b;
    b.layMine(G, 0, 100);
    // The six takes the genie out of the camp and the one carries it on to 100, a step from HQ2.
    // The cargo 2 in the name is army 1's mine, which it gets only on arrival.
    const OpponentAction a = action(8, turn::MijnOpnemen, Kamp2, 100, "genie_2_1_2_n", Noord, turn::BeideDobbelstenen);
    const opponent::FollowPlan plan = opponent::planAction(b.s, hisTurn(6, 1), G, R, a);
    ASSERT_EQ(plan.problem, QString());
    opponent::applyDeparture(b.s, b.pictures, R, a);
    opponent::applyAction(b.s, b.pictures, G, R, a, plan);
    EXPECT_EQ(b.s.VehPos(R, 8), 100);
    // The mine stays in army 1's own list; its value there says that the enemy's genie 8 carries
    // it.
    EXPECT_EQ(b.s.MijnGer(0), mineInEnemyGenie(8));
    EXPECT_EQ(b.s.Tag(R, 8), "genie_2_1_2_n");
    b.expectSound();
}

// The jeep on its island takes aboard what his own copy gave it: up to three with those
// already aboard, as many as he still has held.
TEST(OpponentAction, HisJeepLeavingTheIslandBoardsWhatItHasRoomFor)
{
    const struct {
        // after is the smaller of 3 and aboard + held: 5 held with 2 aboard gives 3, and 1 held
        // with 1 aboard gives 2. With 3 aboard nobody can be added.
        int held, aboard, after;
    } rows[] = {{5, 0, 3}, {5, 1, 3}, {5, 2, 3}, {5, 3, 3}, {1, 1, 2}, {2, 0, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE("held " + std::to_string(r.held) + ", aboard " + std::to_string(r.aboard));
        Board b;
        b.freePrisoners(R, r.aboard);
        b.s.KompPrs(R) = qint16(r.held);
        // The prisoners come out of the camp's companies, so that the army's total still fits.
        b.s.KompKmp(R) -= qint16(r.held);
        b.expectSound();
        // The name claims 3 companies in every row, also where only 2 can be aboard. The number
        // has to come from the state, and the name is expected to be corrected to it below.
        const OpponentAction a = action(Jeep, turn::Verplaatsen, Eiland2, 112, "jeep_2_3_z", Zuid);
        const opponent::FollowPlan plan = opponent::planAction(b.s, hisTurn(1, 4), G, R, a);
        ASSERT_EQ(plan.problem, QString());
        EXPECT_EQ(opponent::applyDeparture(b.s, b.pictures, R, a), QString("starts escape with jeep"));
        opponent::applyAction(b.s, b.pictures, G, R, a, plan);
        EXPECT_EQ(b.s.CmpVeh(R, Jeep), r.after);
        // Only those who went aboard leave the count of prisoners: 5 held with 1 aboard leaves 5 -
        // (3 - 1) = 3.
        EXPECT_EQ(b.s.KompPrs(R), r.held - (r.after - r.aboard));
        EXPECT_EQ(b.s.Tag(R, Jeep), QString("jeep_2_%1_z").arg(r.after));
        b.expectSound();
    }
    Board none;
    EXPECT_TRUE(problem(none, hisTurn(1, 4), action(Jeep, turn::Verplaatsen, Eiland2, 112, "jeep_2_0_z", Zuid))
                    .contains("may not act"))
        << "without prisoners to free the jeep stays";
}

TEST(OpponentAction, AShotIsFiredByHisArmyAtTheVehicleOnTheTarget)
{
    Board b = twoVehicles();
    const OpponentAction a = action(0, turn::Schieten, 41, 40, "tank_2_3_w");
    const opponent::FollowPlan plan = opponent::planAction(b.s, hisTurn(1, 5), G, R, a);
    ASSERT_EQ(plan.problem, QString());
    // The target isn't named in the action; it is found from TO, where army 1's vehicle 1 stands.
    EXPECT_EQ(opponent::shotTarget(b.s, G, a), 1);
    opponent::applyAction(b.s, b.pictures, G, R, a, plan);
    // The kanon had 2 companies. The shot takes one of them, which is then counted among army 1's
    // prisoners.
    EXPECT_EQ(b.s.CmpVeh(G, 1), 1);
    EXPECT_EQ(b.s.KompPrs(G), 1);
    b.expectSound();
}

// The check offers the flag; his answer says whether he took it.
TEST(OpponentAction, AFlagIsTakenAboardWhenTheCheckOffersItAndHeTookIt)
{
    // Both codes make the same step from 3 to Reserve2 under the same picture name without cargo,
    // so the code alone decides whether the flag goes aboard. For VlagOpladen the name must be
    // changed to show it.
    for (const qint16 act : {turn::Verplaatsen, turn::VlagOpladen}) {
        Board b;
        b.put(R, 3, 3, West, 1);
        const OpponentAction a = action(3, act, 3, Reserve2, "infanterie_2_1_0_w");
        const opponent::FollowPlan plan = opponent::planAction(b.s, hisTurn(1, 2), G, R, a);
        ASSERT_EQ(plan.problem, QString());
        opponent::applyAction(b.s, b.pictures, G, R, a, plan);
        const bool loads = act == turn::VlagOpladen;
        EXPECT_EQ(b.s.VlagVeh(R), loads ? 1 : 0) << act;
        EXPECT_EQ(tagCargo(b.s.Tag(R, 3), 3), loads ? 1 : 0) << act;
        b.expectSound();
    }
}

// His turn goes on from each action: the die used, the first action's vehicle and code.
TEST(OpponentAction, EachActionMovesHisTurnOn)
{
    Board b = twoVehicles();
    turn::TurnFields t = hisTurn(2, 1);
    const OpponentAction move = action(0, turn::Verplaatsen, 41, 43, "tank_2_3_o", Oost);
    const opponent::FollowPlan first = opponent::planAction(b.s, t, G, R, move);
    ASSERT_EQ(first.problem, QString());
    // recordAction changes only the turn and applyAction only the board. Both are needed after a
    // followed action, or the next plan is made from a turn and a board that don't belong
    // together.
    opponent::recordAction(t, move, first);
    opponent::applyAction(b.s, b.pictures, G, R, move, first);
    EXPECT_EQ(t.ExtStatus, turn::Steen2Over);
    EXPECT_EQ(t.ExtVeh1, 0);
    EXPECT_EQ(t.ExtAct1, turn::Verplaatsen);
    // Die 2 is left, but not for the tank that made a plain move.
    OpponentAction again = action(0, turn::Verplaatsen, 43, 44, "tank_2_3_o", Oost, turn::Dobbelsteen2);
    // Die 2 is a one and 44 is one step from 43, so the distance is no reason to refuse.
    EXPECT_FALSE(problem(b, t, again).isEmpty());
    b.put(R, 6, 50, Oost, 1);
    const OpponentAction second = action(6, turn::Verplaatsen, 50, 51, "commando_2_1_0_o", Oost, turn::Dobbelsteen2);
    const opponent::FollowPlan plan = opponent::planAction(b.s, t, G, R, second);
    EXPECT_EQ(plan.problem, QString());
    opponent::recordAction(t, second, plan);
    // Both dice are used, so his turn leaves the actions and goes on to KompasTrekken1.
    EXPECT_EQ(t.ExtStatus, turn::KompasTrekken1);
    EXPECT_EQ(t.ExtVeh1, 0) << "the first action's vehicle stays";
    EXPECT_FALSE(problem(b, t, move).isEmpty()) << "no die is left";
}


namespace {

// One action of Bob's (army 2) that his own copy carries out from its turn state: the vehicle
// chosen with the dice, loaded first when it leaves the camp, and the target double-clicked.
struct BobActs {
    const char* name;
    // Gets a new board. Rows that start in the camp change nothing, since the vehicles stand there
    // already.
    std::function<void(Board&)> arrange;
    qint16 veh;
    turn::BeurtFase state;  // waits for the target
    qint16 d1, d2;
    // Goes into the action as DICE and must agree with state: a Steen2 state goes with die 2, a
    // Beide state with both dice.
    qint16 dice;
    Vak to;
    bool headingFromDirect;  // the move takes the vehicle's heading from DIRECT
};

// Bob's copy acts on `board` as its board double-click does; what it leaves is his board and
// the DIRECT his action file carries.
struct BobsAction {
    GameState board;
    OpponentAction a;
};

// Plays the row as Bob, so his army 2 is Lok and army 1 is Ext, the reverse of how the action is
// judged later. It works on a copy of start and then builds the action from what his copy left:
// the code from Act1, the name from his state and DIRECT from zij.
BobsAction bobActs(const BobActs& row, const GameState& start)
{
    turn::Spel spel;
    spel.Lok = R;
    spel.Ext = G;
    spel.state = start;
    spel.state.ZichtLeger = R;
    turn::TurnFields& t = spel.beurt;
    t.Beurt = 2;
    t.beurtStart();
    t.D1 = row.d1;
    t.D2 = row.d2;
    t.BeurtStatus = row.state;
    t.Veh1 = row.veh;
    // Taken from start, because the vehicle has left this square in spel.state by the time the
    // action is built.
    const Vak from = start.VehPos(R, row.veh);
    rules_test::RecordedPictures pictures;
    // A vehicle from the camp needs its load before the target is double-clicked; one that starts
    // on the road has it already.
    if (from == Kamp2)
        turn::CampLoading(spel, pictures).Lading_Kampvoertuig(R, row.veh);
    TestOpponentWait wait;
    Guards guards{wait};
    guards.SpeelveldBezig = false;
    FakeBoardFrames frames;
    turn::BoardDoubleClick(spel, guards, frames, pictures).doubleClickSquare(row.to);
    // An ASSERT can't be used here, since it returns without a value and this function has to
    // return one.
    EXPECT_EQ(spel.state.VehPos(R, row.veh), row.to) << "Bob's own copy did not carry the action out";
    // Set to army 1's view, so that the comparison of the whole state with Anna's board doesn't
    // fail on this field.
    spel.state.ZichtLeger = G;
    return {spel.state, action(row.veh, t.Act1, from, row.to, spel.state.Tag(R, row.veh), spel.zij.Direct, row.dice)};
}

} // namespace

// DIRECT says the heading the vehicle ends with. Where the move sets the heading itself (his
// camp, HQ and island: an HQ entry of his copy may keep the vehicle's old heading there) any
// heading is followed and the board ends as on his copy; on a road square the move takes the
// heading from it, and another one than the move gives is refused.
TEST(OpponentAction, DirectIsJudgedOnlyWhereTheMoveTakesTheHeadingFromIt)
{
    // Only the last row takes its heading from DIRECT, so there one of the four values is followed
    // and the others are refused. In the other rows all four must lead to the same board. The dice
    // fit the steps: 2 + 4 makes the six that leaves the camp, and the jeep uses the one of die 2.
    const BobActs rows[] = {
        {"an infanterie out of his camp into his HQ with a six", [](Board&) {}, 3, turn::Steen1EersteKamp, 6, 2,
         turn::Dobbelsteen1, HQ2, false},
        {"a genie out of his camp into his HQ with both dice making six", [](Board&) {}, 8, turn::BeideStenenKamp, 2,
         4, turn::BeideDobbelstenen, HQ2, false},
        {"a tank from the road into his HQ", [](Board& b) { b.put(R, 0, 100, Noord, 2); }, 0, turn::Steen1EersteBord,
         1, 3, turn::Dobbelsteen1, HQ2, false},
        {"an infanterie back into his camp", [](Board& b) { b.put(R, 4, 99, Zuid, 1); }, 4, turn::Steen1EersteBord, 6,
         3, turn::Dobbelsteen1, Kamp2, false},
        {"his jeep onto his island", [](Board& b) { b.put(R, Jeep, 112, Noord); }, Jeep, turn::Steen2EersteBord, 4,
         1, turn::Dobbelsteen2, Eiland2, false},
        {"a tank along the road", [](Board& b) { b.put(R, 0, 41, West, 3); }, 0, turn::Steen1EersteBord, 2, 3,
         turn::Dobbelsteen1, 43, true},
    };
    for (const BobActs& row : rows) {
        SCOPED_TRACE(row.name);
        Board start;
        row.arrange(start);
        start.expectSound();
        const BobsAction bob = bobActs(row, start.s);
        const Richting oldHeading = start.s.DirVeh(R, row.veh);
        for (qint16 direct = Noord; direct <= West; ++direct) {
            SCOPED_TRACE("DIRECT " + std::to_string(direct) + (direct == oldHeading ? ", the old heading" : ""));
            OpponentAction a = bob.a;
            a.DIRECT = direct;
            const turn::TurnFields t = hisTurn(row.d1, row.d2);
            // Turn and board are made anew for every heading, so that a move followed for one
            // leaves no trace for the next.
            Board anna = start;
            const opponent::FollowPlan plan = opponent::planAction(anna.s, t, G, R, a);
            const bool followed = !row.headingFromDirect || direct == bob.a.DIRECT;
            EXPECT_EQ(plan.problem.isEmpty(), followed) << plan.problem.toStdString();
            if (!followed) {
                EXPECT_TRUE(plan.problem.startsWith("DIRECT")) << plan.problem.toStdString();
                continue;
            }
            // Called for the rows from the road as well; there it must change nothing, or the
            // comparison with Bob's board fails.
            opponent::applyDeparture(anna.s, anna.pictures, R, a);
            opponent::applyAction(anna.s, anna.pictures, G, R, a, plan);
            // Compares the whole state, so load, position and heading must all end as on Bob's
            // copy, whichever DIRECT was sent.
            EXPECT_EQ(anna.s, bob.board);
            anna.expectSound();
        }
    }
}
