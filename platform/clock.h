#pragma once

#include <QtGlobal>
#include <optional>

// The one clock of the program. Every wait and timer interval goes through timeScale(), so the
// end-to-end tests can run the game faster (TARVELON_TIME_SCALE); TARVELON_SEED makes the
// random source reproducible. The game reads both from the environment once, on first use.
namespace platform {

// The scale every game interval is multiplied by: TARVELON_TIME_SCALE (default 1), unless a
// ScopedTimeScale holds another one.
double timeScale();

// A test's own time scale for the life of the object; afterwards the scale it replaced holds
// again. A scale that is not a positive finite number is taken as 1.
class [[nodiscard]] ScopedTimeScale {
public:
    explicit ScopedTimeScale(double scale);
    ~ScopedTimeScale();

    ScopedTimeScale(const ScopedTimeScale&) = delete;
    ScopedTimeScale& operator=(const ScopedTimeScale&) = delete;

private:
    double before_;
};

// A game interval in milliseconds, scaled, as a timer interval of at least 1 ms.
int scaledInterval(double ms);

// Milliseconds and nanoseconds on the monotonic clock since the program's first call.
qint64 monotonicMs();
qint64 monotonicNs();

std::optional<quint32> seedFromEnvironment();

} // namespace platform
