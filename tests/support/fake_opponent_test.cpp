/*
 * Checks the fake opponent against the game's own message readers, writers and wait, with both
 * sides meeting only through files in one shared folder. Bob's files are read back through
 * MessageReader, and Anna's are written either key by key or through MessageWriter before Bob
 * receives them. One fixture supplies the folder, the guards and Bob, so a file left behind by one
 * step is still there for the next step of the same test.
 */
#include "tests/support/fake_opponent.h"

#include "messages/message_file.h"
#include "platform/ini_file.h"
#include "tests/support/anna_against_bob.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using message_file::MessageReader;
using message_file::MessageWriter;
using message_kinds::Kind;

namespace {

// Bob is the fake; Anna's game runs.
class FakeOpponentTest : public AnnaAgainstBob {
protected:
    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        guards.SpelActief = true;
    }

    // One key of Anna's file, written on its own as her writer writes each key.
    static void annaWrites(Kind kind, const char* key, const QString& value)
    {
        // Going around MessageWriter lets a test stop between two keys and leave a file half
        // written.
        platform::writeProfileString(QString::fromLatin1(message_kinds::info(kind).section), QString::fromLatin1(key), value,
                                     message_file::ownFile(kind));
    }

    // The base class is constructed before this member, so the shared folder already has its path
    // here.
    FakeOpponent bob{shared.path(), QStringLiteral("bob"), QStringLiteral("anna")};
};

} // namespace

TEST_F(FakeOpponentTest, WritesUnderItsOwnNameWhatTheGamesReaderReads)
{
    ASSERT_TRUE(bob.send(Kind::WorpBestand, {{"D1", "4"}, {"D2", "6"}}));
    EXPECT_EQ(bytes("bob.wrp"), QByteArray("[GENERAL]\r\nD1=4\r\nD2=6\r\n"));

    const MessageReader worp(Kind::WorpBestand);
    ASSERT_TRUE(worp.exists());
    EXPECT_TRUE(worp.awaitCompletion());
    EXPECT_EQ(worp.number("D1"), 4);
    EXPECT_EQ(worp.number("D2"), 6);

    ASSERT_TRUE(bob.send(Kind::StopBestand, {{"STATUS", "SAVE"}}));
    EXPECT_EQ(bytes("bob.stp"), QByteArray("[GAME]\r\nSTATUS=SAVE\r\n"));
    EXPECT_FALSE(bob.consumedByLocal(Kind::StopBestand));
    MessageReader(Kind::StopBestand).remove();
    EXPECT_TRUE(bob.consumedByLocal(Kind::StopBestand));
}

TEST_F(FakeOpponentTest, ReadsTheLocalFilesByKindOnlyOnceCompleteAndInOrder)
{
    // The dice file is half written: D2, the last completion key, is not there yet.
    annaWrites(Kind::WorpBestand, "D1", "3");
    // Gives up after 150 ms and records nothing: the count of two received messages further down
    // depends on that.
    EXPECT_FALSE(bob.receive(Kind::WorpBestand, 150));
    annaWrites(Kind::WorpBestand, "D2", "5");

    annaWrites(Kind::ActieBestand, "VEH", "4");
    annaWrites(Kind::ActieBestand, "VEHTAG", "infanterie_1_0_0_o");

    const auto first = bob.receive(Kind::WorpBestand);
    const auto second = bob.receive(Kind::ActieBestand);
    // Both optionals must hold a message before they are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->fileName, QStringLiteral("anna.wrp"));
    EXPECT_EQ(first->keys, (FakeOpponent::Keys{{"D1", "3"}, {"D2", "5"}}));
    EXPECT_EQ(second->value("vehtag"), QStringLiteral("infanterie_1_0_0_o"));
    ASSERT_EQ(bob.received().size(), 2);
    EXPECT_EQ(bob.received().at(0).kind, Kind::WorpBestand);
    EXPECT_EQ(bob.received().at(1).kind, Kind::ActieBestand);
    EXPECT_TRUE(QFile::exists(message_file::ownFile(Kind::WorpBestand))); // receiving alone deletes nothing
}

TEST_F(FakeOpponentTest, ADelayedDeletionEndsTheGamesWaitForTheOpponent)
{
    MessageWriter actie(Kind::ActieBestand);
    actie.write("VEHTAG", QStringLiteral("tank_1_0_o"));
    actie.finish(guards);

    // The message is read before this returns; only its deletion is left to the event loop, 300 ms
    // later.
    ASSERT_TRUE(bob.take(Kind::ActieBestand, 300));
    EXPECT_TRUE(QFile::exists(actie.path())); // still there: the deletion comes later

    QElapsedTimer clock;
    clock.start();
    message_file::Wacht_Op_Tegenspeler(guards);
    // The 300 ms began inside take, before this clock started, so slightly less may be measured;
    // the bound of 250 leaves room for that.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(QFile::exists(actie.path()));
}

TEST_F(FakeOpponentTest, AnswersAQuestionOrOnlyDeletesIt)
{
    struct Case { qint16 question; std::optional<qint16> answer; QByteArray answerFile; };
    const Case cases[] = {
        {1, 2, "[GENERAL]\r\nANSWER=2\r\n"},
        {3, std::nullopt, "<missing>"}, // a question that gets no answer
    };
    for (const Case& c : cases) {
        MessageWriter ask(Kind::VraagBestand);
        ask.write("QUESTION", c.question);
        ask.finish(guards);
        const auto question = bob.answerQuestion(c.answer);
        ASSERT_TRUE(question) << c.question;
        EXPECT_EQ(question->value("QUESTION"), QString::number(c.question));
        EXPECT_FALSE(QFile::exists(ask.path()));
        EXPECT_EQ(bytes("bob.ans"), c.answerFile) << c.question;
        if (c.answer) {
            const MessageReader answer(Kind::AntwoordBestand);
            EXPECT_TRUE(answer.isComplete());
            EXPECT_EQ(answer.number("ANSWER"), *c.answer);
            // Clears bob.ans for the next case: with ANSWER=2 still in the folder, the unanswered
            // question 3 would not find "<missing>".
            answer.remove();
        }
    }
}
