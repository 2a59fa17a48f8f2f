#pragma once

#include "base/game_sounds.h"

#include <functional>
#include <vector>

// The game's sounds of a copy without a window: each sound played is recorded, and told to
// `onSpeel` at the moment it is played.
class RecordedSounds : public GameSounds {
public:
    void Speel(int sound) override
    {
        played.push_back(sound);
        if (onSpeel)
            onSpeel(sound);
    }

    std::vector<int> played;
    std::function<void(int sound)> onSpeel;
};
