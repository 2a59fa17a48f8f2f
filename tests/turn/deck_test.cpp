/*
 * Exercises a deck made of a pile and two hands. Stack holds the pile with place 1 at the bottom
 * and StackPoint at the top; CardCrd and CardCnt hold the hands. Each test makes a known deal,
 * moves cards and compares places, counts and hands with values worked out beforehand. Refused
 * moves must return false, and several tests compare the whole deck to show that nothing changed.
 * checkDeck judges whether a deal is sound, and the last test breaks good deals to try checkDeck
 * itself.
 */
#include "turn/deck.h"

#include <gtest/gtest.h>

#include <vector>

using namespace turn;
using board::Geregeld;
using board::Rebellen;

namespace {

// A dealt deck: Stack(i) = i for i = 1..n, hands as given; places above n hold 0.
Deck deckMet(int n, std::vector<KompasKaart> hand1 = {}, std::vector<KompasKaart> hand2 = {})
{
    Deck d;
    for (int i = 1; i <= n; ++i)
        d.Stack(i) = KompasKaart(i);
    d.StackPoint = qint16(n);
    for (Leger a : {board::Geregeld, board::Rebellen}) {
        // A hand is not taken out of the pile: deckMet(30, {21, 22}) has 21 and 22 both in the
        // hand and at places 21 and 22. A test that needs checkDeck to pass starts with empty
        // hands or deals by hand.
        const auto& hand = a == Geregeld ? hand1 : hand2;
        for (std::size_t k = 0; k < hand.size(); ++k)
            d.CardCrd(a, int(k) + 1) = hand[k];
        d.CardCnt(a) = qint16(hand.size());
    }
    return d;
}

std::vector<KompasKaart> hand(const Deck& d, Leger a)
{
    std::vector<KompasKaart> h;
    // Reads no further than CardCnt, so a number left in a slot beyond the count does not show up
    // here.
    for (int k = 1; k <= d.CardCnt(a); ++k)
        h.push_back(d.CardCrd(a, k));
    return h;
}

} // namespace

TEST(Deck, CardUnderTheDeckGoesToPlaceOneAndTheRestMovesUp)
{
    Deck d = deckMet(30);
    ASSERT_TRUE(d.Kaart_Onderaan(31));
    EXPECT_EQ(d.StackPoint, 31);
    EXPECT_EQ(d.Stack(1), 31);
    for (int i = 2; i <= 31; ++i)
        EXPECT_EQ(d.Stack(i), i - 1);
    EXPECT_EQ(d.topCard(), 30);  // the top card does not change

    Deck vol = deckMet(32);
    EXPECT_FALSE(vol.Kaart_Onderaan(5));  // no 33rd place
    // Comparing with a fresh deal also catches a shift that was begun before the refusal.
    EXPECT_EQ(vol, deckMet(32));
}

TEST(Deck, TopCardToTheBottomKeepsTheCount)
{
    // All 32 places are taken, so Kaart_Onderaan would refuse here; moving the top card must still
    // work, because the number of cards stays the same.
    Deck d = deckMet(32);
    ASSERT_TRUE(d.Bovenste_Kaart_Onderaan());
    EXPECT_EQ(d.StackPoint, 32);
    EXPECT_EQ(d.Stack(1), 32);
    EXPECT_EQ(d.topCard(), 31);
    EXPECT_EQ(d.Stack(2), 1);

    Deck leeg;
    EXPECT_FALSE(leeg.Bovenste_Kaart_Onderaan());
    EXPECT_EQ(leeg.topCard(), 0);
}

TEST(Deck, TakingTheTopCardFillsSlotOneThenSlotTwo)
{
    Deck d = deckMet(32);
    ASSERT_TRUE(d.takeTopCard(Rebellen));
    EXPECT_EQ(hand(d, Rebellen), (std::vector<KompasKaart>{32}));
    EXPECT_EQ(d.Stack(32), 0);  // the emptied place holds 0
    ASSERT_TRUE(d.takeTopCard(Rebellen));
    EXPECT_EQ(hand(d, Rebellen), (std::vector<KompasKaart>{32, 31}));
    EXPECT_EQ(d.StackPoint, 30);
    EXPECT_EQ(d.Stack(31), 0);
    EXPECT_TRUE(checkDeck(d).isEmpty());

    const Deck voor = d;
    EXPECT_FALSE(d.takeTopCard(Rebellen));  // a hand holds two cards at most
    EXPECT_EQ(d, voor);
    Deck leeg;
    EXPECT_FALSE(leeg.takeTopCard(Geregeld));
}

