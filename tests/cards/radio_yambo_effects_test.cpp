#include "cards/radio_yambo_effects.h"

#include "board/board_graph.h"
#include "radio_yambo_fixture.h"
#include "turn/shot.h"
#include "tests/support/test_names.h"

namespace {

using namespace cards_test;

// Every automatic card on the busy board, drawn by either army: the drawer's copy and the copy
// that mirrors it end with the same game, and both are sound.
class MirroredCard : public ::testing::TestWithParam<std::tuple<int, Leger>> {};

TEST_P(MirroredCard, BothCopiesEndEqual)
{
    const auto [card, drawer] = GetParam();
    TwoCopies c(busyBoard(), drawer);
    const GameState before = c.drawerCopy.state;

    ASSERT_TRUE(cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, card));
    ASSERT_TRUE(cards::mirroredCardEffect(c.otherCopy, c.otherPictures, card));

    c.expectSameGame();
    EXPECT_FALSE(c.drawerCopy.state == before) << "card " << card << " changed nothing";
    EXPECT_GT(c.drawerPictures.counterRedraws[drawer], 0);
    EXPECT_GT(c.otherPictures.counterRedraws[drawer], 0);
}

INSTANTIATE_TEST_SUITE_P(AutomaticCards, MirroredCard,
                         ::testing::Combine(::testing::Values(2, 3, 5, 8, 9, 10, 13, 14, 15, 16, 17, 20),
                                            ::testing::Values(Geregeld, Rebellen)),
                         test_names::ByCardAndArmy());

// Cards only shown, mirrored from a choice, or handled elsewhere change nothing here.
TEST(RadioYamboCards, OtherNumbersChangeNothing)
{
    TwoCopies c(busyBoard(), Geregeld);
    const turn::Spel before = c.otherCopy;
    for (int card : {0, 1, 4, 6, 7, 11, 12, 18, 19, 21})
        EXPECT_FALSE(cards::mirroredCardEffect(c.otherCopy, c.otherPictures, card)) << card;
    for (int card : {0, 4, 6, 7, 12, 18, 19, 21})
        EXPECT_FALSE(cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, card)) << card;
    EXPECT_TRUE(c.otherCopy.state == before.state);
    EXPECT_EQ(c.otherCopy.Brandstof, before.Brandstof);
    EXPECT_EQ(c.otherCopy.Tsetse, before.Tsetse);
}

// Counter cards: how many companies move from which counter.
struct CounterCase {
    int card;
    int reserve;
    int prisoners;
    int campGain;
};

TEST(RadioYamboCards, CounterCardsMoveUpToTheirCount)
{
    const CounterCase cases[] = {
        {3, 2, 0, 2}, {3, 0, 0, 0}, {3, 7, 0, 3}, {10, 1, 0, 1}, {13, 1, 0, 1}, {13, 5, 0, 2},
        {5, 0, 0, 0}, {5, 0, 1, 1}, {5, 0, 4, 2},
    };
    for (const CounterCase& k : cases) {
        for (Leger drawer : Legers) {
            SCOPED_TRACE(testing::Message() << "card " << k.card << " army " << armyNumber(drawer));
            Board b;
            b.s.KompKmp(drawer) = qint16(AlleKompagnies - k.reserve - k.prisoners);
            b.s.KompRes(drawer) = qint16(k.reserve);
            b.s.KompPrs(drawer) = qint16(k.prisoners);
            TwoCopies c(b, drawer);
            cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, k.card);
            cards::mirroredCardEffect(c.otherCopy, c.otherPictures, k.card);
            EXPECT_EQ(c.drawerCopy.state.KompKmp(drawer), b.s.KompKmp(drawer) + k.campGain);
            c.expectSameGame();
        }
    }
}

TEST(RadioYamboCards, AirRaidHitsTheOpponentOnBothCopies)
{
    Board b;
    TwoCopies c(b, Geregeld);
    cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, 2);
    cards::mirroredCardEffect(c.otherCopy, c.otherPictures, 2);
    EXPECT_EQ(c.drawerCopy.state.KompKmp(Rebellen), b.s.KompKmp(Rebellen) - 2);
    EXPECT_EQ(c.drawerCopy.state.KompKmp(Geregeld), b.s.KompKmp(Geregeld));
    c.expectSameGame();
}

TEST(RadioYamboCards, FuelServiceSetsTheDrawersCounterAgain)
{
    TwoCopies c(busyBoard(), Rebellen);
    c.drawerCopy.Brandstof(Rebellen) = 2;
    ASSERT_TRUE(cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, 1));
    EXPECT_EQ(c.drawerCopy.Brandstof(Rebellen), 4);
    EXPECT_EQ(c.drawerCopy.Brandstof(Geregeld), 0);
}

