#pragma once

#include "base/guards.h"

#include <functional>

// What the waits for the other copy reach in a test (Guards::opponentWait). Without routines it
// offers no stop (and answers that the stop was not usable) and watches nothing, as for a part
// tested alone; a test gives it the routines it wants to record, or puts it in front of the main
// window's and passes the calls on.
class TestOpponentWait : public OpponentWait {
public:
    std::function<bool(bool usable)> onOfferStop;
    std::function<void(bool waiting)> onWatch;

    bool offerStop(bool usable) override { return onOfferStop ? onOfferStop(usable) : false; }
    void watch(bool waiting) override
    {
        if (onWatch)
            onWatch(waiting);
    }
};
