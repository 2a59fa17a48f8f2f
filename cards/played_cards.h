#pragma once

#include "base/guards.h"
#include "turn/spel.h"

struct Controls;

// The drawn Radio Yambo card as the turn shows it. (A Personnel card is played by
// cards/personnel_play.)

// Shows the drawn Radio Yambo card in Card (1..20) in the card box RadioYambo and waits for the
// click on the message board, then closes the box.
void Toon_RadioYambo_Kaart(Controls& ui, const turn::Spel& spel);

// The board text of a Radio Yambo card: its title with its closing words.
QString radioYamboBoardText(turn::KompasKaart card);
