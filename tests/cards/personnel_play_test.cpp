/*
 * Plays Personnel cards from the first prompt to the final board, seen from Anna's side.
 * Gebruik_Personnel_Kaart does its waiting inside the call, and a timer meanwhile runs step(),
 * which clicks prompts away, delivers picks through spel.PersVeh and spel.PersVak, and reads and
 * answers the message files in Bob's place. A test therefore has to fill the board, the hands and
 * the scripts before play(). Afterwards it compares the files and message boxes recorded on the
 * way, the game state and the deck with what the card should have caused.
 */
#include "cards/personnel_play.h"

#include "base/global.h"
#include "base/message_board.h"
#include "cards/personnel_effects.h"
#include "cards/personnel_picks.h"
#include "platform/message_box.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "tests/support/anna_against_bob.h"
#include "tests/support/dealt_deck.h"
#include "tests/turn/rules_fixture.h"

#include <QTimer>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>

using namespace board;
using namespace cards;
using rules_test::Board;

namespace {

constexpr Leger Anna = Geregeld;
constexpr Leger Bob = Rebellen;
// Lies inside the zone where card 25 played by Anna can strike; square 40, used for the refused
// pick, lies outside it.
constexpr Vak InAnnasAmbushZone = 72;

// Anna plays her Personnel card; Bob's copy is a script that reads her card and question files
// as his copy would, deletes them and answers. The player's double-clicks are a script too: each
// pick is delivered while its prompt is on the board and the card waits for it.
class PersonnelPlay : public AnnaAgainstBob {
protected:
    turn::Spel spel;
    rules_test::RecordedPictures pictures;
    // Used up from the front, one pick per request. Picks left over after play() mean that the
    // card never asked for them.
    std::deque<qint16> vehiclePicks, squarePicks;
    qint16 cardAnswer = 1;                  // Bob's answer to the card file
    // A question without an entry is answered with 0, since looking it up with [] inserts that
    // value.
    std::map<int, qint16> questionAnswers;  // Bob's answer to questions 4 and 6
    bool annaUses24 = true;                 // Anna's Yes to "Jeep heeft vrijgeleide!"
    QStringList files;                      // what Bob read: "pnu CARD=.. V1=.. V2=.. V3=100", "ask=4"
    QStringList boxes;                      // titles of the message boxes
    bool cardFileBeforeEarlierMessageRead = false;
    // Stays empty in tests without an earlier message, which switches off the checks for it in
    // step().
    QString earlierMessage;

    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        // The card keeps waiting for picks only while the game is active; the last test clears
        // this flag in the middle of a pick.
        guards.SpelActief = true;
        spel.Lok = Anna;
        spel.Ext = Bob;
        spel.PersVeh = 0;
        spel.PersVak = 0;
        // Replaces the real message boxes, which would otherwise wait for a person. Only the
        // safe-conduct box gets a Yes or No; the others are closed with Ok.
        platform::setMsgAnswerer([this](const QString& title, const QString&) {
            boxes << title;
            if (title == QString::fromLatin1(SafeConductTitle))
                return annaUses24 ? platform::MsgResult::Yes : platform::MsgResult::No;
            return platform::MsgResult::Ok;
        });
        // A short interval keeps the many plays quick, as each click, pick and answer needs its
        // own pass.
        tick.setInterval(2);
        QObject::connect(&tick, &QTimer::timeout, [this] { step(); });
    }

    // The installed function holds a pointer to this fixture and must be gone before the fixture
    // is.
    void TearDown() override { platform::setMsgAnswerer({}); }

    // Anna's hand after the played card left it, Bob's hand; the other cards lie in the deck in
    // order, the played card at the bottom.
    void deal(int played, std::initializer_list<turn::KompasKaart> annaHand,
              std::initializer_list<turn::KompasKaart> bobHand)
    {
        spel.deck = dealtDeck(Anna, annaHand, bobHand, turn::KompasKaart(played));
        // step() looks up the prompts by this card, so it has to be set before play().
        spel.beurt.Card = turn::KompasKaart(played);
    }

