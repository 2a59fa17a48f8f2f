/*
 * Runs the move routine on small hand-built boards and compares the game state, side results, card
 * count and pictures it leaves with fixed expectations. A test either calls move(), which skips
 * the path check so that b.r acts as the test left it, or checkedMove(), where the check fills b.r
 * from the board first. The move consumes the pick-up, flag and outpost marks in b.r, so a second
 * move on the same board starts without them. Each test also calls expectSound() on its board
 * after moving.
 */
#include "turn/move.h"

#include "turn/path_validation.h"
#include "rules_fixture.h"

#include <functional>

using namespace board;
using namespace rules_test;
using turn::PicturePlace;

namespace {

constexpr Leger G = Geregeld;
constexpr Leger R = Rebellen;

// No check runs here, so a test that needs a heading, pick-up or flag must set it in b.r first.
// The start square is passed in, not looked up, and has to match where the board has the vehicle.
void move(Board& b, Leger a, int v, Vak from, Vak to, bool dropMine = false)
{
    turn::Verplaats_Voertuig(b.s, b.r, b.cards, b.pictures, a, qint16(v), {from, to}, dropMine);
}

// A validated move: the check leaves the side results that the move consumes.
void checkedMove(Board& b, Leger a, int v, Vak to, int steps)
{
    const Vak from = b.s.VehPos(a, v);
    // ASSERT_TRUE in a helper returns from the helper only: when the check refuses, the move is
    // skipped and the calling test runs on with an unmoved vehicle.
    ASSERT_TRUE(turn::Controleer_Pad(b.s, b.r, a, qint16(v), {from, to}, qint16(steps), false));
    move(b, a, v, from, to);
}

const VehiclePicture& picture(const Board& b, Leger a, int v) { return b.pictures.vehicles.at({a, v}); }
const MinePicture& minePicture(const Board& b, Leger owner, int i) { return b.pictures.mines.at({owner, i}); }

// A picture name gives kind, army, companies, cargo where the kind has any, and heading:
// infanterie_2_1_0_w is army 2, one company, no flag, facing West.
TEST(Move, AlongTheRoadThePictureTakesTheHeadingsColumnAndSize)
{
    const struct {
        Leger army;
        int veh;
        Vak from, to;
        Richting direct;
        const char* name;
    } cases[] = {
        {G, 0, 4, 6, Oost, "tank_1_1_o"},
        {G, 0, 6, 7, Zuid, "tank_1_1_z"},
        {R, 1, 4, 3, Noord, "kanon_2_1_n"},
        {R, 4, 8, 9, West, "infanterie_2_1_0_w"},
    };
    for (const auto& c : cases) {
        Board b;
        b.put(c.army, c.veh, c.from, Oost, 1);
        // Each vehicle starts facing Oost, so the other headings can only come from Direct.
        b.r.Direct = c.direct;
        move(b, c.army, c.veh, c.from, c.to);
        EXPECT_EQ(picture(b, c.army, c.veh).place, roadPlace(c.to, c.direct)) << c.name;
        EXPECT_EQ(picture(b, c.army, c.veh).name, QString::fromLatin1(c.name));
        EXPECT_EQ(b.s.Tag(c.army, c.veh), QString::fromLatin1(c.name));
        EXPECT_EQ(b.s.VehPos(c.army, c.veh), c.to);
        EXPECT_EQ(b.s.DirVeh(c.army, c.veh), c.direct);
        EXPECT_EQ(b.s.Bezetting(c.from), Leeg);
        EXPECT_EQ(b.s.Bezetting(c.to), occupantCode(c.army, c.veh));
        b.expectSound();
    }
}

TEST(Move, AnEmptyGeniePicksUpAMineOfEitherArmy)
{
    const struct {
        Leger army;
        int genie;
        Leger owner;
        int mine;
        // The code of a carried mine names its carrier, not the mine. With a mine of its own army,
        // genie 8 gives -8 and genie 9 gives -9; with an enemy mine, the vehicle number less five
        // is negated, so 8 gives -3 and 9 gives -4.
        Vak carriedCode;
        // 1 is a mine of the genie's own army and 2 one of the enemy's, whichever army the genie
        // belongs to.
        QChar cargo;
    } cases[] = {
        {G, 8, G, 2, -8, u'1'},
        {G, 8, R, 1, -3, u'2'},
        {R, 9, G, 0, -4, u'2'},
        {R, 9, R, 4, -9, u'1'},
    };
    for (const auto& c : cases) {
        Board b;
        b.put(c.army, c.genie, 4, Oost, 1);
        b.layMine(c.owner, c.mine, 5);
        // The picture starts on the square, so finding it in the depot row shows that the move put
        // it there.
        b.pictures.mines[{c.owner, c.mine}].place = roadPlace(5, Oost);
        checkedMove(b, c.army, c.genie, 5, 1);
        EXPECT_EQ(b.s.mijnen(c.owner)(c.mine), c.carriedCode);
        EXPECT_EQ(b.s.Tag(c.army, c.genie).at(10), c.cargo);
        EXPECT_FALSE(minePicture(b, c.owner, c.mine).visible);
        EXPECT_EQ(minePicture(b, c.owner, c.mine).place, depotPlace(c.owner, c.mine)) << "waits in its owner's depot row";
        EXPECT_EQ(b.s.Bezetting(5), occupantCode(c.army, c.genie));
        EXPECT_FALSE(b.r.MijnOppikken);
        b.expectSound();
    }
}

// A pick-up asked of a vehicle that cannot take the mine (not a genie, or a genie already
// loaded), or where no mine lies, moves the vehicle as a plain move: its name keeps its cargo
// and no mine changes.
TEST(Move, APickUpThatCannotHappenIsAPlainMove)
{
    // A tank, a commando, a loaded genie and an empty one. Square 5 holds no mine in any row, so
    // for vehicle 9 that alone stops the pick-up.
    const struct {
        int veh;
        bool loaded;
    } cases[] = {{0, false}, {6, false}, {8, true}, {9, false}};
    for (const auto& c : cases) {
        Board b;
        b.put(G, c.veh, 4, Oost, 1);
        if (c.loaded)
            b.carryMine(G, c.veh, R, 3);
        // Drops only the heading letter: genie_1_1_2_o becomes genie_1_1_2_ and must get exactly
        // its o back.
        const QString cargoBefore = b.s.Tag(G, c.veh).chopped(1);
        const GameState before = b.s;
        b.r.MijnOppikken = true;
        b.r.Direct = Oost;
        move(b, G, c.veh, 4, 5);
        EXPECT_EQ(b.s.Tag(G, c.veh), cargoBefore + u'o') << c.veh;
        EXPECT_EQ(b.s.MijnGer, before.MijnGer);
        EXPECT_EQ(b.s.MijnReb, before.MijnReb);
        EXPECT_FALSE(b.r.MijnOppikken);
        b.expectSound();
    }
}

// Coming home unloads everything in one move: the mine's position becomes the camp of the army
// that brought it, even for an enemy mine, the two companies join the camp's count, and the tag
// falls back to 0 companies and 0 cargo.
TEST(Move, AGenieBringsItsMineHomeOrCapturesTheEnemys)
{
    const struct {
        Leger army;
        int genie;
        Leger owner;
        int mine;
        Vak from;
        const char* name;
    } cases[] = {
        {G, 8, G, 3, 71, "genie_1_0_0_o"},
        {G, 9, R, 2, 71, "genie_1_0_0_o"},
        {R, 8, R, 0, 100, "genie_2_0_0_o"},
        {R, 9, G, 4, 100, "genie_2_0_0_o"},
    };
    for (const auto& c : cases) {
        Board b;
        b.put(c.army, c.genie, c.from, Noord, 2);
        b.carryMine(c.army, c.genie, c.owner, c.mine);
        const qint16 camp = b.s.KompKmp(c.army);
        move(b, c.army, c.genie, c.from, armySquares(c.army).camp);

        EXPECT_EQ(b.s.mijnen(c.owner)(c.mine), armySquares(c.army).camp);
        if (c.owner == c.army) {
            const MinePicture& m = minePicture(b, c.owner, c.mine);
            EXPECT_TRUE(m.visible);
            EXPECT_EQ(m.place, depotPlace(c.owner, c.mine));
            EXPECT_EQ(m.file, turn::minePictureFile(c.owner, "top"));
        } else {
            // The key is the captor with the mine's number: army 1 bringing in army 2's mine 2
            // fills {G, 2}.
            EXPECT_TRUE(b.pictures.captured.count({c.army, c.mine})) << "shown in the captor's row";
            EXPECT_FALSE(minePicture(b, c.owner, c.mine).visible) << "the owner's picture stays hidden";
        }
        EXPECT_EQ(b.s.Tag(c.army, c.genie), QString::fromLatin1(c.name));
        EXPECT_EQ(b.s.KompKmp(c.army), camp + 2);
        EXPECT_EQ(picture(b, c.army, c.genie).place, (PicturePlace{campPlace(c.army, c.genie), HorizontalPiece}));
        EXPECT_EQ(b.s.Bezetting(c.from), Leeg);
        EXPECT_GE(b.pictures.counterRedraws[c.army], 1);
        b.expectSound();
    }
}

TEST(Move, ACommandoLeavesItsMineOnTheSquareItLeavesDrawnByTheSquaresStyle)
{
    const struct {
        Leger army;
        int commando;
        Vak from, to;
        Richting facing, direct;
        // Place and style follow the square, not the mover: both armies leave square 5, one going
        // Oost and one West, and get the same place and the ending u. Only the army digit in the
        // file name differs.
        PicturePlace place;
        const char* file;
    } cases[] = {
        {G, 6, 5, 6, Oost, Oost, {{9065, 2370}, HorizontalPiece}, "mijn_1_u.gif"},
        {R, 7, 5, 4, West, West, {{9065, 2370}, HorizontalPiece}, "mijn_2_u.gif"},
        {G, 7, 7, 8, Noord, Oost, {{10340, 1525}, VerticalPiece}, "mijn_1_l.gif"},
        {R, 6, 3, 4, Noord, Oost, {{7820, 1950}, VerticalPiece}, "mijn_2_r.gif"},
    };
    for (const auto& c : cases) {
        Board b;
        b.put(c.army, c.commando, c.from, c.facing, 2);
        b.carryMine(c.army, c.commando, c.army, 1);
        b.r.Direct = c.direct;
        move(b, c.army, c.commando, c.from, c.to, true);

        EXPECT_EQ(b.s.mijnen(c.army)(1), c.from);
        // A plain move leaves Leeg on the old square; a drop must put the mine's code there, in
        // step with the mine position above.
        EXPECT_EQ(b.s.Bezetting(c.from), mineCode(c.army)) << "the mine stays on the square left";
        EXPECT_EQ(tagCargo(b.s.Tag(c.army, c.commando), c.commando), 0);
        const MinePicture& m = minePicture(b, c.army, 1);
        EXPECT_TRUE(m.visible);
        EXPECT_EQ(m.place, c.place) << c.file;
        EXPECT_EQ(m.file, QString::fromLatin1(c.file));
        b.expectSound();
    }
}

// Asked to drop a mine that is not aboard, the move lays nothing and the vehicle keeps its
// cargo: the square left is empty, not marked as mined.
TEST(Move, DroppingWithoutAnOwnMineAboardLaysNothing)
{
    Board b;
    b.put(G, 6, 5, Oost, 1);                    // a commando without a mine
    b.put(R, 8, 9, West, 1);                    // army 2's genie with army 1's mine aboard
    b.carryMine(R, 8, G, 0);
    b.r.Direct = Oost;
    move(b, G, 6, 5, 6, true);
    EXPECT_EQ(b.s.Bezetting(5), Leeg);
    b.r.Direct = West;
    move(b, R, 8, 9, 8, true);
    EXPECT_EQ(b.s.Bezetting(9), Leeg);
    // Cargo 2 is an enemy mine, which cannot be laid, so it stays aboard and its position keeps
    // -3, the code for enemy genie 8.
    EXPECT_EQ(tagCargo(b.s.Tag(R, 8), 8), 2);
    EXPECT_EQ(b.s.MijnGer(0), -3);
    b.expectSound();
}

TEST(Move, AnInfanterieTakesAFlagAtItsReserveSquare)
{
    // Arriving on the reserve square.
    Board b;
    b.put(G, 3, 68, Noord, 1);
    checkedMove(b, G, 3, Reserve1, 1);
    EXPECT_EQ(b.s.Tag(G, 3), QStringLiteral("infanterie_1_1_1_o"));
    // An army's five flags are split over reserve, vehicles and camp, so taking one leaves 4 here
    // and puts 1 on a vehicle.
    EXPECT_EQ(b.s.VlagRes(G), 4);
    EXPECT_EQ(b.s.VlagVeh(G), 1);
    EXPECT_FALSE(b.r.VlagLaden);
    b.expectSound();

    // Leaving it again with a flag aboard: no second flag.
    b.r.VlagLaden = true;
    b.r.Direct = Noord;
    // With the mark forced on, only the flag already aboard stops a second one, which would bring
    // the reserve down to 3.
    move(b, G, 3, Reserve1, 70);
    EXPECT_EQ(b.s.VlagRes(G), 4);
    EXPECT_EQ(tagCargo(b.s.Tag(G, 3), 3), 1);
    b.expectSound();

    // Army 2 at its own reserve square, with no flags left there: nothing to take.
    Board none;
    none.put(R, 5, 3, Noord, 1);
    none.s.VlagRes(R) = 0;
    // The five flags go to the camp so that the total still holds while the reserve is empty.
    none.s.VlagKmp(R) = 5;
    none.r.VlagLaden = true;
    none.r.Direct = West;
    move(none, R, 5, 3, Reserve2);
    EXPECT_EQ(tagCargo(none.s.Tag(R, 5), 5), 0);
    none.expectSound();
}

TEST(Move, AFlagTakenOnLeavingTheReserveAndBroughtHomeInOneMove)
{
    Board b;
    b.put(G, 4, Reserve1, Oost, 1);
    b.put(G, 3, 30, Oost, 1);
    b.giveFlag(G, 3);  // another infanterie already carries one
    b.r.VlagLaden = true;
    // The flag is loaded at the start and unloaded at the target within this one call. With one
    // flag already on vehicle 3, the reserve goes from 4 to 3, the camp from 0 to 1, and the
    // vehicles' count is back at 1.
    move(b, G, 4, Reserve1, Kamp1);
    EXPECT_EQ(b.s.VlagRes(G), 3);
    EXPECT_EQ(b.s.VlagKmp(G), 1);
    EXPECT_EQ(b.s.VlagVeh(G), 1);
    EXPECT_EQ(b.s.Tag(G, 4), QStringLiteral("infanterie_1_0_0_o"));
    EXPECT_EQ(b.s.Bezetting(Reserve1), Leeg);
    EXPECT_EQ(b.pictures.counterRedraws[G], 1);
    b.expectSound();
}

TEST(Move, TheJeepReachingItsCampFreesItsPrisonersAndStandsOnItsIsland)
{
    const struct {
        Leger army;
        Vak from;
        Vak island;
        Richting heading;
        const char* name;
    } cases[] = {
        {G, 71, Eiland1, West, "jeep_1_0_w"},
        {R, 100, Eiland2, Oost, "jeep_2_0_o"},
    };
    for (const auto& c : cases) {
        Board b;
        b.put(c.army, Jeep, c.from, Noord);
        b.freePrisoners(c.army, 2);
        // Read after freePrisoners(), so the difference of 2 comes from the move alone.
        const qint16 camp = b.s.KompKmp(c.army);
        // The camp is the target passed in, but the jeep must end on its island, so VehPos differs
        // from the requested square.
        move(b, c.army, Jeep, c.from, armySquares(c.army).camp);
        EXPECT_EQ(b.s.KompKmp(c.army), camp + 2);
        EXPECT_EQ(b.s.CmpVeh(c.army, Jeep), 0);
        EXPECT_EQ(b.s.VehPos(c.army, Jeep), c.island);
        EXPECT_EQ(b.s.DirVeh(c.army, Jeep), c.heading);
        EXPECT_EQ(b.s.Tag(c.army, Jeep), QString::fromLatin1(c.name));
        EXPECT_EQ(picture(b, c.army, Jeep).place,
                  (PicturePlace{{double(VakX(c.island, 0)), double(VakY(c.island, 0))}, HorizontalPiece}));
        b.expectSound();
    }
}

TEST(Move, FixedHeadingsOnTheCampHqAndIsland)
{
    const struct {
        Leger army;
        int veh;
        Vak from, to;
        // Army 1 faces Oost in its camp and HQ. In army 2's camp the heading depends on the
        // vehicle, West for 0, 2 and 7 but Oost for 3 and 8, while its HQ gives West.
        Richting heading;
    } cases[] = {
        {G, 0, 71, Kamp1, Oost}, {G, 9, 71, Kamp1, Oost}, {G, 1, 71, HQ1, Oost},
        {G, Jeep, 81, Eiland1, West},
        {R, 0, 100, Kamp2, West}, {R, 2, 100, Kamp2, West}, {R, 7, 100, Kamp2, West},
        {R, 3, 100, Kamp2, Oost}, {R, 8, 100, Kamp2, Oost}, {R, 0, 100, HQ2, West},
        {R, Jeep, 112, Eiland2, Oost},
    };
    for (const auto& c : cases) {
        Board b;
        b.put(c.army, c.veh, c.from, Zuid);
        // Zuid is not the expected heading of any row, so a heading left untouched cannot pass.
        b.r.Direct = Zuid;
        move(b, c.army, c.veh, c.from, c.to);
        EXPECT_EQ(b.s.DirVeh(c.army, c.veh), c.heading) << armyNumber(c.army) << "/" << c.veh << " -> " << c.to;
        EXPECT_EQ(b.r.Direct, c.heading) << "reported as the action's heading";
        EXPECT_EQ(tagHeading(b.s.Tag(c.army, c.veh)), c.heading);
        EXPECT_EQ(picture(b, c.army, c.veh).place.size, HorizontalPiece);
        b.expectSound();
    }
}

TEST(Move, CancellingACampChoiceRestoresTheHqAndTheCamp)
{
    Board b;
    b.putInHq(G, 5, 0);
    // Taken before the loading below, so the way back has to restore the companies and the tag as
    // well as the HQ slot.
    const GameState before = b.s;
    // The tank was loaded with three companies and sent towards the HQ.
    b.s.KompKmp(G) -= 3;
    b.s.CmpVeh(G, 0) = 3;
    b.s.Tag(G, 0) = QStringLiteral("tank_1_3_o");
    b.r = turn::SideResults::withoutCheck(Oost);
    move(b, G, 0, Kamp1, HQ1);
    // Vehicle 5 holds slot 0, so the tank gets slot 1.
    EXPECT_EQ(picture(b, G, 0).place, (PicturePlace{hqPlace(G, 1), HorizontalPiece}));
    EXPECT_EQ(b.s.HQAantal(G), 2);
    b.expectSound();

    b.r = turn::SideResults::withoutCheck(Oost);
    move(b, G, 0, HQ1, Kamp1);
    EXPECT_EQ(b.s, before);
    EXPECT_EQ(picture(b, G, 0).place, (PicturePlace{campPlace(G, 0), HorizontalPiece}));
    b.expectSound();
}

// The HQ slot a vehicle leaves is the one its picture stands in, as shown in either view.
TEST(Move, LeavingHqSlotOneFreesExactlyThatSlotInEitherViewForEitherArmy)
{
    for (Leger a : {G, R}) {
        for (Leger view : {G, R}) {
            Board b;
            b.s.ZichtLeger = view;
            b.putInHq(a, 0, 0);
            b.putInHq(a, 1, 1);
            b.putInHq(a, 2, 2);
            const Vak exit = armySquares(a).hqExits[0];
            b.r.Direct = Noord;
            move(b, a, 1, armySquares(a).hq, exit);
            EXPECT_TRUE(b.s.HQVrij(a, 1)) << "army " << armyNumber(a) << " view " << armyNumber(view);
            EXPECT_FALSE(b.s.HQVrij(a, 0));
            EXPECT_FALSE(b.s.HQVrij(a, 2));
            EXPECT_EQ(b.s.HQAantal(a), 2);
            b.expectSound();

            // Slot 1 is the only free one, so vehicle 3 has to be drawn there; freeing a wrong
            // slot would show here too.
            move(b, a, 3, armySquares(a).camp, armySquares(a).hq);
            EXPECT_EQ(picture(b, a, 3).place, (PicturePlace{hqPlace(a, 1), HorizontalPiece}));
            EXPECT_EQ(b.s.HQAantal(a), 3);
            b.expectSound();
        }
    }
}

// A vehicle that stands in no taken slot frees a taken one, so the count of vehicles and the
// free slots stay in step.
TEST(Move, LeavingAnHqFromNoSlotFreesATakenSlot)
{
    Board b;
    b.putInHq(G, 0, 1);
    b.putInHq(G, 1, 2);
    // Vehicle 0 is still counted in the HQ but no longer names slot 1. Freeing nothing would leave
    // two slots taken for one vehicle, so the move gives up slot 1, the lower of the two taken;
    // slot 0 was free from the start.
    b.s.HQPlek(G, 0) = GeenHQPlek;
    b.r.Direct = Noord;
    move(b, G, 0, HQ1, 71);
    EXPECT_EQ(b.s.HQAantal(G), 1);
    EXPECT_TRUE(b.s.HQVrij(G, 0));
    EXPECT_TRUE(b.s.HQVrij(G, 1));
    EXPECT_FALSE(b.s.HQVrij(G, 2));
    b.expectSound();
}

TEST(Move, FromOutOfPlayIntoTheCampTouchesNoSquareAndNoHq)
{
    Board b;
    b.putInHq(G, 2, 0);
    b.s.VehPos(G, 0) = Arsenaal;
    b.s.Bezetting(71) = occupantCode(G, 4);  // a vehicle on an HQ exit stays where it is
    b.s.VehPos(G, 4) = 71;
    b.s.DirVeh(G, 4) = Noord;
    b.s.Tag(G, 4) = QStringLiteral("infanterie_1_0_0_n");
    const GameState before = b.s;
    b.r = turn::SideResults::withoutCheck(Oost);
    // The start is neither a road square nor the HQ, so there is no square to empty and no slot to
    // free.
    move(b, G, 0, Arsenaal, Kamp1);
    EXPECT_EQ(b.s.Bezetting, before.Bezetting);
    EXPECT_EQ(b.s.HQAantal, before.HQAantal);
    EXPECT_EQ(b.s.HQVrij, before.HQVrij);
    EXPECT_EQ(b.s.VehPos(G, 0), Kamp1);
    b.expectSound();
}

TEST(Move, AnOutpostOnTheLastStepEarnsOneCard)
{
    Board b;
    b.put(G, 0, 73, Noord, 1);
    // Square 75 is the outpost and the second of the two steps, so the check sets the mark, which
    // the move turns into one card and then clears.
    checkedMove(b, G, 0, 75, 2);
    EXPECT_EQ(b.cards, 1);
    EXPECT_FALSE(b.r.VoorpostGepasseerd);
    checkedMove(b, G, 0, 77, 2);  // passes no outpost
    EXPECT_EQ(b.cards, 1);
    b.expectSound();
}

// The side results are consumed by the move they belong to: a later move with the same set
// picks up nothing and earns nothing.
TEST(Move, APickUpIsNotRepeatedByALaterMove)
{
    Board b;
    b.put(G, 8, 4, Oost, 1);
    b.layMine(G, 0, 5);
    b.layMine(R, 0, 30);
    // A left-over mark: unless the check in checkedMove() clears it, the move would add a card.
    b.r.VoorpostGepasseerd = true;
    checkedMove(b, G, 8, 5, 1);
    const Vak ownMines[] = {b.s.MijnGer(0), b.s.MijnGer(1)};

    b.put(G, 9, 29, Oost, 1);
    // This move acts on the b.r that the first one left behind, so a pick-up mark still set there
    // would reach genie 9.
    move(b, G, 9, 29, Kamp1);  // a card sends the other genie home
    EXPECT_EQ(b.s.MijnGer(0), ownMines[0]);
    EXPECT_EQ(b.s.MijnGer(1), ownMines[1]);
    EXPECT_EQ(b.s.MijnReb(0), 30);
    EXPECT_EQ(tagCargo(b.s.Tag(G, 9), 9), 0);
    EXPECT_EQ(b.cards, 0) << "the check of the genie's move cleared the outpost";
    b.expectSound();
}

} // namespace
