#pragma once

#include "link/saved_game.h"

#include <QString>
#include <functional>
#include <optional>

struct Controls;
struct Guards;
namespace turn { struct Spel; }

// The whole life of one game on this machine, run inside the start button's click: the start
// handshake with the opponent, the toss for the armies or the resume of a saved game, the
// shuffled deck, then the turns of both players until a side has won, lost or stopped, and
// the idle window again.
class GameSequence {
public:
    GameSequence(Controls& ui, turn::Spel& spel, Guards& guards);

    // This game continues the saved game `vorig` (checked before the game started); set by the
    // start button.
    bool VorigSpel = false;
    std::optional<saved_game::Bewaard> vorig;

    // The routines of the turns, wired by the main window.
    std::function<void()> Eigen_Beurt;        // the local player's turn
    std::function<void()> Beurt_Tegenspeler;  // follows the opponent's turn
    std::function<void()> Init_Gooien;        // prepares a roll of the dice
    std::function<void()> idleReset;          // the stop button without a game: the idle window

    void Start_Spel();

    // True from the handshake until both decks are dealt: a stop then cancels the start.
    bool beforeFirstTurn() const { return phase_ == Phase::Handshake || phase_ == Phase::Toss || phase_ == Phase::Deck; }
    // The stop before the first turn: this side's start or toss file goes, the game ends and
    // the waits of the start give up.
    void cancelStart();

private:
    enum class Phase { None, Handshake, Toss, Deck, Turns };

    bool handshake();
    void resume();
    bool toss();
    void shuffleAndSend();
    bool receiveDeck();
    void turnLoop();
    void ownTurn();
    void opponentTurn();
    void showCounters();
    void endOfGame();

    Controls& ui_;
    turn::Spel& spel_;
    Guards& guards_;
    Phase phase_ = Phase::None;
    QString ownTossFile_;
};

// The toss files ".d" + exactly two digits (any case) in `folder`: regular files only, errors
// ignored. Other files whose extension starts with ".d" stay.
void deleteTossFiles(const QString& folder);
