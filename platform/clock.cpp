/*
 * Supplies the time scale, timer intervals, a monotonic clock and an optional random seed.
 * Function-local statics read the environment or start the clock at first use, so changing a
 * variable afterwards has no effect. Scoped scales overwrite one shared value and put back what
 * they found, so nested ones must end in reverse order.
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QString>
#include <cmath>

namespace platform {

namespace {

double validScale(double value)
{
    return value > 0.0 && std::isfinite(value) ? value : 1.0;
}

double& currentScale()
{
    static double scale = [] {
        bool ok = false;
        const double value = qEnvironmentVariable("TARVELON_TIME_SCALE").toDouble(&ok);
        return ok ? validScale(value) : 1.0;
    }();
    return scale;
}

} // namespace

double timeScale()
{
    return currentScale();
}

ScopedTimeScale::ScopedTimeScale(double scale)
    : before_(currentScale())
{
    currentScale() = validScale(scale);
}

ScopedTimeScale::~ScopedTimeScale()
{
    currentScale() = before_;
}

int scaledInterval(double ms)
{
    const double scaled = std::ceil(ms * timeScale());
    // Rounded up, 10 ms at scale 0.25 gives 3; zero or less gives 1, and the cap keeps the cast
    // within int.
    if (scaled < 1.0)
        return 1;
    return scaled > 2147483647.0 ? 2147483647 : static_cast<int>(scaled);
}

qint64 monotonicNs()
{
    static const QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.nsecsElapsed();
}

qint64 monotonicMs()
{
    return monotonicNs() / 1000000;
}

std::optional<quint32> seedFromEnvironment()
{
    static const std::optional<quint32> seed = []() -> std::optional<quint32> {
        bool ok = false;
        const quint32 value = qEnvironmentVariable("TARVELON_SEED").toUInt(&ok);
        if (!ok)
            return std::nullopt;
        return value;
    }();
    return seed;
}

} // namespace platform
