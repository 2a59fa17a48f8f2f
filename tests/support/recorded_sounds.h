#pragma once

#include "base/game_sounds.h"

#include <vector>

// The game's sounds in a test: each one played is kept, in order.
class RecordedSounds : public GameSounds {
public:
    void Speel(int sound) override { played.push_back(sound); }

    std::vector<int> played;
};