    void play()
    {
        // The timer can fire only while the call below processes events, which it has to do when
        // it waits. Stopping it afterwards keeps step() from changing anything during the checks.
        tick.start();
        Gebruik_Personnel_Kaart(spel, guards, pictures, [this] { ++cardBoxClosed; });
        tick.stop();
    }

    QString opponentFile(const char* ext) const { return file(("bob" + QByteArray(ext)).constData()); }
    QString ownFile(const char* ext) const { return file(("anna" + QByteArray(ext)).constData()); }

    void answer(qint16 value) const
    {
        platform::writeProfileString(QStringLiteral("GENERAL"), QStringLiteral("ANSWER"), QString::number(value),
                                     opponentFile(".ans"));
    }

    QString key(const QString& path, const char* k) const
    {
        // A missing key reads as -1, which is how step() tells a message that is not complete yet
        // from one it can use.
        return platform::readProfileString(QStringLiteral("GENERAL"), QString::fromLatin1(k), QStringLiteral("-1"),
                                           path);
    }

    // One pass of the player's clicks and of Bob's copy.
    void step()
    {
        // Taken by reference, so that later checks in this pass see the current text even if a
        // click has changed it.
        const QString& board = global().BoardMessage;
        const PersonnelPrompts prompts = personnelPrompts(spel.beurt.Card);
        auto shows = [&](const char* prompt) {
            // Counter cards have no start prompt and some cards lack a pick prompt; a null prompt
            // never counts as shown.
            return prompt && board == Format_Board_Message(QString::fromUtf8(prompt));
        };
        if (shows(prompts.start))
            msgBoard_Click();
        else if (shows(prompts.vehicle) && spel.PersVeh == -1 && !vehiclePicks.empty()) {
            // A pick is delivered only while the value is -1, the sign that the card is waiting.
            // After a refused pick the card has to set it back to -1, or the next one would never
            // arrive.
            spel.PersVeh = vehiclePicks.front();
            vehiclePicks.pop_front();
        } else if (shows(prompts.square) && spel.PersVak == -1 && !squarePicks.empty()) {
            spel.PersVak = squarePicks.front();
            squarePicks.pop_front();
        }

        const QString pnu = ownFile(".pnu");
        // A file without V3=100 is left alone until a later pass, so a partly written one is not
        // taken for the message.
        if (platform::File_Exists(pnu) && key(pnu, "V3") == QStringLiteral("100")) {
            // This must come before the removal at the end of the pass. Otherwise a card file sent
            // too early could go unnoticed.
            cardFileBeforeEarlierMessageRead |= !earlierMessage.isEmpty() && platform::File_Exists(earlierMessage);
            files << QStringLiteral("pnu CARD=%1 V1=%2 V2=%3").arg(key(pnu, "CARD"), key(pnu, "V1"), key(pnu, "V2"));
            // The file is removed before the answer is written, in the order in which Bob's copy
            // would read and reply.
            QFile::remove(pnu);
            answer(cardAnswer);
        }
        const QString ask = ownFile(".ask");
        if (platform::File_Exists(ask) && key(ask, "QUESTION") != QStringLiteral("-1")) {
            const int q = key(ask, "QUESTION").toInt();
            // Only questions 4 and 6 get a reply. Numbers 3 and 5 are just recorded, so the card
            // must not wait for an answer to them.
            files << QStringLiteral("ask=%1").arg(q);
            QFile::remove(ask);
            if (q == 4 || q == 6)
                answer(questionAnswers[q]);
        }
        // Bob reads Anna's earlier message once every pick is made.
        if (!earlierMessage.isEmpty() && vehiclePicks.empty() && squarePicks.empty() && !shows(prompts.start))
            QFile::remove(earlierMessage);
    }

