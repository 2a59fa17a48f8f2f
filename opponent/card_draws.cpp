/*
 * Repeats the opponent's card draws on this side's deck: each draw first refuses numbers that do
 * not fit, then logs a card that differs from the top one and goes on with the top card.
 */
#include "opponent/card_draws.h"

#include "base/logboek.h"

namespace opponent {

using turn::KompasKaart;

namespace {

// The drawn card must be this side's top card; the two decks have drifted apart otherwise.
void checkTop(const turn::Deck& deck, KompasKaart card)
{
    if (deck.topCard() != card)
        Logboek(QStringLiteral("opponent's card %1 is not the top card %2 of this deck; the top card is used at ")
                    .arg(card)
                    .arg(deck.topCard()));
}

} // namespace

bool radioYamboDrawn(turn::Deck& deck, KompasKaart card)
{
    if (!turn::isRadioYambo(card) || deck.StackPoint <= 0)
        return false;
    checkTop(deck, card);
    return deck.Bovenste_Kaart_Onderaan();
}

bool personnelDrawn(turn::Deck& deck, board::Leger ext, KompasKaart card)
{
    if (!turn::isPersonnel(card) || deck.StackPoint <= 0 || deck.CardCnt(ext) >= turn::HandSlots)
        return false;
    checkTop(deck, card);
    return deck.takeTopCard(ext);
}

KompasKaart personnelExchanged(turn::Deck& deck, board::Leger ext, qint16 cardInd, KompasKaart cardIn)
{
    if (!turn::isPersonnel(cardIn) || deck.StackPoint <= 0 || cardInd < 1 || cardInd > 3)
        return 0;
    checkTop(deck, cardIn);
    KompasKaart dumped = deck.topCard();
    // Slot 3 stands for the drawn card itself, which is still on top, so no swap is needed. For
    // slot 1 or 2 the swap brings the old hand card to the top, and the shared last step moves it
    // under the deck.
    if (cardInd != 3) {
        if (deck.CardCnt(ext) < cardInd)
            return 0;
        // Read before the swap, since afterwards the slot holds the drawn card.
        dumped = deck.CardCrd(ext, cardInd);
        if (!deck.swapWithTop(ext, cardInd))
            return 0;
    }
    deck.Bovenste_Kaart_Onderaan();
    return dumped;
}

void logTopCard(const turn::Deck& deck)
{
    LogboekRaw(QStringLiteral("next compas card is number %1").arg(deck.topCard()));
}

} // namespace opponent
