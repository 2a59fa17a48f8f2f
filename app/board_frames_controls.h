#pragma once

#include "turn/board_frames.h"

class QFrame;
class QWidget;
struct Controls;
namespace board { struct GameState; }

// The red and blue frames on the main window's controls, shown in the view of the state's
// ZichtLeger.
class BoardFramesControls : public turn::BoardFrames {
public:
    BoardFramesControls(Controls& ui, const board::GameState& state) : ui_(ui), state_(state) {}

    void frameVehicle(turn::BoardFrame frame, board::Leger army, int veh) override;
    void frameMine(turn::BoardFrame frame, board::Leger owner, int i) override;
    void framePlace(turn::BoardFrame frame, turn::PicturePlace place) override;
    void setShown(turn::BoardFrame frame, bool shown) override;

private:
    QFrame* control(turn::BoardFrame frame) const;
    void frameOn(turn::BoardFrame frame, const QWidget* picture);

    Controls& ui_;
    const board::GameState& state_;
};
