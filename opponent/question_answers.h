#pragma once

#include "base/guards.h"
#include "turn/counter_questions.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"

#include <functional>

// The waiting copy's side of the questions about its jeep. The opponent's-turn loop calls it
// when the opponent's question file is in the shared folder: the question is read and the file
// deleted at once (the asker of a question without answer goes on from there); the local player
// is asked where he holds the card that answers it; the answer file is written for the
// questions that expect one and made the pending file; and the cards and the jeep change on this
// copy as they do on the asker's.
namespace opponent {

// Questions 4 to 6 come with the ambush card (Hinderlaag); the caller hands in the routine that
// answers them (the cards', cards/ambush_answers). An empty routine (a test without the cards)
// logs such a question and, where the asker waits for an answer, answers 1 (no card used) so
// that he goes on.
using HinderlaagVraag = std::function<void(turn::Vraag)>;

// Handles the opponent's question file. Question 1 (his shot at the local jeep): with card 29
// in the hand the player is asked whether to use it; Yes answers 2 and puts the 29 under the
// deck, anything else answers 1. Question 2: the opponent's card 24 voided the safe-conduct;
// his 24 goes under the deck. Question 3: the safe-conduct stands; the jeep goes back to its
// island with its passengers to the camp. A code outside 1..6 is logged, the file deleted.
// `code` is the QUESTION of the file, which the opponent's-turn loop has read and deleted.
void Beantwoord_Vraag(turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures, qint16 code,
                      const HinderlaagVraag& hinderlaag);

} // namespace opponent
