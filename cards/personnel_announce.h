#pragma once

#include "base/guards.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"

// The acting side of a Personnel card's exchange with the opponent. The card is announced in
// the card file (.pnu), or, for an ambush on the opponent's jeep, asked about in question files
// (.ask); the opponent decides on his computer whether he counters it (card 24 against any
// card, card 29 for his jeep) and answers in the answer file (.ans). Both copies move a counter
// card used from the opponent's hand under the deck, after the played card, so decks and hands
// stay equal.
namespace cards {

// What the opponent answered about his counter card.
enum class TegenKaart {
    NietGebruikt,  // answer 1: not used or not held; the card goes ahead
    Gebruikt,      // answer 2: used
    SpelGestopt,   // the game stopped before an answer came
};

// Announces Personnel card `CardCode` (card - 20) with the picks spel.PersVeh and spel.PersVak,
// once the opponent has read this side's previous message, shows the notice and waits for the
// answer. Gebruikt: the card is annulled by the opponent's card 24, which leaves his hand for
// the bottom of the deck.
TegenKaart Meld_Personnel_Kaart(turn::Spel& spel, Guards& guards, qint16 CardCode);

// Question 4: the opponent's jeep is ambushed; does he use his card 29? Gebruikt: the 29 leaves
// his hand for the bottom of the deck.
TegenKaart Vraag_Vrijgeleide(turn::Spel& spel, Guards& guards);

// Question 6, asked right after question 4 was answered 1: does the opponent annul the ambush
// with his card 24? Gebruikt: the 24 leaves his hand for the bottom of the deck.
TegenKaart Vraag_Contra_Spionage(turn::Spel& spel, Guards& guards);

// Card 25 (Hinderlaag) on the opponent's jeep, with its questions: without a safe-conduct the
// jeep is destroyed unless the opponent annuls the ambush; a safe-conduct sends it home to its
// island (question 3) unless the local player voids it with his last card, a 24 (question 5),
// and then the jeep is destroyed.
void hinderlaagOpJeep(turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures);

} // namespace cards
