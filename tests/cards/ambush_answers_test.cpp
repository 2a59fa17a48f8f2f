/*
 * Drives the answers to three questions about an ambushed jeep: whether its owner plays card 29,
 * whether he plays card 24, and what follows when the opponent's 24 blocks the 29. A test deals
 * both hands with start(), sets the reply in yes where it matters, calls answer() and then
 * compares the boxes, the answer file, the deck and the board. The first two questions write
 * ANSWER=2 when the card is played and ANSWER=1 when it is not; the third writes no file. The
 * first leaves the board alone, while the other two can destroy the jeep.
 */
#include "cards/ambush_answers.h"

#include "board/invariants.h"
#include "cards/personnel_effects.h"
#include "tests/cards/mirror_fixture.h"

using namespace board;
using namespace mirror_test;
using turn::Vraag;

namespace {

class AmbushAnswers : public MirrorWindow {
protected:
    // Set yes before calling: the box is answered within this call, and the checks read the
    // results straight after it.
    void answer(Vraag v) { cards::Beantwoord_Hinderlaag(views, spel, guards, pictures, v); }

    // Read reserveBefore after start() and before answer(), since the check is for a rise of
    // exactly 2 while the jeep's own count drops to 0. The expected picture place is the same for
    // either army.
    void expectJeepDestroyed(Leger anna, qint16 reserveBefore)
    {
        const GameState& s = spel.state;
        EXPECT_EQ(s.VehPos(anna, Jeep), Arsenaal);
        EXPECT_EQ(s.Bezetting(42), Leeg);
        EXPECT_EQ(s.CmpVeh(anna, Jeep), 0);
        EXPECT_EQ(s.KompRes(anna), reserveBefore + 2) << "the freed prisoners go to the reserve";
        const rules_test::VehiclePicture& jeep = pictures.vehicles[{anna, Jeep}];
        EXPECT_TRUE(jeep.inStock && jeep.inStockFrame) << "the jeep goes into the Stock frame";
        EXPECT_EQ(jeep.place, (turn::PicturePlace{{120, 5160}, {750, 330}}));
        EXPECT_TRUE(checkInvariants(s).isEmpty()) << checkInvariants(s).join(u'\n').toStdString();
    }
};

} // namespace

TEST_F(AmbushAnswers, TheAmbushedJeepsSafeConductIsOfferedByTheHand)
{
    // The hand picks the wording: 29 alone gives the first, 29 with 24 in either order the second,
    // and 29 with card 30 the third.
    const char* one = "Uw jeep kwam in een hinderlaag terecht, u beschikt over een vrijgeleide. Wilt u die gebruiken?";
    const char* with24 = "Uw jeep kwam in een hinderlaag terecht, u beschikt over een vrijgeleide, maar ook over contra spionage. "
                         "Als u liever contra spionage, of geen van beide wilt gebruiken, antwoord dan neen op de volgende "
                         "vraag: Wilt u de vrijgeleide gebruiken?";
    const char* other = "Uw jeep kwam in een hinderlaag terecht, u beschikt over een vrijgeleide, . Wilt u die gebruiken?";
    // A hand without 29 gets no box and is answered 1 even though yes is true; the 24 in {24, 30}
    // stays in the hand.
    const struct {
        std::vector<turn::KompasKaart> hand;
        bool yes;
        const char* question;  // nullptr: no box
        char answer;
        std::vector<turn::KompasKaart> handAfter;
    } cases[] = {
        {{}, true, nullptr, '1', {}},
        {{24, 30}, true, nullptr, '1', {24, 30}},
        {{29}, true, one, '2', {}},
        {{29}, false, one, '1', {29}},
        {{24, 29}, true, with24, '2', {24}},
        {{29, 24}, false, with24, '1', {29, 24}},
        {{29, 30}, true, other, '2', {30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.hand) + (c.yes ? " yes" : " no"));
        start(Geregeld, {}, {25, 22});
        // Swapping keeps each card in the deck just once. The draws follow the list, so they also
        // fix the slots: {24, 29} puts 24 in slot 1.
        for (turn::KompasKaart card : c.hand) {
            // Anna draws the card: it comes to the top first.
            for (int i = 1; i <= spel.deck.StackPoint; ++i)
                if (spel.deck.Stack(i) == card)
                    std::swap(spel.deck.Stack(i), spel.deck.Stack(spel.deck.StackPoint));
            ASSERT_TRUE(spel.deck.takeTopCard(Geregeld));
        }
        const GameState board = spel.state;
        yes = c.yes;
        answer(Vraag::HinderlaagVrijgeleide);

        if (c.question) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0].title, QStringLiteral("Jeep wordt aangevallen!"));
            EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.question));
            EXPECT_TRUE(boxes[0].personnelBox);
            EXPECT_EQ(boxes[0].personnelCard, cards::Hinderlaag);
        } else {
            EXPECT_TRUE(boxes.isEmpty());
        }
        EXPECT_EQ(bytes("anna.ans"), QByteArray("[GENERAL]\r\nANSWER=") + c.answer + "\r\n");
        EXPECT_EQ(guards.PendingFile, file("anna.ans"));
        const turn::Deck& d = spel.deck;
        EXPECT_EQ(d.CardCnt(Rebellen), 1) << "his 25 went under the deck";
        EXPECT_EQ(d.CardCrd(Rebellen, 1), 22);
        ASSERT_EQ(d.CardCnt(Geregeld), qint16(c.handAfter.size()));
        // The slots close up after a card is played: {29, 30} with a yes leaves 30 in slot 1.
        for (size_t i = 0; i < c.handAfter.size(); ++i)
            EXPECT_EQ(d.CardCrd(Geregeld, int(i) + 1), c.handAfter[i]);
        // Slot 1 is the bottom of the deck and holds the card laid under last. The opponent's 25
        // goes first; a played 29 then goes beneath it, otherwise 25 stays lowest.
        EXPECT_EQ(d.Stack(1), c.answer == '2' ? 29 : 25);
        EXPECT_TRUE(turn::checkDeck(d).isEmpty());
        EXPECT_EQ(spel.state, board) << "the jeep waits for the next question";
        EXPECT_FALSE(panel.shown(turn::PanelItem::Personnel));
        // A file left behind could satisfy the next case's check without a new answer being
        // written.
        QFile::remove(file("anna.ans"));
    }
}