    void expectDeckSound() const
    {
        const turn::Deck& d = spel.deck;
        // The played card already lies in the deck, so the total is 32 at any time. With two cards
        // in Bob's hand and none in Anna's the deck holds 30; once his 24 goes under it, that
        // becomes 31 and 1.
        EXPECT_EQ(d.StackPoint + d.CardCnt(Anna) + d.CardCnt(Bob), 32);
        EXPECT_TRUE(turn::checkDeck(d).isEmpty()) << turn::checkDeck(d).join(u'\n').toStdString();
    }

    int cardBoxClosed = 0;
    QTimer tick;
};

// Every card with picks: the refused picks are dropped without a word, the accepted ones travel
// in the card file; answer 1 carries the card out, answer 2 (Bob's card 24) leaves the board as
// it was and puts the 24 under the deck after the played card.
TEST_F(PersonnelPlay, PicksAnnouncementAndEffectPerCard)
{
    const struct Case {
        const char* name;
        int card;
        std::function<void(Board&)> setUp;
        std::initializer_list<qint16> vehicles, squares;  // refused picks first, the last one fits
        // CARD is the card number minus 20, and a pick the card doesn't ask for is sent as 0. Card
        // 30 on square 40 thus gives CARD=10 V1=0 V2=40.
        const char* cardFile;
        std::function<void(const GameState&)> carriedOut;
    } cases[] = {
        {"camouflage: a vehicle in the camp is refused", Camouflage, [](Board& b) { b.put(Anna, 0, 40, Oost, 2); },
         {5, 0}, {}, "pnu CARD=1 V1=0 V2=0",
         [](const GameState& s) { EXPECT_EQ(s.CmpVeh(Anna, 0), 4); }},
        {"exchange of prisoners", UitwisselingVanGevangenen,
         [](Board& b) {
             // The prisoners are taken out of the camp counts, so that each army's total stays the
             // same. The exchange then goes one for one: 3 and 1 become 2 and 0.
             b.s.KompKmp(Anna) -= 3;
             b.s.KompPrs(Anna) = 3;
             b.s.KompKmp(Bob) -= 1;
             b.s.KompPrs(Bob) = 1;
         },
         {}, {}, "pnu CARD=2 V1=0 V2=0",
         [](const GameState& s) {
             EXPECT_EQ(s.KompPrs(Anna), 2);
             EXPECT_EQ(s.KompPrs(Bob), 0);
         }},
        {"landing craft: off the coast and the enemy's reserve refused", Landingsvaartuigen,
         [](Board& b) { b.put(Anna, 3, 11, Oost, 1); }, {1, 3}, {40, Reserve2, 11, 5}, "pnu CARD=3 V1=3 V2=5",
         [](const GameState& s) {
             // The picks 40, Reserve2 and 11 are refused in turn: off the coast, the enemy's
             // reserve, and the harbour the vehicle stands on. Square 5 is the first that fits.
             EXPECT_EQ(s.VehPos(Anna, 3), 5);
             EXPECT_EQ(s.Bezetting(11), 0);
         }},
        {"ambush: a vehicle outside the zone is refused", Hinderlaag,
         [](Board& b) {
             b.put(Bob, 0, InAnnasAmbushZone, West, 3);
             b.put(Bob, 1, 40, West, 1);
         },
         {1, 0}, {}, "pnu CARD=5 V1=0 V2=0",
         [](const GameState& s) {
             EXPECT_EQ(s.VehPos(Bob, 0), 0);
             EXPECT_EQ(s.Bezetting(InAnnasAmbushZone), 0);
         }},
        {"helicopter from the road flies to the HQ without a square pick", Helikopter,
         [](Board& b) { b.put(Anna, 2, 40, Oost, 1); }, {2}, {}, "pnu CARD=6 V1=2 V2=114",
         [](const GameState& s) { EXPECT_EQ(s.VehPos(Anna, 2), HQ1); }},
        {"helicopter from the HQ: the enemy's camp and its own HQ refused", Helikopter,
         [](Board& b) { b.putInHq(Anna, 2, 0, 1); }, {2}, {116, HQ1, 40}, "pnu CARD=6 V1=2 V2=40",
         [](const GameState& s) {
             // The vehicle's slot in the HQ has to be given up as well, hence the count of 0.
             EXPECT_EQ(s.VehPos(Anna, 2), 40);
             EXPECT_EQ(s.HQAantal(Anna), 0);
         }},
        {"airborne troops: the enemy's camp and an occupied square refused", Luchtlandingstroepen,
         [](Board& b) {
             b.put(Anna, 4, 17, Oost, 1);
             b.put(Bob, 0, 40, West, 1);
         },
         {4}, {116, 40, 90}, "pnu CARD=7 V1=4 V2=90",
         [](const GameState& s) { EXPECT_EQ(s.VehPos(Anna, 4), 90); }},
        {"military police", MilitairePolitie,
         [](Board& b) {
             b.put(Bob, Jeep, 40, West);
             b.freePrisoners(Bob, 2);
         },
         {}, {}, "pnu CARD=8 V1=0 V2=0",
         [](const GameState& s) {
             EXPECT_EQ(s.VehPos(Bob, Jeep), Eiland2);
             EXPECT_EQ(s.CmpVeh(Bob, Jeep), 0);
         }},
        {"mine clearing: an own mine and an empty square refused", Mijnopruimingsdienst,
         [](Board& b) {
             b.layMine(Bob, 1, 40);
             b.layMine(Anna, 0, 41);
         },
         {}, {41, 50, 40}, "pnu CARD=10 V1=0 V2=40",
         [](const GameState& s) {
             EXPECT_EQ(s.Bezetting(40), 0);
             // Bob's cleared mine ends up in Kamp1, the camp of the army that cleared it.
             EXPECT_EQ(s.mijnen(Bob)(1), Kamp1);
         }},
        {"naval air: its own harbour refused", MarineLuchtvaartdienst, [](Board& b) { b.put(Anna, 0, 11, Oost, 1); },
         {0}, {11, 113, 58}, "pnu CARD=11 V1=0 V2=58",
         [](const GameState& s) { EXPECT_EQ(s.VehPos(Anna, 0), 58); }},
        {"signals: a vehicle on the road refused, not a strategic point", Verbindingsdienst,
         [](Board& b) {
             b.put(Anna, 1, 40, Oost, 1);
             b.putInHq(Anna, 2, 0, 1);
         },
         {1, 2}, {40, 8}, "pnu CARD=12 V1=2 V2=8",
         [](const GameState& s) { EXPECT_EQ(s.VehPos(Anna, 2), 8); }},
    };
    for (const Case& c : cases)
        for (qint16 bobsAnswer : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", answer " + std::to_string(bobsAnswer));
            Board b;
            c.setUp(b);
            spel.state = b.s;
            // The same assignment is made to the copy used for comparison below; without it the
            // two states could differ in this field alone.
            spel.state.ZichtLeger = Anna;
            // The spel object is shared by all rows, so values left by the previous card are wiped
            // here.
            spel.PersVeh = spel.PersVak = 0;
            // Bob holds the 24 in both rounds. Only his answer decides whether it is used.
            deal(c.card, {}, {24, 29});
            vehiclePicks.assign(c.vehicles.begin(), c.vehicles.end());
            squarePicks.assign(c.squares.begin(), c.squares.end());
            cardAnswer = bobsAnswer;
            files.clear();
            boxes.clear();
            cardBoxClosed = 0;

            play();

            EXPECT_FALSE(guards.PersBezig);
            EXPECT_EQ(cardBoxClosed, 1);
            EXPECT_TRUE(vehiclePicks.empty() && squarePicks.empty()) << "a pick was never asked for";
            EXPECT_EQ(files, QStringList{QString::fromLatin1(c.cardFile)});
            // The warning appears exactly once per card, whichever answer follows.
            EXPECT_EQ(boxes, QStringList{QStringLiteral("Tegenstander kan over Contra Spionage beschikken")});
            EXPECT_FALSE(platform::File_Exists(opponentFile(".ans"))) << "the answer is deleted";
            if (bobsAnswer == 1) {
                c.carriedOut(spel.state);
                // With answer 1 Bob keeps both cards, including his 24.
                EXPECT_EQ(spel.deck.CardCnt(Bob), 2);
            } else {
                // The whole state is compared, so any effect carried out before Bob's answer came
                // in would show.
                GameState untouched = b.s;
                untouched.ZichtLeger = Anna;
                EXPECT_EQ(spel.state, untouched);
                // Place 1 is the bottom of the deck. The 24 went under last, which moves the
                // played card up to place 2.
                EXPECT_EQ(spel.deck.Stack(1), 24);
                EXPECT_EQ(spel.deck.Stack(2), c.card);
                EXPECT_EQ(spel.deck.CardCnt(Bob), 1);
                EXPECT_EQ(spel.deck.CardCrd(Bob, 1), 29);
            }
            const QStringList broken = checkInvariants(spel.state);
            EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
            expectDeckSound();
        }
}

