#pragma once

#include "base/guards.h"
#include "cards/card_box_view.h"
#include "turn/counter_questions.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"

// The waiting copy's answers when the opponent ambushes its jeep with card 25 (Hinderlaag). His
// question file has already been read and deleted by the opponent's-turn loop.
//  - Question 4: his card 25 goes under the deck; with card 29 in the hand the player is asked
//    whether to use the safe-conduct (answer 2, the 29 under the deck), else the answer is 1.
//  - Question 5: he countered the used safe-conduct with his card 24; it goes under the deck
//    and the jeep is destroyed.
//  - Question 6: with card 24 in the hand the player is asked whether to annul the ambush
//    (answer 2, the 24 under the deck); otherwise, or on No, the answer is 1 and the jeep is
//    destroyed as by card 25.
// Card 25 (or his 24) stands in the card box while the question is handled. Every answer file
// becomes the pending file. Any other question is left alone.
namespace cards {

void Beantwoord_Hinderlaag(const CardViews& views, turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures,
                           turn::Vraag vraag);

// The question of question 4 for the local hand, or nullptr when the hand holds no card 29.
const char* safeConductQuestion(const turn::Deck& deck, board::Leger lok);

} // namespace cards
