#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QTimer;

// Pauses that keep the window alive. Each runs nested event processing on the one thread and
// blocks in the event loop between events, so a waiting copy uses next to no processor time.
// A wait wakes only when something can have changed: an event (a change notice of a watched
// folder among them), or its own one timer.
namespace platform {

class FolderWatch;

// The check interval of a wait for a file in a folder that is not watched, in milliseconds of
// the clock: the game's poll tick.
constexpr int FilePollMs = 50;

// The slow poll behind a watched folder's change notices, in game milliseconds: a notice the
// system misses costs at most this long.
constexpr double FolderFallbackMs = 1000;

// Processes window events for `ms` game milliseconds (scaled by the time scale), measured on
// the monotonic clock, with one timer for the whole pause. Never returns early and always
// processes events at least once.
void Wait(double ms);

// Processes window events until `done()` holds, without a timer of its own: `done()` is tested
// once the pending events are processed and after every later batch of events. So `done()`
// may read only what an event handler changes (the game's fields, the guards, the controls),
// never a file or the clock, which change without an event: wait for a file with
// waitForFolder, and hold a WakeAt for a moment of the clock.
void waitUntil(const std::function<bool()>& done);

// Processes window events until `done()`, a condition on files in `folder`, holds. The files
// change without a window event, so the wait holds a FolderWatch on the folder for its whole
// run. `done()` is tested once the pending events are processed, after every later batch of
// events (a change notice of the folder is one) and by the wait's one timer, which counts from
// the start of the last test:
// - where the folder is watched, the timer only makes up for a notice the system missed: it
//   fires FolderFallbackMs (game time) after the last test;
// - where it is not, or while `unnoticed()` holds (what `done()` waits for may change without
//   a notice: a file written in place, as a sync engine may write one, or a write to try
//   again), it fires `tickMs` milliseconds of the clock (not scaled) after the last test.
// `done()` and `unnoticed()` read files and fields; a condition on the clock needs a WakeAt for
// its moment. `done()` may act too, as the watch for the other copy does before each test (his
// stop file acted on, a box shown): the wait's timer and watch stay valid through any wait
// nested in it.
void waitForFolder(const QString& folder, const std::function<bool()>& done,
                   const std::function<bool()>& unnoticed = {}, int tickMs = FilePollMs);

// waitForFolder without a folder: `done()` tested after every batch of events and at the
// latest `intervalMs` milliseconds of the clock after the start of its last test.
void pollUntil(const std::function<bool()>& done, int intervalMs = FilePollMs);

// The pause between two looks into the folder `watch` holds. Processes the pending events, then
// blocks in the event loop until one tick after `fromNs` on the monotonic clock (FolderFallbackMs
// where the folder is watched, `tickMs` game milliseconds where it is not), and ends sooner:
// - once the folder has changed since its watch counted `seen` (at once when a notice came
//   before, as while the look was busy in a box), or once `done()` holds, tested after every
//   batch of events (it may read only what an event handler changes);
// - after a batch of events that comes where the folder is not watched, or, where it is, once
//   half the slow poll has passed: the next look takes a wake-up the program has anyway (the
//   poll timer's, the board's scroll tick) instead of one of its own.
void pauseForFolder(const FolderWatch& watch, quint64 seen, qint64 fromNs, double tickMs,
                    const std::function<bool()>& done);

// What woke the tests of the waits for files since the program began: a change notice of a
// watched folder, the poll tick, or the slow poll behind a watch. For the benchmark's figures
// and for the tests that tell a wait woken by the watch from one woken by its timer.
struct FolderWakeUps {
    quint64 notices = 0;
    quint64 ticks = 0;
    quint64 fallbacks = 0;
};
FolderWakeUps folderWakeUps();

// A wake-up of the waits at `atNs` on the monotonic clock, for the life of the object: a wait
// whose condition reads the clock (a pause, a deadline) holds one, as the clock changes
// without an event. `at` sets another moment.
class [[nodiscard]] WakeAt {
public:
    explicit WakeAt(qint64 atNs);
    ~WakeAt();

    WakeAt(const WakeAt&) = delete;
    WakeAt& operator=(const WakeAt&) = delete;

    void at(qint64 atNs);
    // True once its moment has come, until `at` sets another one.
    bool rang() const { return rang_; }

private:
    std::unique_ptr<QTimer> timer_;
    qint64 atNs_ = 0;
    bool rang_ = false;
};

} // namespace platform
