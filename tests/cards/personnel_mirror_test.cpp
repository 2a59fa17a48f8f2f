/*
 * Plays the receiving side of the opponent's Personnel cards: Bob's card and picks are put into
 * Anna's game, Spiegel_Personnel_Kaart mirrors them, and the tests check her board, deck, frames,
 * message boxes and the answer file. Each round calls start first, sets `yes` where a question may
 * come up, and then mirrors. Answer 2 means that Anna annulled the card with her 24, and answer 1
 * covers the other outcomes. The answer file is removed before the next start, so a round cannot
 * pass on an old answer.
 */
#include "cards/personnel_mirror.h"

#include "board/invariants.h"
#include "cards/personnel_effects.h"
#include "tests/cards/mirror_fixture.h"

using namespace board;
using namespace mirror_test;

namespace {

// The first pick of the board that Anna's copy accepts for Bob's card `code`: a vehicle and a
// square, -1 where the card names none.
std::pair<qint16, qint16> legalPick(const GameState& s, Leger bob, int code)
{
    // An empty text from the check means the pick is accepted. The vehicle is the outer loop, so
    // the lowest accepted vehicle wins, and with it the lowest square that goes with it.
    for (int v = -1; v <= 10; ++v)
        for (int sq = -1; sq <= Eiland2; ++sq)
            if (cards::checkMirroredCard(s, bob, code, v, sq).isEmpty())
                return {qint16(v), qint16(sq)};
    // Outside the range of real picks, where -1 already means that the card names no vehicle or
    // square, so a test can tell that nothing was found.
    return {-2, -2};
}

// What Anna holds and answers in one round. Annulling takes both card 24 and a yes, so the first
// reply says yes without the card and must not count as a counter.
struct Reply {
    const char* name;
    std::initializer_list<turn::KompasKaart> annaHand;
    bool yes;
    bool countered;
};

class PersonnelMirror : public MirrorWindow {
protected:
    // Bob plays `card` with the picks; Anna's window mirrors it.
    void mirror(int card, qint16 veh, qint16 sq)
    {
        // The game carries the card as a code counted from 20, while the deck uses the full
        // number: card 23 is passed on as 3.
        spel.beurt.Card = qint16(card - 20);
        spel.PersVeh = veh;
        spel.PersVak = sq;
        cards::Spiegel_Personnel_Kaart(frames, spel, guards, pictures);
    }
};

} // namespace

TEST_F(PersonnelMirror, EveryAnnouncedCardLeavesBothCopiesEqual)
{
    const Reply replies[] = {
        {"no card 24", {29}, true, false},
        {"card 24 refused", {24, 29}, false, false},
        {"card 24 used", {29, 24}, true, true},
    };
    // 24 and 29 are left out because they are the counter cards, which have their own test below.
    for (int card : {21, 22, 23, 25, 26, 27, 28, 30, 31, 32}) {
        for (const Reply& r : replies) {
            SCOPED_TRACE(std::to_string(card) + ", " + r.name);
            start(Geregeld, r.annaHand, {turn::KompasKaart(card)});
            const auto [veh, sq] = legalPick(spel.state, Rebellen, card - 20);
            ASSERT_NE(veh, -2) << "the fixture holds a target for the card";

            // Bob's copy, as his play of the card leaves it.
            const GameState before = spel.state;
            // Copied before anything is played, and with Anna's view still set, so the two states
            // can later be compared whole without levelling ZichtLeger.
            turn::Spel bob = spel;
            rules_test::RecordedPictures bobPictures;
            ASSERT_TRUE(bob.deck.handCardUnderDeck(Rebellen, turn::KompasKaart(card)));
            // Bob's card goes under the deck first and Anna's 24 after it. The order matters
            // because the decks are compared whole. A countered card never reaches his board, so
            // no effect is applied.
            if (r.countered)
                ASSERT_TRUE(bob.deck.handCardUnderDeck(Geregeld, 24));
            else
                cards::applyPersonnelCard(bob.state, bobPictures, Rebellen, card, veh, sq);

            const QString annulled = QStringLiteral("using personnel card number 24 to annul opponents card at ");
            // The log is opened once per test and keeps growing over the rounds, so the earlier
            // count is subtracted to see what this round added.
            const qsizetype annulledBefore = log().count(annulled);
            yes = r.yes;
            mirror(card, veh, sq);

            EXPECT_EQ(spel.deck, bob.deck);
            EXPECT_TRUE(turn::checkDeck(spel.deck).isEmpty());
            EXPECT_EQ(spel.state, bob.state);
            EXPECT_EQ(spel.state != before, !r.countered) << "the card changes the board unless countered";
            EXPECT_TRUE(checkInvariants(spel.state).isEmpty()) << checkInvariants(spel.state).join(u'\n').toStdString();
            EXPECT_EQ(bytes("anna.ans"), r.countered ? QByteArray("[GENERAL]\r\nANSWER=2\r\n")
                                                     : QByteArray("[GENERAL]\r\nANSWER=1\r\n"));
            EXPECT_EQ(guards.PendingFile, file("anna.ans"));
            ASSERT_EQ(boxes.size(), 1);
            // Only the hands that include card 24 have two cards, so the hand size tells whether
            // the box must ask a question or merely announce the card.
            const bool asked = r.annaHand.size() == 2;
            EXPECT_EQ(boxes[0].text.endsWith(u'?'), asked) << boxes[0].text.toStdString();
            // The box is closed by now and the frames must be gone. What they showed while it was
            // open was saved in `boxes`.
            EXPECT_FALSE(frames.red.shown);
            EXPECT_FALSE(frames.blue.shown);
            EXPECT_EQ(log().count(annulled) - annulledBefore, r.countered ? 1 : 0);
            QFile::remove(file("anna.ans"));
        }
    }
}

