#pragma once

#include "base/game_sounds.h"
#include "platform/sound_control.h"

#include <QString>
#include <array>
#include <functional>

class QWidget;

// The game's three sounds: 0 the intro, 1 the dice, 2 the message chime.
class Sound : public GameSounds {
public:
    // The main window owns the sounds; given before Init_Sound.
    void setOwnerWindow(QWidget* owner);
    // Loads intro.wav, rolldice.wav and message.wav from the program folder. When sound cannot
    // be used every handle stays 0 and the game runs silent.
    void Init_Sound(const QString& appPath);
    // Plays sound 0, 1 or 2 without waiting for its end; a sound that is not loaded is skipped.
    void Speel(int sound) override;

    // The handle the sound control gave per sound number; 0 before loading, negative = not loaded.
    std::array<qint32, 3> SoundHandle{};

    // Told of every request to play, before it is played (tests count the chimes).
    std::function<void(int sound)> onSpeel;

private:
    platform::SoundControl control_;
};
