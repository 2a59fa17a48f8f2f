#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The game's three sounds, synthesised: mono 16-bit PCM at 22050 samples per second.
namespace art {

struct Wave {
    int rate = 22050;
    std::vector<int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

Wave introFanfare();   // "intro.wav": a short brass fanfare, under 5.8 seconds
Wave diceRattle();     // "rolldice.wav": dice shaken and thrown, under 1.8 seconds
Wave messageChime();   // "message.wav": a short two-tone chime

// Writes a RIFF WAVE file (PCM, 16 bits, one channel). Returns false when it cannot be written.
bool writeWav(const Wave& wave, const QString& path);

} // namespace art