// The frames are placed in the army-1 view of the board; the window turns them with the board
// (tests/app/card_views_test.cpp).
TEST_F(PersonnelMirror, TheFramesMarkHisVehicleAndTheSquare)
{
    using Frame = FakeBoardFrames;
    for (Leger anna : {Geregeld, Rebellen}) {
        SCOPED_TRACE(armyNumber(anna));
        const Leger bob = otherArmy(anna);
        start(anna, {}, {23});
        const auto [veh, sq] = legalPick(spel.state, bob, 3);
        // The rectangle expected below is computed from this square, so a pick without one, or no
        // pick at all, has to stop the test here.
        ASSERT_GE(sq, 1);
        mirror(23, veh, sq);

        ASSERT_EQ(boxes.size(), 1);
        const ShownBox& b = boxes[0];
        EXPECT_EQ(b.title, QStringLiteral("Personnel - Landingsvaartuigen"));
        EXPECT_TRUE(b.red.shown);
        EXPECT_TRUE(b.blue.shown);
        EXPECT_EQ(b.red.on, Frame::Target(Frame::OnVehicle{bob, veh}));
        // The blue frame covers the whole square, given as its top left corner followed by width
        // and height.
        const turn::PicturePlace square{{double(VakLinks(sq)), double(VakBoven(sq))},
                                        {double(VakRechts(sq) - VakLinks(sq)), double(VakOnder(sq) - VakBoven(sq))}};
        EXPECT_EQ(b.blue.on, Frame::Target(square));
        QFile::remove(file("anna.ans"));
    }

    // The ambush frames Anna's own vehicle, the mine clearance her mine.
    for (Leger anna : {Geregeld, Rebellen}) {
        SCOPED_TRACE(armyNumber(anna));
        start(anna, {}, {25, 30});
        // Both picks point at Anna's pieces: vehicle 1 is her kanon, and square 44 holds her mine
        // number 2.
        mirror(25, 1, -1);
        mirror(30, -1, 44);
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_TRUE(boxes[0].red.shown);
        EXPECT_EQ(boxes[0].red.on, Frame::Target(Frame::OnVehicle{anna, 1}));
        EXPECT_FALSE(boxes[0].blue.shown);
        EXPECT_TRUE(boxes[1].red.shown);
        EXPECT_EQ(boxes[1].red.on, Frame::Target(Frame::OnMine{anna, 2}));
        EXPECT_FALSE(boxes[1].blue.shown);
        EXPECT_EQ(spel.state.VehPos(anna, 1), Arsenaal);
        const rules_test::VehiclePicture& kanon = pictures.vehicles[{anna, 1}];
        EXPECT_TRUE(kanon.inStock && kanon.inStockFrame);
        // Anna watches her own vehicle being destroyed, so it lands inside her Stock frame, at y =
        // 360 + 480 = 840 for vehicle 1.
        EXPECT_EQ(kanon.place.at, (Point{120, 360 + 480 * 1}));
        QFile::remove(file("anna.ans"));
    }
}

