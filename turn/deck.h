#pragma once

#include "board/indexed.h"
#include "board/squares.h"

#include <QStringList>

// The compass deck and the two hands. Every card is in the deck (places 1..StackPoint, place 1
// the bottom, place StackPoint the top) or in one hand, so StackPoint + CardCnt(1) + CardCnt(2)
// = 32 once the deck is dealt. The operations below keep that sum and refuse, changing nothing,
// what would break it (a full deck, a full hand, a card that is not in the hand).
namespace turn {

using board::Leger;

using KompasKaart = qint16;  // 1..20 Radio Yambo cards, 21..32 Personnel cards
inline constexpr int KaartenTotaal = 32;
inline constexpr int HandSlots = 2;

inline constexpr bool isKompasKaart(int c) { return c >= 1 && c <= KaartenTotaal; }
inline constexpr bool isRadioYambo(int c) { return c >= 1 && c <= 20; }
inline constexpr bool isPersonnel(int c) { return c >= 21 && c <= KaartenTotaal; }
// The PersonnelCode (1..12) of Personnel card c.
inline constexpr int personnelCode(int c) { return c - 20; }

struct Deck {
    board::Indexed<KompasKaart, 1, KaartenTotaal> Stack;  // card numbers, 0 = empty place
    qint16 StackPoint = 0;                                 // cards in the deck = index of the top
    board::PerArmyTable<KompasKaart, 1, HandSlots> CardCrd;  // hands; 0 = empty slot
    board::PerArmy<qint16> CardCnt;                        // cards in each hand, 0..2

    // The next card to draw; 0 when the deck is empty.
    KompasKaart topCard() const { return StackPoint > 0 ? Stack(StackPoint) : KompasKaart(0); }
    // True when card c is among the CardCnt(a) cards of army a's hand.
    bool holds(Leger a, KompasKaart c) const;

    // Puts card c at the bottom: every card moves one place up. False when the deck is full.
    bool Kaart_Onderaan(KompasKaart c);
    // Moves the top card to the bottom; StackPoint does not change. False when the deck is empty.
    bool Bovenste_Kaart_Onderaan();
    // Takes the top card into army a's hand (slot 1 before slot 2); its place in the deck is
    // left 0. False when the hand is full or the deck is empty.
    bool takeTopCard(Leger a);
    // Takes card c out of army a's hand: a card in slot 1 is replaced by the one in slot 2, and
    // the slot left empty holds 0. False when c is not among the hand's cards.
    bool removeFromHand(Leger a, KompasKaart c);
    // Card c leaves army a's hand for the bottom of the deck. False when c is not in the hand.
    bool handCardUnderDeck(Leger a, KompasKaart c);
    // Exchanges hand slot `slot` of army a with the top card of the deck (the discard of a
    // third Personnel card). False when the slot holds no card or the deck is empty.
    bool swapWithTop(Leger a, int slot);

    bool operator==(const Deck&) const = default;
};

// Everything wrong with the deck and hands as lines of text; empty when sound. Before the deal
// (StackPoint 0, empty hands) nothing is wrong; afterwards the 32 cards are each held once.
QStringList checkDeck(const Deck& d);

} // namespace turn
