#pragma once

#include "turn/spel.h"

#include <QString>
#include <optional>

// The saved game: a stopped game that both players chose to keep, one file per opponent in the
// player's data folder, each side's copy written from its own army's side (LOK its own army,
// EXT the opponent's). The next game against the same opponent may continue it.
namespace saved_game {

// DataFolder + the connected opponent's name + ".tvl"; empty while no valid opponent is
// connected, so that nothing is written or read outside the data folder.
QString BewaardSpel();

// Writes the game `spel` to `path`, replacing an older file: the sections and keys in their
// fixed order (saved_game_fields.h), built in memory and written at once, so the older file
// stays whole when the write fails. A failed write (also one without a path: no valid opponent)
// is logged ("could not save the game to <path> at ") and gives false: the caller then never
// tells the player that the game is saved.
bool Bewaar_Spel(const turn::Spel& spel, const QString& path);

// What a saved game holds, read and checked but not yet applied to a game.
struct Bewaard {
    turn::Spel spel;
};

// Reads the saved game at `path` and checks every value: the armies, the turn, the card
// counters, the vehicles' squares, headings, companies and picture names, the flags, mines and
// companies of both armies, the deck and hands, and the rules the whole position keeps.
// The file stays. On a damaged file `error` names the first fault and nothing comes back.
std::optional<Bewaard> readSavedGame(const QString& path, QString* error = nullptr);

// Continues the saved game: the armies, turn, card counters, board, counters, hands and deck of
// `saved` replace those of `spel` (the occupancy and the HQ slots follow from the positions),
// and the file at `path` is deleted.
void Laad_Spel(turn::Spel& spel, const Bewaard& saved, const QString& path);

} // namespace saved_game
