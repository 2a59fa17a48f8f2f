#pragma once

#include "turn/spel.h"

#include <QString>

// After following the opponent's whole turn, this side compares its game with the digest his
// end-of-turn file carries. On a difference it logs both digests and the parts that differ, and
// tells the player once, while the two games stay apart, that he can stop the game; the game
// goes on. A file without a digest (an older copy) is compared with nothing.
namespace opponent {

class StateCheck {
public:
    // True when the games agree or `theirs` is empty.
    bool compare(const turn::Spel& spel, const QString& theirs);

private:
    bool apart_ = false;
};

} // namespace opponent
