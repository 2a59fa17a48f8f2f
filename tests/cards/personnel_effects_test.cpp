/*
 * Runs the board effects of the Personnel cards on small hand-built boards and checks the state,
 * counts, tags and pictures they leave. Most tests build one Board, copy it into TwoCopies and
 * apply the same effect to both, so an effect that lets the view leak into the game state makes
 * the copies differ; the detailed checks then mostly read the acting copy. The setup must be
 * complete before TwoCopies is constructed, because later changes to the original board reach
 * neither copy.
 */
#include "cards/personnel_effects.h"

#include "board/board_geometry.h"
#include "turn/shot.h"
#include "../turn/rules_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace board;
using rules_test::Board;

// The two copies of one game: the acting player's (view = the actor) and the mirroring one's
// (view = the other army). Both apply the same card to the same state; their states must end
// equal but for the view, sound, and each picture must follow its own view.
struct TwoCopies {
    Board acting;
    Board mirror;

    // Both copies start from the same setup and then get opposite views, so ZichtLeger is the one
    // difference between them before the effect runs.
    TwoCopies(const Board& setup, Leger actor) : acting(setup), mirror(setup)
    {
        acting.s.ZichtLeger = actor;
        mirror.s.ZichtLeger = otherArmy(actor);
    }

    // The effect runs once on each copy, so a lambda passed in must change only the Board it is
    // given. Any expectation inside the lambda is checked twice, once per view.
    void apply(const std::function<void(Board&)>& effect)
    {
        effect(acting);
        effect(mirror);
        acting.expectSound();
        mirror.expectSound();
        // The view is levelled on a scratch copy, since it is the one field allowed to differ. The
        // acting board keeps its own view for the checks that follow.
        GameState a = acting.s;
        a.ZichtLeger = mirror.s.ZichtLeger;
        EXPECT_TRUE(a == mirror.s) << "the two copies drifted apart";
    }
};

