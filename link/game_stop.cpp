#include "link/game_stop.h"

#include "base/global.h"
#include "base/guards.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "link/game_sequence.h"
#include "link/saved_game.h"
#include "messages/message_file.h"
#include "messages/opponent_wait.h"
#include "platform/clock.h"
#include "platform/folder_watch.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/wait.h"
#include "turn/spel.h"
#include "turn/turn_panel.h"

#include <QFileInfo>

using message_file::MessageReader;
using message_file::MessageWriter;
using message_file::Writer;
using message_kinds::Kind;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The longest a stop waits for the other copy to take its files, in game milliseconds.
constexpr double StopWaitMs = 60000;
// The watch looks into the folder at most once per poll, however often a wait asks, unless the
// folder has changed since its last look.
constexpr double LookEveryMs = 40;

const QString Save = QStringLiteral("SAVE");
const QString Lose = QStringLiteral("LOSE");
const QString Cancel = QStringLiteral("CANCEL");
// What STATUS reads while it is not written yet.
const QString NoStatus = QStringLiteral("FAIL");

qint64 gameNs(double ms)
{
    return static_cast<qint64>(ms * platform::timeScale() * 1e6);
}

// Raises a flag of this object for the life of the scope.
class [[nodiscard]] Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    ~Raised() { flag_ = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

} // namespace

GameStop::GameStop(turn::TurnPanel& panel, turn::Spel& spel, Guards& guards, GameSequence& sequence)
    : panel_(panel)
    , spel_(spel)
    , guards_(guards)
    , sequence_(sequence)
{
}

bool GameStop::offerStop(bool usable)
{
    const bool before = panel_.isEnabled(turn::PanelItem::cmdStop);
    if (!stopping_)
        panel_.setEnabled(turn::PanelItem::cmdStop, usable);
    return before;
}

bool GameStop::present() const
{
    // Without a presence seen or lost yet, he counts as present.
    const ExternalPlayer* opponent = global().ExtUsers.current();
    return !opponent || opponent->active;
}

void GameStop::cancel()
{
    const Raised running(stopping_);
    panel_.setEnabled(turn::PanelItem::cmdStop, false);
    // The other copy may be waiting for this side's toss or deck: the stop file sends it back
    // to the idle window. Nothing waits for it to be taken; the next start clears it away.
    MessageWriter stop(Kind::StopBestand);
    stop.write("STATUS", Cancel);
    const qint64 deadline = platform::monotonicNs() + gameNs(StopWaitMs);
    stop.finish(guards_, [deadline] { return platform::monotonicNs() < deadline; });
    sequence_.cancelStart();
}

void GameStop::refuseStart()
{
    const Raised running(stopping_);
    beginStop();
    showStopWait();
    tellOpponent(Cancel, platform::monotonicNs() + gameNs(StopWaitMs));
    // His own cancel, found meanwhile, has called the start off already.
    if (guards_.SpelActief)
        sequence_.cancelStart();
    endOfStop();
}

void GameStop::saveAndStop()
{
    const Raised running(stopping_);
    beginStop();
    // Saved at once: whatever the other copy does from here, this side keeps its game.
    const turn::Spel* saved = &sequence_.positionToSave();
    const QString boardBefore = global().BoardMessage;
    if (!saved_game::Bewaar_Spel(*saved, saved_game::BewaardSpel())) {
        saveFailed(boardBefore);
        return;
    }
    showStopWait();
    const qint64 deadline = platform::monotonicNs() + gameNs(StopWaitMs);

    // He takes this side's last file first, so that he stops in the same turn. Once he has
    // read this side's end of turn, the next turn's start is the one both save.
    awaitTaken(guards_.PendingFile, deadline);
    if (guards_.SpelActief && &sequence_.positionToSave() != saved
        && !saved_game::Bewaar_Spel(sequence_.positionToSave(), saved_game::BewaardSpel())) {
        saveFailed(boardBefore);
        return;
    }
    tellOpponent(Save, deadline);
    endOfStop();
}