TEST_F(AmbushAnswers, TheAmbushGoesOnUnlessCounteredWithCard24)
{
    for (Leger anna : {Geregeld, Rebellen}) {
        SCOPED_TRACE(armyNumber(anna));
        // Question 6 answered No: the jeep is destroyed into the Stock frame.
        start(anna, {29, 24}, {22});
        qint16 reserve = spel.state.KompRes(anna);
        yes = false;
        answer(Vraag::HinderlaagContraSpionage);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text,
                  QStringLiteral("Uw jeep kwam in een hinderlaag terecht, u beschikt over Contra Spionage. Wilt u die gebruiken?"));
        EXPECT_EQ(bytes("anna.ans"), QByteArray("[GENERAL]\r\nANSWER=1\r\n"));
        // A refused 24 stays in the hand, and this question does not offer the 29 although it is
        // held.
        EXPECT_EQ(spel.deck.CardCnt(anna), 2);
        expectJeepDestroyed(anna, reserve);
        EXPECT_FALSE(panel.shown(turn::PanelItem::Personnel));
        QFile::remove(file("anna.ans"));

        // Answered Yes: the 24 goes under the deck, slot 1 keeps the 29, the jeep stays.
        start(anna, {29, 24}, {22});
        const GameState board = spel.state;
        yes = true;
        answer(Vraag::HinderlaagContraSpionage);
        EXPECT_EQ(bytes("anna.ans"), QByteArray("[GENERAL]\r\nANSWER=2\r\n"));
        EXPECT_EQ(spel.deck.CardCnt(anna), 1);
        EXPECT_EQ(spel.deck.CardCrd(anna, 1), 29);
        EXPECT_EQ(spel.deck.Stack(1), 24);
        EXPECT_EQ(spel.state, board);
        QFile::remove(file("anna.ans"));

        // Without card 24 no box: answered 1 and destroyed.
        start(anna, {30}, {22});
        reserve = spel.state.KompRes(anna);
        answer(Vraag::HinderlaagContraSpionage);
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_EQ(bytes("anna.ans"), QByteArray("[GENERAL]\r\nANSWER=1\r\n"));
        expectJeepDestroyed(anna, reserve);
        QFile::remove(file("anna.ans"));
    }
}

TEST_F(AmbushAnswers, HisCard24AgainstTheSafeConductDestroysTheJeep)
{
    start(Geregeld, {}, {24});
    const qint16 reserve = spel.state.KompRes(Geregeld);
    // A marker: finding it unchanged at the end shows that this question did not set a pending
    // answer.
    guards.PendingFile = QStringLiteral("earlier");
    answer(Vraag::VrijgeleideGeblokkeerd);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Jeep wordt toch vernietigd"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Uw tegenstander heeft uw Vrijgeleide geblokkeerd met zijn Contra Spionage."));
    EXPECT_TRUE(boxes[0].personnelBox);
    EXPECT_EQ(boxes[0].personnelCard, turn::ContraSpionage);
    EXPECT_EQ(spel.deck.CardCnt(Rebellen), 0);
    EXPECT_EQ(spel.deck.Stack(1), 24);
    EXPECT_TRUE(turn::checkDeck(spel.deck).isEmpty());
    expectJeepDestroyed(Geregeld, reserve);
    EXPECT_TRUE(QDir(shared.path()).isEmpty()) << "question 5 gets no answer";
    EXPECT_EQ(guards.PendingFile, QStringLiteral("earlier"));

    // A 24 his hand does not hold moves no card; a jeep already gone stays gone.
    const turn::Deck deck = spel.deck;
    const GameState board = spel.state;
    // By now the opponent's hand is empty and the jeep is in Arsenaal, so a repeat must neither
    // move a card nor add another 2 to the reserve.
    answer(Vraag::VrijgeleideGeblokkeerd);
    EXPECT_EQ(spel.deck, deck);
    EXPECT_EQ(spel.state, board);
}