// The card file waits until Bob has read Anna's previous message.
TEST_F(PersonnelPlay, TheCardFileWaitsForThePreviousMessageToBeRead)
{
    Board b;
    spel.state = b.s;
    deal(UitwisselingVanGevangenen, {}, {});
    earlierMessage = ownFile(".wrp");
    platform::writeProfileString(QStringLiteral("GENERAL"), QStringLiteral("D1"), QStringLiteral("3"), earlierMessage);
    // Tells the card which file has to disappear before it may send its own. The script removes
    // that file only after the start prompt has gone.
    guards.PendingFile = earlierMessage;

    play();

    EXPECT_EQ(files, QStringList{QStringLiteral("pnu CARD=2 V1=0 V2=0")});
    EXPECT_FALSE(cardFileBeforeEarlierMessageRead);
}

// The ambush on Bob's jeep, for every answer: the questions in order, and the jeep destroyed,
// home on its island or untouched; both hands and the deck keep their 32 cards.
TEST_F(PersonnelPlay, AmbushOnTheJeepAsksItsQuestions)
{
    const struct Case {
        // Answer 4 says whether Bob uses his safe-conduct (2) or not (1). Only after a 1 does
        // question 6 follow, where 2 means that his 24 annuls the ambush. The value for question 6
        // in the last three rows is never asked for.
        const char* name;
        qint16 answer4, answer6;
        std::initializer_list<turn::KompasKaart> annaHand, bobHand;
        // Yes counts only if Anna holds a 24. In the row where the safe-conduct stands she says
        // Yes with just card 21 in hand, and the outcome is the same as when she refuses to use a
        // 24.
        bool annaUses24;
        QStringList files;
        Vak jeepAfter;
        // Cards used later lie lower. With 24, 29, 25 the ambush card went first, then Bob's
        // safe-conduct, then Anna's 24.
        std::initializer_list<turn::KompasKaart> deckBottom;  // places 1, 2, ...
        qint16 annaCards, bobCards;
    } cases[] = {
        {"no safe-conduct, no 24: destroyed", 1, 1, {21}, {29, 24}, true, {"ask=4", "ask=6"}, 0, {25}, 1, 2},
        {"no safe-conduct, annulled by his 24", 1, 2, {21}, {29, 24}, true, {"ask=4", "ask=6"}, InAnnasAmbushZone,
         {24, 25}, 1, 1},
        {"safe-conduct stands", 2, 1, {21}, {29, 24}, true, {"ask=4", "ask=3"}, Eiland2, {29, 25}, 1, 1},
        {"safe-conduct, Anna keeps her 24", 2, 1, {24}, {29, 22}, false, {"ask=4", "ask=3"}, Eiland2, {29, 25}, 1, 1},
        {"safe-conduct voided by Anna's 24", 2, 1, {24}, {22, 29}, true, {"ask=4", "ask=5"}, 0, {24, 29, 25}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.put(Bob, Jeep, InAnnasAmbushZone, West);
        b.freePrisoners(Bob, 2);
        spel.state = b.s;
        spel.state.ZichtLeger = Anna;
        deal(Hinderlaag, c.annaHand, c.bobHand);
        vehiclePicks = {Jeep};
        questionAnswers = {{4, c.answer4}, {6, c.answer6}};
        annaUses24 = c.annaUses24;
        files.clear();
        boxes.clear();

        play();

        EXPECT_EQ(files, c.files);
        const GameState& s = spel.state;
        EXPECT_EQ(s.VehPos(Bob, Jeep), c.jeepAfter);
        // The jeep carries two. They stay aboard only if the ambush is annulled; otherwise the
        // jeep ends up empty.
        EXPECT_EQ(s.CmpVeh(Bob, Jeep), c.jeepAfter == InAnnasAmbushZone ? 2 : 0);
        if (c.jeepAfter == Eiland2) {
            // The jeep sent home brings its two back to the camp.
            EXPECT_EQ(s.KompKmp(Bob), b.s.KompKmp(Bob) + 2);
        }
        if (c.jeepAfter == 0) {
            // The two from a destroyed jeep are added to KompRes, not to the camp.
            EXPECT_EQ(s.KompRes(Bob), b.s.KompRes(Bob) + 2);
        }
        // The safe-conduct box has to appear whenever Bob answers 2 to question 4, even if Anna
        // has no 24 to use.
        EXPECT_EQ(boxes.contains(QString::fromLatin1(SafeConductTitle)), c.answer4 == 2);
        int place = 1;
        for (turn::KompasKaart card : c.deckBottom)
            EXPECT_EQ(spel.deck.Stack(place++), card);
        EXPECT_EQ(spel.deck.CardCnt(Anna), c.annaCards);
        EXPECT_EQ(spel.deck.CardCnt(Bob), c.bobCards);
        expectDeckSound();
        const QStringList broken = checkInvariants(s);
        EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
        EXPECT_FALSE(platform::File_Exists(ownFile(".ask")));
        EXPECT_FALSE(platform::File_Exists(opponentFile(".ans")));
    }
}

// A counter card played before the roll shows no prompt and sends nothing; a text already on
// the board must still be clicked away.
TEST_F(PersonnelPlay, ACounterCardOnlyWaitsForTheBoard)
{
    Board b;
    spel.state = b.s;
    deal(Vrijgeleide, {}, {24});
    // With no start prompt to match, step() never clicks this text away, so the timer below does
    // it.
    global().BoardMessage = Format_Board_Message(QStringLiteral("een oude boodschap"));
    QObject timers;
    // The timers object is the context of the call: if play() returned early, the pending click
    // would be dropped with it at the end of the test.
    QTimer::singleShot(20, &timers, [] { msgBoard_Click(); });

    play();

    EXPECT_TRUE(files.isEmpty());
    // Looks at the shared folder itself, which also catches files that step() doesn't read.
    EXPECT_TRUE(QDir(shared.path()).isEmpty());
    EXPECT_EQ(cardBoxClosed, 1);
}

// The game stopped while the card waits for a pick: the card ends without effect or message.
TEST_F(PersonnelPlay, AStoppedGameEndsThePick)
{
    Board b;
    b.put(Anna, 0, 11, Oost, 1);
    spel.state = b.s;
    deal(Landingsvaartuigen, {}, {});
    // There is a vehicle pick but no square pick, so the card gets as far as its second request
    // and stays there until the game stops.
    vehiclePicks = {0};
    QObject timers;
    // With a pass every 2 ms, 50 ms leaves ample room for the start click and the vehicle pick to
    // be handled first.
    QTimer::singleShot(50, &timers, [this] { guards.SpelActief = false; });

    play();

    EXPECT_FALSE(guards.PersBezig);
    EXPECT_EQ(spel.state.VehPos(Anna, 0), 11);
    EXPECT_TRUE(files.isEmpty());
}

} // namespace
