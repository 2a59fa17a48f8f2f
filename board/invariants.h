#pragma once

#include "board/game_state.h"

#include <QStringList>

// The rules that every change of the game state keeps. The checker lists each violation as a
// line of English text (empty: the state is sound). Tests run it after every change they make;
// debug builds run it after the moves, shots and cards through checkInvariantsInDebug.
namespace board {

QStringList checkInvariants(const GameState& s);

// In a debug build: checks the state and writes every violation as a warning, naming `where`.
// In a release build: does nothing.
void checkInvariantsInDebug(const GameState& s, const char* where);

} // namespace board
