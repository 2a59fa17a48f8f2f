#pragma once

#include "link/game_stop.h"
#include "link/link_views.h"

struct Guards;
class GameSequence;
class GameSounds;
namespace turn { struct Spel; }

// The two buttons of the frame "Spel Controle": start a game with the connected player
// (offering to continue the saved game against him) and stop the running one (saving it or
// conceding it, and telling the opponent with the stop file).
class GameButtons {
public:
    GameButtons(const link_views::LinkViews& views, turn::Spel& spel, Guards& guards, GameSounds& sound, GameSequence& sequence);

    // The start button: the whole game runs inside this click.
    void cmdStart_Click();
    // The stop button: stops the running game (saving or conceding), or, while no game runs,
    // brings the window into its idle state.
    void cmdStop_Click();
    // The stop button while a game runs. Before the first turn it cancels the start; during
    // the game it saves or concedes and writes the stop file.
    void stopGame();

    // The stop of the game as both copies see it; the waits for the other copy reach it
    // through the guards (Guards::opponentWait).
    GameStop stop;

private:
    link_views::LinkViews views_;
    turn::Spel& spel_;
    Guards& guards_;
    GameSounds& sound_;
    GameSequence& sequence_;
};
