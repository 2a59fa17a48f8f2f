/*
 * Covers the state of a game: the values it starts with, the end conditions, range checks on its
 * tables, the number codes for occupants and mines, and the rules that checkInvariants enforces.
 * The same facts are held in several places, such as a vehicle's position and the occupant of its
 * square, and they have to change together. The invariant tests build one consistent game in
 * progress, show that it passes, then damage a fresh copy in one way at a time and look for the
 * matching message.
 */
#include "board/game_state.h"
#include "board/invariants.h"

#include <gtest/gtest.h>

#include <functional>

using namespace board;

TEST(GameState, NewGameValues)
{
    const GameState s = newGameState();
    // The position in a row is the vehicle index: 0 tank, 1 and 2 kanon, 3 to 5 infanterie, 6 and
    // 7 commando, 8 and 9 genie, 10 jeep. The names of infanterie, commando and genie carry one
    // number more than the others.
    const char* startTags[2][VehicleCount] = {
        {"tank_1_0_o", "kanon_1_0_o", "kanon_1_0_o", "infanterie_1_0_0_o", "infanterie_1_0_0_o",
         "infanterie_1_0_0_o", "commando_1_0_0_o", "commando_1_0_0_o", "genie_1_0_0_o",
         "genie_1_0_0_o", "jeep_1_0_w"},
        {"tank_2_0_w", "kanon_2_0_w", "kanon_2_0_w", "infanterie_2_0_0_o", "infanterie_2_0_0_o",
         "infanterie_2_0_0_o", "commando_2_0_0_w", "commando_2_0_0_w", "genie_2_0_0_o",
         "genie_2_0_0_o", "jeep_2_0_o"},
    };
    for (Leger a : {Geregeld, Rebellen}) {
        for (int v = 0; v < VehicleCount; ++v) {
            EXPECT_EQ(s.Tag(a, v), QString::fromLatin1(startTags[armyIndex(a)][v])) << armyNumber(a) << "/" << v;
            // The heading is stored twice, in DirVeh and inside the picture name, and the two must
            // agree from the start.
            EXPECT_EQ(s.DirVeh(a, v), tagHeading(s.Tag(a, v)));
            EXPECT_EQ(s.CmpVeh(a, v), 0);
        }
        // 10 here and 15 in KompKmp make the 25 companies each army keeps throughout the game; the
        // invariants count them.
        EXPECT_EQ(s.KompRes(a), 10);
        EXPECT_EQ(s.KompKmp(a), 15);
        EXPECT_EQ(s.KompPrs(a), 0);
        EXPECT_EQ(s.VlagRes(a), 5);
        EXPECT_EQ(s.VlagVeh(a) + s.VlagKmp(a), 0);
        EXPECT_EQ(s.HQAantal(a), 0);
        for (int k = 0; k < HqSlotCount; ++k)
            EXPECT_TRUE(s.HQVrij(a, k));
    }
    // Stops before the jeep, the last index, because the jeep starts on the prison island instead
    // of in the camp.
    for (int v = 0; v < Jeep; ++v) {
        EXPECT_EQ(s.VehPos(Geregeld, v), Kamp1);
        EXPECT_EQ(s.VehPos(Rebellen, v), Kamp2);
    }
    EXPECT_EQ(s.VehPos(Geregeld, Jeep), Eiland1);
    EXPECT_EQ(s.VehPos(Rebellen, Jeep), Eiland2);
    for (int i = 0; i < MineCount; ++i) {
        EXPECT_EQ(s.MijnGer(i), Kamp1);
        EXPECT_EQ(s.MijnReb(i), Kamp2);
    }
    for (int sq = BordVakMin; sq <= BordVakMax; ++sq)
        EXPECT_EQ(s.Bezetting(sq), Leeg);
    EXPECT_EQ(s.ZichtLeger, Geregeld);
    // Compares addresses, not contents: mijnen must hand out the member itself, so that a change
    // made through it reaches the state.
    EXPECT_EQ(&s.mijnen(Geregeld), &s.MijnGer);
    EXPECT_EQ(&s.mijnen(Rebellen), &s.MijnReb);
    EXPECT_TRUE(checkInvariants(s).isEmpty()) << checkInvariants(s).join('\n').toStdString();
}

