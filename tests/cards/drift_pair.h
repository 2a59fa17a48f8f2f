#pragma once

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "board/invariants.h"
#include "board/occupancy.h"
#include "cards/ambush_answers.h"
#include "cards/personnel_mirror.h"
#include "cards/personnel_picks.h"
#include "cards/personnel_play.h"
#include "cards/card_boxes.h"
#include "cards/card_panel.h"
#include "cards/radio_yambo_choice.h"
#include "cards/radio_yambo_effects.h"
#include "cards/radio_yambo_mirror.h"
#include "cards/radio_yambo_show.h"
#include "cards/stock_return.h"
#include "link/saved_game.h"
#include "opponent/opponent_turn.h"
#include "opponent/question_answers.h"
#include "platform/message_box.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "tests/support/anna_against_bob.h"
#include "tests/support/dealt_deck.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/fake_card_boxes.h"
#include "tests/support/fake_turn_panel.h"
#include "tests/turn/rules_fixture.h"
#include "turn/board_dblclick.h"
#include "turn/card_draws.h"
#include "turn/game_digest.h"
#include "turn/vehicle_choice.h"
#include "turn/safe_conduct.h"
#include "turn/spel.h"
#include "turn/turn_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>

// Two copies of one game, one at a time. Anna acts: she plays her card through her real
// routine against a fake Bob that records every file she writes and answers as the row says.
// Then Bob's real copy (the other army, the same position) follows her turn: his opponent's-turn
// loop is fed her recorded files in order, his boxes are answered as the row says, and every
// answer he writes is recorded. The row passes when Bob wrote the very answers the fake gave
// and both copies hold the same game afterwards, down to their saved games.
namespace drift_test {

using namespace board;

// One copy's game, without a window: the turn, the cards and the opponent's turn show on
// recorded views.
struct Copy {
    QString name;
    turn::Spel spel;
    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    rules_test::RecordedPictures pictures;
    FakeTurnPanel panel;
    FakeBoardFrames frames;
    FakeCardBoxes cardBoxes;
    cards::CardViews views{panel, frames, cardBoxes};
    bool yes = false;  // the player's answer to every Yes/No box

    explicit Copy(QString n) : name(std::move(n)) {}
};

// A file Anna wrote, as the fake read it.
struct SentFile {
    QString name;       // "anna.pnu"
    QByteArray bytes;
    bool answered;      // the fake answered it
};

// One section of a saved game: key to value.
using Section = std::map<QString, QString>;
using SavedGame = std::map<QString, Section>;

inline SavedGame readSaved(const QString& path)
{
    SavedGame game;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return game;
    QString section;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.mid(1, line.size() - 2);
        else if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            game[section][line.left(eq)] = line.mid(eq + 1);
    }
    return game;
}

class DriftPair : public AnnaAgainstBob {
protected:
    Copy anna{QStringLiteral("anna")};
    Copy bob{QStringLiteral("bob")};
    Copy* active = &anna;
    QTemporaryDir saves;

