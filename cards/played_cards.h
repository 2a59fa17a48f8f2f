#pragma once

#include "base/guards.h"
#include "turn/spel.h"

struct Controls;

// The local player's cards as the turn plays them. For now each shows its card and waits for
// the player's click on the message board; the cards' effects come later.

// Plays the Personnel card in Card (21..32), which the turn has already taken out of the hand
// and put under the deck. PersBezig is held for the whole play.
void Gebruik_Personnel_Kaart(Controls& ui, turn::Spel& spel, Guards& guards);

// The board text of a Personnel card's start prompt (empty for the counter cards 24 and 29,
// which show none).
QString personnelPrompt(turn::KompasKaart card);
