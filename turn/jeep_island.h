#pragma once

#include "board/game_state.h"
#include "turn/piece_pictures.h"

namespace turn {

// The jeep of `army` goes back to its prison island, as a safe-conduct that stands sends it:
// its freed prisoners go to the army's camp, its road square is emptied, and its picture stands
// on the island with the empty Tag and the island's heading ("jeep_1_0_w", "jeep_2_0_o"), and
// its DirVeh takes that heading too, so both copies agree on it.
void Jeep_Naar_Eiland(board::GameState& s, PiecePictures& pictures, board::Leger army);

} // namespace turn
