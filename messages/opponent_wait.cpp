#include "messages/opponent_wait.h"

#include "platform/wait.h"

#include <optional>

namespace message_file {
void watchOpponent(Guards& guards, bool waiting)
{
    if (guards.opponentWait.watch)
        guards.opponentWait.watch(waiting);
}

StopOffer::StopOffer(Guards& guards)
    : guards_(guards)
{
    if (guards_.opponentWait.offerStop)
        before_ = guards_.opponentWait.offerStop(true);
}

StopOffer::~StopOffer()
{
    if (guards_.opponentWait.offerStop && guards_.SpelActief)
        guards_.opponentWait.offerStop(before_);
}

bool waitForOpponent(Guards& guards, const std::function<bool()>& done)
{
    std::optional<StopOffer> offer;
    bool finished = false;
    platform::waitUntil([&] {
        watchOpponent(guards, true);
        if (!guards.SpelActief || (finished = done()))
            return true;
        if (!offer)
            offer.emplace(guards);
        return false;
    });
    return finished;
}

} // namespace message_file
