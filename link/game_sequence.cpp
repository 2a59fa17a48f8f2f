#include "link/game_sequence.h"

#include "base/dice.h"
#include "base/global.h"
#include "base/guards.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "link/idle_reset.h"
#include "link/new_game.h"
#include "link/player_names.h"
#include "messages/message_file.h"
#include "messages/opponent_wait.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/ini_file.h"
#include "platform/wait.h"
#include "turn/game_digest.h"
#include "turn/spel.h"
#include "turn/turn_panel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>

using player_names::twoDigitSuffix;

using message_file::Kind;
using message_file::MessageReader;
using message_file::MessageWriter;
using message_file::waitForOpponent;
using message_file::Writer;

namespace {

// The start file says whether its writer continues the saved game; a copy that does not know
// the key neither writes it nor reads more than the file's existence.
constexpr const char* ResumeKey = "VORIG";
// The digest of the game: in the start file of a resume that of the saved position, in the
// end-of-turn file that of the game after the turn. A copy that does not know it compares nothing.
constexpr const char* StateKey = "STATE";

void show(const QString& text) { global().BoardMessage = Format_Board_Message(text); }

// The opponent's toss sum once his toss file holds one (2 to 12); nothing while the file is
// missing or its GOOI not yet written.
std::optional<qint16> tossSum(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    const qint16 sum = platform::readProfileNumber(QStringLiteral("GENERAL"), QStringLiteral("GOOI"), -1, path);
    if (sum < 2 || sum > 12)
        return std::nullopt;
    return sum;
}

enum class DeckRead { Missing, Incomplete, Damaged, Complete };

// The deck in the opponent's deck file: complete once all 32 cards are written, sound when
// they are the cards 1 to 32, each once.
DeckRead readDeck(const QString& path, turn::Deck& deck)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return DeckRead::Missing;
    std::array<bool, turn::KaartenTotaal + 1> seen{};
    std::array<qint16, turn::KaartenTotaal + 1> cards{};
    bool damaged = false;
    for (int i = 1; i <= turn::KaartenTotaal; ++i) {
        const QString text = platform::readProfileString(QStringLiteral("GENERAL"), QStringLiteral("Kaart") + twoDigitSuffix(i), QString(), path);
        if (text.isEmpty())
            return DeckRead::Incomplete;
        const std::optional<qint16> card = platform::parseProfileNumber(text);
        if (!card || !turn::isKompasKaart(*card) || seen.at(*card))
            damaged = true;
        else
            seen.at(*card) = true;
        cards.at(i) = card.value_or(0);
    }
    if (damaged)
        return DeckRead::Damaged;
    for (int i = 1; i <= turn::KaartenTotaal; ++i)
        deck.Stack(i) = cards.at(i);
    return DeckRead::Complete;
}

void logDeck(const turn::Deck& deck)
{
    LogboekRaw(QStringLiteral("order of shuffled cards:"));
    for (int i = 1; i <= turn::KaartenTotaal; ++i)
        LogboekRaw(QStringLiteral("card %1: %2").arg(twoDigitSuffix(i), twoDigitSuffix(deck.Stack(i))));
}

} // namespace

void deleteTossFiles(const QString& folder)
{
    if (folder.isEmpty())
        return;
    static const QRegularExpression toss(QStringLiteral("\\.d\\d\\d$"), QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!file.isSymLink() && file.isFile() && toss.match(file.fileName()).hasMatch())
            QFile::remove(file.filePath());
    }
}

GameSequence::GameSequence(const link_views::LinkViews& views, turn::Spel& spel, Guards& guards, QObject* parent)
    : QObject(parent)
    , views_(views)
    , spel_(spel)
    , guards_(guards)
{
}

void GameSequence::cancelStart()
{
    if (!beforeFirstTurn())
        return;
    Logboek(QStringLiteral("start of the game cancelled at "));
    // This side's start, toss and deck files; a stop file that tells the other copy stays.
    message_file::deleteGameFiles(Writer::Own, {Kind::StopBestand});
    global().BoardMessage.clear();
    guards_.SpelActief = false;
}

const turn::Spel& GameSequence::positionToSave() const
{
    const QString einde = message_file::ownFile(Kind::EindeBeurtBestand);
    if (previousTurnStart_ && !einde.isEmpty() && guards_.PendingFile == einde && platform::File_Exists(einde))
        return *previousTurnStart_;
    return turnStart_ ? *turnStart_ : spel_;
}

