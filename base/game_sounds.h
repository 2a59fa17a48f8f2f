#pragma once

// The game's three sounds as the game's flow plays them: 0 the intro, 1 the dice, 2 the message
// chime. The widget layer plays them on the sound device; tests record them.
class GameSounds {
public:
    virtual ~GameSounds() = default;
    // Plays sound 0, 1 or 2 without waiting for its end; a sound that cannot be played is skipped.
    virtual void Speel(int sound) = 0;
};
