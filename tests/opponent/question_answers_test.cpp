/*
 * Runs the answering side of a two-player question exchange against real files in a shared folder.
 * Each test starts a game with chosen hands, writes a numbered question as the opponent and runs
 * the answering routine once. It then checks the folder, the deck, the board and the guards'
 * pending file. Question 1 must leave an answer file behind, while 2 and 3 change the game without
 * one. The folder and the game outlive a single question, so an answer has to be removed before
 * the next question is checked.
 */
#include "opponent/question_answers.h"
#include "tests/support/question_file.h"

#include "board/board_geometry.h"
#include "tests/turn/jeep_exchange_fixture.h"

using namespace board;
using namespace jeep_test;

namespace {

// Anna's copy answers the questions that Bob, whose turn it is, leaves in the folder.
class QuestionAnswers : public JeepExchange {
protected:
    // Anna plays `annaArmy` with her jeep on the road and the two hands.
    void start(Leger annaArmy, std::initializer_list<turn::KompasKaart> annaHand,
               std::initializer_list<turn::KompasKaart> bobHand)
    {
        rules_test::Board b;
        b.put(annaArmy, Jeep, 40, West);
        // These two come back as the `camp + 2` expected once question 3 has sent the jeep home.
        b.freePrisoners(annaArmy, 2);
        startGame(annaArmy, b.s, annaHand, bobHand);
    }

    // Bob's question arrives; Anna's opponent's turn handles it.
    void ask(const char* question)
    {
        put("bob.ask", QByteArray("[GENERAL]\r\nQUESTION=") + question + "\r\n");
        // The hook is read from the fixture at each call, so a test can assign it between two
        // questions.
        answerQuestionFile(anna.spel, anna.guards, anna.pictures, hinderlaag);
    }