TEST(GameState, GameEnds)
{
    GameState s = newGameState();
    EXPECT_FALSE(hasLost(s, Geregeld) || hasLost(s, Rebellen) || hasWon(s, Geregeld) || hasWon(s, Rebellen));
    // Moves all 25 companies to KompRes and all five flags to VlagKmp. Both totals stay as they
    // were, so the invariants still hold in a finished game.
    s.KompRes(Rebellen) = 25;
    s.KompKmp(Rebellen) = 0;
    s.VlagKmp(Geregeld) = 5;
    s.VlagRes(Geregeld) = 0;
    EXPECT_TRUE(checkInvariants(s).isEmpty());
    EXPECT_TRUE(hasLost(s, Rebellen));
    EXPECT_FALSE(hasLost(s, Geregeld));
    EXPECT_TRUE(hasWon(s, Geregeld));
    EXPECT_FALSE(hasWon(s, Rebellen));
}

TEST(GameState, IndexesOutsideTheTablesThrow)
{
    GameState s = newGameState();
    EXPECT_THROW(s.VehPos(static_cast<Leger>(0), 0), std::out_of_range);
    EXPECT_THROW(s.VehPos(static_cast<Leger>(3), 0), std::out_of_range);
    EXPECT_THROW(s.CmpVeh(Geregeld, 11), std::out_of_range);
    // Bezetting covers the road squares 1 to 112 only. Camps, HQs and islands have codes above
    // that and no single occupant, so their numbers throw.
    EXPECT_THROW(s.Bezetting(0), std::out_of_range);
    EXPECT_THROW(s.Bezetting(113), std::out_of_range);
    EXPECT_THROW(s.MijnGer(5), std::out_of_range);
    EXPECT_THROW(s.HQVrij(Rebellen, 3), std::out_of_range);
    EXPECT_THROW(s.mijnen(static_cast<Leger>(0)), std::out_of_range);
    EXPECT_NO_THROW(s.Bezetting(112));
}

TEST(GameState, OccupantAndMineCodes)
{
    // The code is the vehicle index plus one, negative for Rebellen. The plus one keeps vehicle 0
    // apart from Leeg, which is 0; vehicle 10 of Rebellen becomes -11.
    EXPECT_EQ(occupantCode(Geregeld, 0), 1);
    EXPECT_EQ(occupantCode(Rebellen, 10), -11);
    for (Leger a : {Geregeld, Rebellen})
        for (int v = 0; v < VehicleCount; ++v) {
            const VakInhoud c = occupantCode(a, v);
            ASSERT_TRUE(isVehicleCode(c));
            EXPECT_EQ(occupantArmy(c), a);
            EXPECT_EQ(occupantVehicle(c), v);
        }
    EXPECT_FALSE(isVehicleCode(Leeg));
    EXPECT_FALSE(isVehicleCode(Mijn1));
    EXPECT_FALSE(isVehicleCode(Mijn2));
    // Positive mine positions are squares, negative ones are carriers. A mine in its own army's
    // vehicle is minus the index, so 7 gives -7; in an enemy genie it is 5 minus the index, so 8
    // gives -3 and 9 gives -4. The two ranges do not meet, and -5 stands for no place at all.
    EXPECT_EQ(mineInOwnVehicle(7), -7);
    EXPECT_EQ(mineInEnemyGenie(8), -3);
    EXPECT_EQ(mineInEnemyGenie(9), -4);
}

