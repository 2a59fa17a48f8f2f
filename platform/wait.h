#pragma once

#include <functional>

// Pauses that keep the window alive. Both run nested event processing on the one thread and
// block in the event loop between events, so a waiting copy uses next to no processor time.
namespace platform {

// Processes window events for `ms` game milliseconds (scaled by the time scale), measured on
// the monotonic clock. Never returns early and always processes events at least once.
void Wait(double ms);

// Processes window events until `done()` holds. Events are processed at least once; `done()`
// is tested after every batch of events and at least every 50 ms.
void waitUntil(const std::function<bool()>& done);

} // namespace platform
