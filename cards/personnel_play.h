#pragma once

#include "base/guards.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"

#include <functional>

namespace cards {

// Plays the local player's Personnel card in spel.beurt.Card (21..32), which the turn has
// already taken out of the hand and put under the deck. With PersBezig held throughout: the
// card's prompt on the message board and the player's click on it; the card box closed
// (`Verberg_Kaart`); the picks, which the vehicle, mine and board double-clicks deliver in
// spel.PersVeh and spel.PersVak and which are silently dropped while they do not fit the card;
// the announcement to the opponent and his answer; and, unless he countered it, the card's
// effect. The counter cards 24 and 29 only wait for the click on a text already on the board.
// Every wait ends when the game stops, and the card then has no effect.
void Gebruik_Personnel_Kaart(turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures,
                             const std::function<void()>& Verberg_Kaart);

} // namespace cards