    // What the row scripts and what the harness recorded.
    std::deque<qint16> vehiclePicks, squarePicks;  // Anna's double-clicks
    std::deque<qint16> fakeAnswers;                // the fake Bob's answers, in order
    QList<SentFile> sent;
    QList<qint16> fakeGave, bobWrote;
    QList<int> questions;                          // Anna's questions, in order
    QStringList boxes;                             // "anna: title", "bob: title"
    QStringList boxTexts;                          // "anna: text", "bob: text"
    QString bobsLog;                               // Bob's log of the last turn he followed
    bool plantedDifference = false;                // a test made the copies differ on purpose
    // Anna's double-click on a vehicle while a Radio Yambo choice waits for one.
    std::function<void(Leger army, qint16 veh)> annaClicksVehicle;
    // A third Personnel card drawn: the card Anna sends back, hand slot 1 or 2 or 3 for the drawn
    // card ("Verwerp" on the card shown); 0 once sent or when none is scripted.
    int discardSlot = 0;
    CardPanel* annaPanel = nullptr;

    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        ASSERT_TRUE(saves.isValid());
        global().ArmyFolder = {QStringLiteral("groen/"), QStringLiteral("bruin/")};
        for (Copy* c : {&anna, &bob}) {
            c->guards.SpelActief = true;
            c->guards.SpeelveldBezig = false;  // start-up is over
        }
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            boxes << active->name + QStringLiteral(": ") + title;
            boxTexts << active->name + QStringLiteral(": ") + text;
            return active->yes ? platform::MsgResult::Yes : platform::MsgResult::No;
        });
    }

    void TearDown() override { platform::setMsgAnswerer({}); }

    // Both copies hold `board`, each in its own view, Anna playing `annaArmy`, and one deck
    // dealt with the two hands, the other cards in the deck in order.
    void start(Leger annaArmy, const GameState& board, std::initializer_list<turn::KompasKaart> annaHand,
               std::initializer_list<turn::KompasKaart> bobHand)
    {
        const turn::Deck deck = dealtDeck(annaArmy, annaHand, bobHand);
        for (Copy* c : {&anna, &bob}) {
            c->spel = {};
            c->spel.Lok = c == &anna ? annaArmy : otherArmy(annaArmy);
            c->spel.Ext = otherArmy(c->spel.Lok);
            c->spel.state = board;
            c->spel.state.ZichtLeger = c->spel.Lok;
            c->spel.deck = deck;
            c->spel.beurt.Beurt = armyNumber(annaArmy) == 1 ? 1 : 2;
            // As the board is drawn in the copy's own view: an empty board message and the
            // occupancy rebuilt from the positions.
            global().BoardMessage.clear();
            rebuildOccupancy(c->spel.state);
        }
        sent.clear();
        discardSlot = 0;
        questions.clear();
        fakeGave.clear();
        bobWrote.clear();
        boxes.clear();
        boxTexts.clear();
    }

    // Anna plays her Personnel card `card` (21..32): the turn takes it from her hand and puts
    // it under the deck, then her card routine runs with the scripted picks and the fake Bob.
    void annaPlays(int card)
    {
        turn::Spel& spel = anna.spel;
        ASSERT_TRUE(spel.deck.handCardUnderDeck(spel.Lok, turn::KompasKaart(card)));
        spel.beurt.Card = turn::KompasKaart(card);
        spel.PersVeh = 0;
        spel.PersVak = 0;
        annaDoes([&] {
            cards::Gebruik_Personnel_Kaart(spel, anna.guards, anna.pictures, [this] { anna.panel.setShown(turn::PanelItem::Personnel, false); });
        });
    }

    // Anna draws the Radio Yambo card `card` as her turn's only draw.
    void annaDraws(turn::KompasKaart card) { annaDrawsInTurn({card}); }

    // Anna's turn ends with a draw of each of `cards`, in order: the cards are put on top of the
    // deck on both copies, then her turn's real draw routine runs from its first draw state to the
    // end of the turn. A Radio Yambo card is shown through the real card box and carried out, her
    // choice (if any) picked with the vehicle double-click; a third Personnel card is exchanged
    // through the card panel, sending back the slot `discardSlot` holds.
    void annaDrawsInTurn(std::initializer_list<turn::KompasKaart> cards)
    {
        for (Copy* c : {&anna, &bob}) {
            turn::Deck& d = c->spel.deck;
            QList<turn::KompasKaart> rest;
            for (int i = 1; i <= d.StackPoint; ++i)
                if (std::find(cards.begin(), cards.end(), d.Stack(i)) == cards.end())
                    rest << d.Stack(i);
            ASSERT_EQ(rest.size() + qsizetype(cards.size()), d.StackPoint) << "a card to draw is not in the deck";
            for (auto it = std::rbegin(cards); it != std::rend(cards); ++it)
                rest << *it;
            for (int i = 1; i <= d.StackPoint; ++i)
                d.Stack(i) = rest[i - 1];
        }
        turn::Spel& spel = anna.spel;
        spel.beurt.KaartenTeTrekken = qint16(cards.size());
        spel.beurt.BeurtStatus = turn::KompasTrekken1;
        annaDoes([&] {
            CardBoxes cardBoxes(anna.views);
            RadioYamboShow show(anna.views, spel, anna.pictures, anna.guards, cardBoxes);
            cards::RadioYamboChoice choice(spel, anna.guards, anna.pictures);
            QObject::connect(&show, &RadioYamboShow::RadioYamboKeuze, [&](turn::KompasKaart c) { choice.RadioYamboKeuze(c); });
            turn::BoardDoubleClick board(spel, anna.guards, anna.frames, anna.pictures);
            cards::BoardPicks boardPicks(spel.state, anna.pictures);
            turn::VehicleChoice picks(spel, anna.guards, anna.panel, anna.frames, anna.pictures, board,
                                      boardPicks);
            annaClicksVehicle = [&](Leger a, qint16 v) { picks.Kies_Voertuig(a, v); };
            CardPanel panel(anna.views, spel);
            annaPanel = &panel;
            CardDraws draws(anna.panel, spel, anna.guards);
            QObject::connect(&draws, &CardDraws::Toon_RadioYambo_Kaart, [&] { show.Toon_RadioYambo_Kaart(); });
            QObject::connect(&draws, &CardDraws::KK3_Click, [&] { panel.KK3_Click(); });
            while (CardDraws::isDrawState(spel.beurt.BeurtStatus) && anna.guards.SpelActief) {
                draws.process(spel.beurt.BeurtStatus);
                global().BoardMessage.clear();
            }
            EXPECT_EQ(spel.beurt.BeurtStatus, turn::BeurtEinde) << "the draws did not end the turn";
            annaClicksVehicle = {};
            annaPanel = nullptr;
        });
    }

    // Anna's routine `act` runs with her scripted clicks and the fake Bob answering.
    void annaDoes(const std::function<void()>& act)
    {
        active = &anna;
        QTimer tick;
        tick.setInterval(2);
        QObject::connect(&tick, &QTimer::timeout, [this] { annaStep(); });
        tick.start();
        bool hung = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] { hung = anna.guards.SpelActief; anna.guards.SpelActief = false; });
        watchdog.start(10000);
        act();
        tick.stop();
        annaStep();  // her last file: nothing in her routine waits for it to be read
        EXPECT_FALSE(hung) << "Anna's routine never ended";
        EXPECT_TRUE(vehiclePicks.empty() && squarePicks.empty()) << "a scripted pick was never taken; boxes: " << boxes.join(u',').toStdString()
            << "; board: " << global().BoardMessage.text().toStdString();
        EXPECT_TRUE(fakeAnswers.empty()) << "a scripted answer was never asked for";
        EXPECT_EQ(discardSlot, 0) << "the scripted exchange of a third card never came";
    }

    // Bob's copy follows Anna's turn: her files in order, then her end of turn.
    void bobFollows()
    {
        active = &bob;
        global().LocalUser = bob.name;
        global().ExtUsers.player(1)->name = anna.name;
        global().BoardMessage.clear();
        OpponentTurn turn(bob.views, bob.guards, bob.spel, bob.pictures);
        turn.passPauseMs = 2;
        turn.replay.pauseMs = 2;
        cards::RadioYamboChoice bobsChoice(bob.spel, bob.guards, bob.pictures);
        QObject::connect(&turn, &OpponentTurn::Spiegel_RadioYambo, [this] { cards::Spiegel_RadioYambo(bob.spel, bob.pictures); });
        QObject::connect(&turn, &OpponentTurn::Spiegel_RadioYambo_Keuze,
                         [&](qint16 veh1, qint16 veh2) { bobsChoice.Spiegel_RadioYambo_Keuze(veh1, veh2); });
        QObject::connect(&turn, &OpponentTurn::Spiegel_Personnel_Kaart,
                         [this] { cards::Spiegel_Personnel_Kaart(bob.frames, bob.spel, bob.guards, bob.pictures); });
        QObject::connect(&turn, &OpponentTurn::Beantwoord_Vraag, [this](qint16 code) {
            opponent::Beantwoord_Vraag(bob.spel, bob.guards, bob.pictures, code, [this](turn::Vraag vraag) {
                cards::Beantwoord_Hinderlaag(bob.views, bob.spel, bob.guards, bob.pictures, vraag);
            });
        });
        int next = 0;
        bool endSent = false;
        QTimer feed;
        feed.setInterval(2);
        QObject::connect(&feed, &QTimer::timeout, [&] {
            const QString ans = file("bob.ans");
            const QString answer = platform::readProfileString(QStringLiteral("GENERAL"), QStringLiteral("ANSWER"),
                                                               QStringLiteral("-1"), ans);
            if (platform::File_Exists(ans) && answer != QStringLiteral("-1")) {
                bobWrote << answer.toShort();
                QFile::remove(ans);
            }
            if (!QDir(shared.path()).entryList({QStringLiteral("anna.*")}, QDir::Files).isEmpty())
                return;
            qsizetype answersDue = 0;
            for (int i = 0; i < next; ++i)
                answersDue += sent[i].answered ? 1 : 0;
            if (bobWrote.size() < answersDue || platform::File_Exists(ans))
                return;
            if (next < sent.size()) {
                put(sent[next].name.toLatin1().constData(), sent[next].bytes);
                ++next;
            } else if (!endSent) {
                // Her end of turn carries the digest of her game, as her copy writes it.
                put("anna.eot", QStringLiteral("[GENERAL]\r\nSTATE=%1\r\nTURN=%2\r\n")
                                    .arg(turn::gameDigest(anna.spel))
                                    .arg(bob.spel.beurt.Beurt)
                                    .toLatin1());
                endSent = true;
            }
        });
        feed.start();
        bool hung = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] { hung = bob.guards.SpelActief; bob.guards.SpelActief = false; });
        watchdog.start(10000);
        const QString logPath = saves.filePath(QStringLiteral("bob.log"));
        logboek::open(logPath);
        turn.Beurt_Tegenspeler();
        logboek::close();
        feed.stop();
        EXPECT_FALSE(hung) << "Bob's copy never finished Anna's turn";
        // A legal turn is followed whole, and leaves one game on both copies.
        QFile log(logPath);
        bobsLog = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        if (!plantedDifference) {
            EXPECT_FALSE(bobsLog.contains(QStringLiteral("refused"))) << bobsLog.toStdString();
            EXPECT_FALSE(bobsLog.contains(QStringLiteral("differs from the opponent's"))) << bobsLog.toStdString();
        }
        global().LocalUser = anna.name;
        global().ExtUsers.player(1)->name = bob.name;
        active = &anna;
        EXPECT_EQ(bobWrote, fakeGave) << "Bob's copy answered otherwise than the fake did";
        EXPECT_TRUE(QDir(shared.path()).isEmpty()) << QDir(shared.path()).entryList(QDir::Files).join(u' ').toStdString();
    }

    // The two copies hold one game: board, deck and hands, sound on both, and saved games that
    // mirror each other. `drawerMayDiffer` lets the drawer's fuel and tsetse keys differ.
    void expectOneGame(bool drawerMayDiffer = false)
    {
        GameState bobsBoard = bob.spel.state;
        bobsBoard.ZichtLeger = anna.spel.state.ZichtLeger;
        EXPECT_EQ(anna.spel.state, bobsBoard);
        EXPECT_EQ(anna.spel.deck, bob.spel.deck);
        EXPECT_EQ(turn::gameDigest(anna.spel), turn::gameDigest(bob.spel));
        for (const Copy* c : {&anna, &bob}) {
            SCOPED_TRACE(c->name.toStdString());
            const QStringList broken = checkInvariants(c->spel.state);
            EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
            const turn::Deck& d = c->spel.deck;
            EXPECT_EQ(d.StackPoint + d.CardCnt(Geregeld) + d.CardCnt(Rebellen), 32);
            EXPECT_TRUE(turn::checkDeck(d).isEmpty()) << turn::checkDeck(d).join(u'\n').toStdString();
        }
        expectSavedGamesMirror(drawerMayDiffer);
    }

    void expectSavedGamesMirror(bool drawerMayDiffer)
    {
        const QString annaPath = saves.filePath(QStringLiteral("anna.tvl"));
        const QString bobPath = saves.filePath(QStringLiteral("bob.tvl"));
        saved_game::Bewaar_Spel(anna.spel, annaPath);
        saved_game::Bewaar_Spel(bob.spel, bobPath);
        const SavedGame a = readSaved(annaPath);
        const SavedGame b = readSaved(bobPath);
        ASSERT_FALSE(a.empty());
        ASSERT_EQ(a.size(), b.size());
        for (const auto& [name, section] : a) {
            SCOPED_TRACE(name.toStdString());
            QString mirrored = name;
            if (name.endsWith(QStringLiteral("_LOK")))
                mirrored.replace(name.size() - 4, 4, QStringLiteral("_EXT"));
            else if (name.endsWith(QStringLiteral("_EXT")))
                mirrored.replace(name.size() - 4, 4, QStringLiteral("_LOK"));
            ASSERT_TRUE(b.count(mirrored));
            Section expected = b.at(mirrored);
            if (name == QStringLiteral("MAIN")) {
                std::swap(expected[QStringLiteral("LOK")], expected[QStringLiteral("EXT")]);
                if (drawerMayDiffer) {
                    const QString n = QString::number(armyNumber(anna.spel.Lok));
                    for (const QString& key : {QStringLiteral("BRANDSTOF") + n, QStringLiteral("TSETSE") + n,
                                               QStringLiteral("TSETSEVEH")})
                        expected[key] = section.at(key);
                }
            }
            for (const auto& [k, v] : section)
                EXPECT_EQ(v.toStdString(), expected[k].toStdString()) << name.toStdString() << " " << k.toStdString();
        }
    }

    // The first vehicle Anna may pick for `card` (never the jeep of card 25, whose ambush runs
    // through questions) and, where the card asks for one, the first square for it.
    std::pair<qint16, qint16> firstPicks(int card) const
    {
        const GameState& s = anna.spel.state;
        const Leger lok = anna.spel.Lok;
        qint16 veh = -1;
        if (cards::needsVehiclePick(card))
            for (qint16 v = 0; v < VehicleCount && veh < 0; ++v)
                if (!(card == 25 && v == Jeep) && cards::vehiclePickAllowed(s, lok, card, v))
                    veh = v;
        qint16 sq = -1;
        if (card == 30 || cards::needsSquarePick(s, lok, card, veh))
            for (qint16 q = 1; q <= Eiland2 && sq < 0; ++q)
                if (cards::squarePickAllowed(s, lok, card, veh, q))
                    sq = q;
        return {veh, sq};
    }

