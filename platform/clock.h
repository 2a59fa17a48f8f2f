#pragma once

#include <QtGlobal>
#include <optional>

// The one clock of the program. Every wait and timer interval goes through timeScale(), so the
// end-to-end tests can run the game faster (TARVELON_TIME_SCALE); TARVELON_SEED makes the
// random source reproducible. Both are read once, on first use.
namespace platform {

double timeScale();

// A game interval in milliseconds, scaled, as a timer interval of at least 1 ms.
int scaledInterval(double ms);

// Milliseconds and nanoseconds on the monotonic clock since the program's first call.
qint64 monotonicMs();
qint64 monotonicNs();

std::optional<quint32> seedFromEnvironment();

} // namespace platform
