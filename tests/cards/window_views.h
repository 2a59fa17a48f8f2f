#pragma once

#include "app/board_frames_controls.h"
#include "app/card_box_controls.h"
#include "app/turn_panel_controls.h"
#include "cards/card_box_view.h"

// What the cards and the opponent's turn show, on a test window's controls, as the main window
// builds it.
struct WindowViews {
    WindowViews(Controls& ui, const board::GameState& state) : panel(ui), frames(ui, state), boxes(ui) {}

    TurnPanelControls panel;
    BoardFramesControls frames;
    CardBoxControls boxes;
    cards::CardViews views{panel, frames, boxes};
};