TEST(Deck, RemovingACardFromAHand)
{
    struct Case {
        std::vector<KompasKaart> voor;
        KompasKaart kaart;
        bool gelukt;
        std::vector<KompasKaart> na;
    };
    // The last row asks for 0, the number an empty slot holds, which must not be taken for a card.
    const Case cases[] = {
        {{24, 30}, 24, true, {30}},   // slot 2 moves to slot 1
        {{24, 30}, 30, true, {24}},
        {{24}, 24, true, {}},
        {{24}, 30, false, {24}},      // not in the hand: nothing changes
        {{}, 24, false, {}},
        {{24, 30}, 0, false, {24, 30}},
    };
    for (const Case& c : cases) {
        // The pile is shortened only to bring the total to 32; it may still contain the numbers in
        // the hand, which does not matter as only the hand is examined.
        Deck d = deckMet(32 - int(c.voor.size()), c.voor);
        EXPECT_EQ(d.removeFromHand(Geregeld, c.kaart), c.gelukt) << c.kaart;
        EXPECT_EQ(hand(d, Geregeld), c.na) << c.kaart;
        // A slot beyond the count is empty, never a stale card.
        for (int k = d.CardCnt(Geregeld) + 1; k <= HandSlots; ++k)
            EXPECT_EQ(d.CardCrd(Geregeld, k), 0) << c.kaart;
    }
    // A stale number in slot 2 of a one-card hand is not a card of that hand.
    Deck d = deckMet(31, {24});
    d.CardCrd(Geregeld, 2) = 30;
    EXPECT_FALSE(d.removeFromHand(Geregeld, 30));
    EXPECT_EQ(d.CardCnt(Geregeld), 1);
}

TEST(Deck, APlayedCounterCardGoesUnderTheDeck)
{
    // The opponent's hand is [24, 30]; card 24 is used against a shot.
    Deck d;
    std::vector<KompasKaart> kaarten;
    // Leaving out the two hand cards gives a sound deal of 30: cards 1 to 23 at their own places,
    // 25 to 29 at places 24 to 28, then 31 and 32 on top.
    for (int c = 1; c <= 32; ++c)
        if (c != 24 && c != 30)
            kaarten.push_back(KompasKaart(c));
    for (std::size_t i = 0; i < kaarten.size(); ++i)
        d.Stack(int(i) + 1) = kaarten[i];
    d.StackPoint = 30;
    d.CardCrd(Rebellen, 1) = 24;
    d.CardCrd(Rebellen, 2) = 30;
    d.CardCnt(Rebellen) = 2;
    ASSERT_TRUE(checkDeck(d).isEmpty());

    ASSERT_TRUE(d.handCardUnderDeck(Rebellen, 24));
    // Card 30 closes up from slot 2 to slot 1, and the pile grows from 30 to 31, so the total
    // stays 32.
    EXPECT_EQ(hand(d, Rebellen), (std::vector<KompasKaart>{30}));
    EXPECT_EQ(d.Stack(1), 24);
    EXPECT_EQ(d.StackPoint, 31);
    EXPECT_TRUE(checkDeck(d).isEmpty()) << checkDeck(d).join('\n').toStdString();

    const Deck voor = d;
    EXPECT_FALSE(d.handCardUnderDeck(Rebellen, 24));  // no longer in the hand: the deck stays as it is
    EXPECT_EQ(d, voor);
}

TEST(Deck, DiscardingAThirdPersonnelCardSwapsItWithTheTop)
{
    Deck d = deckMet(30, {21, 22});
    d.Stack(30) = 30;  // the drawn third card lies on top
    // The second argument is a slot, not a card: slot 2 holds 22, which trades places with the 30
    // on top. The hand keeps two cards, and the discarded one must then be sent to the bottom by a
    // separate call.
    ASSERT_TRUE(d.swapWithTop(Geregeld, 2));
    EXPECT_EQ(hand(d, Geregeld), (std::vector<KompasKaart>{21, 30}));
    EXPECT_EQ(d.topCard(), 22);
    ASSERT_TRUE(d.Bovenste_Kaart_Onderaan());
    EXPECT_EQ(d.Stack(1), 22);
    EXPECT_FALSE(d.swapWithTop(Rebellen, 1));  // army 2 holds no card
    EXPECT_FALSE(d.swapWithTop(Geregeld, 3));
}