namespace {

// Puts vehicle v of army a on road square sq with its companies taken from the camp.
void zetOpBord(GameState& s, Leger a, int v, Vak sq, Richting r, int companies, int cargo = 0)
{
    // Sets every field that has to agree about one vehicle. It does not clear a square the vehicle
    // stood on before, so use it only for a vehicle that is still off the road, with sq between 1
    // and 112.
    s.VehPos(a, v) = sq;
    s.DirVeh(a, v) = r;
    s.CmpVeh(a, v) = qint16(companies);
    // The companies are moved out of the camp rather than added, which keeps the army at 25.
    s.KompKmp(a) = qint16(s.KompKmp(a) - companies);
    s.Tag(a, v) = Maak_Voertuig_Tag(qint16(v), a, qint16(companies), qint16(cargo), r);
    s.Bezetting(sq) = occupantCode(a, v);
}

// A game in progress that keeps every rule: vehicles on the board, in the HQ and out of play,
// a laid mine, a mine in its own commando, an enemy mine aboard a genie, a flag aboard, prisoners.
GameState partijBezig()
{
    // Every group of lines below keeps the totals. Geregeld ends with 10 in KompRes, 6 in the camp
    // and 5 + 2 + 2 aboard, which is 25 again.
    GameState s = newGameState();
    zetOpBord(s, Geregeld, 0, 40, Oost, 5);
    zetOpBord(s, Geregeld, 3, 69, Noord, 2, 1);  // infanterie with a flag, on its own reserve square
    // The flag aboard leaves VlagRes for VlagVeh, so 4 + 1 is still five; the cargo of 1 in the
    // picture name is the same flag.
    s.VlagRes(Geregeld) = 4;
    s.VlagVeh(Geregeld) = 1;
    zetOpBord(s, Rebellen, 9, 30, West, 1, 2);   // genie carrying army 1's mine 4
    // Stores 5 - 9 = -4. It must go with the cargo of 2 in the genie's picture name, because each
    // side is checked against the other.
    s.MijnGer(4) = mineInEnemyGenie(9);
    s.MijnGer(0) = 20;                    // laid
    s.Bezetting(20) = Mijn1;
    s.MijnGer(1) = mineInOwnVehicle(6);   // commando 6 in the HQ with its mine
    // Set by hand instead of through zetOpBord, since the HQ's code lies outside Bezetting and
    // writing an occupant there would throw.
    s.VehPos(Geregeld, 6) = HQ1;
    s.CmpVeh(Geregeld, 6) = 2;
    s.KompKmp(Geregeld) = qint16(s.KompKmp(Geregeld) - 2);
    s.Tag(Geregeld, 6) = Maak_Voertuig_Tag(6, Geregeld, 2, 1, Oost);
    // The count and the free slots describe the same thing: one vehicle inside means exactly one
    // slot not free.
    s.HQAantal(Geregeld) = 1;
    s.HQVrij(Geregeld, 0) = false;
    s.MijnReb(2) = Kamp1;                 // captured by army 1
    // Nothing else needs to change: this kanon never left the camp, so it has no companies aboard
    // and no square to clear.
    s.VehPos(Rebellen, 1) = Arsenaal;            // destroyed kanon
    // 7 in KompRes, 3 in KompPrs, 14 in the camp and 1 aboard the genie make 25. KompPrs thus
    // counts an army's own companies held by the enemy.
    s.KompRes(Rebellen) = 7;                     // three of army 2's companies are prisoners
    s.KompPrs(Rebellen) = 3;
    s.VehPos(Rebellen, Jeep) = 81;               // on its way to free them
    s.DirVeh(Rebellen, Jeep) = West;
    s.Tag(Rebellen, Jeep) = Maak_Voertuig_Tag(Jeep, Rebellen, 0, 0, West);
    s.Bezetting(81) = occupantCode(Rebellen, Jeep);
    return s;
}

} // namespace

TEST(Invariants, AGameInProgressKeepsThem)
{
    // The cases in the next test start from this state, so a violation already present here would
    // make their results meaningless.
    const GameState s = partijBezig();
    EXPECT_TRUE(checkInvariants(s).isEmpty()) << checkInvariants(s).join('\n').toStdString();
}

