/*
 * Repeats on this copy an automatic card that the opponent drew, with Ext as the drawer. Card 7
 * takes its own routine, which redraws the counters and checks the board itself; other numbers go
 * to the effect table, which ignores those it does not mirror.
 */
#include "cards/radio_yambo_mirror.h"

#include "base/logboek.h"
#include "board/invariants.h"
#include "cards/card7.h"
#include "cards/radio_yambo_effects.h"

namespace cards {

namespace {

constexpr turn::KompasKaart BrandinstruktiesKaart = 7;
constexpr turn::KompasKaart AanslagKaart = 8;
constexpr turn::KompasKaart CarnavalKaart = 17;

} // namespace

void Brandinstrukties_Kaart(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger drawer)
{
    Kaart7_Brandinstrukties(spel.state, pictures, drawer);
    // Both armies are redrawn, since card 7 moves vehicles of both.
    for (board::Leger a : board::Legers)
        pictures.countersChanged(a);
    board::checkInvariantsInDebug(spel.state, "Radio Yambo card 7");
}

void Spiegel_RadioYambo(turn::Spel& spel, turn::PiecePictures& pictures)
{
    const turn::KompasKaart card = spel.beurt.Card;
    // Card 7 has no row in the effect table, so it must be caught before mirroredCardEffect.
    if (card == BrandinstruktiesKaart) {
        Brandinstrukties_Kaart(spel, pictures, spel.Ext);
        return;
    }
    // The log line goes first, and only for a card that is then carried out.
    if (card == AanslagKaart || card == CarnavalKaart)
        Logboek(QString::fromLatin1(AanslagLogTekst));
    mirroredCardEffect(spel, pictures, card);
}

} // namespace cards
