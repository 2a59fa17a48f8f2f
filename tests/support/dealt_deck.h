#pragma once

#include "board/squares.h"
#include "turn/deck.h"

#include <QList>
#include <gtest/gtest.h>
#include <initializer_list>

// A deck dealt for a test: army `a` holds `handA`, the other army `handB`, and every other card
// lies in the deck in order from the bottom; `underDeck`, when given, lies at the very bottom
// (a card just played). A card dealt twice fails the test.
inline turn::Deck dealtDeck(board::Leger a, std::initializer_list<turn::KompasKaart> handA,
                            std::initializer_list<turn::KompasKaart> handB, turn::KompasKaart underDeck = 0)
{
    turn::Deck deck;
    QList<turn::KompasKaart> placed;
    for (auto [army, hand] : {std::pair{a, handA}, std::pair{board::otherArmy(a), handB}})
        for (turn::KompasKaart c : hand) {
            EXPECT_FALSE(placed.contains(c)) << "card " << c << " dealt twice";
            deck.CardCrd(army, ++deck.CardCnt(army)) = c;
            placed << c;
        }
    if (underDeck != 0) {
        deck.Stack(++deck.StackPoint) = underDeck;
        placed << underDeck;
    }
    for (turn::KompasKaart c = 1; c <= turn::KaartenTotaal; ++c)
        if (!placed.contains(c))
            deck.Stack(++deck.StackPoint) = c;
    return deck;
}
