/*
 * Lets a test read back where the code under test last put the two frames and whether they show.
 * Position and visibility are kept apart: placing a frame does not show it, and hiding it keeps
 * its target.
 */
#pragma once

#include "turn/board_frames.h"

#include <optional>
#include <variant>

// The red and blue frames of a game without a window: where each was put last and whether it
// shows.
class FakeBoardFrames : public turn::BoardFrames {
public:
    struct OnVehicle {
        board::Leger army;
        int veh;
        bool operator==(const OnVehicle&) const = default;
    };
    struct OnMine {
        board::Leger owner;
        int i;
        bool operator==(const OnMine&) const = default;
    };
    using Target = std::variant<std::monostate, OnVehicle, OnMine, turn::PicturePlace>;
    struct Frame {
        // Holds std::monostate until the first placement, so a frame never placed differs from one
        // on vehicle 0.
        Target on;
        bool shown = false;
    };

    void frameVehicle(turn::BoardFrame f, board::Leger army, int veh) override { at(f).on = OnVehicle{army, veh}; }
    void frameMine(turn::BoardFrame f, board::Leger owner, int i) override { at(f).on = OnMine{owner, i}; }
    void framePlace(turn::BoardFrame f, turn::PicturePlace place) override { at(f).on = place; }
    void setShown(turn::BoardFrame f, bool shown) override { at(f).shown = shown; }

    Frame& at(turn::BoardFrame f) { return f == turn::BoardFrame::Red ? red : blue; }

    Frame red;
    Frame blue;
};
