#pragma once

#include "turn/spel.h"

#include <QString>
#include <functional>
#include <vector>

// Every key of the saved game, in the order the file holds them: where it stands, what it may
// hold and where it lives in the game. Writing and reading the saved game both go through this
// one table, so a key added here is written and read alike.
namespace saved_game {

struct Field {
    QString section;
    QString key;
    // The value as it is written.
    std::function<QString(const turn::Spel&)> write;
    // Takes the value read (the key's text, or `missing` when the file has no such key) into
    // the game; gives the fault when the value may not stand there, else "".
    std::function<QString(turn::Spel&, const QString&)> read;
    QString missing;
};

// The sections in their order: MAIN (the armies, the turn and what the cards left behind), the
// vehicles' squares, companies, headings and picture names (LOK, then EXT, for each), the flags,
// the mines, the companies, the hands and the deck. A side's section (_LOK, _EXT) belongs to
// the army MAIN names for it, so MAIN's LOK and EXT come first and are read first.
const std::vector<Field>& savedGameFields();

} // namespace saved_game