bool GameSequence::pause(double ms)
{
    const qint64 end = platform::monotonicNs() + static_cast<qint64>(ms * platform::timeScale() * 1e6);
    const platform::WakeAt wake(end);
    return message_file::waitForOpponent(guards_, [end] { return platform::monotonicNs() >= end; });
}

void GameSequence::Start_Spel()
{
    ownTossFile_.clear();
    resumed_ = false;
    turnStart_.reset();
    previousTurnStart_.reset();
    bool started = handshake();
    if (started) {
        if (VorigSpel && vorig) {
            resume();
        } else {
            VorigSpel = false;
            started = toss();
        }
    }
    vorig.reset();
    if (started && guards_.SpelActief)
        turnLoop();
    endOfGame();
}

bool GameSequence::handshake()
{
    phase_ = Phase::Handshake;
    new_game::Init_Interface(views_.board, spel_);
    deleteTossFiles(global().ExtUsers.currentFolder());
    // What an earlier game left behind (a stop file nobody took, a turn's file a sync engine
    // brought back) is no part of this one; only the opponent's start file may already be his
    // start of this game.
    message_file::deleteGameFiles(Writer::Own);
    message_file::deleteGameFiles(Writer::Opponent, {Kind::StartBestand});

    // This side's start file, saying whether it continues the saved game.
    const bool resumes = VorigSpel && vorig.has_value();
    MessageWriter start(Kind::StartBestand);
    start.write(ResumeKey, resumes ? 1 : 0);
    const QString savedState = resumes ? turn::gameDigest(vorig->spel) : QString();
    if (resumes)
        start.write(StateKey, savedState);
    start.write("SPEL", QStringLiteral("Start"));
    if (!start.finish(guards_))
        return false;

    // The opponent's start file.
    show(QStringLiteral("even wachten tot beide spelers het spel gestart hebben..."));
    Logboek(resumes ? QStringLiteral("waiting for handshake to proceed previous game at ")
                    : QStringLiteral("waiting for handshake to proceed with toss at "));
    const MessageReader theirs(Kind::StartBestand);
    awaitingStart_ = true;
    const bool arrived = pause(1000)
        && waitForOpponent(
            guards_, [&] { return theirs.exists() && theirs.text("SPEL", QString()) == QStringLiteral("Start"); },
            [&] { return theirs.exists(); });
    awaitingStart_ = false;
    if (!arrived)
        return false;
    global().BoardMessage.clear();
    // A start file without VORIG comes from a copy that goes by its own player's choice alone:
    // this side does the same.
    const qint16 theirChoice = theirs.number(ResumeKey, -1);
    const bool theyResume = theirChoice == -1 ? resumes : theirChoice == 1;
    const QString theirState = theirs.text(StateKey, QString());
    theirs.remove();

    // Both continue the saved game, or both start anew.
    if (theyResume != resumes) {
        Logboek(QStringLiteral("one player continues the saved game, the other starts anew at "));
        if (resumes)
            return refuseStart(QStringLiteral("Uw tegenstander start een nieuw spel of heeft geen bewaard spel. Het spel wordt niet gestart; spreek af wat u wilt spelen en start opnieuw."));
        if (!QFileInfo(saved_game::BewaardSpel()).isFile())
            return refuseStart(QStringLiteral("Uw tegenstander wil het bewaarde spel verder spelen, maar hier is geen bewaard spel tegen hem. Het spel wordt niet gestart; start opnieuw en laat uw tegenstander 'Nee' antwoorden om een nieuw spel te beginnen."));
        return refuseStart(QStringLiteral("Uw tegenstander wil het bewaarde spel verder spelen, u startte een nieuw spel. Het spel wordt niet gestart; spreek af wat u wilt spelen en start opnieuw."));
    }

    // Both continue: their saved positions must be one game.
    if (resumes && !theirState.isEmpty() && !turn::differingParts(vorig->spel, theirState).isEmpty()) {
        Logboek(QStringLiteral("saved game differs from the opponent's, game not started at "));
        for (const QString& line : turn::differenceReport(vorig->spel, theirState))
            LogboekRaw(line);
        return refuseStart(QStringLiteral("Uw bewaarde spel en dat van uw tegenstander zijn niet hetzelfde. Het spel wordt niet gestart; spreek af wat u wilt spelen en start opnieuw."));
    }
    return true;
}

