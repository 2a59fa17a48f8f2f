#pragma once

#include "opponent/question_answers.h"
#include "tests/support/question_file.h"
#include "tests/support/dealt_deck.h"
#include "platform/message_box.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "tests/support/anna_against_bob.h"
#include "tests/turn/rules_fixture.h"
#include "turn/spel.h"

#include <QDir>
#include <QTimer>
#include <initializer_list>

// Two copies of one game in one test: Anna (the copy under test, whose name the program-wide
// variables hold) and Bob, each with its own game, guards and pictures. Bob's side runs the real
// answering routine from a timer while Anna's copy waits, under his own name, so both copies
// speak through the shared folder as two computers would. Every state of the folder that either
// side leaves behind is recorded ("anna.ask=1", "bob.ans=2", "" for an empty folder).
namespace jeep_test {

using namespace board;

struct Copy {
    QString name;
    turn::Spel spel;
    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    rules_test::RecordedPictures pictures;

    explicit Copy(QString n) : name(std::move(n)) {}
};

class JeepExchange : public AnnaAgainstBob {
protected:
    Copy anna{QStringLiteral("anna")};
    Copy bob{QStringLiteral("bob")};
    QStringList folderStates;
    QStringList boxes;                  // titles of the message boxes, in order
    bool bobUses29 = true;              // Bob's Yes to "Jeep wordt aangevallen!"
    bool annaUses24 = true;             // Anna's Yes to "Jeep heeft vrijgeleide!"

    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        platform::setMsgAnswerer([this](const QString& title, const QString&) {
            boxes << title;
            if (title == QStringLiteral("Jeep wordt aangevallen!"))
                return bobUses29 ? platform::MsgResult::Yes : platform::MsgResult::No;
            if (title == QStringLiteral("Jeep heeft vrijgeleide!"))
                return annaUses24 ? platform::MsgResult::Yes : platform::MsgResult::No;
            return platform::MsgResult::Ok;
        });
        for (Copy* c : {&anna, &bob})
            c->guards.SpelActief = true;
        bobLoop.setInterval(5);
        QObject::connect(&bobLoop, &QTimer::timeout, [this] { bobPass(); });
    }

    void TearDown() override { platform::setMsgAnswerer({}); }

    // The armies of a game in which Anna plays `annaArmy`; both copies hold `board` (Bob's in his
    // own view) and a deck dealt with the two hands, the other cards in the deck in order.
    void startGame(Leger annaArmy, const GameState& board, std::initializer_list<turn::KompasKaart> annaHand,
                   std::initializer_list<turn::KompasKaart> bobHand)
    {
        const turn::Deck deck = dealtDeck(annaArmy, annaHand, bobHand);
        const Leger bobArmy = otherArmy(annaArmy);

        for (Copy* c : {&anna, &bob}) {
            c->spel.Lok = c == &anna ? annaArmy : bobArmy;
            c->spel.Ext = otherArmy(c->spel.Lok);
            c->spel.state = board;
            c->spel.state.ZichtLeger = c->spel.Lok;
            c->spel.deck = deck;
        }
    }

    // Bob's opponent's turn answers whatever question Anna leaves in the folder.
    void bobPass()
    {
        if (bobBusy)
            return;
        bobBusy = true;
        noteFolder();
        if (platform::File_Exists(file("anna.ask"))) {
            asBob([this] { answerQuestionFile(bob.spel, bob.guards, bob.pictures); });
            noteFolder();
        }
        bobBusy = false;
    }

    void asBob(const std::function<void()>& work)
    {
        global().LocalUser = bob.name;
        global().ExtUsers.player(1)->name = anna.name;
        work();
        global().LocalUser = anna.name;
        global().ExtUsers.player(1)->name = bob.name;
    }

    void noteFolder()
    {
        QStringList files;
        for (const QString& f : QDir(shared.path()).entryList(QDir::Files, QDir::Name)) {
            const char* key = f.endsWith(QStringLiteral(".ask")) ? "QUESTION" : "ANSWER";
            files << f + u'=' +
                         platform::readProfileString(QStringLiteral("GENERAL"), QString::fromLatin1(key),
                                                     QStringLiteral("?"), file(f.toLatin1().constData()));
        }
        const QString state = files.join(u',');
        if (folderStates.isEmpty() || folderStates.last() != state)
            folderStates << state;
    }

    // Both copies hold the same deck and hands, with all 32 cards.
    void expectDecksEqual() const
    {
        EXPECT_EQ(anna.spel.deck, bob.spel.deck);
        for (const Copy* c : {&anna, &bob}) {
            const turn::Deck& d = c->spel.deck;
            EXPECT_EQ(d.StackPoint + d.CardCnt(Geregeld) + d.CardCnt(Rebellen), 32) << c->name.toStdString();
            EXPECT_TRUE(turn::checkDeck(d).isEmpty()) << turn::checkDeck(d).join(u'\n').toStdString();
        }
    }

    // Both copies hold the same board (apart from the view each shows), and it is sound.
    void expectBoardsEqual() const
    {
        GameState bobsBoard = bob.spel.state;
        bobsBoard.ZichtLeger = anna.spel.state.ZichtLeger;
        EXPECT_EQ(anna.spel.state, bobsBoard);
        const QStringList broken = checkInvariants(anna.spel.state);
        EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
    }

    QTimer bobLoop;
    bool bobBusy = false;
};

} // namespace jeep_test