void GameStop::concede()
{
    const Raised running(stopping_);
    beginStop();
    showStopWait();
    tellOpponent(Lose, platform::monotonicNs() + gameNs(StopWaitMs));
    spel_.Verloren = true;
    endOfStop();
}

void GameStop::beginStop()
{
    panel_.setEnabled(turn::PanelItem::cmdStop, false);
    hisStopSeen_ = false;
}

void GameStop::showStopWait() const
{
    global().BoardMessage = Format_Board_Message(QStringLiteral("even wachten tot uw tegenstander het stoppen gezien heeft..."));
}

// The game could not be saved here: the stop is not carried out. The other copy has been told
// nothing, so the game goes on where it was; the player can make room and stop again, or
// concede.
void GameStop::saveFailed(const QString& boardBefore)
{
    global().BoardMessage = boardBefore;
    MsgBox(QStringLiteral("Het spel kon niet opgeslagen worden. Maak plaats vrij en probeer opnieuw, of geef het spel op."),
           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Spel Stoppen"));
    if (guards_.SpelActief)
        panel_.setEnabled(turn::PanelItem::cmdStop, true);
}

// Writes this side's stop file and gives him until the deadline to take it. Nothing when his
// own stop was read meanwhile (the game is over already).
void GameStop::tellOpponent(const QString& status, qint64 deadlineNs)
{
    ownStopTaken_ = false;
    ownStop_.clear();
    if (!guards_.SpelActief)
        return;
    MessageWriter stop(Kind::StopBestand);
    stop.write("STATUS", status);
    if (!stop.finish(guards_, [deadlineNs] { return platform::monotonicNs() < deadlineNs; }))
        return;
    ownStop_ = stop.path();
    ownStopTaken_ = awaitTaken(ownStop_, deadlineNs);
}

// Waits until the other copy has deleted `path`, while he is present and the game has not
// ended, and at most until the deadline. True once the file is gone.
bool GameStop::awaitTaken(const QString& path, qint64 deadlineNs)
{
    if (path.isEmpty())
        return true;
    const platform::WakeAt wake(deadlineNs);
    message_file::waitForOpponent(guards_, [&] {
        return !platform::File_Exists(path) || !present() || platform::monotonicNs() >= deadlineNs;
    });
    return !platform::File_Exists(path);
}

void GameStop::endOfStop()
{
    // The other copy reads nothing more of this game but the stop file: what else this side
    // left for him goes. The stop file he has not taken yet stays while he is present, busy
    // elsewhere (a box of his own), so that he still learns of the stop when he next looks;
    // it goes when he is gone, or when he stopped too.
    const bool stopLeft = !ownStop_.isEmpty() && !ownStopTaken_ && !hisStopSeen_ && platform::File_Exists(ownStop_);
    const bool keepStop = stopLeft && present();
    if (keepStop)
        Logboek(QStringLiteral("opponent did not take the stop file yet, left for him at "));
    else if (stopLeft)
        Logboek(QStringLiteral("opponent did not take the stop file, deleted at "));
    message_file::deleteGameFiles(Writer::Own, keepStop ? std::initializer_list<Kind>{Kind::StopBestand} : std::initializer_list<Kind>{});
    if (!present())
        message_file::deleteGameFiles(Writer::Opponent);
    ownStop_.clear();
    global().BoardMessage.clear();
    guards_.SpelActief = false;
}

void GameStop::watch(bool waiting)
{
    if (watching_ || !guards_.SpelActief)
        return;
    // A change the system reported in the folder since the last look is looked at at once.
    const qint64 now = platform::monotonicNs();
    const quint64 changes = platform::folderChanges(global().ExtUsers.currentFolder());
    if (lastLookNs_ != 0 && now - lastLookNs_ < gameNs(LookEveryMs) && changes == lastLookChanges_)
        return;
    lastLookNs_ = now;
    lastLookChanges_ = changes;
    const Raised busy(watching_);

    tellAbsence(waiting);
    const MessageReader stop(Kind::StopBestand);
    if (stop.exists() && !sequence_.hisStartUnread()) {
        const QString status = stop.text("STATUS", NoStatus);
        if (status != NoStatus) {
            opponentStopped(stop, status);
            return;
        }
    }
    if (sequence_.inOwnTurn())
        deleteFinishedTurnFiles();
}

void GameStop::saveHere()
{
    const bool saved = saved_game::Bewaar_Spel(sequence_.positionToSave(), saved_game::BewaardSpel());
    MsgBox(saved ? QStringLiteral("Je tegenstander heeft het spel gestopt om op een andere keer verder te spelen. Het spel is opgeslagen.")
                 : QStringLiteral("Je tegenstander heeft het spel gestopt om op een andere keer verder te spelen. Het spel kon niet opgeslagen worden."),
           MsgButtons::Ok, MsgIcon::None, QStringLiteral("Spel wordt later verder gespeeld!"));
}

// He called the start off (he refused it, or stopped before his first turn) after this side had
// loaded the saved game, whose file the load deleted: the game is written back as it was
// loaded (no turn of it is over), so that both keep the saved games they had.
void GameStop::writeBackResumedGame()
{
    const bool saved = saved_game::Bewaar_Spel(sequence_.positionToSave(), saved_game::BewaardSpel());
    MsgBox(saved ? QStringLiteral("Uw tegenstander heeft het spel niet gestart. Het bewaarde spel blijft bewaard; spreek af wat u wilt spelen en start opnieuw.")
                 : QStringLiteral("Uw tegenstander heeft het spel niet gestart. Het spel kon niet opgeslagen worden."),
           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Spel niet gestart"));
}

void GameStop::opponentStopped(const MessageReader& stop, const QString& status)
{
    // Taken before any box: his copy waits for the file to go, not for this player's click.
    stop.remove();
    hisStopSeen_ = true;
    if (sequence_.beforeFirstTurn()) {
        // Nothing is on the board yet: whatever his stop says, the start is called off.
        Logboek(QStringLiteral("opponent cancelled the start of the game at "));
        sequence_.cancelStart();
        message_file::deleteGameFiles(Writer::Opponent);
        return;
    }
    if (status == Cancel) {
        // He called the start off before his first turn while this side had begun: a resumed
        // game goes back into its file; a new one has nothing to keep.
        Logboek(QStringLiteral("opponent cancelled the start of the game at "));
        if (sequence_.resumed())
            writeBackResumedGame();
    } else if (status == Lose) {
        MsgBox(QStringLiteral("Je tegenstander heeft het spel gestopt en verklaart zichzelf als verliezer en jou als winnaar."),
               MsgButtons::Ok, MsgIcon::None, QStringLiteral("U heeft gewonnen!!!"));
        spel_.Gewonnen = true;
    } else {
        // A status this copy does not know still ends the game: kept, so that nothing is lost.
        if (status != Save)
            Logboek(QStringLiteral("stop file with status %1 taken as SAVE at ").arg(status));
        saveHere();
    }
    guards_.SpelActief = false;
    // Neither side reads a file of this game any more.
    message_file::deleteGameFiles(Writer::Own);
    message_file::deleteGameFiles(Writer::Opponent);
}

// In this side's own turn he writes nothing but answers and his stop: a file of his own turn
// found now belongs to a turn already over (a sync engine brought it back). It goes, so that
// his wait for its deletion ends.
void GameStop::deleteFinishedTurnFiles() const
{
    for (const message_kinds::KindInfo& kind : message_kinds::kinds()) {
        if (!message_kinds::writtenInOwnTurn(kind.kind))
            continue;
        const MessageReader file(kind.kind);
        if (!file.exists())
            continue;
        Logboek(QStringLiteral("deleted opponent's file %1 of a finished turn at ").arg(QFileInfo(file.path()).fileName()));
        file.remove();
    }
}

void GameStop::tellAbsence(bool waiting)
{
    if (present()) {
        toldAbsent_ = false;
        return;
    }
    if (!waiting || toldAbsent_)
        return;
    toldAbsent_ = true;
    Logboek(QStringLiteral("opponent is no longer present, the game can be stopped and saved at "));
    global().BoardMessage = Format_Board_Message(QStringLiteral("uw tegenstander is niet meer aanwezig - u kunt het spel stoppen en bewaren"));
}
