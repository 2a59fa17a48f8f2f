#pragma once

#include "base/guards.h"
#include "turn/board_frames.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"

#include <QString>

// The waiting copy's side of a Personnel card that the opponent played before his roll. The
// opponent's-turn loop has read his card file into spel.beurt.Card (the card's code, card - 20),
// spel.PersVeh and spel.PersVak, shown the card in the Personnel box and deleted the file. The
// mirror then does on this copy what the acting copy does on its own: the card goes under the
// deck, the pieces concerned are framed, the local player is told (and asked whether to use his
// Contra Spionage, card 24, when he holds it), the card's effect is applied unless countered,
// and the answer file tells the opponent whether it was.
namespace cards {

// What a received card file may name: checkPersonnelFile, and for the ambush (code 5) a
// vehicle other than the jeep, whose ambush comes through the jeep questions. `ext` is the
// army that played the card. Empty when the values may be used, else the reason for the log.
QString checkMirroredCard(const board::GameState& s, board::Leger ext, int code, int v1, int v2);

// The frames and the box of code `code`; the hand is this copy's. Returns after the answer file
// ("2" when the local player countered the card with his 24, else "1") is written and made the
// pending file. Values that fail checkMirroredCard change nothing and are answered "1".
void Spiegel_Personnel_Kaart(turn::BoardFrames& frames, turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures);

} // namespace cards