// The other copy may have accepted the start and begun (loaded his saved game, tossed): he is
// told first, then this player why. False: the game does not start.
bool GameSequence::refuseStart(const QString& why)
{
    emit startRefused();
    guards_.SpelActief = false;
    platform::MsgBox(why, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, QStringLiteral("Spel niet gestart"));
    return false;
}

bool GameSequence::hisStartUnread() const
{
    return awaitingStart_ && MessageReader(Kind::StartBestand).text("SPEL", QString()) == QStringLiteral("Start");
}

void GameSequence::resume()
{
    Logboek(QStringLiteral("loading previous saved game at "));
    saved_game::Laad_Spel(spel_, *vorig, saved_game::BewaardSpel());
    resumed_ = true;

    // The loaded position in the view of the own army; drawing rebuilds the occupancy and the
    // HQ slots from the positions.
    views_.board.drawBoard(spel_.state, spel_.Lok == spel_.state.ZichtLeger ? board::Geregeld : board::Rebellen);
    showCounters();
    LogboekSeparator(62);
    Logboek(QStringLiteral("restarting game sequence at "));
    emit Init_Gooien();
    views_.panel.showAndEnable(turn::PanelItem::frDices);
}

bool GameSequence::toss()
{
    const Global& g = global();
    phase_ = Phase::Toss;
    views_.panel.showAndEnable(turn::PanelItem::frDices);
    show(QStringLiteral("gooi de dobbelstenen! wie het hoogst gooit, speelt met het geregeld leger."));
    turn::TurnFields& b = spel_.beurt;
    int attempt = 0;
    for (;;) {
        // This side's roll.
        b.D1 = b.D2 = 0;
        emit Init_Gooien();
        ++attempt;
        const QString nn = twoDigitSuffix(attempt);
        if (!waitForOpponent(guards_, [&] { return b.D1 > 0 && b.D2 > 0; }))
            return false;
        const qint16 own = qint16(b.D1 + b.D2);
        Logboek(QStringLiteral("result from %1 rolling the dices: %2 at ").arg(g.LocalUser).arg(own));
        MessageWriter mine(Kind::OpgooiBestand, message_file::ownFile(Kind::OpgooiBestand, nn));
        ownTossFile_ = mine.path();
        mine.write("GOOI", own);
        if (!mine.finish(guards_))
            return false;
        global().BoardMessage.clear();

        // The opponent's roll of the same attempt, once its sum is written.
        const MessageReader theirs(Kind::OpgooiBestand, message_file::opponentFile(Kind::OpgooiBestand, nn));
        std::optional<qint16> other;
        if (!waitForOpponent(
                guards_, [&] { return (other = tossSum(theirs.path())).has_value(); }, [&] { return theirs.exists(); }))
            return false;
        Logboek(QStringLiteral("result from %1 rolling the dices: %2 at ").arg(global().ExtUsers.currentName()).arg(*other));
        theirs.remove();

        if (own != *other) {
            phase_ = Phase::Deck;
            if (!(own > *other ? shuffleAndSend() : receiveDeck()))
                return false;
            break;
        }
        Logboek(QStringLiteral("same result from both players, must toss again at "));
        show(QStringLiteral("er is gelijk gegooid! gooi opnieuw aub..."));
    }
    spel_.Lok = spel_.state.ZichtLeger;
    spel_.Ext = board::otherArmy(spel_.Lok);
    LogboekSeparator(62);
    Logboek(QStringLiteral("starting game sequence at "));
    return true;
}

bool GameSequence::shuffleAndSend()
{
    Logboek(global().LocalUser + QStringLiteral(" plays with the green army at "));
    show(QStringLiteral("uw tegenstander gooide lager, u speelt met het geregeld leger. even geduld aub..."));
    if (!pause(9000))
        return false;
    Logboek(QStringLiteral("shuffling cards at "));
    turn::Deck& deck = spel_.deck;
    for (int i = 1; i <= turn::KaartenTotaal; ++i)
        deck.Stack(i) = qint16(i);
    for (int n = 0; n < 1000; ++n) {
        const qint16 a = Random_Card();
        const qint16 c = Random_Card();
        std::swap(deck.Stack(a), deck.Stack(c));
    }
    MessageWriter kaarten(Kind::KaartenBestand);
    logDeck(deck);
    for (int i = 1; i <= turn::KaartenTotaal; ++i)
        kaarten.write(qPrintable(QStringLiteral("Kaart") + twoDigitSuffix(i)), deck.Stack(i));
    deck.StackPoint = turn::KaartenTotaal;
    return kaarten.finish(guards_);
}

