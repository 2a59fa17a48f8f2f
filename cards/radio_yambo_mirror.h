#pragma once

#include "turn/piece_pictures.h"
#include "turn/spel.h"

// The other copy's side of an automatic Radio Yambo card: the opponent drew it, and this copy
// brings its board into line with his. It runs the drawer's own effects for the drawer's army,
// spel.Ext (card 2 for spel.Lok), so the two boards end equal.
namespace cards {

// Mirrors the automatic card in spel.beurt.Card (2, 3, 5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 20);
// cards 8 and 17 also write their log line. Any other number changes nothing. Shows nothing and
// never waits.
void Spiegel_RadioYambo(turn::Spel& spel, turn::PiecePictures& pictures);

// Card 7 on either copy, for the army that drew it: the drawer's vehicles on and around his HQ
// to his camp and the other army's road vehicles pulled back; the counters are redrawn after.
void Brandinstrukties_Kaart(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger drawer);

} // namespace cards
