#pragma once

#include "base/guards.h"
#include "turn/piece_pictures.h"
#include "turn/shot.h"
#include "turn/spel.h"

// The jeep's safe-conduct. Before the local player's shot at the opponent's jeep, the opponent
// may protect it with his card 29 (Vrijgeleide), and the shooter may void that with his card 24
// (Contra Spionage). The exchange runs through the question and answer files; both copies move
// the same cards under the deck in the same order (the 29 first, then the 24), so decks and
// hands stay equal.
namespace turn {

// Army `Army` is about to shoot at vehicle TargetVeh of the other army. True: the shot goes
// ahead (also when there is nothing to ask: a replayed shot of the opponent, another target,
// an opponent without cards, or a shooter who holds the only card 29). False: the safe-conduct
// stands, the jeep is back on its island and the turn's action slot is 0 (Onderschept); or the
// game was stopped during a wait. Runs inside the board double-click, which holds SpeelveldBezig.
bool Vraag_Vrijgeleide_Schot(Spel& spel, Guards& guards, PiecePictures& pictures, board::Leger Army,
                             qint16 TargetVeh);

// The question the board double-click hands to Schiet_Op_Voertuig for the game `spel`.
VrijgeleideVraag vrijgeleideVraag(Spel& spel, Guards& guards, PiecePictures& pictures);

} // namespace turn
