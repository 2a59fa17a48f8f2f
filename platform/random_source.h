#pragma once

#include "platform/clock.h"

#include <QtGlobal>
#include <optional>
#include <random>

// The one pseudo-random generator of the program. All chance in the game comes from it.
namespace platform {

class RandomSource {
public:
    void seed(quint64 value);

    // A uniform number u with 0 <= u < 1; it never reaches 1.
    double uniform();

private:
    std::mt19937_64 engine_;
};

// The program's one source.
RandomSource& randomSource();

// The seed for one of the moments at which the game seeds its generator. Without a test seed
// it is `clockSeed`, the seed the game takes from the clock. With a test seed
// (TARVELON_SEED) it comes from that seed and the moment alone, so a run is reproducible and
// each moment still gets a seed of its own.
quint64 seedFor(quint32 moment, quint64 clockSeed, std::optional<quint32> testSeed = seedFromEnvironment());

} // namespace platform
