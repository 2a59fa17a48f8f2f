#pragma once

#include "board/game_state.h"
#include "turn/piece_pictures.h"

// The steps that several Radio Yambo cards share: companies moved between counters, a vehicle
// sent to its camp by a card, its cargo settled before it leaves play, and the Stock placement.
namespace cards {

using CompanyCounter = board::PerArmy<qint16> board::GameState::*;

// Moves up to n companies of army a from one counter to another; nothing when the source holds
// none. Returns how many moved.
int moveCompanies(board::GameState& s, board::Leger a, CompanyCounter from, CompanyCounter to, int n);

// A card move of vehicle v of army a to square `to` (its camp, its prison island): through the
// move routine with a cleared set of side results, so it picks up no mine, loads no flag and
// earns no card, and leaves no mine behind.
void cardMove(board::GameState& s, turn::PiecePictures& pictures, board::Leger a, qint16 v, board::Vak to);

// Before a vehicle leaves play through its camp: an infanterie's flag goes back to the flag
// reserve (not home), and a genie's enemy mine back to its owner's camp, its picture shown. An
// own mine stays aboard: the camp arrival returns it.
void unloadForRemoval(board::GameState& s, turn::PiecePictures& pictures, board::Leger a, qint16 v);

// Vehicle v of army a passes through its camp (unless it stands there already), its flag or
// enemy mine settled first: its companies join the camp, its square or HQ place is freed.
void passThroughCamp(board::GameState& s, turn::PiecePictures& pictures, board::Leger a, qint16 v);

// Vehicle v of army a goes out of play: into the Stock frame when a is the army of the view,
// onto the window beneath it otherwise.
void toStock(board::GameState& s, turn::PiecePictures& pictures, board::Leger a, qint16 v);

} // namespace cards
