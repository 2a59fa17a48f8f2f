/*
 * Checks the record of a turn and the helpers that classify its phases. The first test fills the
 * fields and calls beurtStart to see what is cleared and what stays. The second walks a table from
 * each vehicle choice to its camp and board phase, then counts the valid phase numbers.
 */
#include "turn/turn_fields.h"

#include <gtest/gtest.h>

using namespace turn;

TEST(TurnFields, TurnStartClearsTheSlotsDiceAndCardsEarned)
{
    TurnFields t;
    // Odd turns belong to Geregeld and even ones to Rebellen, so 7 here and 8 at the end cover
    // both.
    t.Beurt = 7;
    t.BeurtStatus = Steen2TweedeBord;
    t.Veh1 = 3, t.Veh2 = 4, t.Act1 = Schieten, t.Act2 = VlagOpladen;
    t.From1 = 10, t.From2 = 11, t.To1 = 12, t.To2 = 13;
    t.D1 = 6, t.D2 = 2, t.ExtD1 = 1, t.ExtD2 = 5;
    t.KaartenTeTrekken = 2;
    t.Card = 24;
    t.ExtStatus = KompasTrekken1, t.ExtVeh1 = 2, t.ExtAct1 = Schieten, t.ExtVrijgeleide = VrijgeleideAanvaard;
    t.beurtStart();
    EXPECT_EQ(t.BeurtStatus, BeurtStart);
    // An empty slot is -1, since 0 is a real vehicle; the dice below use 0, which no die shows.
    for (qint16 slot : {t.Veh1, t.Veh2, t.Act1, t.Act2, t.From1, t.From2, t.To1, t.To2})
        EXPECT_EQ(slot, -1);
    for (qint16 die : {t.D1, t.D2, t.ExtD1, t.ExtD2})
        EXPECT_EQ(die, 0);
    EXPECT_EQ(t.KaartenTeTrekken, 0);
    EXPECT_EQ(t.ExtStatus, DobbelsteenKiezen) << "the opponent's turn is followed afresh";
    EXPECT_EQ(t.ExtVeh1, -1);
    EXPECT_EQ(t.ExtAct1, GeenActie);
    EXPECT_EQ(t.ExtVrijgeleide, GeenVrijgeleide);
    EXPECT_EQ(t.Beurt, 7);  // the turn loop counts the turns itself
    EXPECT_EQ(t.armyToMove(), board::Geregeld);
    t.Beurt = 8;
    EXPECT_EQ(t.armyToMove(), board::Rebellen);
}

TEST(TurnFields, VehicleChoiceLeadsToTheCampOrBoardState)
{
    struct Case {
        BeurtFase keuze, kamp, bord;
    };
    const Case cases[] = {
        {Steen1Eerst, Steen1EersteKamp, Steen1EersteBord},
        {Steen2Tweede, Steen2TweedeKamp, Steen2TweedeBord},
        {Steen2Eerst, Steen2EersteKamp, Steen2EersteBord},
        {Steen1Tweede, Steen1TweedeKamp, Steen1TweedeBord},
        {BeideStenen, BeideStenenKamp, BeideStenenBord},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(isVoertuigKeuze(c.keuze));
        EXPECT_EQ(naKampKeuze(c.keuze), c.kamp);
        EXPECT_EQ(naBordKeuze(c.keuze), c.bord);
        EXPECT_TRUE(isBeurtFase(c.kamp) && isBeurtFase(c.bord));
        EXPECT_FALSE(isBeurtFase(beurtFaseNumber(c.keuze) + 1)) << beurtFaseNumber(c.keuze) + 1;  // 6, 11, 15, 20, 24 never occur
    }
    int keuzes = 0, fasen = 0;
    // Each true adds 1. The five choices found equal the five rows of the table, so none goes
    // untested, and 35 of the 42 numbers tried must be phases.
    for (int c = -1; c <= 40; ++c) {
        keuzes += isVoertuigKeuze(static_cast<BeurtFase>(c));
        fasen += isBeurtFase(c);
    }
    EXPECT_EQ(keuzes, 5);
    EXPECT_EQ(fasen, 35);
    EXPECT_TRUE(isActie(GeenActie) && isActie(VlagOpladen));
    EXPECT_FALSE(isActie(-2) || isActie(6));
}
