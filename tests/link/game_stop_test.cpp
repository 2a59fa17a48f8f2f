#include "link_core_opponent.h"
#include "game_stop_fixture.h"

#include "base/message_board.h"
#include "messages/message_file.h"
#include "messages/message_kinds.h"
#include "messages/opponent_wait.h"
#include "platform/wait.h"
#include "turn/counter_questions.h"
#include "turn/turn_messages.h"


using message_kinds::Kind;
using platform::MsgResult;

namespace {

// The stop tests that follow his turn, with the real opponent's turn, without a window.
class WaitStopTest : public GameStopFixture<LinkCoreOpponent> {
protected:
    // Bob's copy as the game's: his turn followed by the real opponent's turn.
    void realOpponentTurn()
    {
        rewire(&sequence, &GameSequence::Beurt_Tegenspeler, [this] {
            inWait = true;
            opponentTurn.Beurt_Tegenspeler();
        });
    }

    // Bob won the toss and sends a sound deck once he has read Anna's roll; Anna plays brown
    // and follows his turn 1.
    void bobWinsTheToss()
    {
        bobStarts();
        tosses = {{2, 9}};
        onceReady([this] { return QFile::exists(sharedFile("anna.d01")); }, [this] {
            Keys deck;
            for (int i = 1; i <= 32; ++i)
                deck.append({QStringLiteral("Kaart") + twoDigitSuffix(i), QString::number(i)});
            bob_.send(Kind::KaartenBestand, deck);
        });
        realOpponentTurn();
    }
};

// One wait for the other copy: how Anna gets into it, how the test sees that she waits there,
// and whether the turns have begun.
struct WaitCase {
    const char* name;
    bool inTurns;
    std::function<void()> enter;
    std::function<bool()> waiting;
};

} // namespace

// Every wait for the other copy has two ways out when he never answers: the player's stop
// (usable in the wait) and his stop file (seen in the wait). Either brings the idle window
// back; before the first turn a stop calls the start off, during the turns both keep the game.
TEST_F(WaitStopTest, EveryWaitForTheOtherCopyEndsByTheStopButtonOrByHisStopFile)
{
    using turn::Vraag;
    const auto waiting = [this] { return inWait; };
    // Inside a scripted own turn of Anna's (she won the toss): the wait starts at once.
    const auto ownTurnWait = [this](std::function<void()> wait) {
        return [this, wait] {
            bobStarts();
            tosses = {{9, 3}};
            onOwnTurn = [this, wait] {
                inWait = true;
                wait();
            };
        };
    };
    const WaitCase waits[] = {
        {"his start file", false, [] {}, [this] { return QFile::exists(sharedFile("anna.goo")); }},
        {"his toss", false, [this] { bobStarts(); tosses = {{9, 0}}; }, [this] { return QFile::exists(sharedFile("anna.d01")); }},
        {"the deck", false, [this] { bobStarts(); tosses = {{2, 9}}; },
         [this] { return logTexts().contains("anna plays with the brown army at "); }},
        {"his turn", true, [this] { bobWinsTheToss(); }, waiting},
        {"his deletion of this side's dice", true, ownTurnWait([this] {
             turn::writeWorpBestand(guards, 3, 4);
             message_file::Wacht_Op_Tegenspeler(guards);
         }), waiting},
        {"his answer to a question", true, ownTurnWait([this] {
             turn::Stel_Vraag(guards, Vraag::JeepBeschoten);
             EXPECT_FALSE(turn::Wacht_Op_Antwoord(guards).has_value());
         }), waiting},
        {"a message file the folder refuses", true, ownTurnWait([this] {
             ASSERT_TRUE(QDir(shared.path()).mkpath("anna.wrp/taken"));
             turn::writeWorpBestand(guards, 3, 4);
         }), waiting},
    };
    for (const WaitCase& w : waits) {
        for (const bool button : {true, false}) {
            SCOPED_TRACE(std::string(w.name) + (button ? ", the stop button" : ", his stop file"));
            inWait = false;
            messageTitles.clear();
            QFile::remove(saved_game::BewaardSpel());
            for (const QString& name : gameFiles())
                QFile::remove(sharedFile(name));
            w.enter();
            // He is gone for the stop button; his stop file says what a stop in that phase says.
            global().ExtUsers.player(1)->active = !button;
            bool stopUsable = false;
            onceReady(w.waiting, [&, button, inTurns = w.inTurns] {
                stopUsable = this->stopUsable();
                if (button)
                    clickStop();
                else
                    bob_.send(Kind::StopBestand, {{"STATUS", inTurns ? "SAVE" : "CANCEL"}});
            });
            play();
            EXPECT_TRUE(stopUsable) << "the stop was out of reach in the wait";
            EXPECT_TRUE(idleWindow());
            EXPECT_EQ(QFile::exists(saved_game::BewaardSpel()), w.inTurns);
            EXPECT_EQ(messageTitles.contains("Spel wordt later verder gespeeld!"), w.inTurns && !button);
            // A cancel of the start leaves its stop file for Bob's next start to clear; nothing
            // else of the game stays behind.
            const QStringList left = button && !w.inTurns ? QStringList{"anna.stp"} : QStringList{};
            EXPECT_EQ(gameFiles(), left);
            QDir(sharedFile("anna.wrp")).removeRecursively();
            guards.PendingFile.clear();
        }
    }
}

