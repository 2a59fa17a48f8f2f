#pragma once

#include <functional>

// Pauses that keep the window alive. Each runs nested event processing on the one thread and
// blocks in the event loop between events, so a waiting copy uses next to no processor time.
// A wait wakes only when something can have changed: an event, or its own one timer.
namespace platform {

// The check interval of a wait for a file, in milliseconds of the clock: the game's poll tick.
constexpr int FilePollMs = 50;

// Processes window events for `ms` game milliseconds (scaled by the time scale), measured on
// the monotonic clock, with one timer for the whole pause. Never returns early and always
// processes events at least once.
void Wait(double ms);

// Processes window events until `done()` holds, without a timer of its own: `done()` is tested
// once the pending events are processed and after every later batch of events. So `done()`
// may read only what an event handler changes (the game's fields, the guards, the controls),
// never a file or the clock, which change without an event: wait for those with pollUntil.
void waitUntil(const std::function<bool()>& done);

// Processes window events until `done()` holds, testing it after every batch of events and
// never more than `intervalMs` milliseconds of the clock (not scaled) after its last test, with
// one timer for the whole wait: for a condition on files in the shared folder, which change
// without an event. While other timers wake the program (the scrolling board), the tests ride
// on their wake-ups.
void pollUntil(const std::function<bool()>& done, int intervalMs = FilePollMs);

// Processes window events until a batch of them has been handled, or for `ms` game
// milliseconds (scaled) when none comes first: the pause between two looks into the folder,
// which takes a wake-up the program has anyway instead of one of its own.
void waitAtMost(double ms);

} // namespace platform
