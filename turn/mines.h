#pragma once

#include "board/game_state.h"
#include "turn/piece_pictures.h"

// The mines' way back from a vehicle: to its owner's depot row, or captured into the enemy's.
namespace turn {

// The first mine (0..4) of the list with position code `code`; -1 when none has it.
int findMine(const board::MineList& mines, board::Vak code);

// Mine `i` of army `owner` is back in its owner's camp: its code is the owner's camp and its
// picture shows in the owner's depot row.
void returnMineToCamp(board::GameState& s, PiecePictures& pictures, board::Leger owner, int i);

// The enemy's mine `i` is captured by army `captor`: its code is the captor's camp and the
// captured-mine picture shows in the captor's depot row.
void captureMine(board::GameState& s, PiecePictures& pictures, board::Leger captor, int i);

// The picture file of army a's mine: "mijn_<a>_<style>.gif" with style "l", "u", "r" or "top".
QString minePictureFile(board::Leger a, const char* style);

} // namespace turn
