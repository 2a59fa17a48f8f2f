#pragma once

#include "base/guards.h"

#include <functional>

// The one way this copy waits for the other (docs/waits.md). A crash, a lost file or a sync
// engine's quirk on the other side must never leave the player with every button off: every
// such wait offers the stop while it waits, looks for the other copy's stop file at each poll
// (through the guards' OpponentWait), and ends at once when the game stops.
namespace message_file {

// Waits, processing window events, until `done()` holds (true) or the game stops, SpelActief
// False (false). `done()` is a condition on files in the current shared folder (or on what an
// event handler changes); the wait watches the folder (platform::waitForFolder): the test runs
// after every batch of events, at every change the system reports in the folder, and at the
// latest at the slow poll behind the notices, or at the game's poll tick where the folder
// cannot be watched and while `unnoticed()` holds (a file of his lies there unfinished and may
// be written in place). Each test runs the watch for the other copy first (which may act on his
// stop file and so lower SpelActief). From the first test that does not find `done()` the stop
// button is usable; it gets back its state when the wait ends while the game still runs.
// A `done()` that reads the clock needs a platform::WakeAt for its moment.
bool waitForOpponent(Guards& guards, const std::function<bool()>& done, const std::function<bool()>& unnoticed = {});

// The watch once: his stop file, his files of a finished turn, and, when `waiting`, his absence.
void watchOpponent(Guards& guards, bool waiting);

// The stop button usable for the life of the object; afterwards it gets back the state it had,
// unless the game has stopped meanwhile (the end of the game then sets it).
class [[nodiscard]] StopOffer {
public:
    explicit StopOffer(Guards& guards);
    ~StopOffer();

    StopOffer(const StopOffer&) = delete;
    StopOffer& operator=(const StopOffer&) = delete;

private:
    Guards& guards_;
    bool before_ = false;
};

} // namespace message_file
