#pragma once

#include "base/guards.h"

#include <QString>
#include <QtGlobal>

class GameSequence;
namespace message_file { class MessageReader; }
namespace turn {
class TurnPanel;
struct Spel;
} // namespace turn

// The end of a running game by a stop, as both copies see it. This side's stop (saved,
// conceded, or the start called off) is written as the stop file ".stp", section GAME, key
// STATUS: "SAVE", "LOSE", or "CANCEL" for a start called off before the first turn. The other
// side's stop file is looked for in every wait for him (the watch, its OpponentWait) and
// acted on at once, in whatever phase this copy is: before the first turn any stop calls the
// start off; "SAVE" (and any status this copy does not know, which is logged) saves the game
// here too; "LOSE" makes this side the winner; "CANCEL" during the turns keeps a resumed game
// saved and drops a new one. A stop never waits for the other copy longer than a minute, and
// only while he is present: a vanished opponent never keeps a player from the idle window.
class GameStop : public OpponentWait {
public:
    GameStop(turn::TurnPanel& panel, turn::Spel& spel, Guards& guards, GameSequence& sequence);

    // This side's stop, once the player has confirmed it. Before the first turn: the start is
    // called off and the other copy told. During the game: the game is saved at once (the
    // start of the turn both copies are in, GameSequence::positionToSave) or conceded, the
    // other copy is told and given up to a minute to take the stop file while he is present,
    // and the game ends; files of this game he will not read any more are deleted.
    void cancel();
    void saveAndStop();
    void concede();

    // True while this side's stop runs: the stop button stays out of reach meanwhile.
    bool stopping() const { return stopping_; }

    // What every wait for the other copy does (Guards::opponentWait).
    bool offerStop(bool usable) override;
    void watch(bool waiting) override;

private:
    void opponentStopped(const message_file::MessageReader& stop, const QString& status);
    void saveHere();
    void deleteFinishedTurnFiles() const;
    void tellAbsence(bool waiting);
    bool present() const;
    bool awaitTaken(const QString& path, qint64 deadlineNs);
    void tellOpponent(const QString& status, qint64 deadlineNs);
    void endOfStop();

    turn::TurnPanel& panel_;
    turn::Spel& spel_;
    Guards& guards_;
    GameSequence& sequence_;
    bool stopping_ = false;
    bool watching_ = false;
    bool toldAbsent_ = false;
    qint64 lastLookNs_ = 0;
    // The folder's change notices counted at the last look.
    quint64 lastLookChanges_ = 0;
    QString ownStop_;
    bool ownStopTaken_ = false;
};
