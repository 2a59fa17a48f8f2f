/*
 * Keeps the cards in one deck and two hands by moving or exchanging them. StackPoint and CardCnt
 * mark where the filled places end, and the operations change them together with the cards. Each
 * operation tests its limits before its first write, so a refusal leaves everything as it was.
 * checkDeck recounts the result independently.
 */
#include "turn/deck.h"

namespace turn {

namespace {

// Moves places 1..top - 1 one place up and puts c at place 1.
void shiftUpAndPutAtBottom(Deck& d, int top, KompasKaart c)
{
    // Runs from the top down, since going upward would copy place 1 over all the others. The card
    // at place top is overwritten, so the caller must have made that place free or pass its card
    // as c.
    for (int i = top; i >= 2; --i)
        d.Stack(i) = d.Stack(i - 1);
    d.Stack(1) = c;
}

} // namespace

bool Deck::holds(Leger a, KompasKaart c) const
{
    for (int slot = 1; slot <= CardCnt(a); ++slot)
        if (CardCrd(a, slot) == c)
            return true;
    return false;
}

bool Deck::Kaart_Onderaan(KompasKaart c)
{
    if (StackPoint >= KaartenTotaal)
        return false;
    // Raised first, so that the shift fills the new top place instead of overwriting the old top
    // card.
    ++StackPoint;
    shiftUpAndPutAtBottom(*this, StackPoint, c);
    return true;
}

bool Deck::Bovenste_Kaart_Onderaan()
{
    if (StackPoint < 1)
        return false;
    // The top card is passed by value and so survives the shift: 5, 9, 7 with 7 on top becomes 7,
    // 5, 9.
    shiftUpAndPutAtBottom(*this, StackPoint, Stack(StackPoint));
    return true;
}

bool Deck::takeTopCard(Leger a)
{
    if (CardCnt(a) >= HandSlots || StackPoint < 1)
        return false;
    ++CardCnt(a);
    CardCrd(a, CardCnt(a)) = Stack(StackPoint);
    Stack(StackPoint) = 0;
    --StackPoint;
    return true;
}

bool Deck::removeFromHand(Leger a, KompasKaart c)
{
    if (c == 0 || !holds(a, c))
        return false;
    // Hand 21, 30 without 21 becomes 30, 30 and then 30, 0. With a single card the empty slot 2
    // moves down.
    if (CardCrd(a, 1) == c)
        CardCrd(a, 1) = CardCrd(a, 2);
    CardCrd(a, CardCnt(a)) = 0;
    --CardCnt(a);
    return true;
}

bool Deck::handCardUnderDeck(Leger a, KompasKaart c)
{
    // Room is tested before the card leaves the hand; otherwise a full deck would refuse it and
    // the card would be lost.
    if (StackPoint >= KaartenTotaal || !removeFromHand(a, c))
        return false;
    return Kaart_Onderaan(c);
}

bool Deck::swapWithTop(Leger a, int slot)
{
    if (slot < 1 || slot > CardCnt(a) || StackPoint < 1)
        return false;
    std::swap(CardCrd(a, slot), Stack(StackPoint));
    return true;
}

QStringList checkDeck(const Deck& d)
{
    QStringList v;
    const int total = d.StackPoint + d.CardCnt(board::Geregeld) + d.CardCnt(board::Rebellen);
    // Counts out of range end the check at once, because the loops below use them as indexes.
    if (d.StackPoint < 0 || d.StackPoint > KaartenTotaal)
        return {QStringLiteral("StackPoint is %1").arg(d.StackPoint)};
    for (Leger a : {board::Geregeld, board::Rebellen})
        if (d.CardCnt(a) < 0 || d.CardCnt(a) > HandSlots)
            return {QStringLiteral("army %1 holds %2 cards").arg(armyNumber(a)).arg(d.CardCnt(a))};
    if (total == 0)
        return v;  // not dealt yet
    if (total != KaartenTotaal)
        v << QStringLiteral("deck and hands hold %1 cards, not %2").arg(total).arg(KaartenTotaal);

    board::Indexed<int, 1, KaartenTotaal> seen;
    const auto count = [&](KompasKaart c, const QString& where) {
        if (isKompasKaart(c))
            ++seen(c);
        else
            v << QStringLiteral("%1 holds card %2").arg(where).arg(c);
    };
    for (int i = 1; i <= KaartenTotaal; ++i) {
        if (i <= d.StackPoint)
            count(d.Stack(i), QStringLiteral("deck place %1").arg(i));
        else if (d.Stack(i) != 0)
            v << QStringLiteral("deck place %1 above the top holds card %2").arg(i).arg(d.Stack(i));
    }
    for (Leger a : {board::Geregeld, board::Rebellen})
        for (int slot = 1; slot <= d.CardCnt(a); ++slot) {
            const KompasKaart c = d.CardCrd(a, slot);
            count(c, QStringLiteral("hand %1 slot %2").arg(armyNumber(a)).arg(slot));
            if (isRadioYambo(c))
                v << QStringLiteral("hand %1 holds Radio Yambo card %2").arg(armyNumber(a)).arg(c);
        }
    // Finds a duplicate and the card missing in its place even when the total is 32.
    for (int c = 1; c <= KaartenTotaal; ++c)
        if (seen(c) != 1)
            v << QStringLiteral("card %1 is held %2 times").arg(c).arg(seen(c));
    return v;
}

} // namespace turn