TEST_F(PersonnelMirror, TheHelicopterBoxesAndTheCounterCards)
{
    QStringList titles;
    for (bool holds24 : {true, false}) {
        if (holds24)
            start(Geregeld, {24}, {26});
        else
            start(Geregeld, {}, {26});
        const auto [veh, sq] = legalPick(spel.state, Rebellen, 6);
        mirror(26, veh, sq);
        ASSERT_EQ(boxes.size(), 1);
        titles << boxes[0].title;
        if (!holds24) {
            EXPECT_EQ(boxes[0].text, QStringLiteral("Dank zij de 'Vliegende Banaan' verplaats de tegenstander zijn rood gemerkt voeruig naar het blauw gemerkt vakje of HQ."));
        }
        QFile::remove(file("anna.ans"));
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Pesonnel - Helikopter"), QStringLiteral("Personnel - Helikopter")}));
    EXPECT_TRUE(log().contains(
        QStringLiteral("opponent uses card 26 for dropping one of his vehicles to or from the HQ to or from any other field at ")));

    // A counter card announced all the same: no frame, no box, answered 1; it still leaves his
    // hand (from slot 2 here: slot 1 keeps its card). Anna holds the other counter card (the 24
    // when he plays the 29), and nobody asks her to use it.
    for (int card : {24, 29}) {
        start(Geregeld, {turn::KompasKaart(card == 24 ? 29 : 24)}, {31, turn::KompasKaart(card)});
        const GameState board = spel.state;
        yes = true;
        mirror(card, -1, -1);
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_EQ(bytes("anna.ans"), QByteArray("[GENERAL]\r\nANSWER=1\r\n"));
        EXPECT_EQ(spel.deck.CardCnt(Rebellen), 1);
        EXPECT_EQ(spel.deck.CardCrd(Rebellen, 1), 31);
        // A played card goes under the deck, which is slot 1 of the stack.
        EXPECT_EQ(spel.deck.Stack(1), card);
        EXPECT_EQ(spel.deck.CardCnt(Geregeld), 1) << "Anna's counter card stays in her hand";
        EXPECT_EQ(spel.state, board);
        QFile::remove(file("anna.ans"));
    }
}

TEST_F(PersonnelMirror, ValuesThisCopyCannotFollowChangeNothingAndAreAnswered1)
{
    const struct {
        const char* name;
        int code;
        qint16 veh, sq;
    } cases[] = {
        {"code 13", 13, 0, 40},
        {"vehicle 99", 1, 99, -1},
        {"ambush on a vehicle in camp", 5, 2, -1},
        {"ambush on the jeep", 5, Jeep, -1},
        {"no mine of Anna's there", 10, -1, 45},
        {"square 500", 3, 0, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(Geregeld, {24}, {21, 25});
        const turn::Spel before = spel;
        // With card 24 in her hand and a yes ready, a question asked by mistake would show up both
        // as a box and as a changed deck.
        yes = true;
        // Set directly instead of through mirror(), because the table already holds codes: 5
        // stands for card 25 and 10 for card 30, while 13 lies beyond card 32.
        spel.beurt.Card = qint16(c.code);
        spel.PersVeh = c.veh;
        spel.PersVak = c.sq;
        cards::Spiegel_Personnel_Kaart(frames, spel, guards, pictures);
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_EQ(spel.state, before.state);
        EXPECT_EQ(spel.deck, before.deck);
        EXPECT_EQ(bytes("anna.ans"), QByteArray("[GENERAL]\r\nANSWER=1\r\n"));
        EXPECT_TRUE(log().contains(QStringLiteral("opponent's personnel card not followed")));
        QFile::remove(file("anna.ans"));
    }
}
