#include "opponent/card_draws.h"

#include <gtest/gtest.h>

using namespace turn;
using board::Geregeld;
using board::Rebellen;

namespace {

// A dealt deck holding 1..32 from the bottom up, so the top card is 32.
Deck dealtDeck()
{
    Deck d;
    for (int i = 1; i <= KaartenTotaal; ++i)
        d.Stack(i) = KompasKaart(i);
    d.StackPoint = KaartenTotaal;
    return d;
}

// Moves card c to the top of the deck by swapping it with the top card.
void putOnTop(Deck& d, KompasKaart c)
{
    for (int i = 1; i <= d.StackPoint; ++i)
        if (d.Stack(i) == c)
            std::swap(d.Stack(i), d.Stack(d.StackPoint));
}

} // namespace

TEST(OpponentCards, ARadioYamboDrawGoesUnderTheDeck)
{
    Deck d = dealtDeck();
    putOnTop(d, 11);
    ASSERT_TRUE(opponent::radioYamboDrawn(d, 11));
    EXPECT_EQ(d.Stack(1), 11);
    EXPECT_EQ(d.StackPoint, KaartenTotaal);
    EXPECT_TRUE(checkDeck(d).isEmpty());
}

TEST(OpponentCards, APersonnelDrawFillsTheNextSlotOfHisHand)
{
    Deck d = dealtDeck();
    ASSERT_TRUE(d.takeTopCard(Rebellen));  // he holds 32 already
    putOnTop(d, 25);
    ASSERT_TRUE(opponent::personnelDrawn(d, Rebellen, 25));
    EXPECT_EQ(d.CardCnt(Rebellen), 2);
    EXPECT_EQ(d.CardCrd(Rebellen, 2), 25);
    EXPECT_EQ(d.StackPoint, 30);
    EXPECT_TRUE(checkDeck(d).isEmpty());
}

TEST(OpponentCards, AThirdPersonnelCardGoesBackAsHeChose)
{
    const struct {
        qint16 cardInd;
        KompasKaart dumped;    // the card that ends at the bottom
        KompasKaart slot1;     // his hand afterwards
    } cases[] = {
        {1, 21, 27},  // slot 1 went back, the drawn card took its place
        {3, 27, 21},  // the drawn card went back, the hand is unchanged
    };
    for (const auto& c : cases) {
        Deck d = dealtDeck();
        putOnTop(d, 21);
        ASSERT_TRUE(d.takeTopCard(Rebellen));
        putOnTop(d, 27);
        EXPECT_EQ(opponent::personnelExchanged(d, Rebellen, c.cardInd, 27), c.dumped);
        EXPECT_EQ(d.Stack(1), c.dumped);
        EXPECT_EQ(d.CardCrd(Rebellen, 1), c.slot1);
        EXPECT_EQ(d.CardCnt(Rebellen), 1);
        EXPECT_EQ(d.StackPoint, 31);
        EXPECT_TRUE(checkDeck(d).isEmpty());
    }
}

TEST(OpponentCards, NumbersThatDoNotFitChangeNothing)
{
    Deck full = dealtDeck();
    ASSERT_TRUE(full.takeTopCard(Geregeld));
    ASSERT_TRUE(full.takeTopCard(Rebellen));
    ASSERT_TRUE(full.takeTopCard(Rebellen));
    const Deck before = full;
    Deck d = full;
    EXPECT_FALSE(opponent::radioYamboDrawn(d, 40));
    EXPECT_FALSE(opponent::radioYamboDrawn(d, 25)) << "a Personnel card in a Radio Yambo file";
    EXPECT_FALSE(opponent::personnelDrawn(d, Rebellen, 40));
    EXPECT_FALSE(opponent::personnelDrawn(d, Rebellen, 28)) << "his hand is full";
    EXPECT_EQ(opponent::personnelExchanged(d, Rebellen, 4, 28), 0);
    EXPECT_EQ(opponent::personnelExchanged(d, Rebellen, 1, 5), 0) << "a Radio Yambo card as the drawn one";
    EXPECT_EQ(opponent::personnelExchanged(d, Geregeld, 2, 28), 0) << "an empty slot";
    EXPECT_EQ(d, before);
}

TEST(OpponentCards, ACardThatIsNotOnTopTakesTheTopCardSoNoCardIsHeldTwice)
{
    Deck d = dealtDeck();
    putOnTop(d, 30);
    ASSERT_TRUE(opponent::personnelDrawn(d, Rebellen, 22));
    EXPECT_EQ(d.CardCrd(Rebellen, 1), 30);
    EXPECT_TRUE(checkDeck(d).isEmpty());
}