// Card 11 picks the drawer's vehicle furthest along his order, never the jeep.
TEST(RadioYamboCards, TsetseFlyPutsTheMostAdvancedCrewToSleep)
{
    for (Leger a : Legers) {
        Board b;
        b.put(a, 1, VakVolgorde(a, 40), Oost);
        b.put(a, 4, VakVolgorde(a, 60), Oost);
        b.put(a, Jeep, VakVolgorde(a, 100), Oost);
        b.put(otherArmy(a), 0, VakVolgorde(a, 90), Oost);
        turn::Spel spel;
        spel.state = b.s;
        spel.Lok = a;
        spel.Ext = otherArmy(a);
        ASSERT_TRUE(cards::drawnCardEffect(spel, b.pictures, 11));
        EXPECT_EQ(spel.Tsetse(a), 4);
        EXPECT_EQ(spel.TsetseVeh, 4);
        EXPECT_TRUE(spel.state == b.s);
    }
    // Only in the camp, the Stock and the HQ: nobody sleeps.
    Board b;
    b.putInHq(Geregeld, 3, 0);
    putInStock(b, Geregeld, 0);
    turn::Spel spel;
    spel.state = b.s;
    cards::drawnCardEffect(spel, b.pictures, 11);
    EXPECT_EQ(spel.Tsetse(Geregeld), 0);
}

// Card 9 takes companies only from vehicles in play with more than one; a vehicle with none
// keeps its picture name (it would otherwise show a company it does not have).
TEST(RadioYamboCards, FoodPoisoningLeavesOneCompanyAboard)
{
    Board b = busyBoard();
    b.put(Geregeld, 5, 33, Oost, 3);
    TwoCopies c(b, Geregeld);
    cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, 9);
    const GameState& s = c.drawerCopy.state;
    EXPECT_EQ(s.CmpVeh(Geregeld, 5), 1);
    EXPECT_EQ(s.Tag(Geregeld, 5), "infanterie_1_1_0_o");
    EXPECT_EQ(s.CmpVeh(Geregeld, 0), 1);  // in the HQ
    EXPECT_EQ(s.Tag(Geregeld, 9), b.s.Tag(Geregeld, 9));  // 0 companies, own mine aboard
    EXPECT_EQ(s.Tag(Geregeld, 6), b.s.Tag(Geregeld, 6));  // 1 company
    EXPECT_EQ(s.CmpVeh(Geregeld, Jeep), 2);               // the jeep is spared
    // Tank 3, kanon 2, infanterie 2 and 3, genie 2 give 2 + 1 + 1 + 2 + 1.
    EXPECT_EQ(s.KompKmp(Geregeld), b.s.KompKmp(Geregeld) + 7);
    EXPECT_EQ((c.drawerPictures.vehicles[{Geregeld, 5}].name), "infanterie_1_1_0_o");
    cards::mirroredCardEffect(c.otherCopy, c.otherPictures, 9);
    c.expectSameGame();
}

TEST(RadioYamboCards, YellowFeverTakesOneCompanyAlsoFromTheJeep)
{
    Board b = busyBoard();
    TwoCopies c(b, Geregeld);
    cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, 14);
    const GameState& s = c.drawerCopy.state;
    EXPECT_EQ(s.CmpVeh(Geregeld, Jeep), 1);
    EXPECT_EQ(s.Tag(Geregeld, Jeep), "jeep_1_1_o");
    EXPECT_EQ(s.Tag(Geregeld, 9), b.s.Tag(Geregeld, 9));  // 0 companies: unchanged
    EXPECT_EQ(s.CmpVeh(Geregeld, 0), 2);
    // Tank 3, kanon 2, infanterie 2 and 1, commando 1, genie 2, jeep 2: seven companies.
    EXPECT_EQ(s.KompRes(Geregeld), b.s.KompRes(Geregeld) + 7);
}

TEST(RadioYamboCards, NewYearSendsVehiclesInPlayHome)
{
    Board b = busyBoard();
    TwoCopies c(b, Rebellen);
    cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, 15);
    const GameState& s = c.drawerCopy.state;
    for (int v = 0; v < Jeep; ++v)
        EXPECT_EQ(s.VehPos(Rebellen, v), v == 9 ? Arsenaal : Kamp2) << v;
    EXPECT_EQ(s.VehPos(Rebellen, Jeep), 20);
    EXPECT_EQ(s.VlagKmp(Rebellen), 1);  // the flag aboard came home
    EXPECT_EQ(s.HQAantal(Rebellen), 0);
    EXPECT_EQ(s.VehPos(Geregeld, 0), HQ1);
}

