/*
 * Declares the game board as the link code drives it, on controls held by reference that must
 * outlive the object. drawBoard and turnBoard take a changeable state because drawing writes the
 * view and the occupancy into it; showNewGame and showCounters only read theirs.
 */
#pragma once

#include "link/link_views.h"

struct Controls;

// The board and the panels of a game on the main window's controls.
class GameBoardControls : public link_views::GameBoardView {
public:
    explicit GameBoardControls(Controls& ui) : ui_(ui) {}

    void hideGame(bool capturedMines) override;
    void showNewBoard() override;
    void putVehiclesOnBoard() override;
    void showNewGame(const board::GameState& state) override;
    void drawBoard(board::GameState& state, board::Leger zicht) override;
    void turnBoard(board::GameState& state) override;
    void showCounters(const board::GameState& state) override;
    void showTurnOf(bool own) override;
    void hideRadioYambo() override;

private:
    Controls& ui_;
};
