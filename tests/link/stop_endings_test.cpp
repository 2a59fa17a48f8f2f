// This side's stop as the other copy learns of it: a save that fails stops nothing, and a stop
// file he has not taken yet stays for him while he is there; without a window.

#include "link_core.h"
#include "game_stop_fixture.h"

#include "base/message_board.h"
#include "platform/ini_file.h"

#include <QEventLoop>

using message_kinds::Kind;
using platform::MsgResult;

namespace {

class StopEndingsTest : public GameStopFixture<LinkCore> {
protected:
    // A folder in the saved game's place: no write replaces it, not even root's.
    void fillDataFolder()
    {
        QFile::remove(saved_game::BewaardSpel());
        ASSERT_TRUE(QDir().mkdir(saved_game::BewaardSpel()));
    }
    void freeDataFolder() { QDir().rmdir(saved_game::BewaardSpel()); }

    // Runs the window's events for `ms` real milliseconds.
    void runEvents(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    const QString stopWait = Format_Board_Message(QStringLiteral("even wachten tot uw tegenstander het stoppen gezien heeft..."));
};

} // namespace

// Anna stops with save and her data folder refuses the saved game: in her own turn at once, or
// in Bob's turn 2 only the second save, once he has taken her end of turn 1 during the stop's
// wait. The stop is not carried out: she is told, Bob is told nothing, and the game goes on
// with the stop usable. Once she has made room, her next stop keeps the turn both are in.
TEST_F(StopEndingsTest, ASaveThatFailsStopsNothing)
{
    struct Case {
        const char* name;
        bool inHisTurn;  // else in her own turn 1
        int savedTurn;
    };
    // Bob takes her end of turn and her stop file when her waits look; the second save of a
    // stop fails when the data folder fills as he takes the end of turn.
    bool fillWhenHeTakesTheEndOfTurn = false;
    bobTakesInHerWaits(Kind::EindeBeurtBestand, [&](const QString&) {
        if (fillWhenHeTakesTheEndOfTurn)
            fillDataFolder();
    });
    bobTakesInHerWaits(Kind::StopBestand);
    for (const Case& c : {Case{"in her own turn", false, 1}, Case{"the save after he took her end of turn", true, 2}}) {
        SCOPED_TRACE(c.name);
        messageTitles.clear();
        messageTexts.clear();
        QFile::remove(saved_game::BewaardSpel());
        bobStarts();
        tosses = {{9, 3}};
        bool wentOn = false;
        bool stopUsable = false;
        QString board;
        const auto stopTwice = [&] {
            fakes.panel.setEnabled(turn::PanelItem::cmdStop, true);
            global().BoardMessage = QStringLiteral("the turn");
            clickStop();
            wentOn = guards.SpelActief;
            stopUsable = this->stopUsable();
            board = global().BoardMessage;
            EXPECT_FALSE(QFile::exists(sharedFile("anna.stp"))) << "Bob was told of a stop that did not happen";
            fillWhenHeTakesTheEndOfTurn = false;
            freeDataFolder();
            clickStop();
        };
        fillWhenHeTakesTheEndOfTurn = c.inHisTurn;
        if (c.inHisTurn) {
            onOwnTurn = [this] { fakes.panel.setEnabled(turn::PanelItem::cmdStop, false); };
            rewire(&sequence, &GameSequence::Beurt_Tegenspeler, stopTwice);
        } else {
            onOwnTurn = [&] {
                fillDataFolder();
                stopTwice();
            };
        }
        play();

        EXPECT_TRUE(wentOn);
        EXPECT_TRUE(stopUsable);
        EXPECT_EQ(board, QStringLiteral("the turn"));
        ASSERT_EQ(messageTitles.count("Spel Stoppen"), 1);
        EXPECT_EQ(messageTexts.at(messageTitles.indexOf("Spel Stoppen")),
                  "Het spel kon niet opgeslagen worden. Maak plaats vrij en probeer opnieuw, of geef het spel op.");
        EXPECT_TRUE(logTexts().contains("could not save the game to " + saved_game::BewaardSpel() + " at "));
        EXPECT_TRUE(idleWindow());
        EXPECT_EQ(platform::readProfileNumber("MAIN", "BEURT", -1, saved_game::BewaardSpel()), c.savedTurn);
        EXPECT_EQ(gameFiles(), QStringList{});
        QFile::remove(sharedFile("anna.mkk"));
    }
}

// Anna stops in her own turn; Bob's copy is there but never looks within the stop's minute
// (his player reads a box of his own). The board tells her what she waits for. Her stop file
// then stays for him, whatever she does while idle, until her next start clears it away; only
// when he is gone does it go at once.
TEST_F(StopEndingsTest, AStopFileHeHasNotTakenStaysWhileHeIsThere)
{
    struct Case {
        const char* name;
        bool present;
        MsgResult save;
        const char* status;
    };
    const Case cases[] = {
        {"saved, he is there", true, MsgResult::Yes, "SAVE"},
        {"conceded, he is there", true, MsgResult::No, "LOSE"},
        {"saved, he is gone", false, MsgResult::Yes, "SAVE"},
    };
    QStringList boardInTheWait;
    inHerWaits([&] {
        if (gameButtons.stop.stopping() && QFile::exists(sharedFile("anna.stp")))
            boardInTheWait << global().BoardMessage;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boardInTheWait.clear();
        global().ExtUsers.player(1)->active = c.present;
        answers["Spel Bewaren?"] = c.save;
        bobStarts();
        tosses = {{9, 3}};
        onOwnTurn = [this] {
            fakes.panel.setEnabled(turn::PanelItem::cmdStop, true);
            clickStop();
        };
        play();

        EXPECT_TRUE(idleWindow());
        EXPECT_FALSE(boardInTheWait.isEmpty());
        EXPECT_EQ(boardInTheWait.count(stopWait), boardInTheWait.size()) << "the board did not tell what she waits for";
        EXPECT_NE(global().BoardMessage, stopWait) << "the wait's text outlived the stop";
        const QString kept = c.present ? QStringLiteral("opponent did not take the stop file yet, left for him at ")
                                       : QStringLiteral("opponent did not take the stop file, deleted at ");
        EXPECT_TRUE(logTexts().contains(kept));
        EXPECT_EQ(gameFiles(), c.present ? QStringList{"anna.stp"} : QStringList{});
        if (c.present) {
            pollTimer.start();
            runEvents(200);
            pollTimer.stop();
            EXPECT_EQ(platform::readProfileString("GAME", "STATUS", "FAIL", sharedFile("anna.stp")), c.status)
                << "the stop file did not stay while she was idle";
            // Her next start clears it away.
            bobStarts();
            tosses = {{9, 3}};
            onOwnTurn = {};
            play();
            EXPECT_FALSE(QFile::exists(sharedFile("anna.stp")));
        }
        QFile::remove(sharedFile("anna.mkk"));
        QFile::remove(saved_game::BewaardSpel());
    }
}
