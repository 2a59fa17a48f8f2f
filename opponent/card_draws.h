#pragma once

#include "turn/deck.h"

// The opponent's compass-card draws, repeated on this side's copy of the deck and his hand so
// that both copies keep the same 32 cards. Every number comes from his files: a card that is
// not the one on top of this side's deck is logged and the top card is used, so no card is ever
// lost or held twice.
namespace opponent {

// A Radio Yambo card drawn: it goes under the deck at once (.ryc). False, changing nothing,
// when the card is no Radio Yambo card or the deck is empty.
bool radioYamboDrawn(turn::Deck& deck, turn::KompasKaart card);

// A Personnel card drawn into the opponent's hand `ext` (.pna). False, changing nothing, when
// the card is no Personnel card, his hand is full or the deck is empty.
bool personnelDrawn(turn::Deck& deck, board::Leger ext, turn::KompasKaart card);

// A third Personnel card resolved (.pnc): `cardInd` 1 or 2 puts that slot of his hand under the
// deck and the drawn card in its place, 3 puts the drawn card back under the deck. Returns the
// card that went under the deck, 0 (changing nothing) when the numbers do not fit.
turn::KompasKaart personnelExchanged(turn::Deck& deck, board::Leger ext, qint16 cardInd, turn::KompasKaart cardIn);

// The log line of the deck's top card: "next compas card is number " and the card.
void logTopCard(const turn::Deck& deck);

} // namespace opponent
