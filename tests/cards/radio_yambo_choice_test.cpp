#include "cards/stock_return.h"

#include "radio_yambo_fixture.h"
#include "turn/shot.h"

namespace {

using namespace cards_test;
using cards::RayKeuze;

// The drawer's copy runs the card as the player picks, the other copy from the file's values.
struct ChoicePlay {
    TwoCopies c;
    Leger drawer;

    ChoicePlay(const Board& b, Leger d) : c(b, d), drawer(d) {}

    // Stock card: the drawer's companies, then his picks in the order clicked.
    cards::KeuzeUitkomst playStock(int card, std::initializer_list<qint16> clicks)
    {
        cards::mobilise(c.drawerCopy.state, drawer, card);
        EXPECT_EQ(cards::stockPicks(c.drawerCopy.state, drawer, card), int(clicks.size()));
        for (qint16 v : clicks) {
            EXPECT_TRUE(cards::isStockPick(c.drawerCopy.state, drawer, v));
            EXPECT_TRUE(cards::Terug_Uit_Stock(c.drawerCopy.state, c.drawerPictures, drawer, v));
        }
        // The file: one pick in V1; two picks the second in V1, the first in V2.
        RayKeuze k{qint16(card), cards::GeenVoertuig, cards::GeenVoertuig};
        const std::vector<qint16> order(clicks);
        if (order.size() == 1)
            k.v1 = order[0];
        if (order.size() == 2)
            k = {qint16(card), order[1], order[0]};
        EXPECT_TRUE(cards::rayFault(k).isEmpty());
        return cards::mirrorChoice(c.otherCopy.state, c.otherPictures, drawer, k);
    }
};

TEST(RadioYamboChoice, ThreeInTheStockTwoComeBackOnBothCopies)
{
    Board b;
    for (int v : {0, 1, 6})
        putInStock(b, Rebellen, v);
    ChoicePlay p(b, Rebellen);
    const cards::KeuzeUitkomst out = p.playStock(18, {0, 1});
    p.c.expectSameGame();

    EXPECT_EQ(out.placed, (QList<qint16>{1, 0}));
    EXPECT_TRUE(out.skipped.isEmpty());
    const GameState& s = p.c.otherCopy.state;
    EXPECT_EQ(s.VehPos(Rebellen, 0), Kamp2);
    EXPECT_EQ(s.VehPos(Rebellen, 1), Kamp2);
    EXPECT_EQ(s.VehPos(Rebellen, 6), Arsenaal);
    EXPECT_EQ(s.Tag(Rebellen, 0), "tank_2_0_w");  // not the "o" it had in the Stock
    EXPECT_EQ(s.KompKmp(Rebellen), b.s.KompKmp(Rebellen) + 1);
    EXPECT_EQ((p.c.otherPictures.vehicles[{Rebellen, 0}].place.at), campPlace(Rebellen, 0));
    EXPECT_EQ(cards::stockReturnLogText(18, 3), "opponent got an infantry vehicle back at ");
    EXPECT_EQ(cards::stockReturnLogText(4, 3), "opponent got an infantry back at ");
    EXPECT_EQ(cards::stockReturnLogText(12, 1), "opponent got a canon back at ");
}

// Companies first, then as many picks as the Stock allows: card 4 up to 3 companies and one
// vehicle, cards 12 and 18 one company and one or two vehicles.
TEST(RadioYamboChoice, CompaniesAndPicksByCard)
{
    struct Case {
        int card;
        int inStock;
        int reserve;
        int campGain;
        int picks;
    };
    const Case cases[] = {
        {4, 0, 10, 3, 0}, {4, 2, 2, 2, 1}, {12, 0, 10, 1, 0}, {12, 1, 0, 0, 1}, {18, 3, 5, 1, 2}, {6, 3, 5, 0, 0},
    };
    for (const Case& k : cases) {
        for (Leger a : Legers) {
            SCOPED_TRACE(testing::Message() << "card " << k.card << " army " << armyNumber(a));
            Board b;
            for (int v = 0; v < k.inStock; ++v)
                putInStock(b, a, v);
            setCamp(b, a, AlleKompagnies - k.reserve);
            GameState s = b.s;
            cards::mobilise(s, a, k.card);
            EXPECT_EQ(s.KompKmp(a), b.s.KompKmp(a) + k.campGain);
            EXPECT_EQ(cards::stockPicks(s, a, k.card), k.picks);
        }
    }
}

// The jeep comes back to its prison island with the place's heading; one removed by operation
// leopard keeps its freed prisoners aboard, out of play and back again.
TEST(RadioYamboChoice, JeepReturnsToItsIslandWithItsPrisoners)
{
    for (Leger a : Legers) {
        Board b;
        b.put(a, Jeep, 30, Zuid);
        b.freePrisoners(a, 2);
        TwoCopies c(b, otherArmy(a));
        ASSERT_TRUE(cards::Operatie_Luipaard(c.drawerCopy.state, c.drawerPictures, a, Jeep));
        const auto out = cards::mirrorChoice(c.otherCopy.state, c.otherPictures, otherArmy(a), {6, Jeep, cards::GeenVoertuig});
        EXPECT_EQ(out.removed, Jeep);
        c.expectSameGame();
        GameState& s = c.drawerCopy.state;
        EXPECT_EQ(s.VehPos(a, Jeep), Arsenaal);
        EXPECT_EQ(s.CmpVeh(a, Jeep), 2);

        TwoCopies back(Board{}, a);
        back.drawerCopy.state = s;
        back.drawerCopy.state.ZichtLeger = a;
        ASSERT_TRUE(cards::Terug_Uit_Stock(back.drawerCopy.state, back.drawerPictures, a, Jeep));
        const GameState& r = back.drawerCopy.state;
        EXPECT_EQ(r.VehPos(a, Jeep), armySquares(a).island);
        EXPECT_EQ(r.Tag(a, Jeep), a == Geregeld ? "jeep_1_2_w" : "jeep_2_2_o");
        EXPECT_TRUE(checkInvariants(r).isEmpty());
    }
}

// Operation leopard on the drawer's copy (the pick) and the other copy (the file) alike: a flag
// goes back to the reserve, an enemy mine to its owner's camp, a vehicle in its camp straight
// out of play; the Stock frame takes it only on the copy whose army lost it.
TEST(RadioYamboChoice, OperationLeopardOnBothCopies)
{
    struct Case {
        const char* name;
        qint16 v;
    };
    const Board b = busyBoard();
    for (const Case& k : {Case{"flag carrier", 3}, Case{"genie with the drawer's mine", 8},
                          Case{"tank on the HQ exit", 0}, Case{"kanon in the camp", 2}, Case{"jeep", Jeep}}) {
        SCOPED_TRACE(k.name);
        Board arranged = b;
        arranged.s.VehPos(Rebellen, 2) = Kamp2;
        arranged.s.Tag(Rebellen, 2) = Maak_Voertuig_Tag(2, Rebellen, 0, 0, newGameHeading(Rebellen, 2));
        arranged.s.DirVeh(Rebellen, 2) = newGameHeading(Rebellen, 2);
        TwoCopies c(arranged, Geregeld);
        EXPECT_TRUE(cards::isLeopardPick(c.drawerCopy.state, Rebellen, k.v));
        ASSERT_TRUE(cards::Operatie_Luipaard(c.drawerCopy.state, c.drawerPictures, Rebellen, k.v));
        const auto out = cards::mirrorChoice(c.otherCopy.state, c.otherPictures, Geregeld, {6, k.v, cards::GeenVoertuig});
        EXPECT_EQ(out.removed, k.v);
        c.expectSameGame();

        const GameState& s = c.drawerCopy.state;
        EXPECT_EQ(s.VehPos(Rebellen, k.v), Arsenaal);
        EXPECT_FALSE((c.drawerPictures.vehicles[{Rebellen, k.v}].inStockFrame));
        EXPECT_TRUE((c.otherPictures.vehicles[{Rebellen, k.v}].inStockFrame));
        EXPECT_EQ((c.otherPictures.vehicles[{Rebellen, k.v}].place.at), turn::stockPlace(true, k.v));
        if (k.v == 3) {
            EXPECT_EQ(s.VlagRes(Rebellen), b.s.VlagRes(Rebellen) + 1);
            EXPECT_EQ(s.VlagKmp(Rebellen), 0);
        }
        if (k.v == 8) {
            EXPECT_EQ(s.MijnGer(2), Kamp1);
            EXPECT_TRUE((c.otherPictures.mines[{Geregeld, 2}].visible));
        }
    }
    // A vehicle already in the Stock is no pick.
    EXPECT_FALSE(cards::isLeopardPick(b.s, Rebellen, 9));
}

TEST(RadioYamboChoice, FileValuesAreCheckedBeforeUse)
{
    const RayKeuze bad[] = {
        {6, 57, 100}, {4, 1, -1}, {7, 1, 100}, {0, 100, 100}, {6, 2, 3}, {6, 100, 2}, {18, 4, 4},
    };
    for (const RayKeuze& k : bad)
        EXPECT_FALSE(cards::rayFault(k).isEmpty()) << k.card << " " << k.v1 << " " << k.v2;
    const RayKeuze good[] = {{4, 100, 100}, {4, 10, 100}, {6, 0, 100}, {6, 100, 100}, {12, 3, 100}, {18, 2, 9}};
    for (const RayKeuze& k : good)
        EXPECT_TRUE(cards::rayFault(k).isEmpty()) << k.card << " " << k.v1 << " " << k.v2;
}

// Picks that this board does not allow are skipped and reported; the rest is carried out.
TEST(RadioYamboChoice, PicksThisBoardRefusesAreSkipped)
{
    Board b;
    putInStock(b, Geregeld, 4);
    GameState s = b.s;
    // V1 not in the Stock, V2 more than one vehicle allows.
    auto out = cards::mirrorChoice(s, b.pictures, Geregeld, {12, 0, 4});
    EXPECT_TRUE(out.placed.isEmpty());
    EXPECT_EQ(out.skipped.size(), 2);
    EXPECT_EQ(s.VehPos(Geregeld, 4), Arsenaal);
    // The vehicle that is there, then the same once more: placed once.
    GameState t = b.s;
    out = cards::mirrorChoice(t, b.pictures, Geregeld, {4, 4, 100});
    EXPECT_EQ(out.placed, QList<qint16>{4});
    EXPECT_EQ(t.VehPos(Geregeld, 4), Kamp1);
    EXPECT_TRUE(checkInvariants(t).isEmpty());
    // Card 6 on a vehicle already out of play.
    out = cards::mirrorChoice(t, b.pictures, Rebellen, {6, 4, 100});
    out = cards::mirrorChoice(t, b.pictures, Rebellen, {6, 4, 100});
    EXPECT_EQ(out.removed, -1);
    EXPECT_EQ(out.skipped.size(), 1);
    EXPECT_TRUE(checkInvariants(t).isEmpty());
}

// A vehicle shot out of play comes back with the picture name of its camp place.
TEST(RadioYamboChoice, ShotVehicleReturnsWithItsCampName)
{
    Board b;
    b.put(Rebellen, 0, 40, Noord);
    b.put(Geregeld, 1, 41, Noord);
    turn::Schiet_Op_Voertuig(b.s, b.pictures, Rebellen, Geregeld, 0);
    ASSERT_EQ(b.s.VehPos(Rebellen, 0), Arsenaal);
    EXPECT_EQ(b.s.Tag(Rebellen, 0), "tank_2_0_o");
    ASSERT_TRUE(cards::Terug_Uit_Stock(b.s, b.pictures, Rebellen, 0));
    EXPECT_EQ(b.s.Tag(Rebellen, 0), "tank_2_0_w");
    EXPECT_EQ((b.pictures.vehicles[{Rebellen, 0}].name), "tank_2_0_w");
    b.expectSound();
}

} // namespace