// Card 16: both armies' vehicles on the coast roads go out of play; a flag goes back to its
// reserve and an enemy mine to its owner; the reserve squares 2 and 69 are no coast road. The
// Stock frame takes the vehicles of the copy's own view, the window the other army's.
TEST(RadioYamboCards, WeatherReportClearsTheCoastRoadsInBothViews)
{
    const Board b = busyBoard();
    TwoCopies c(b, Geregeld);
    cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, 16);
    cards::mirroredCardEffect(c.otherCopy, c.otherPictures, 16);
    c.expectSameGame();
    const GameState& s = c.drawerCopy.state;

    for (auto [a, v] : {std::pair{Geregeld, 3}, {Geregeld, 8}, {Rebellen, 3}, {Rebellen, 8}}) {
        EXPECT_EQ(s.VehPos(a, v), Arsenaal);
        EXPECT_EQ(s.CmpVeh(a, v), 0);
        const bool ownView = a == Geregeld;
        const auto& drawn = c.drawerPictures.vehicles[{a, v}];
        const auto& mirrored = c.otherPictures.vehicles[{a, v}];
        EXPECT_TRUE(drawn.inStock && mirrored.inStock);
        EXPECT_EQ(drawn.inStockFrame, ownView);
        EXPECT_EQ(mirrored.inStockFrame, !ownView);
        EXPECT_EQ(drawn.place.at, turn::stockPlace(ownView, v));
        EXPECT_EQ(mirrored.place.at, turn::stockPlace(!ownView, v));
    }
    for (Leger a : Legers) {
        EXPECT_EQ(s.VlagRes(a), b.s.VlagRes(a) + 1);
        EXPECT_EQ(s.VlagKmp(a), 0);
    }
    // Each genie's enemy mine went back to its owner's camp, shown there.
    EXPECT_EQ(s.MijnReb(0), Kamp2);
    EXPECT_EQ(s.MijnGer(2), Kamp1);
    EXPECT_TRUE((c.drawerPictures.mines[{Rebellen, 0}].visible));
    EXPECT_TRUE((c.otherPictures.mines[{Geregeld, 2}].visible));
    // The companies aboard reached their camps.
    EXPECT_EQ(s.KompKmp(Geregeld), b.s.KompKmp(Geregeld) + 4);
    EXPECT_EQ(s.KompKmp(Rebellen), b.s.KompKmp(Rebellen) + 4);
    // The reserve squares stay.
    EXPECT_EQ(s.VehPos(Geregeld, 4), 69);
    EXPECT_EQ(s.VehPos(Rebellen, 5), 2);
}

TEST(RadioYamboCards, MineClearanceRemovesOnlyMineCarriers)
{
    Board b = busyBoard();
    b.put(Rebellen, 6, 44, Oost, 2);  // a commando without a mine stays
    TwoCopies c(b, Rebellen);
    cards::drawnCardEffect(c.drawerCopy, c.drawerPictures, 20);
    cards::mirroredCardEffect(c.otherCopy, c.otherPictures, 20);
    c.expectSameGame();
    const GameState& s = c.drawerCopy.state;
    EXPECT_EQ(s.VehPos(Rebellen, 6), 44);
    EXPECT_EQ(s.VehPos(Rebellen, 7), Arsenaal);  // own mine, from the HQ
    EXPECT_EQ(s.VehPos(Rebellen, 8), Arsenaal);  // army 1's mine
    EXPECT_EQ(s.MijnGer(2), Kamp1);
    EXPECT_EQ(s.MijnReb(1), Kamp2);
    EXPECT_EQ(s.HQAantal(Rebellen), 0);
    EXPECT_EQ(s.KompRes(Rebellen), b.s.KompRes(Rebellen) + 2 + 1);
    EXPECT_EQ(s.KompKmp(Rebellen), b.s.KompKmp(Rebellen));
    EXPECT_TRUE((c.drawerPictures.vehicles[{Rebellen, 8}].inStockFrame));
    EXPECT_FALSE((c.otherPictures.vehicles[{Rebellen, 8}].inStockFrame));
    EXPECT_EQ(s.VehPos(Geregeld, 8), 5);  // the other army is untouched
}

TEST(RadioYamboCards, TitlesByNumber)
{
    EXPECT_EQ(cards::radioYamboTitle(1), "dringend brandstofdienst");
    EXPECT_EQ(cards::radioYamboTitle(20), "alarm mijnopruimingsdienst");
    EXPECT_TRUE(cards::radioYamboTitle(0).isEmpty());
    EXPECT_TRUE(cards::radioYamboTitle(21).isEmpty());
}

} // namespace
