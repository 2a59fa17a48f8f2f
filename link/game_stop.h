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
// here too; "LOSE" makes this side the winner; "CANCEL" during the turns writes a resumed game
// back as it was loaded and drops a new one. A save that fails is never told as done. A stop
// never waits for the other copy longer than a minute, and only while he is present: a
// vanished opponent never keeps a player from the idle window. A stop file he has not taken by
// then stays for him while he is present (he takes it when he next looks); the next start
// clears it away.
class GameStop : public OpponentWait {
public:
    GameStop(turn::TurnPanel& panel, turn::Spel& spel, Guards& guards, GameSequence& sequence);

    // This side's stop, once the player has confirmed it. Before the first turn: the start is
    // called off and the other copy told. During the game: the game is saved at once (the
    // start of the turn both copies are in, GameSequence::positionToSave) or conceded, the
    // other copy is told and given up to a minute to take the stop file while he is present,
    // and the game ends; files of this game he will not read any more are deleted. A save that
    // cannot be written stops nothing: the player is told, the other copy is not, and the game
    // goes on with the stop usable again.
    void cancel();
    void saveAndStop();
    void concede();
    // The start refused on this side (GameSequence::startRefused): the other copy, which may
    // have accepted and begun, is told as by a cancel of the start and given up to a minute to
    // take the stop file while he is present; his own cancel found meanwhile (he refused too)
    // ends the wait, and neither file stays. The start is then called off here.
    void refuseStart();

    // True while this side's stop runs: the stop button stays out of reach meanwhile.
    bool stopping() const { return stopping_; }

    // What every wait for the other copy does (Guards::opponentWait).
    bool offerStop(bool usable) override;
    void watch(bool waiting) override;

private:
    void opponentStopped(const message_file::MessageReader& stop, const QString& status);
    void saveHere();
    void writeBackResumedGame();
    void beginStop();
    void showStopWait() const;
    void saveFailed(const QString& boardBefore);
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
    // His stop file was acted on during this side's stop: he stopped too and reads nothing more.
    bool hisStopSeen_ = false;
};