bool GameSequence::receiveDeck()
{
    Logboek(global().LocalUser + QStringLiteral(" plays with the brown army at "));
    show(QStringLiteral("uw tegenstander gooide hoger, u speelt met het rebellen leger. het speelveld wordt voor u gedraaid. even geduld aub..."));
    if (!pause(12000))
        return false;
    views_.board.turnBoard(spel_.state);

    // The deck file, once all 32 cards are in it; a file that does not hold each card once is
    // deleted and the wait goes on.
    const MessageReader kaarten(Kind::KaartenBestand);
    DeckRead read = DeckRead::Missing;
    for (;;) {
        if (!waitForOpponent(
                guards_,
                [&] {
                    read = readDeck(kaarten.path(), spel_.deck);
                    return read == DeckRead::Complete || read == DeckRead::Damaged;
                },
                [&] { return read == DeckRead::Incomplete; }))
            return false;
        if (read == DeckRead::Complete)
            break;
        Logboek(QStringLiteral("refused a damaged deck of shuffled cards at "));
        kaarten.remove();
    }
    Logboek(QStringLiteral("recieved shuffled cards at "));
    logDeck(spel_.deck);
    kaarten.remove();
    spel_.deck.StackPoint = turn::KaartenTotaal;
    return true;
}

void GameSequence::turnLoop()
{
    turn::TurnFields& b = spel_.beurt;
    while (!spel_.Gewonnen && !spel_.Verloren) {
        // The turn's number and its fresh start.
        if (VorigSpel)
            VorigSpel = false;
        else
            ++b.Beurt;
        b.beurtStart();
        global().BoardMessage.clear();
        previousTurnStart_ = std::move(turnStart_);
        turnStart_ = spel_;

        if (b.armyToMove() == spel_.Lok)
            ownTurn();
        else
            opponentTurn();
        if (!guards_.SpelActief)
            break;
        showCounters();
    }
}

void GameSequence::ownTurn()
{
    phase_ = Phase::OwnTurn;
    show(QStringLiteral("u bent aan de beurt."));
    views_.board.showTurnOf(true);
    views_.panel.setEnabled(turn::PanelItem::frDices, true);
    emit Eigen_Beurt();
    // The turn is over: the stop is usable again only while this side waits for the other.
    views_.panel.setEnabled(turn::PanelItem::cmdStop, false);

    const bool read = message_file::Wacht_Op_Tegenspeler(guards_);
    showCounters();
    if (read) {
        // The digest of the game goes before TURN, which completes the file.
        MessageWriter einde(Kind::EindeBeurtBestand);
        einde.write(StateKey, turn::gameDigest(spel_));
        einde.write("TURN", spel_.beurt.Beurt);
        einde.finish(guards_);
    }
    if (board::hasLost(spel_.state, spel_.Ext) || board::hasWon(spel_.state, spel_.Lok))
        spel_.Gewonnen = true;
}

void GameSequence::opponentTurn()
{
    phase_ = Phase::OpponentTurn;
    {
        const GuardHold wachten(guards_, &Guards::Wachten, GuardHold::LowerOnExit);
        // His whole turn is a wait for him: the stop is usable throughout.
        const message_file::StopOffer stop(guards_);
        show(QStringLiteral("het is nu de beurt aan de externe speler. indien er interactie van u nodig is, zal u daarvan melding krijgen"));
        views_.board.showTurnOf(false);
        // The dice are the mover's: a resume or a toss may have left them ready on this side.
        views_.panel.setEnabled(turn::PanelItem::frDices, false);
        emit Beurt_Tegenspeler();
    }
    views_.board.hideRadioYambo();
    if (board::hasLost(spel_.state, spel_.Lok) || board::hasWon(spel_.state, spel_.Ext))
        spel_.Verloren = true;
}

void GameSequence::showCounters()
{
    views_.board.showCounters(spel_.state);
}

void GameSequence::endOfGame()
{
    phase_ = Phase::None;
    turnStart_.reset();
    previousTurnStart_.reset();
    // The game is over (SpelActief falls there) and the window goes back to the idle state.
    idleReset(views_, guards_);
    show(QStringLiteral("om opnieuw te spelen met dezelfde speler, druk op 'spel starten'. om te spelen tegen een andere speler druk eerst op 'verbreken' om daarna die andere speler uit te nodigen. druk op 'afsluiten' om het programma te beeindigen."));
}
