#pragma once

#include <QString>

// What every wait for the other copy does besides testing its own condition (docs/waits.md):
// the stop of the game (link/game_stop) does it; the main window hands it to its guards.
class OpponentWait {
public:
    virtual ~OpponentWait() = default;

    // Makes the stop button usable (true) or gives it back a state the caller kept (false or
    // true); returns whether it was usable before.
    virtual bool offerStop(bool usable) = 0;
    // Looks at what the other copy may have left in the folder: his stop file or his cancel of
    // the start (acted on, which lowers SpelActief), files of his that belong to a finished
    // turn (deleted). `waiting` says that this copy waits for him: it then also tells once that
    // he is no longer present.
    virtual void watch(bool waiting) = 0;
};

// The flags that keep one handler out of another. The game runs on one thread, but every wait
// processes window events, so a click or a timer tick can start a handler while another one is
// paused inside a wait. These fields say what is going on; the handlers look at them and stay
// out. The main window owns the one object and hands a reference to every layer that sets or
// reads one of them. docs/waits.md says which handler may run inside which wait and which
// flag keeps it out.
struct Guards {
    // `opponentWait` is what every wait for the other copy reaches (the stop and the watch).
    explicit Guards(OpponentWait& opponentWait) : opponentWait_(&opponentWait) {}
    // Until one is handed over (setOpponentWait), the waits offer no stop and watch nothing: the
    // main window builds its guards before the stop of the game that it hands them.
    Guards() : Guards(none()) {}

    // The last message file this side wrote that the opponent must delete before this side
    // writes its next one. Awaited writes set it; nothing clears it.
    QString PendingFile;

    // Keeps the presence and invitation polls out: held around every change of the list of
    // external players and while a link dialog is open. The quit sets it and never clears it.
    bool Busy = false;

    // A game runs: from the new game's set-up until a stop or the game's end.
    bool SpelActief = false;

    // This side waits for the opponent: clicks and double-clicks on vehicles, mines and the
    // board are ignored.
    bool Wachten = false;

    // The board double-click is running; a second one (also one passed on by a vehicle or mine
    // double-click) is ignored. True from the window's creation until start-up has finished.
    bool SpeelveldBezig = true;

    // A Personnel card is being played: the vehicle, mine and board double-clicks only name
    // the card's target.
    bool PersBezig = false;

    // The waits for the other copy reach the stop button and the watch for his stop file here.
    OpponentWait& opponentWait() const { return *opponentWait_; }
    // Puts another one in its place: the stop of the game, or a test's, which may pass on to
    // the one it replaces.
    void setOpponentWait(OpponentWait& opponentWait) { opponentWait_ = &opponentWait; }

private:
    static OpponentWait& none()
    {
        struct NoStop final : OpponentWait {
            bool offerStop(bool) override { return false; }
            void watch(bool) override {}
        };
        static NoStop noStop;
        return noStop;
    }

    OpponentWait* opponentWait_;
};

// The guards' flags a hold can raise.
using GuardFlag = bool Guards::*;

// Raises one flag of the guards for the life of the hold, so that every way out of a handler
// or a wait lowers it again. On leaving, the flag gets back the value it had before, so a hold
// taken inside another hold of the same flag never releases the outer one; `LowerOnExit` makes
// the flag False on leaving whatever it was before, for the one wait whose rule says so
// (Wacht_Op_Tegenspeler).
class [[nodiscard]] GuardHold {
public:
    enum Release { RestoreOnExit, LowerOnExit };

    GuardHold(Guards& guards, GuardFlag flag, Release release = RestoreOnExit)
        : flag_(guards.*flag)
        , after_(release == RestoreOnExit && flag_)
    {
        flag_ = true;
    }
    ~GuardHold() { flag_ = after_; }

    GuardHold(const GuardHold&) = delete;
    GuardHold& operator=(const GuardHold&) = delete;

private:
    bool& flag_;
    bool after_;
};
