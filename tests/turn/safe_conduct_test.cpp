/*
 * Plays a shot at an enemy jeep on two copies of the game, Anna's and Bob's, which settle through
 * question and answer files in a shared folder whether it goes ahead. The table test runs the
 * complete exchange through shootAtBobsJeep and then compares decks, boards, hands and pictures.
 * The other tests put the question directly on Anna's copy, and where an answer is needed a short
 * timer plays Bob by writing the file. Each case begins with startGame, since an exchange can move
 * both cards and the jeep.
 */
#include "turn/safe_conduct.h"

#include "board/board_geometry.h"
#include "platform/ini_file.h"
#include "platform/wait.h"
#include "tests/turn/jeep_exchange_fixture.h"
#include "turn/shot.h"

#include <QElapsedTimer>

using namespace board;
using namespace jeep_test;

namespace {

constexpr Vak JeepSquare = 40;

// The opponent's jeep stands on the road with two freed prisoners aboard.
GameState jeepOnTheRoad(Leger owner)
{
    // put has to come before freePrisoners: it sets the load to 0 and would send two companies
    // already aboard back to the camp.
    rules_test::Board b;
    b.put(owner, Jeep, JeepSquare, West);
    b.freePrisoners(owner, 2);
    return b.s;
}

class SafeConduct : public JeepExchange {
protected:
    // Anna shoots at Bob's jeep, and Bob replays the shot when it went ahead, as his copy does
    // with ACT 2 from her action file. The result: the shot went ahead.
    bool shootAtBobsJeep()
    {
        // Stays true when the rule never asks, so an unasked shot counts as gone ahead.
        bool ahead = true;
        const turn::VrijgeleideVraag annasQuestion = turn::vrijgeleideVraag(anna.spel, anna.guards, anna.pictures);
        bobLoop.start();
        // Anna's call returns only once the question is settled, so Bob's loop has to run around
        // it. The lambda keeps the answer in ahead and hands the same value on to the shot.
        turn::Schiet_Op_Voertuig(anna.spel.state, anna.pictures, anna.spel.Lok, anna.spel.Lok, Jeep,
                                 [&](Leger army, qint16 veh) { return ahead = annasQuestion(army, veh); });
        bobLoop.stop();
        noteFolder();
        if (ahead)
            asBob([this] {
                // On Bob's copy the shooter is his Ext, so his question lets this replay pass
                // without a second exchange.
                turn::Schiet_Op_Voertuig(bob.spel.state, bob.pictures, bob.spel.Lok, bob.spel.Ext, Jeep,
                                         turn::vrijgeleideVraag(bob.spel, bob.guards, bob.pictures));
            });
        return ahead;
    }
};

// The three ends of the exchange, each played by both copies through the shared folder.
TEST_F(SafeConduct, BothCopiesEndTheExchangeAlike)
{
    const turn::PicturePlace island1{{double(VakX(Eiland1, 0)), double(VakY(Eiland1, 0))}, HorizontalPiece};
    const turn::PicturePlace island2{{double(VakX(Eiland2, 0)), double(VakY(Eiland2, 0))}, HorizontalPiece};
    const struct Case {
        const char* name;
        Leger annaArmy;
        turn::BeurtFase state;
        std::initializer_list<turn::KompasKaart> annaHand, bobHand;
        // Readiness to play a card, which has no effect without that card: in the first row
        // bobUses29 is true, but Bob holds 21 and 30 and answers 1.
        bool bobUses29, annaUses24;
        bool shotGoesAhead;
        // The files in order of appearance. Bob's 1 lets the shot go and his 2 plays the 29; Anna
        // then writes 2 when she plays a 24 against it, or 3 when she does not. The empty last
        // entry means that no file is left.
        QStringList folder;
        // When both cards are played, the 24 ends at place 1 and the 29, played earlier, at place
        // 2.
        std::initializer_list<turn::KompasKaart> deckBottom;  // places 1, 2, ... after the exchange
        std::initializer_list<turn::KompasKaart> annaHandAfter, bobHandAfter;
        // An accepted safe conduct marks only the slot of the current action: Steen1EersteBord
        // changes Act1, Steen1TweedeBord changes Act2.
        turn::Actie act1, act2;
    } cases[] = {
        {"no card 29", Geregeld, turn::Steen1EersteBord, {22}, {21, 30}, true, true, true,
         {"anna.ask=1", "bob.ans=1", ""}, {}, {22}, {21, 30}, turn::Schieten, turn::Schieten},
        {"29 declined", Geregeld, turn::Steen1EersteBord, {24}, {29}, false, true, true,
         {"anna.ask=1", "bob.ans=1", ""}, {}, {24}, {29}, turn::Schieten, turn::Schieten},
        {"29 used, no 24", Geregeld, turn::Steen1EersteBord, {22}, {29, 30}, true, true, false,
         {"anna.ask=1", "bob.ans=2", "anna.ask=3", ""}, {29}, {22}, {30}, turn::Onderschept, turn::Schieten},
        {"29 used, no card, second action", Rebellen, turn::Steen1TweedeBord, {}, {30, 29}, true, true, false,
         {"anna.ask=1", "bob.ans=2", "anna.ask=3", ""}, {29}, {}, {30}, turn::Schieten, turn::Onderschept},
        {"29 used, 24 kept", Geregeld, turn::BeideStenenBord, {22, 24}, {29}, true, false, false,
         {"anna.ask=1", "bob.ans=2", "anna.ask=3", ""}, {29}, {22, 24}, {}, turn::Onderschept, turn::Schieten},
        {"29 used, 24 played", Geregeld, turn::Steen2TweedeBord, {24, 22}, {29, 30}, true, true, true,
         {"anna.ask=1", "bob.ans=2", "anna.ask=2", ""}, {24, 29}, {22}, {30}, turn::Schieten, turn::Schieten},
        {"29 used, only a 24 played", Rebellen, turn::Steen2EersteBord, {24}, {29}, true, true, true,
         {"anna.ask=1", "bob.ans=2", "anna.ask=2", ""}, {24, 29}, {}, {}, turn::Schieten, turn::Schieten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folderStates.clear();
        boxes.clear();
        bobUses29 = c.bobUses29;
        annaUses24 = c.annaUses24;
        const Leger bobArmy = otherArmy(c.annaArmy);
        startGame(c.annaArmy, jeepOnTheRoad(bobArmy), c.annaHand, c.bobHand);
        const qint16 stackBefore = anna.spel.deck.StackPoint;
        // Read after jeepOnTheRoad has taken two companies from this camp, so their return shows
        // as campBefore + 2.
        const qint16 campBefore = anna.spel.state.KompKmp(bobArmy);
        anna.spel.beurt.BeurtStatus = c.state;
        anna.spel.beurt.Act1 = anna.spel.beurt.Act2 = turn::Schieten;

        EXPECT_EQ(shootAtBobsJeep(), c.shotGoesAhead);

        EXPECT_EQ(folderStates, c.folder);
        EXPECT_EQ(anna.spel.beurt.Act1, c.act1);
        EXPECT_EQ(anna.spel.beurt.Act2, c.act2);
        // After an annulled shot Bob replays nothing, so his copy must have made the same changes
        // during the exchange itself.
        expectDecksEqual();
        expectBoardsEqual();
        const turn::Deck& d = anna.spel.deck;
        EXPECT_EQ(d.StackPoint, stackBefore + qint16(c.deckBottom.size()));
        int place = 1;
        for (turn::KompasKaart card : c.deckBottom)
            EXPECT_EQ(d.Stack(place++), card);
        // A failing ASSERT leaves only this lambda: a hand of the wrong size is not read slot by
        // slot, and the rest of the case goes on.
        auto expectHand = [&](Leger a, std::initializer_list<turn::KompasKaart> hand) {
            ASSERT_EQ(d.CardCnt(a), qint16(hand.size()));
            int slot = 1;
            for (turn::KompasKaart card : hand)
                EXPECT_EQ(d.CardCrd(a, slot++), card);
        };
        expectHand(c.annaArmy, c.annaHandAfter);
        expectHand(bobArmy, c.bobHandAfter);

        const GameState& s = anna.spel.state;
        if (c.shotGoesAhead) {
            EXPECT_EQ(s.VehPos(bobArmy, Jeep), Arsenaal) << "the shot destroyed the jeep";
            EXPECT_EQ(s.KompKmp(bobArmy), campBefore);
            continue;
        }
        const bool army2 = bobArmy == Rebellen;
        const QString tag = army2 ? QStringLiteral("jeep_2_0_o") : QStringLiteral("jeep_1_0_w");
        EXPECT_EQ(s.VehPos(bobArmy, Jeep), army2 ? Eiland2 : Eiland1);
        EXPECT_EQ(s.Tag(bobArmy, Jeep), tag);
        EXPECT_EQ(s.CmpVeh(bobArmy, Jeep), 0);
        EXPECT_EQ(s.KompKmp(bobArmy), campBefore + 2) << "the freed prisoners go to the camp";
        EXPECT_EQ(s.Bezetting(JeepSquare), Leeg);
        // The jeep was put on the road facing West, so for army 2, whose tag ends in o, the
        // heading really has to change.
        EXPECT_EQ(s.DirVeh(bobArmy, Jeep), newGameHeading(bobArmy, Jeep)) << "the heading agrees with the picture";
        for (const Copy* copy : {&anna, &bob}) {
            const rules_test::VehiclePicture& p = copy->pictures.vehicles.at({bobArmy, Jeep});
            EXPECT_EQ(p.name, tag) << copy->name.toStdString();
            EXPECT_EQ(p.place, army2 ? island2 : island1) << copy->name.toStdString();
        }
        EXPECT_TRUE(boxes.contains(QStringLiteral("Vrijgeleide aanvaard!")));
    }
}

TEST_F(SafeConduct, NoExchangeWhenThereIsNothingToAsk)
{
    // In the table above a Bob without the 29 is still asked, because he holds other cards. Only
    // an empty hand, or the 29 in the shooter's own hand, rules the question out beforehand.
    const struct {
        const char* name;
        bool replayed;  // the opponent's shot, replayed on this copy
        qint16 target;
        std::initializer_list<turn::KompasKaart> annaHand, bobHand;
    } cases[] = {
        {"replayed shot", true, Jeep, {}, {29}},
        {"another target", false, 3, {}, {29}},
        {"opponent holds no card", false, Jeep, {24}, {}},
        {"shooter holds the 29", false, Jeep, {22, 29}, {24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startGame(Geregeld, jeepOnTheRoad(Rebellen), c.annaHand, c.bobHand);
        const Leger army = c.replayed ? Rebellen : Geregeld;
        EXPECT_TRUE(turn::Vraag_Vrijgeleide_Schot(anna.spel, anna.guards, anna.pictures, army, c.target));
        EXPECT_TRUE(QDir(shared.path()).isEmpty());
        EXPECT_TRUE(boxes.isEmpty());
    }
}

// Only 1 and 2 are answers: anything else is a file still being written, and Anna keeps
// waiting, with clicks held back only while the answer file is missing.
TEST_F(SafeConduct, AnAnswerOtherThanOneOrTwoIsNotYetWritten)
{
    // Bob's hand must not be empty, or the shot would pass without a question.
    startGame(Geregeld, jeepOnTheRoad(Rebellen), {}, {30});
    bool wachtenWhileAbsent = false;
    QElapsedTimer sinceGarbage;
    QTimer fakeBob;
    fakeBob.setInterval(5);
    QObject::connect(&fakeBob, &QTimer::timeout, [&] {
        if (platform::File_Exists(file("anna.ask"))) {
            wachtenWhileAbsent = anna.guards.Wachten;
            // Taking the question away keeps this branch from running again, so later ticks reach
            // the one that waits 200 ms.
            QFile::remove(file("anna.ask"));
            put("bob.ans", "[GENERAL]\r\nANSWER=3\r\n");
            sinceGarbage.start();
        } else if (sinceGarbage.isValid() && sinceGarbage.elapsed() > 200) {
            put("bob.ans", "[GENERAL]\r\nANSWER=1\r\n");
        }
    });
    fakeBob.start();
    EXPECT_TRUE(turn::Vraag_Vrijgeleide_Schot(anna.spel, anna.guards, anna.pictures, Geregeld, Jeep));
    fakeBob.stop();
    // The call can only have returned on the second answer, written more than 200 ms after the 3.
    EXPECT_GE(sinceGarbage.elapsed(), 200);
    EXPECT_TRUE(wachtenWhileAbsent);
    EXPECT_FALSE(anna.guards.Wachten);
    EXPECT_FALSE(platform::File_Exists(file("bob.ans")));
}

// An answer 2 from a hand that, on this copy, holds no card 29 cannot be honoured: the shot
// goes ahead and no card moves.
TEST_F(SafeConduct, AnAnswerTwoWithoutACard29LetsTheShotGo)
{
    startGame(Geregeld, jeepOnTheRoad(Rebellen), {24}, {30});
    const turn::Deck before = anna.spel.deck;
    QTimer fakeBob;
    fakeBob.setInterval(5);
    QObject::connect(&fakeBob, &QTimer::timeout, [&] {
        if (QFile::remove(file("anna.ask")))
            put("bob.ans", "[GENERAL]\r\nANSWER=2\r\n");
    });
    fakeBob.start();
    EXPECT_TRUE(turn::Vraag_Vrijgeleide_Schot(anna.spel, anna.guards, anna.pictures, Geregeld, Jeep));
    fakeBob.stop();
    EXPECT_EQ(anna.spel.deck, before);
    EXPECT_TRUE(QDir(shared.path()).isEmpty());
}

// A stop while Anna waits for the answer ends the wait: no shot, nothing changed.
TEST_F(SafeConduct, AStoppedGameEndsTheWait)
{
    startGame(Geregeld, jeepOnTheRoad(Rebellen), {}, {29});
    const GameState before = anna.spel.state;
    // Context of the timer: should the call return early, its destruction cancels a callback that
    // would touch the fixture.
    QObject timers;
    QTimer::singleShot(100, &timers, [this] { anna.guards.SpelActief = false; });
    // Bob holds the 29 but nobody answers for him, so the false comes from SpelActief and not from
    // an accepted card.
    EXPECT_FALSE(turn::Vraag_Vrijgeleide_Schot(anna.spel, anna.guards, anna.pictures, Geregeld, Jeep));
    EXPECT_EQ(anna.spel.state, before);
    EXPECT_FALSE(anna.guards.Wachten);
}

} // namespace