TEST(Invariants, EachBrokenRuleIsReported)
{
    struct Case {
        const char* fault;
        std::function<void(GameState&)> breek;
        const char* melding;  // part of the expected violation text
    };
    // Where a case is about something other than a total, it keeps the total right. The overloaded
    // tank goes from 5 to 6 companies while the camp gives one up, so the army still has 25. The
    // tank on the enemy's reserve square takes its Bezetting entry along, leaving only the
    // forbidden square to report.
    const Case cases[] = {
        {"a lost company", [](GameState& s) { s.KompKmp(Geregeld) -= 1; }, "counts 24 companies"},
        {"a company too many", [](GameState& s) { s.KompRes(Rebellen) += 1; }, "counts 26 companies"},
        {"a double-occupied square", [](GameState& s) { s.VehPos(Rebellen, 0) = 40; }, "square 40 holds 2 vehicles"},
        {"a vehicle missing from Bezetting", [](GameState& s) { s.Bezetting(40) = Leeg; }, "Bezetting there is 0"},
        {"Bezetting naming an absent vehicle", [](GameState& s) { s.Bezetting(50) = 5; }, "square 50 names"},
        {"HQAantal too high", [](GameState& s) { s.HQAantal(Geregeld) = 2; }, "HQAantal 2"},
        {"an HQ slot freed while taken", [](GameState& s) { s.HQVrij(Geregeld, 0) = true; }, "0 slots taken"},
        {"an HQ slot taken while free", [](GameState& s) { s.HQVrij(Rebellen, 1) = false; }, "army 2 has HQAantal 0"},
        {"a flag lost", [](GameState& s) { s.VlagRes(Geregeld) = 3; }, "counts 4 flags"},
        {"a flag aboard not counted",
         [](GameState& s) { s.Tag(Geregeld, 3) = withCargo(s.Tag(Geregeld, 3), 3, 0); }, "VlagVeh 1 but 0"},
        {"a laid mine not on the board", [](GameState& s) { s.Bezetting(20) = Leeg; }, "mine 0 of army 1"},
        {"a mine on the board not listed", [](GameState& s) { s.Bezetting(21) = Mijn2; }, "square 21 shows a mine"},
        {"an enemy mine carrier without cargo",
         [](GameState& s) { s.Tag(Rebellen, 9) = withCargo(s.Tag(Rebellen, 9), 9, 0); }, "not aboard the enemy genie"},
        {"a genie cargo without a mine",
         [](GameState& s) { s.MijnGer(4) = Kamp1; }, "enemy mine that is not listed"},
        {"two mines in one commando", [](GameState& s) { s.MijnGer(2) = mineInOwnVehicle(6); }, "shares its carrier"},
        {"a mine code of no place", [](GameState& s) { s.MijnReb(0) = -5; }, "no valid position"},
        {"companies differ from the picture name",
         [](GameState& s) { s.CmpVeh(Geregeld, 0) = 4; s.KompKmp(Geregeld) += 1; }, "carries 4 companies but"},
        {"heading differs from the picture name on the road",
         [](GameState& s) { s.DirVeh(Geregeld, 0) = West; }, "faces 3 but"},
        {"a tank over its capacity",
         [](GameState& s) { s.CmpVeh(Geregeld, 0) = 6; s.KompKmp(Geregeld) -= 1; }, "carries 6 companies"},
        {"a damaged picture name", [](GameState& s) { s.Tag(Rebellen, 4) = QStringLiteral("../x"); }, "\"../x\""},
        {"another army's picture", [](GameState& s) { s.Tag(Rebellen, 4) = QStringLiteral("infanterie_1_0_0_o"); }, "picture name"},
        {"on the enemy's reserve square",
         [](GameState& s) { s.VehPos(Geregeld, 0) = 2; s.Bezetting(2) = 1; s.Bezetting(40) = Leeg; }, "stands on square 2"},
        {"in the enemy's camp", [](GameState& s) { s.VehPos(Geregeld, 1) = Kamp2; }, "stands on square 116"},
        {"a jeep in the camp", [](GameState& s) { s.VehPos(Geregeld, Jeep) = Kamp1; }, "vehicle 10 stands on square 113"},
        {"a tank on the prison island", [](GameState& s) { s.VehPos(Geregeld, 2) = Eiland1; }, "stands on square 115"},
        {"a heading out of range", [](GameState& s) { s.DirVeh(Geregeld, 5) = 4; }, "faces 4"},
        {"a strange occupant code", [](GameState& s) { s.Bezetting(60) = 13; }, "square 60 is 13"},
        {"no view army", [](GameState& s) { s.ZichtLeger = static_cast<Leger>(0); }, "ZichtLeger"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the damage of one cannot show up in the next.
        GameState s = partijBezig();
        c.breek(s);
        const QStringList v = checkInvariants(s);
        EXPECT_FALSE(v.isEmpty()) << c.fault;
        // Searches all messages together, because one change can break several rules. A tank with
        // 6 companies is over its capacity and also no longer matches its picture name, which says
        // 5.
        EXPECT_TRUE(v.join('\n').contains(QString::fromLatin1(c.melding)))
            << c.fault << ":\n" << v.join('\n').toStdString();
    }
}
