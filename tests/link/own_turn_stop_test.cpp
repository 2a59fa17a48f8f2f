// A stop in the own turn and the watch in it, without a window.

#include "link_core.h"
#include "game_stop_fixture.h"

#include "messages/message_file.h"
#include "messages/opponent_wait.h"
#include "platform/wait.h"

using message_kinds::Kind;

namespace {

using GameStopTest = GameStopFixture<LinkCore>;

} // namespace

// A stop may come in the middle of a turn: both copies save the start of the turn both are in.
// Anna ends her turn 1 (her fuel ran short in it) and stops while her end of turn is still
// unread: Bob is still in turn 1, so its start is saved. Once Bob has taken the end of turn
// during the stop, he is in turn 2, and turn 2's start is saved again.
TEST_F(GameStopTest, AStopSavesTheStartOfTheTurnBothCopiesAreIn)
{
    for (const bool bobTakesTheEndOfTurn : {false, true}) {
        SCOPED_TRACE(bobTakesTheEndOfTurn ? "end of turn taken" : "end of turn unread");
        QFile::remove(saved_game::BewaardSpel());
        bobStarts();
        tosses = {{9, 3}};
        onOwnTurn = [this] {
            spel.Brandstof(board::Geregeld) = 2;
            fakes.panel.setEnabled(turn::PanelItem::cmdStop, false);
        };
        rewire(&sequence, &GameSequence::Beurt_Tegenspeler, [&, bobTakesTheEndOfTurn] {
            // Bob takes what he sees while Anna's stop waits for him: her stop file, and her
            // end of turn unless he has stopped reading before it.
            bobTakesInHerWaits(Kind::StopBestand);
            if (bobTakesTheEndOfTurn)
                bobTakesInHerWaits(Kind::EindeBeurtBestand);
            clickStop();
        });
        play();
        const QString saved = saved_game::BewaardSpel();
        EXPECT_EQ(platform::readProfileNumber("MAIN", "BEURT", -1, saved), bobTakesTheEndOfTurn ? 2 : 1);
        EXPECT_EQ(platform::readProfileNumber("MAIN", "BRANDSTOF1", -1, saved), bobTakesTheEndOfTurn ? 2 : 0);
        EXPECT_EQ(gameFiles(), QStringList{});
        QFile::remove(sharedFile("anna.mkk"));
    }
}

// In Anna's own turn Bob writes nothing but answers: a file of his own turn found now was
// brought back by a sync engine after she had read it. It goes, logged, so that his wait for
// its deletion ends; his answer stays, and so does a sync engine's conflict copy.
TEST_F(GameStopTest, HisFilesOfAFinishedTurnGoInTheOwnTurn)
{
    bobStarts();
    tosses = {{9, 3}};
    const QString conflict = sharedFile("bob.sync-conflict-20240101-000000.eot");
    onOwnTurn = [&] {
        bob_.send(Kind::EindeBeurtBestand, {{"TURN", "0"}});
        bob_.send(Kind::ActieBestand, {{"VEHTAG", "tank_2_3_w"}});
        bob_.send(Kind::AntwoordBestand, {{"ANSWER", "1"}});
        QFile(conflict).open(QIODevice::WriteOnly);
        // The own turn's wait for a click (the real one watches as well).
        platform::waitUntil([&] {
            message_file::watchOpponent(guards, false);
            return !QFile::exists(bob_.ownFile(Kind::ActieBestand)) && !QFile::exists(bob_.ownFile(Kind::EindeBeurtBestand));
        });
        guards.SpelActief = false;
    };
    play();
    for (const char* name : {"deleted opponent's file bob.eot of a finished turn at ",
                             "deleted opponent's file bob.act of a finished turn at "})
        EXPECT_TRUE(logTexts().contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(QFile::exists(bob_.ownFile(Kind::AntwoordBestand)));
    EXPECT_TRUE(QFile::exists(conflict));
}
