/*
 * Waits for the other copy by repeating one test, which first runs the watch and then checks the
 * game and the caller's condition, with the stop button offered while it blocks.
 */
#include "messages/opponent_wait.h"

#include "base/global.h"
#include "platform/wait.h"

namespace message_file {
void watchOpponent(Guards& guards, bool waiting)
{
    guards.opponentWait().watch(waiting);
}

StopOffer::StopOffer(Guards& guards)
    : guards_(guards)
    , before_(guards.opponentWait().offerStop(true))
{
}

StopOffer::~StopOffer()
{
    if (guards_.SpelActief)
        guards_.opponentWait().offerStop(before_);
}

bool waitForOpponent(Guards& guards, const std::function<bool()>& done, const std::function<bool()>& unnoticed)
{
    bool finished = false;
    const auto over = [&] {
        watchOpponent(guards, true);
        // Once the game has stopped, done is not asked, so finished keeps its false.
        return !guards.SpelActief || (finished = done());
    };
    // Done at once: no events processed, the stop left alone.
    if (over())
        return finished;
    const StopOffer offer(guards);
    platform::waitForFolder(global().ExtUsers.currentFolder(), over, unnoticed);
    return finished;
}

} // namespace message_file