    // Stays empty until a test assigns it, which is how the fallback for ambush questions is
    // reached.
    opponent::HinderlaagVraag hinderlaag;
};

TEST_F(QuestionAnswers, TheShotAtTheJeepIsAnsweredByTheHand)
{
    // Only a hand with a 29 brings up the box, and only a yes spends the card. For {29, 24} with
    // yes, the 29 goes to deck place 1, the 24 moves up to slot 1, the stack grows by one and the
    // answer is 2.
    const struct {
        const char* name;
        std::initializer_list<turn::KompasKaart> hand;
        bool yes;
        const char* answer;
        bool asked;
        std::initializer_list<turn::KompasKaart> handAfter;
        turn::KompasKaart bottom;  // deck place 1 afterwards
    } cases[] = {
        {"empty hand", {}, true, "[GENERAL]\r\nANSWER=1\r\n", false, {}, 1},
        {"no 29", {24, 30}, true, "[GENERAL]\r\nANSWER=1\r\n", false, {24, 30}, 1},
        {"29 declined", {24, 29}, false, "[GENERAL]\r\nANSWER=1\r\n", true, {24, 29}, 1},
        {"29 used from slot 1", {29, 24}, true, "[GENERAL]\r\nANSWER=2\r\n", true, {24}, 29},
        {"29 used, the only card", {29}, true, "[GENERAL]\r\nANSWER=2\r\n", true, {}, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // Also true in the rows without a 29: there the answer must stay 1 because no card is
        // held, not because it was declined.
        bobUses29 = c.yes;
        start(Geregeld, c.hand, {21});
        // Taken after the deal, so the difference checked below comes from the question alone.
        const qint16 stackBefore = anna.spel.deck.StackPoint;
        ask("1");
        EXPECT_FALSE(QFile::exists(file("bob.ask")));
        EXPECT_EQ(bytes("anna.ans"), QByteArray(c.answer));
        EXPECT_EQ(anna.guards.PendingFile, file("anna.ans"));
        EXPECT_EQ(boxes.contains(QStringLiteral("Jeep wordt aangevallen!")), c.asked);
        const turn::Deck& d = anna.spel.deck;
        ASSERT_EQ(d.CardCnt(Geregeld), qint16(c.handAfter.size()));
        int slot = 1;
        for (turn::KompasKaart card : c.handAfter)
            EXPECT_EQ(d.CardCrd(Geregeld, slot++), card);
        EXPECT_EQ(d.Stack(1), c.bottom);
        EXPECT_EQ(d.StackPoint, stackBefore + (c.bottom == 29 ? 1 : 0));
        EXPECT_TRUE(turn::checkDeck(d).isEmpty());
        // Nobody reads the answer here; left in place, it could satisfy the next row's check.
        QFile::remove(file("anna.ans"));
    }
}

TEST_F(QuestionAnswers, TheVoidedSafeConductTakesTheOpponentsCard24)
{
    start(Geregeld, {}, {30, 24});
    // A marker value: question 2 writes no answer, so it must not touch the pending file either.
    anna.guards.PendingFile = QStringLiteral("earlier");
    ask("2");
    // A reference to the live deck, so the later comparison needs its own copy.
    const turn::Deck& d = anna.spel.deck;
    EXPECT_EQ(d.Stack(1), 24);
    EXPECT_EQ(d.CardCnt(Rebellen), 1);
    EXPECT_EQ(d.CardCrd(Rebellen, 1), 30);
    EXPECT_EQ(anna.spel.state.VehPos(Geregeld, Jeep), 40) << "the shot follows in the action file";
    EXPECT_TRUE(boxes.contains(QStringLiteral("Jeep toch vernietigd!")));
    EXPECT_TRUE(QDir(shared.path()).isEmpty()) << "no answer to question 2";
    EXPECT_EQ(anna.guards.PendingFile, QStringLiteral("earlier"));

    // A 24 that the opponent's hand does not hold moves nothing.
    const turn::Deck before = d;
    ask("2");
    EXPECT_EQ(anna.spel.deck, before);
}

TEST_F(QuestionAnswers, TheAcceptedSafeConductSendsTheJeepHome)
{
    // Both armies are tried because their islands and homecoming directions differ.
    for (Leger army : {Geregeld, Rebellen}) {
        SCOPED_TRACE(armyNumber(army));
        start(army, {}, {22});
        const qint16 camp = anna.spel.state.KompKmp(army);
        ask("3");
        const GameState& s = anna.spel.state;
        const Vak island = armySquares(army).island;
        EXPECT_EQ(s.VehPos(army, Jeep), island);
        EXPECT_EQ(s.KompKmp(army), camp + 2);
        EXPECT_EQ(s.Bezetting(40), Leeg);
        // The tag holds army, companies and direction. The jeep started facing west with either
        // army, so army 2 must also be turned east.
        const QString tag = army == Geregeld ? QStringLiteral("jeep_1_0_w") : QStringLiteral("jeep_2_0_o");
        EXPECT_EQ(s.Tag(army, Jeep), tag);
        const rules_test::VehiclePicture& p = anna.pictures.vehicles.at({army, Jeep});
        EXPECT_EQ(p.name, tag);
        EXPECT_EQ(p.place, (turn::PicturePlace{{double(VakX(island, 0)), double(VakY(island, 0))}, HorizontalPiece}));
        EXPECT_TRUE(checkInvariants(s).isEmpty());
        EXPECT_TRUE(QDir(shared.path()).isEmpty());

        // A second question 3 finds the jeep off the road and leaves it there.
        const GameState before = s;
        ask("3");
        EXPECT_EQ(anna.spel.state, before);
    }
}

TEST_F(QuestionAnswers, UnknownQuestionsAreDeletedAndAmbushQuestionsGoToTheirHook)
{
    start(Geregeld, {29}, {25});
    const GameState state = anna.spel.state;
    const turn::Deck deck = anna.spel.deck;
    // Values on both sides of the known questions 1 to 6, including a negative one.
    for (const char* q : {"7", "0", "-5"}) {
        ask(q);
        EXPECT_TRUE(QDir(shared.path()).isEmpty()) << q;
    }
    EXPECT_EQ(anna.spel.state, state);
    EXPECT_EQ(anna.spel.deck, deck);
    EXPECT_TRUE(anna.guards.PendingFile.isEmpty());

    // Without their routine the ambush questions are answered "not used" where an answer is
    // awaited, so the opponent goes on.
    ask("4");
    EXPECT_EQ(bytes("anna.ans"), QByteArray("[GENERAL]\r\nANSWER=1\r\n"));
    // Cleared so that the empty folder after question 5 proves that 5 itself writes no answer.
    QFile::remove(file("anna.ans"));
    ask("5");
    EXPECT_TRUE(QDir(shared.path()).isEmpty());

    QList<turn::Vraag> handed;
    // Only records what it is given, so the deck must still be unchanged after question 6.
    hinderlaag = [&handed](turn::Vraag v) { handed << v; };
    ask("6");
    EXPECT_EQ(handed, QList<turn::Vraag>{turn::Vraag::HinderlaagContraSpionage});
    EXPECT_TRUE(QDir(shared.path()).isEmpty());
    EXPECT_EQ(anna.spel.deck, deck);
}

} // namespace
