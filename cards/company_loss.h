#pragma once

#include "board/game_state.h"
#include "turn/piece_pictures.h"

// An army loses companies to its reserve (Radio Yambo cards 2, 8 and 17). Both copies call it
// for the same army and count, so they take the same companies from the same places.
namespace cards {

// Army loses up to Count companies to its reserve: first from its camp, then from its vehicles
// in its HQ (by index) and on the road squares (in the army's own square order), never from the
// jeep. A first sweep lets the first vehicle that can pay the whole rest do so; a second sweep
// takes one company from each vehicle that keeps at least one. After the second sweep the
// routine ends, even when companies are still owed: the army then loses fewer. A paying
// vehicle's picture name shows its new companies. Returns the companies taken. The counters are
// not redrawn: the caller does that once its card is done.
int Verlies_Kompagnies(board::GameState& s, turn::PiecePictures& pictures, board::Leger Army, int Count);

} // namespace cards