// His stop file during his turn, by its status: saved here too, won, or the start called off
// after this side had begun (a resumed game is written back and the start told as not made, a
// new one has nothing to keep). A status this copy does not know is logged and kept as a save,
// so no position is lost. A save that the data folder refuses is logged and never told as done.
TEST_F(WaitStopTest, HisStopIsActedOnByItsStatus)
{
    struct Case {
        const char* status;
        bool resumed;
        const char* box;  // none: no box
        bool saved;
        bool won;
        const char* log;
        bool folderRefuses = false;  // the saved game cannot be written
    };
    const QString notSaved = QStringLiteral("Het spel kon niet opgeslagen worden.");
    const Case cases[] = {
        {"SAVE", false, "Spel wordt later verder gespeeld!", true, false, nullptr},
        {"LOSE", false, "U heeft gewonnen!!!", false, true, nullptr},
        {"QUIT", false, "Spel wordt later verder gespeeld!", true, false, "stop file with status QUIT taken as SAVE at "},
        {"CANCEL", false, nullptr, false, false, "opponent cancelled the start of the game at "},
        {"CANCEL", true, "Spel niet gestart", true, false, "opponent cancelled the start of the game at "},
        {"SAVE", false, "Spel wordt later verder gespeeld!", false, false, nullptr, true},
        {"CANCEL", true, "Spel niet gestart", false, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.resumed ? ", resumed" : "") + (c.folderRefuses ? ", folder refuses" : ""));
        messageTitles.clear();
        messageTexts.clear();
        QFile::remove(saved_game::BewaardSpel());
        spel.Gewonnen = false;
        if (c.resumed) {
            saveGameForAnna(5);  // Bob, green, moves in turn 5
            answers["Vorig spel verder zetten?"] = MsgResult::Yes;
            bobStarts(true);
            realOpponentTurn();
        } else {
            answers["Vorig spel verder zetten?"] = MsgResult::No;
            bobWinsTheToss();
        }
        onceReady([this] { return inWait; }, [&] {
            // A folder in the saved game's place: no write replaces it, not even root's.
            if (c.folderRefuses) {
                ASSERT_TRUE(QDir().mkdir(saved_game::BewaardSpel()));
            }
            bob_.send(Kind::StopBestand, {{"STATUS", c.status}});
        });
        inWait = false;
        play();
        EXPECT_TRUE(idleWindow());
        EXPECT_EQ(messageTitles.filter(QRegularExpression("^(Spel wordt|U heeft gewonnen|Spel niet gestart)")),
                  c.box ? QStringList{QString::fromUtf8(c.box)} : QStringList{});
        if (c.box) {
            EXPECT_EQ(messageTexts.last().endsWith(notSaved), c.folderRefuses) << qPrintable(messageTexts.last());
        }
        if (c.folderRefuses) {
            EXPECT_TRUE(logTexts().contains("could not save the game to " + saved_game::BewaardSpel() + " at "));
        }
        EXPECT_EQ(QFileInfo(saved_game::BewaardSpel()).isFile(), c.saved);
        QDir().rmdir(saved_game::BewaardSpel());
        EXPECT_EQ(spel.Gewonnen, c.won);
        if (c.log) {
            EXPECT_TRUE(logTexts().contains(QString::fromLatin1(c.log)));
        }
        EXPECT_EQ(gameFiles(), QStringList{});
    }
}

