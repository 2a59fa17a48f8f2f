#pragma once

#include <QString>

// The game's three sounds: 0 the intro, 1 the dice, 2 the message chime.
class Sound {
public:
    // Loads intro.wav, rolldice.wav and message.wav from the program folder.
    void Init_Sound(const QString& appPath);
    // Plays sound 0, 1 or 2 without waiting for its end; an unusable sound is skipped.
    void Speel(int sound);
};