private:
    QString key(const QString& path, const char* k) const
    {
        return platform::readProfileString(QStringLiteral("GENERAL"), QString::fromLatin1(k), QStringLiteral("-1"),
                                           path);
    }

    // One pass of Anna's clicks and of the fake Bob.
    void annaStep()
    {
        const QString& board = global().BoardMessage;
        const cards::PersonnelPrompts prompts = cards::personnelPrompts(anna.spel.beurt.Card);
        auto shows = [&](const char* prompt) { return prompt && board == Format_Board_Message(QString::fromUtf8(prompt)); };
        const turn::KompasKaart card = anna.spel.beurt.Card;
        const bool picking = anna.spel.StockKeuzes > 0 || anna.spel.KiesVijand;
        if (turn::isRadioYambo(card) &&
            board == Format_Board_Message(cards::radioYamboTitle(card) + QString::fromLatin1(cards::RadioYamboKlikTekst))) {
            msgBoard_Click();
        } else if (picking && annaClicksVehicle && !vehiclePicks.empty()) {
            const Leger army = anna.spel.KiesVijand ? anna.spel.Ext : anna.spel.Lok;
            const qint16 veh = vehiclePicks.front();
            vehiclePicks.pop_front();
            annaClicksVehicle(army, veh);
        } else if (annaPanel && discardSlot > 0) {
            exchangeStep();
        } else if (shows(prompts.start)) {
            msgBoard_Click();
        } else if (shows(prompts.vehicle) && anna.spel.PersVeh == -1 && !vehiclePicks.empty()) {
            anna.spel.PersVeh = vehiclePicks.front();
            vehiclePicks.pop_front();
        } else if (shows(prompts.square) && anna.spel.PersVak == -1 && !squarePicks.empty()) {
            anna.spel.PersVak = squarePicks.front();
            squarePicks.pop_front();
        }
        const QString pnu = file("anna.pnu");
        if (platform::File_Exists(pnu) && key(pnu, "V3") == QStringLiteral("100"))
            take(pnu, true);
        const QString ask = file("anna.ask");
        if (platform::File_Exists(ask) && key(ask, "QUESTION") != QStringLiteral("-1")) {
            const int q = key(ask, "QUESTION").toInt();
            take(ask, q == 1 || q == 4 || q == 6);
        }
        const QString worp = file("anna.wrp");
        if (platform::File_Exists(worp) && key(worp, "D2") != QStringLiteral("-1"))
            take(worp, false);
        const QString ryc = file("anna.ryc");
        if (platform::File_Exists(ryc) && key(ryc, "CARD") != QStringLiteral("-1"))
            take(ryc, false);
        const QString ray = file("anna.ray");
        if (platform::File_Exists(ray) && key(ray, "V3") == QStringLiteral("100"))
            take(ray, false);
        const QString pna = file("anna.pna");
        if (platform::File_Exists(pna) && key(pna, "CARD") != QStringLiteral("-1"))
            take(pna, false);
        const QString pnc = file("anna.pnc");
        if (platform::File_Exists(pnc) && key(pnc, "CARDIND") != QStringLiteral("-1") &&
            key(pnc, "CARDIN") != QStringLiteral("-1"))
            take(pnc, false);
        const QString act = file("anna.act");
        if (platform::File_Exists(act) && !key(act, "VEHTAG").isEmpty() && key(act, "VEHTAG") != QStringLiteral("-1"))
            take(act, false);
    }

    // Anna's clicks on the card panel while a third card waits: she opens the card of
    // discardSlot ("Sluit" on another one first) and sends it back with "Verwerp".
    void exchangeStep()
    {
        using namespace turn;
        const BeurtFase st = anna.spel.beurt.BeurtStatus;
        if (st == Verwerpen1 || st == Verwerpen2) {
            if (annaPanel->shownSlot() == discardSlot) {
                annaPanel->cmdKompasGebruik_Click();
                discardSlot = 0;
            } else {
                annaPanel->cmdKompasSluit_Click();
            }
        } else if (st == VerwerpWacht1 || st == VerwerpWacht2) {
            if (discardSlot == 1)
                annaPanel->KK1_Click();
            else if (discardSlot == 2)
                annaPanel->KK2_Click();
            else
                annaPanel->KK3_Click();
        }
    }

    void take(const QString& path, bool answers)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        sent << SentFile{QFileInfo(path).fileName(), bytes, answers};
        if (path.endsWith(QStringLiteral(".ask")))
            questions << key(path, "QUESTION").toInt();
        f.close();
        QFile::remove(path);
        if (!answers)
            return;
        ASSERT_FALSE(fakeAnswers.empty()) << "the row gives no answer to " << QFileInfo(path).fileName().toStdString();
        const qint16 a = fakeAnswers.front();
        fakeAnswers.pop_front();
        fakeGave << a;
        platform::writeProfileString(QStringLiteral("GENERAL"), QStringLiteral("ANSWER"), QString::number(a),
                                     file("bob.ans"));
    }
};

} // namespace drift_test