TEST(Deck, AGameOfDrawsAndPlaysKeepsEveryCardOnce)
{
    Deck d;
    EXPECT_TRUE(checkDeck(d).isEmpty());  // not dealt yet
    // Dealt in a mixed order.
    for (int i = 1; i <= 32; ++i)
        d.Stack(i) = KompasKaart((i * 7) % 32 + 1);
    // 7 and 32 share no factor, so the formula gives each card once: place 1 gets 8, place 2 gets
    // 15 and place 32 gets 1.
    d.StackPoint = 32;
    ASSERT_TRUE(checkDeck(d).isEmpty()) << checkDeck(d).join('\n').toStdString();

    for (int beurt = 1; beurt <= 200; ++beurt) {
        const Leger a = beurt % 2 == 1 ? Geregeld : Rebellen;
        const KompasKaart top = d.topCard();
        // Such a card may not enter a hand, so it goes straight to the bottom.
        if (isRadioYambo(top)) {
            ASSERT_TRUE(d.Bovenste_Kaart_Onderaan());
        } else if (d.CardCnt(a) < HandSlots) {
            ASSERT_TRUE(d.takeTopCard(a));
        } else {
            // The hand is full here. Odd turns discard slot 2 and even turns slot 1, so both slots
            // are tried over the game.
            ASSERT_TRUE(d.swapWithTop(a, 1 + beurt % 2) && d.Bovenste_Kaart_Onderaan());
        }
        if (beurt % 3 == 0 && d.CardCnt(a) > 0) {
            ASSERT_TRUE(d.handCardUnderDeck(a, d.CardCrd(a, d.CardCnt(a))));
        }
        ASSERT_EQ(d.StackPoint + d.CardCnt(Geregeld) + d.CardCnt(Rebellen), 32);
        ASSERT_TRUE(checkDeck(d).isEmpty()) << "turn " << beurt << ": " << checkDeck(d).join('\n').toStdString();
        // Two hands of at most two cards leave at least 32 - 4 = 28 in the pile.
        ASSERT_GE(d.StackPoint, 28);
    }
}

TEST(Deck, CheckFindsBrokenDecks)
{
    struct Case {
        const char* fault;
        void (*breek)(Deck&);
        const char* melding;
    };
    const Case cases[] = {
        {"a card twice", [](Deck& d) { d.Stack(1) = 2; }, "card 1 is held 0 times"},
        {"a card lost", [](Deck& d) { d.StackPoint = 30; }, "hold 31 cards"},
        {"a card above the top", [](Deck& d) { d.takeTopCard(Geregeld); d.Stack(32) = 32; }, "above the top"},
        {"Radio Yambo in a hand",
         [](Deck& d) { d.swapWithTop(Geregeld, 1); d.Stack(32) = 21; d.CardCrd(Geregeld, 1) = 5; d.Stack(5) = 32; },
         "Radio Yambo card 5"},
        {"no such card", [](Deck& d) { d.Stack(3) = 33; }, "holds card 33"},
        {"three cards in a hand", [](Deck& d) { d.CardCnt(Rebellen) = 3; }, "holds 3 cards"},
        {"StackPoint past the deck", [](Deck& d) { d.StackPoint = 33; }, "StackPoint is 33"},
    };
    for (const Case& c : cases) {
        Deck d = deckMet(32);
        // The breaks therefore start from 31 cards in the pile and one in the hand. Setting
        // StackPoint to 30 then gives 30 + 1 = 31 cards, the number the "a card lost" row expects.
        d.takeTopCard(Geregeld);  // hand 1 holds card 32
        c.breek(d);
        const QStringList v = checkDeck(d);
        // One break may lead to several lines, so the expected words need only stand somewhere in
        // the report.
        EXPECT_TRUE(v.join('\n').contains(QString::fromLatin1(c.melding)))
            << c.fault << ":\n" << v.join('\n').toStdString();
    }
}
