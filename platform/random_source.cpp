#include "platform/random_source.h"

namespace platform {

void RandomSource::seed(quint64 value)
{
    engine_.seed(value);
}

double RandomSource::uniform()
{
    // The top 53 bits of a draw, scaled by 2^-53: every double of [0, 1) on a 2^-53 grid.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

RandomSource& randomSource()
{
    static RandomSource source;
    return source;
}

quint64 seedFor(quint32 moment, quint64 clockSeed, std::optional<quint32> testSeed)
{
    if (!testSeed)
        return clockSeed;
    return (static_cast<quint64>(*testSeed) << 32) | moment;
}

} // namespace platform