// Bob's copy vanished while Anna waits for him: once his presence is lost the board says so
// once and the log too; her stop then saves and brings the idle window back at once, without
// waiting a minute for a copy that is not there, and leaves no file of the game behind.
TEST_F(WaitStopTest, AVanishedOpponentIsToldOnceAndTheStopDoesNotWaitForHim)
{
    bobWinsTheToss();
    const QString notice = Format_Board_Message("uw tegenstander is niet meer aanwezig - u kunt het spel stoppen en bewaren");
    // A wait that does not end at its first test offers the stop: none may during the stop.
    bool stopping = false;
    int waitsDuringTheStop = 0;
    OpponentWait& stop = guards.opponentWait();
    TestOpponentWait counting;
    counting.onOfferStop = [&](bool usable) {
        waitsDuringTheStop += stopping;
        return stop.offerStop(usable);
    };
    counting.onWatch = [&](bool waiting) { stop.watch(waiting); };
    guards.setOpponentWait(counting);
    QString board;
    QObject timers;
    onceReady([this] { return inWait; }, [&] {
        global().ExtUsers.player(1)->active = false;
        QTimer::singleShot(300, &timers, [&] {
            board = global().BoardMessage;
            stopping = true;
            clickStop();
            stopping = false;
        });
    });
    play();
    EXPECT_EQ(board, notice);
    EXPECT_EQ(logTexts().count("opponent is no longer present, the game can be stopped and saved at "), 1);
    EXPECT_EQ(waitsDuringTheStop, 0);
    EXPECT_TRUE(idleWindow());
    EXPECT_TRUE(QFile::exists(saved_game::BewaardSpel()));
    EXPECT_EQ(gameFiles(), QStringList{});
}

// Bob stopped with save while Anna's player read the box of his Personnel card, and his copy,
// having waited its minute, left the stop file for her. Once she has clicked the box away her
// copy still finds it: she keeps the start of his turn as he did, and is told.
TEST_F(WaitStopTest, HisStopFoundAfterTheBoxOfHisCardStillEndsHerGame)
{
    bobWinsTheToss();
    onceReady([this] { return inWait; }, [this] {
        bob_.send(Kind::PersonnelGebruikBestand, {{"CARD", "2"}, {"V1", "0"}, {"V2", "0"}, {"V3", "100"}});
    });
    const QString card = QStringLiteral("Personnel - Uitwisseling gevangenen");
    platform::setMsgAnswerer([&](const QString& title, const QString&) {
        messageTitles.push_back(title);
        if (title == card)
            bob_.send(Kind::StopBestand, {{"STATUS", "SAVE"}});
        return MsgResult::Ok;
    });
    play();
    EXPECT_EQ(messageTitles, (QStringList{card, "Spel wordt later verder gespeeld!"}));
    EXPECT_TRUE(idleWindow());
    EXPECT_EQ(platform::readProfileNumber("MAIN", "BEURT", -1, saved_game::BewaardSpel()), 1);
    EXPECT_EQ(gameFiles(), QStringList{});
}
