#pragma once

#include "link/link_views.h"
#include "link/saved_game.h"

#include <QObject>
#include <QString>
#include <optional>

struct Guards;
namespace turn { struct Spel; }

// The whole life of one game on this machine, run inside the start button's click: the start
// handshake with the opponent, the toss for the armies or the resume of a saved game, the
// shuffled deck, then the turns of both players until a side has won, lost or stopped, and
// the idle window again. The turns themselves are the parts connected to its signals (in
// app/); each runs inside the emit and returns when its work is done.
class GameSequence : public QObject {
    Q_OBJECT
public:
    GameSequence(const link_views::LinkViews& views, turn::Spel& spel, Guards& guards, QObject* parent = nullptr);

    // This game continues the saved game `vorig` (checked before the game started); set by the
    // start button.
    bool VorigSpel = false;
    std::optional<saved_game::Bewaard> vorig;

    void Start_Spel();

    // True from the handshake until both decks are dealt: a stop then cancels the start.
    bool beforeFirstTurn() const { return phase_ == Phase::Handshake || phase_ == Phase::Toss || phase_ == Phase::Deck; }
    // True while this side plays its own turn, up to its end-of-turn file.
    bool inOwnTurn() const { return phase_ == Phase::OwnTurn; }
    // True once the turns have begun and until the game ends.
    bool inTurns() const { return phase_ == Phase::OwnTurn || phase_ == Phase::OpponentTurn; }
    // This game continues a saved game (its file was deleted when it was loaded).
    bool resumed() const { return resumed_; }
    // True while the start waits for his start file and finds it complete in the folder: his
    // stop file then waits until the start has read his, so that a start both refuse is refused
    // on each side for that side's own reason.
    bool hisStartUnread() const;
    // The start called off before the first turn, by either side: this side's start and toss
    // files go, the game ends and the waits of the start give up.
    void cancelStart();

    // What a stop saves: the game as it stood at the start of the turn both copies are in. A
    // stop may come in the middle of a turn, while the other copy has not yet followed all of
    // it; both copies save the start of that turn, so that their saved games mirror each
    // other and the turn is played again from its start. While this side's end of turn still
    // lies unread in the folder, the other copy is still in that turn: its start is saved.
    const turn::Spel& positionToSave() const;

signals:
    void Eigen_Beurt();        // the local player's turn
    void Beurt_Tegenspeler();  // follows the opponent's turn
    void Init_Gooien();        // prepares a roll of the dice
    // The start is refused on this side: the other copy, which may have accepted it and begun,
    // is to be told before this side goes back to the idle window (GameStop::refuseStart).
    void startRefused();

private:
    enum class Phase { None, Handshake, Toss, Deck, OwnTurn, OpponentTurn };

    bool handshake();
    bool refuseStart(const QString& why);
    void resume();
    bool toss();
    bool shuffleAndSend();
    bool receiveDeck();
    void turnLoop();
    void ownTurn();
    void opponentTurn();
    void showCounters();
    void endOfGame();

    link_views::LinkViews views_;
    turn::Spel& spel_;
    Guards& guards_;
    // Waits for the other copy for `ms` game milliseconds (or until the game stops).
    bool pause(double ms);

    Phase phase_ = Phase::None;
    QString ownTossFile_;
    bool resumed_ = false;
    bool awaitingStart_ = false;
    // The game at the start of the current turn and of the turn before it.
    std::optional<turn::Spel> turnStart_;
    std::optional<turn::Spel> previousTurnStart_;
};

// The toss files ".d" + exactly two digits (any case) in `folder`: regular files only, errors
// ignored. Other files whose extension starts with ".d" stay.
void deleteTossFiles(const QString& folder);