// Companies move from the camp into the vehicle until either the vehicle is full or the camp is
// empty. The tank with 2 gets the single company left and ends at 3 with the camp at 0; the
// infanterie with a flag takes two of the five, going from 1 to 3 and leaving 3 behind.
TEST(PersonnelCamouflage, CompaniesFromTheCampAsFarAsRoomAndCampAllow)
{
    struct Case {
        const char* what;
        Leger actor;
        int veh;
        int aboard;
        int camp;
        int expectAboard;
        int expectCamp;
        const char* expectTag;  // nullptr: the picture is not touched
    };
    const Case cases[] = {
        {"one in the camp, tank with 2", Rebellen, 0, 2, 1, 3, 0, "tank_2_3_o"},
        {"full kanon", Geregeld, 1, 4, 5, 4, 5, "kanon_1_4_o"},
        {"infanterie with a flag, 5 in the camp", Geregeld, 3, 1, 5, 3, 3, "infanterie_1_3_1_o"},
        {"empty camp", Geregeld, 0, 2, 0, 2, 0, nullptr},
        {"the jeep", Geregeld, Jeep, 0, 5, 0, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        b.put(c.actor, c.veh, 40, Oost, c.aboard);
        if (c.veh == 3)
            b.giveFlag(c.actor, 3);
        // The rest of the camp waits in the reserve.
        b.s.KompRes(c.actor) += qint16(b.s.KompKmp(c.actor) - c.camp);
        // Must follow the reserve line, which needs the old camp count: if the camp held 8 and the
        // case wants 5, the reserve gains 3 and the army's total stays the same. In the other
        // order the difference would be 0 and companies would vanish.
        b.s.KompKmp(c.actor) = qint16(c.camp);
        // Saved before the name is cleared, because the cases that change nothing compare the tag
        // with it afterwards.
        const QString before = b.pictures.vehicles[{c.actor, c.veh}].name;
        b.pictures.vehicles[{c.actor, c.veh}].name.clear();  // to see whether it is shown again

        TwoCopies copies(b, c.actor);
        copies.apply([&](Board& x) { cards::camouflage(x.s, x.pictures, c.actor, qint16(c.veh)); });
        const Board& a = copies.acting;
        EXPECT_EQ(a.s.CmpVeh(c.actor, c.veh), c.expectAboard);
        EXPECT_EQ(a.s.KompKmp(c.actor), c.expectCamp);
        if (c.expectTag) {
            // The tag spells out type, army, companies aboard, cargo where the type has any, and
            // heading: infanterie_1_3_1_o is army 1 with three companies and a flag, heading o.
            EXPECT_EQ(a.s.Tag(c.actor, c.veh), QString::fromLatin1(c.expectTag));
            EXPECT_EQ(a.pictures.vehicles.at({c.actor, c.veh}).name, QString::fromLatin1(c.expectTag));
        } else {
            EXPECT_EQ(a.s.Tag(c.actor, c.veh), before);
            EXPECT_TRUE(a.pictures.vehicles.at({c.actor, c.veh}).name.isEmpty());
        }
    }
}

// Both sides get the same number back, the smaller of the two prisoner counts but no more than 2.
// With 3 and 1 one man goes home on each side, leaving 2 and 0; with 0 and 4 nobody moves; with 5
// and 5 two go home, leaving 3 and 3.
TEST(PersonnelExchange, AsManyPrisonersHomeOnEachSideAtMostTwo)
{
    struct Case {
        int prs1, prs2, expect1, expect2;
    };
    for (const Case c : {Case{3, 1, 2, 0}, Case{0, 4, 0, 4}, Case{5, 5, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.prs1 << "," << c.prs2);
        Board b;
        // An army's KompPrs counts its own men in captivity, so they are taken from its own camp
        // here and that same camp must grow again when they are released.
        b.s.KompKmp(Geregeld) -= qint16(c.prs1);
        b.s.KompPrs(Geregeld) = qint16(c.prs1);
        b.s.KompKmp(Rebellen) -= qint16(c.prs2);
        b.s.KompPrs(Rebellen) = qint16(c.prs2);
        const qint16 camp1 = b.s.KompKmp(Geregeld);
        TwoCopies copies(b, Geregeld);
        copies.apply([](Board& x) { cards::exchangePrisoners(x.s); });
        EXPECT_EQ(copies.acting.s.KompPrs(Geregeld), c.expect1);
        EXPECT_EQ(copies.acting.s.KompPrs(Rebellen), c.expect2);
        EXPECT_EQ(copies.acting.s.KompKmp(Geregeld), camp1 + c.prs1 - c.expect1);
    }
}

// The actor names a vehicle of the other army. The wreck goes to Arsenaal, the men aboard to their
// reserve, a flag back to the flag reserve and a carried mine to its owner's camp, while the tag
// returns to its empty form whatever the heading was on the board.
TEST(PersonnelAmbush, DestroysTheVehicleWithCrewCargoAndTheStartPictureName)
{
    struct Case {
        const char* what;
        Leger actor;
        int veh;
        std::function<void(Board&)> cargo;
        const char* stockTag;
    };
    const Leger E1 = Geregeld, E2 = Rebellen;
    const Case cases[] = {
        {"infanterie with a flag", Geregeld, 4, [&](Board& b) { b.giveFlag(E2, 4); }, "infanterie_2_0_0_o"},
        {"genie with the actor's mine", Geregeld, 9, [&](Board& b) { b.carryMine(E2, 9, E1, 3); }, "genie_2_0_0_o"},
        {"commando with its own mine", Rebellen, 6, [&](Board& b) { b.carryMine(E1, 6, E1, 1); }, "commando_1_0_0_o"},
        {"tank", Rebellen, 0, [](Board&) {}, "tank_1_0_o"},
        {"army 1's jeep", Rebellen, Jeep, [](Board&) {}, "jeep_1_0_w"},
        {"army 2's jeep", Geregeld, Jeep, [](Board&) {}, "jeep_2_0_o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Leger enemy = otherArmy(c.actor);
        // Picks 72 when the actor's ambush zone contains it and 98 otherwise, so one table serves
        // actors of both armies.
        const Vak square = contains(armySquares(c.actor).ambushZone, 72) ? 72 : 98;
        Board b;
        // The jeep's load is its freed prisoners, added just below, so it is placed with 0 aboard.
        // Either way two men are in the vehicle, which the reserve + 2 check depends on.
        b.put(enemy, c.veh, square, Noord, c.veh == Jeep ? 0 : 2);
        if (c.veh == Jeep)
            b.freePrisoners(enemy, 2);
        c.cargo(b);
        // Read after the cargo is loaded, so that the later differences measure only what the
        // ambush gives back.
        const qint16 reserve = b.s.KompRes(enemy);
        const qint16 flagsLeft = b.s.VlagRes(enemy);

        TwoCopies copies(b, c.actor);
        copies.apply([&](Board& x) { cards::ambush(x.s, x.pictures, c.actor, qint16(c.veh)); });
        const Board& a = copies.acting;
        EXPECT_EQ(a.s.VehPos(enemy, c.veh), Arsenaal);
        EXPECT_EQ(a.s.Bezetting(square), Leeg);
        EXPECT_EQ(a.s.KompRes(enemy), reserve + 2);
        EXPECT_EQ(a.s.Tag(enemy, c.veh), QString::fromLatin1(c.stockTag));
        // Vehicle 4 is the one case that carries a flag, so only there does the flag reserve rise
        // by one.
        EXPECT_EQ(a.s.VlagRes(enemy), flagsLeft + (c.veh == 4 ? 1 : 0));
        // The acting copy shows the enemy's wreck beside the Stock frame, the mirror inside it.
        const auto& shownActing = a.pictures.vehicles.at({enemy, c.veh});
        EXPECT_FALSE(shownActing.inStockFrame);
        // Each vehicle number has a row 480 further down. Vehicle 4 lies at 1095 + 1920 = 3015 in
        // the acting copy and at 360 + 1920 = 2280 in the mirror.
        EXPECT_EQ(shownActing.place.at.y, 1095 + 480 * c.veh);
        const auto& shownMirror = copies.mirror.pictures.vehicles.at({enemy, c.veh});
        EXPECT_TRUE(shownMirror.inStockFrame);
        EXPECT_EQ(shownMirror.place.at.y, 360 + 480 * c.veh);
        // The mine belongs to army 1 in both cases, once aboard an enemy genie and once aboard its
        // own commando, and both times it ends in Kamp1 with its picture visible.
        if (c.veh == 9) {
            EXPECT_EQ(a.s.MijnGer(3), Kamp1);
            EXPECT_TRUE(a.pictures.mines.at({Geregeld, 3}).visible);
        }
        if (c.veh == 6) {
            EXPECT_EQ(a.s.MijnGer(1), Kamp1);
            EXPECT_TRUE(a.pictures.mines.at({Geregeld, 1}).visible);
        }
    }
}

// The jeep leaves the board for its prison island by card 28 (its freed prisoners are prisoners
// again) or by a standing safe-conduct against card 25 (they reach the camp).
TEST(PersonnelJeep, BackToItsIslandWithTheFreedPrisonersCountedBack)
{
    struct Case {
        const char* what;
        Leger jeepArmy;
        bool safeConduct;
        Vak from;  // 0: already on its island
    };
    const Case cases[] = {
        {"military police, army 1's jeep on a road square", Geregeld, false, 60},
        {"military police, army 2's jeep on its island", Rebellen, false, 0},
        {"safe-conduct, army 2's jeep in the ambush zone", Rebellen, true, 75},
        {"safe-conduct, army 1's jeep", Geregeld, true, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Leger actor = otherArmy(c.jeepArmy);
        const Vak island = armySquares(c.jeepArmy).island;
        Board b;
        // For 0 the put is skipped and the jeep stays where a new Board has it. It can still be
        // given freed prisoners there.
        if (c.from != 0)
            b.put(c.jeepArmy, Jeep, c.from, Zuid);
        b.freePrisoners(c.jeepArmy, 3);
        // Four men are in captivity besides the three freed ones aboard, which keeps the two
        // outcomes apart: the military police makes it 4 + 3 = 7 with the camp unchanged, the
        // safe-conduct leaves 4 and adds 3 to the camp.
        b.s.KompKmp(c.jeepArmy) -= 4;
        b.s.KompPrs(c.jeepArmy) += 4;
        const qint16 camp = b.s.KompKmp(c.jeepArmy);

        TwoCopies copies(b, actor);
        copies.apply([&](Board& x) {
            if (c.safeConduct) {
                cards::jeepSafeConductHome(x.s, x.pictures, actor);
            } else {
                // Expected to be true even for the jeep that is already on its island, because its
                // freed prisoners still go back into captivity.
                EXPECT_TRUE(cards::militaryPolice(x.s, x.pictures, actor));
            }
        });
        const Board& a = copies.acting;
        EXPECT_EQ(a.s.VehPos(c.jeepArmy, Jeep), island);
        EXPECT_EQ(a.s.CmpVeh(c.jeepArmy, Jeep), 0);
        EXPECT_EQ(a.s.KompPrs(c.jeepArmy), c.safeConduct ? 4 : 7);
        EXPECT_EQ(a.s.KompKmp(c.jeepArmy), c.safeConduct ? camp + 3 : camp);
        EXPECT_EQ(a.s.Tag(c.jeepArmy, Jeep), c.jeepArmy == Geregeld ? "jeep_1_0_w" : "jeep_2_0_o");
        if (c.from != 0) {
            EXPECT_EQ(a.s.Bezetting(c.from), Leeg);
        }
        const turn::PicturePlace onIsland{{double(VakX(island, 0)), double(VakY(island, 0))}, HorizontalPiece};
        EXPECT_EQ(a.pictures.vehicles.at({c.jeepArmy, Jeep}).place, onIsland);
    }
}

// A false result must mean that nothing was touched, so the whole state is compared with the one
// before. A single board is enough here, as no change has to be matched between two views.
TEST(PersonnelJeep, MilitaryPoliceLeavesAJeepOutOfPlayOrInItsHqAlone)
{
    for (const bool inHq : {false, true}) {
        SCOPED_TRACE(inHq ? "in its HQ" : "out of play");
        Board b;
        if (inHq)
            b.putInHq(Rebellen, Jeep, 1);
        else
            b.s.VehPos(Rebellen, Jeep) = Arsenaal;
        const GameState before = b.s;
        EXPECT_FALSE(cards::militaryPolice(b.s, b.pictures, Geregeld));
        EXPECT_TRUE(b.s == before);
    }
}

// Unlike the ambush, which returns a mine to its owner, clearing sends it to the camp of the army
// that cleared it: army 1's mine 2 ends in Kamp2. The second mine, on 50, shows that only the
// named square is cleared.
TEST(PersonnelClearMine, TheEnemysMineIsCapturedAndItsPictureWaitsInItsDepot)
{
    Board b;
    b.layMine(Geregeld, 2, 47);
    b.layMine(Geregeld, 0, 50);
    TwoCopies copies(b, Rebellen);
    copies.apply([](Board& x) { cards::clearMine(x.s, x.pictures, Rebellen, 47); });
    const Board& a = copies.acting;
    EXPECT_EQ(a.s.MijnGer(2), Kamp2);
    EXPECT_EQ(a.s.Bezetting(47), Leeg);
    EXPECT_EQ(a.s.MijnGer(0), 50);
    EXPECT_TRUE(a.pictures.captured.at({Rebellen, 2}));
    // The owner's picture is a separate one from the captured picture: it is hidden and put back
    // at its depot place with its top image.
    const rules_test::MinePicture& own = a.pictures.mines.at({Geregeld, 2});
    EXPECT_FALSE(own.visible);
    EXPECT_EQ(own.place, rules_test::depotPlace(Geregeld, 2));
    EXPECT_EQ(own.file, "mijn_1_top.gif");

    // No enemy mine on the square: nothing changes.
    Board empty;
    const GameState before = empty.s;
    cards::clearMine(empty.s, empty.pictures, Geregeld, 47);
    EXPECT_TRUE(empty.s == before);
}

TEST(PersonnelMove, HeadingOnArrivalKeepsWhatTheSquareDrawsElseUprightOrLying)
{
    struct Case {
        const char* what;
        int card;
        Leger actor;
        int veh;
        Vak from;  // 0: the own HQ
        // Has no effect when the vehicle starts in the HQ, since putInHq takes no heading.
        Richting facing;
        Vak to;
        Richting expect;
    };
    // The heading survives if the arrival square can draw it. Otherwise the piece turns to n on an
    // upright square and to o on a lying one, so w arriving on 12 becomes n and n arriving on 13
    // becomes o.
    const Case cases[] = {
        {"square drawing both keeps o", cards::MarineLuchtvaartdienst, Geregeld, 0, 11, Oost, 47, Oost},
        {"square drawing both keeps z", cards::MarineLuchtvaartdienst, Geregeld, 0, 11, Zuid, 47, Zuid},
        {"only lying: n becomes o", cards::Landingsvaartuigen, Rebellen, 2, 58, Noord, 13, Oost},
        {"only upright: w becomes n", cards::Landingsvaartuigen, Geregeld, 5, 11, West, 12, Noord},
        {"from the HQ to an upright point", cards::Verbindingsdienst, Geregeld, 1, 0, Oost, 63, Noord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        if (c.from == 0)
            b.putInHq(c.actor, c.veh, 0);
        else
            b.put(c.actor, c.veh, c.from, c.facing, 1);
        TwoCopies copies(b, c.actor);
        copies.apply([&](Board& x) {
            // Goes through the card number instead of calling personnelMove directly, so the
            // routing of three different move cards is tested along with the heading.
            cards::applyPersonnelCard(x.s, x.pictures, c.actor, c.card, qint16(c.veh), c.to);
        });
        const Board& a = copies.acting;
        EXPECT_EQ(a.s.VehPos(c.actor, c.veh), c.to);
        EXPECT_EQ(a.s.DirVeh(c.actor, c.veh), c.expect);
        EXPECT_EQ(a.s.Bezetting(c.to), occupantCode(c.actor, c.veh));
        EXPECT_EQ(a.pictures.vehicles.at({c.actor, c.veh}).place, rules_test::roadPlace(c.to, c.expect));
        // Leaving the HQ must free the slot taken during the setup, just as leaving a road square
        // must empty it.
        if (c.from == 0) {
            EXPECT_EQ(a.s.HQAantal(c.actor), 0);
        } else {
            EXPECT_EQ(a.s.Bezetting(c.from), Leeg);
        }
    }
}

TEST(PersonnelMove, AnEmptyGenieLandingOnAMinePicksItUp)
{
    for (const Leger owner : {Geregeld, Rebellen}) {
        SCOPED_TRACE(armyNumber(owner));
        Board b;
        b.put(Geregeld, 8, 17, Oost);
        b.layMine(owner, 4, 60);
        TwoCopies copies(b, Geregeld);
        copies.apply([](Board& x) { cards::personnelMove(x.s, x.pictures, Geregeld, 8, 60); });
        const Board& a = copies.acting;
        const bool own = owner == Geregeld;
        // The mine's position is coded from its owner's side, as riding in an own vehicle or in an
        // enemy genie. The cargo digit in the tag tells the same from the genie's side: 1 for an
        // own mine, 2 for an enemy one.
        EXPECT_EQ(a.s.mijnen(owner)(4), own ? mineInOwnVehicle(8) : mineInEnemyGenie(8));
        EXPECT_EQ(tagCargo(a.s.Tag(Geregeld, 8), 8), own ? 1 : 2);
        EXPECT_EQ(a.s.Bezetting(60), occupantCode(Geregeld, 8));
        EXPECT_FALSE(a.pictures.mines.at({owner, 4}).visible);
    }
}

TEST(PersonnelMove, NoFlagIsLoadedAtTheReserveAndTheHqAndCampAreEnteredAsByAMove)
{
    // Card 27 drops an infanterie on its reserve square: no flag comes aboard.
    Board flag;
    flag.put(Geregeld, 3, 23, Oost, 1);
    TwoCopies a(flag, Geregeld);
    a.apply([](Board& x) { cards::personnelMove(x.s, x.pictures, Geregeld, 3, Reserve1); });
    EXPECT_EQ(tagCargo(a.acting.s.Tag(Geregeld, 3), 3), 0);
    // Backs up the tag check: a flag taken aboard would be missing from the reserve.
    EXPECT_EQ(a.acting.s.VlagRes(Geregeld), AlleVlaggen);

    // Card 26 flies a vehicle to its HQ and takes a slot.
    Board heli;
    heli.put(Rebellen, 6, 40, Noord, 2);
    TwoCopies h(heli, Rebellen);
    h.apply([](Board& x) { cards::applyPersonnelCard(x.s, x.pictures, Rebellen, cards::Helikopter, 6, HQ2); });
    EXPECT_EQ(h.acting.s.VehPos(Rebellen, 6), HQ2);
    EXPECT_EQ(h.acting.s.HQAantal(Rebellen), 1);

    // Card 27 drops the jeep with freed prisoners in its camp: it lands on its island and the
    // prisoners join the camp.
    Board jeep;
    jeep.put(Geregeld, Jeep, 47, Oost);
    jeep.freePrisoners(Geregeld, 2);
    // Read once the prisoners are aboard, so the + 2 below counts only what the arrival adds.
    const qint16 camp = jeep.s.KompKmp(Geregeld);
    TwoCopies j(jeep, Geregeld);
    j.apply([](Board& x) { cards::personnelMove(x.s, x.pictures, Geregeld, Jeep, Kamp1); });
    EXPECT_EQ(j.acting.s.VehPos(Geregeld, Jeep), Eiland1);
    EXPECT_EQ(j.acting.s.KompKmp(Geregeld), camp + 2);
}

} // namespace
