#include "opponent/opponent_turn.h"

#include "base/global.h"
#include "base/logboek.h"
#include "board/board_geometry.h"
#include "board/invariants.h"
#include "board/occupancy.h"
#include "platform/clock.h"
#include "platform/folder_kind.h"
#include "platform/message_box.h"
#include "platform/wait.h"
#include "tests/support/anna_against_bob.h"
#include "tests/support/change_from_elsewhere.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/fake_card_boxes.h"
#include "tests/support/fake_opponent.h"
#include "tests/support/fake_turn_panel.h"
#include "tests/turn/rules_fixture.h"
#include "turn/counter_questions.h"
#include "turn/game_digest.h"

#include <QFile>
#include <QTimer>

using namespace board;
using message_kinds::Kind;

namespace {

using Keys = FakeOpponent::Keys;

struct Message {
    Kind kind;
    Keys keys;
};

// Anna's copy follows Bob's turn: Bob (army 2) has his tank on 41 with three companies, Anna
// (army 1) her kanon 1 on 40 with two. The replay's pause is short.
class OpponentTurnTest : public AnnaAgainstBob {
protected:
    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        ASSERT_TRUE(logFolder.isValid());
        logboek::open(logFolder.filePath(QStringLiteral("test.log")));
        arrange(Rebellen, 0, 41, West, 3);
        arrange(Geregeld, 1, 40, Oost, 2);
        spel.state.ZichtLeger = Geregeld;
        rebuildOccupancy(spel.state);
        ASSERT_TRUE(checkInvariants(spel.state).isEmpty());
        for (int i = 1; i <= 32; ++i)
            spel.deck.Stack(i) = qint16(i);
        spel.deck.StackPoint = 32;
        spel.beurt.Beurt = 2;
        guards.SpelActief = true;
        panel.showForHisTurn();
        opponentTurn.replay.pauseMs = 300;
        opponentTurn.passPauseMs = 10;
        platform::setMsgAnswerer([this](const QString& title, const QString&) {
            boxes << title;
            return platform::MsgResult::Ok;
        });
    }

    void TearDown() override
    {
        platform::setMsgAnswerer({});
        logboek::close();
    }

    void arrange(Leger a, int v, Vak sq, Richting dir, int companies)
    {
        spel.state.KompKmp(a) -= qint16(companies);
        spel.state.CmpVeh(a, v) = qint16(companies);
        spel.state.VehPos(a, v) = sq;
        spel.state.DirVeh(a, v) = dir;
        spel.state.Tag(a, v) = Maak_Voertuig_Tag(qint16(v), a, qint16(companies), 0, dir);
    }

    // Bob writes his messages one after the other, each when Anna has deleted the one before,
    // as his copy does; `consumed` records the order in which Anna deleted them.
    void script(QList<Message> messages)
    {
        queue = std::move(messages);
        sendNext();
        QObject::connect(&writer, &QTimer::timeout, [this] {
            if (!current || !bob.consumedByLocal(*current))
                return;
            consumed << *current;
            current.reset();
            sendNext();
        });
        writer.start(10);
    }

    // Runs Bob's turn on Anna's side; false when it had not ended after ten seconds.
    bool runTurn()
    {
        bool late = false;
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] {
            late = true;
            guards.SpelActief = false;
        });
        rescue.start(10000);
        opponentTurn.Beurt_Tegenspeler();
        writer.stop();
        return !late;
    }

    QString log() const
    {
        QFile f(logFolder.filePath(QStringLiteral("test.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir logFolder;
    turn::Spel spel;
    rules_test::RecordedPictures pictures;
    FakeTurnPanel panel;
    FakeBoardFrames frames;
    FakeCardBoxes cardBoxes;
    OpponentTurn opponentTurn{{panel, frames, cardBoxes}, guards, spel, pictures};
    FakeOpponent bob{shared.path(), QStringLiteral("bob"), QStringLiteral("anna")};
    QStringList boxes;

    QTimer writer;
    QList<Message> queue;
    std::optional<Kind> current;
    QList<Kind> consumed;

private:
    void sendNext()
    {
        if (queue.isEmpty())
            return;
        const Message m = queue.takeFirst();
        ASSERT_TRUE(bob.send(m.kind, m.keys));
        current = m.kind;
    }
};

Keys actionKeys(int dice, int veh, int act, int from, int to, const QString& tag, Richting direct = West)
{
    return {{"DIRECT", QString::number(direct)}, {"DICE", QString::number(dice)}, {"VEH", QString::number(veh)},
            {"ACT", QString::number(act)}, {"FROM", QString::number(from)}, {"TO", QString::number(to)},
            {"VEHTAG", tag}};
}

using Frame = FakeBoardFrames;

Frame::Target onVehicle(Leger a, int veh) { return Frame::OnVehicle{a, veh}; }

Frame::Target tablePlace(Vak sq)
{
    return turn::PicturePlace{{double(VakX(sq, ColumnHorizontal)), double(VakY(sq, ColumnHorizontal))}, HorizontalPiece};
}

} // namespace

TEST_F(OpponentTurnTest, HisDiceAShotAndAMoveEndWithTheBoardHeHas)
{
    // A shot at the kanon next to his tank with die 1, then two moves along the road with die 2.
    const Vak to = 43;
    // What the frames and the die frame showed while the actions were shown.
    struct Shown {
        Frame::Target red, blue;
        bool blueShown;
        turn::PanelItem die;
        bool operator==(const Shown&) const = default;
    };
    QList<Shown> shown;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (frames.red.shown && panel.shown(turn::PanelItem::DiceKader)) {
            const Shown now{frames.red.on, frames.blue.on, frames.blue.shown, panel.framedDie};
            if (shown.isEmpty() || !(shown.last() == now))
                shown << now;
        }
    });
    sampler.start(20);

    script({{Kind::WorpBestand, {{"D1", "1"}, {"D2", "2"}}},
            {Kind::ActieBestand, actionKeys(1, 0, 2, 41, 40, "tank_2_3_w")},
            {Kind::ActieBestand, actionKeys(2, 0, 1, 41, to, "tank_2_3_o", Oost)},
            {Kind::EindeBeurtBestand, {{"TURN", "2"}}}});
    ASSERT_TRUE(runTurn());

    EXPECT_EQ(consumed, (QList<Kind>{Kind::WorpBestand, Kind::ActieBestand, Kind::ActieBestand}));
    EXPECT_TRUE(bob.consumedByLocal(Kind::EindeBeurtBestand));
    EXPECT_EQ(spel.beurt.ExtD1, 1);
    EXPECT_EQ(spel.beurt.ExtD2, 2);
    const GameState& s = spel.state;
    EXPECT_EQ(s.VehPos(Rebellen, 0), to);
    EXPECT_EQ(s.Tag(Rebellen, 0), "tank_2_3_o");
    EXPECT_EQ(s.Bezetting(to), occupantCode(Rebellen, 0));
    EXPECT_EQ(s.CmpVeh(Geregeld, 1), 1) << "the kanon lost a company to the shot";
    EXPECT_EQ(s.KompPrs(Geregeld), 1);
    EXPECT_TRUE(checkInvariants(s).isEmpty());
    EXPECT_FALSE(log().contains(QStringLiteral("refused")));

    // Die 1, red on his tank, blue on the kanon; then die 2, red on his tank, blue on the square.
    using turn::PanelItem;
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0] == (Shown{onVehicle(Rebellen, 0), onVehicle(Geregeld, 1), true, PanelItem::Dice_1}));
    EXPECT_TRUE(shown[1] == (Shown{onVehicle(Rebellen, 0), tablePlace(to), true, PanelItem::Dice_2}));
    EXPECT_FALSE(frames.red.shown);
    EXPECT_FALSE(frames.blue.shown);
    EXPECT_FALSE(panel.shown(PanelItem::DiceKader));
    // His dice were shown with their faces, and each went with the action that used it.
    for (auto [die, face] : {std::pair{PanelItem::Dice_1, 1}, {PanelItem::MiniDice_1, 1}, {PanelItem::Dice_2, 2},
                             {PanelItem::MiniDice_2, 2}}) {
        EXPECT_EQ(panel.items[die].face, face);
        EXPECT_FALSE(panel.shown(die));
    }
    EXPECT_TRUE(log().contains(QStringLiteral("result of opponent rolling dices: 1 and 2 at ")));
    EXPECT_TRUE(log().contains(QStringLiteral("uses dice 1\r\nshoots with vehicle\r\nfrom 41\r\nto vehicle at 40\r\n")));
}

// Bob's copy is another process: Anna's copy sees his files, key by key, though no window event
// comes with them. A shared folder the system watches tells her of each change, so that she
// follows his turn on its notices alone (the slow poll behind the watch would take 1000 s at
// that time scale); a folder it cannot watch is looked into at the poll tick.
TEST_F(OpponentTurnTest, HisFilesAreSeenWithoutAWindowEvent)
{
    for (const platform::FolderKind kind : {platform::FolderKind::Watched, platform::FolderKind::Polled}) {
        const bool watched = kind == platform::FolderKind::Watched;
        SCOPED_TRACE(watched ? "watched" : "polled");
        const platform::ScopedFolderKind faked(kind);
        const platform::ScopedTimeScale scale(watched ? 1000 : 1);
        spel.beurt.ExtD1 = spel.beurt.ExtD2 = 0;
        const QString worp = bob.ownFile(Kind::WorpBestand);
        const platform::FolderWakeUps before = platform::folderWakeUps();
        {
            const ChangeFromElsewhere bobsCopy(100, [&] {
                writeWhole(worp, "[GENERAL]\r\nD1=4\r\n");
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                writeWhole(worp, "[GENERAL]\r\nD1=4\r\nD2=6\r\n");
                for (int i = 0; i < 1000 && QFile::exists(worp); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                writeWhole(bob.ownFile(Kind::EindeBeurtBestand), "[GENERAL]\r\nTURN=2\r\n");
            });
            ASSERT_TRUE(runTurn());
        }
        EXPECT_EQ(spel.beurt.ExtD1, 4);
        EXPECT_EQ(spel.beurt.ExtD2, 6);
        EXPECT_FALSE(QFile::exists(worp));
        EXPECT_TRUE(bob.consumedByLocal(Kind::EindeBeurtBestand));
        const platform::FolderWakeUps after = platform::folderWakeUps();
        EXPECT_EQ(after.fallbacks, before.fallbacks);
        if (watched) {
            EXPECT_GE(after.notices - before.notices, 3u) << "his two writes of the dice file and his end of turn";
            EXPECT_EQ(after.ticks, before.ticks);
        } else {
            EXPECT_EQ(after.notices, before.notices);
            EXPECT_GE(after.ticks - before.ticks, 3u);
        }
    }
}

TEST_F(OpponentTurnTest, AFileThatFailsItsChecksIsLoggedAndDeletedAndTheTurnGoesOn)
{
    const struct {
        Kind kind;
        Keys keys;
        const char* logged;
        bool boardKept;
    } cases[] = {
        {Kind::ActieBestand, actionKeys(1, 99, 1, 41, 42, "tank_2_3_w"), "refused opponent's action (VEH 99", true},
        {Kind::ActieBestand, actionKeys(1, 0, 1, 41, 500, "tank_2_3_w"), "refused opponent's action (TO 500", true},
        {Kind::ActieBestand, actionKeys(1, 0, 1, 41, 42, "../../x", Noord), "\"tank_2_3_w\" is used", false},
        {Kind::ActieBestand, actionKeys(1, 0, 1, 41, HQ2 + 10, "tank_2_3_w"), "refused opponent's action", true},
        {Kind::ActieBestand, actionKeys(1, 0, 1, 41, 40, "tank_2_3_w"), "refused opponent's action", true},
        {Kind::PersonnelTrekBestand, {{"CARD", "40"}}, "refused opponent's file bob.pna", true},
        {Kind::WorpBestand, {{"D1", "abc"}, {"D2", "4"}}, "refused opponent's file bob.wrp", true},
        {Kind::RadioYamboKeuzeBestand, {{"CARD", "6"}, {"V1", "57"}, {"V2", "100"}, {"V3", "100"}},
         "refused opponent's file bob.ray", true},
        {Kind::RadioYamboKeuzeBestand, {{"CARD", "5"}, {"V1", "1"}, {"V2", "100"}, {"V3", "100"}},
         "refused opponent's file bob.ray", true},
        // A sound choice for a card his ".ryc" never drew: the deck has not turned for it.
        {Kind::RadioYamboKeuzeBestand, {{"CARD", "12"}, {"V1", "1"}, {"V2", "0"}, {"V3", "100"}},
         "refused opponent's file bob.ray (CARD 12 is not the card drawn", true},
        {Kind::ActieBestand, {{"VEH", "tank"}, {"VEHTAG", "tank_2_3_w"}}, "refused opponent's action (VEH -1", true},
    };
    bool mirrored = false;
    QObject::connect(&opponentTurn, &OpponentTurn::Spiegel_RadioYambo_Keuze, [&](qint16, qint16) { mirrored = true; });
    for (const auto& c : cases) {
        // His dice of this turn are known: an action is judged by the rules of the game.
        spel.beurt.beurtStart();
        spel.beurt.ExtD1 = 1;
        spel.beurt.ExtD2 = 2;
        const GameState before = spel.state;
        const turn::Deck deck = spel.deck;
        ASSERT_TRUE(bob.send(c.kind, c.keys));
        ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", "2"}}));
        guards.SpelActief = true;
        ASSERT_TRUE(runTurn()) << c.logged;
        EXPECT_TRUE(bob.consumedByLocal(c.kind)) << c.logged;
        EXPECT_TRUE(bob.consumedByLocal(Kind::EindeBeurtBestand)) << c.logged;
        EXPECT_TRUE(log().contains(QString::fromUtf8(c.logged))) << c.logged;
        EXPECT_EQ(spel.state == before, c.boardKept) << c.logged;
        EXPECT_EQ(spel.deck, deck) << c.logged;
        EXPECT_TRUE(checkInvariants(spel.state).isEmpty()) << c.logged;
        spel.state = before;
    }
    EXPECT_FALSE(mirrored);
    EXPECT_TRUE(boxes.isEmpty()) << "a refused choice file shows no card";
}

// The card file and the choice file of one draw in one pass: the deck turns once, the card is
// shown once, and the mirror gets the vehicles of V1 and V2.
TEST_F(OpponentTurnTest, ACardWithAChoiceIsShownAndMirroredWithItsChoiceFile)
{
    spel.deck.Stack(32) = 18;
    spel.deck.Stack(18) = 32;
    std::optional<std::pair<qint16, qint16>> mirrored;
    qint16 card = 0;
    QObject::connect(&opponentTurn, &OpponentTurn::Spiegel_RadioYambo_Keuze, [&](qint16 v1, qint16 v2) {
        mirrored = {v1, v2};
        card = spel.beurt.Card;
    });
    ASSERT_TRUE(bob.send(Kind::RadioYamboBestand, {{"CARD", "18"}}));
    ASSERT_TRUE(bob.send(Kind::RadioYamboKeuzeBestand, {{"CARD", "18"}, {"V1", "1"}, {"V2", "0"}, {"V3", "100"}}));
    ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", "2"}}));
    ASSERT_TRUE(runTurn());
    EXPECT_EQ(mirrored, (std::pair<qint16, qint16>{1, 0}));
    EXPECT_EQ(card, 18);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Tegenspeler trok Radio Yambo kaart")});
    EXPECT_EQ(spel.deck.Stack(1), 18);
    EXPECT_EQ(spel.deck.StackPoint, 32);
    EXPECT_TRUE(bob.consumedByLocal(Kind::RadioYamboKeuzeBestand));
    EXPECT_TRUE(log().contains(QStringLiteral("executing specific radio yambo procedure31\r\nexecuting radio yambo mirror procedure31")));
}

// His end of turn carries the digest of his game. This side compares it with its own: a
// difference is logged each turn and told once while the games stay apart; a file without a
// digest (an older copy) is compared with nothing.
TEST_F(OpponentTurnTest, TheEndOfHisTurnComparesTheTwoGames)
{
    const QString same = turn::gameDigest(spel);
    turn::Spel moved = spel;
    moved.state.VehPos(Rebellen, 0) = 42;
    const QString apart = turn::gameDigest(moved);
    const struct {
        QString state;
        int boxes;      // the boxes shown so far
        int differs;    // the log lines so far
    } turns[] = {{apart, 1, 1}, {apart, 1, 2}, {QString(), 1, 2}, {same, 1, 2}, {apart, 2, 3}};
    for (const auto& t : turns) {
        Keys keys;
        if (!t.state.isEmpty())
            keys.push_back({"STATE", t.state});
        keys.push_back({"TURN", "2"});
        ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, keys));
        guards.SpelActief = true;
        ASSERT_TRUE(runTurn());
        EXPECT_TRUE(bob.consumedByLocal(Kind::EindeBeurtBestand));
        EXPECT_EQ(boxes.count(QStringLiteral("Tarvelon!")), t.boxes);
        EXPECT_EQ(log().count(QStringLiteral("game state differs from the opponent's at ")), t.differs);
    }
    EXPECT_TRUE(log().contains(QStringLiteral("differing parts: vehicles\r\n")));
    EXPECT_TRUE(log().contains(QStringLiteral("opponent's digest: ") + apart));
}

TEST_F(OpponentTurnTest, ARefusedActionSaysSoOnTheMessageBoard)
{
    ASSERT_TRUE(bob.send(Kind::ActieBestand, actionKeys(1, 0, 2, 41, 44, "tank_2_3_w")));
    ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", "2"}}));
    ASSERT_TRUE(runTurn());
    EXPECT_TRUE(global().BoardMessage.text().contains(QStringLiteral("G E V O L G D")));
}

// His stop file is the watch's (link/game_stop): every pass and every poll for one of his files
// asks it first, and a watch that ends the game ends his turn before any other file is read,
// also in the middle of a file he never finishes.
TEST_F(OpponentTurnTest, TheWatchForHisStopComesFirstInEveryPassAndEveryPoll)
{
    int looks = 0;
    opponentWait.onWatch = [&](bool waiting) {
        EXPECT_TRUE(waiting);
        ++looks;
        if (QFile::exists(bob.ownFile(Kind::StopBestand)))
            guards.SpelActief = false;
    };
    ASSERT_TRUE(bob.send(Kind::StopBestand, {{"STATUS", "SAVE"}}));
    ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", "2"}}));
    ASSERT_TRUE(runTurn());
    EXPECT_FALSE(guards.SpelActief);
    EXPECT_EQ(looks, 1);
    EXPECT_FALSE(bob.consumedByLocal(Kind::EindeBeurtBestand)) << "the end of turn is not looked at";
    QFile::remove(bob.ownFile(Kind::EindeBeurtBestand));
    QFile::remove(bob.ownFile(Kind::StopBestand));

    // His dice file stays half written (his copy died in the middle); his stop comes later.
    guards.SpelActief = true;
    ASSERT_TRUE(bob.send(Kind::WorpBestand, {{"D1", "4"}}));
    QObject timers;
    QTimer::singleShot(300, &timers, [&] { bob.send(Kind::StopBestand, {{"STATUS", "SAVE"}}); });
    ASSERT_TRUE(runTurn());
    EXPECT_FALSE(guards.SpelActief);
    EXPECT_GT(looks, 2);
}

TEST_F(OpponentTurnTest, HisTurnEndsOnlyAfterTheCardHeDrewBeforeIt)
{
    // The draw and the end of turn arrive together.
    ASSERT_TRUE(bob.send(Kind::PersonnelTrekBestand, {{"CARD", "32"}}));
    ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", "2"}}));
    ASSERT_TRUE(runTurn());
    EXPECT_TRUE(bob.consumedByLocal(Kind::PersonnelTrekBestand));
    EXPECT_EQ(spel.deck.CardCrd(Rebellen, 1), 32);
    EXPECT_EQ(spel.deck.StackPoint, 31);

    spel.beurt.Beurt = 4;
    ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", "2"}}));
    QObject timers;
    QTimer::singleShot(300, &timers, [&] { bob.send(Kind::RadioYamboBestand, {{"CARD", "5"}}); });
    QTimer::singleShot(600, &timers, [&] { QFile::remove(bob.ownFile(Kind::EindeBeurtBestand)); bob.send(Kind::EindeBeurtBestand, {{"TURN", "4"}}); });
    ASSERT_TRUE(runTurn());
    EXPECT_TRUE(bob.consumedByLocal(Kind::RadioYamboBestand)) << "a stale end of turn does not stop the later files";
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Tegenspeler trok Radio Yambo kaart")});
}

// An end of turn of a turn already over (a sync engine brought it back after this side had
// deleted it) goes, so that his copy's wait for its deletion ends; one of a later turn stays.
TEST_F(OpponentTurnTest, AnEndOfTurnOfAFinishedTurnIsDeletedAndALaterOneStays)
{
    spel.beurt.Beurt = 4;
    for (const auto& [turn, deleted] : {std::pair{"3", true}, std::pair{"5", false}}) {
        guards.SpelActief = true;
        ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", turn}}));
        QObject timers;
        QTimer::singleShot(300, &timers, [this] { guards.SpelActief = false; });
        ASSERT_TRUE(runTurn());
        EXPECT_EQ(bob.consumedByLocal(Kind::EindeBeurtBestand), deleted) << turn;
        EXPECT_EQ(log().count("deleted opponent's file bob.eot of a finished turn at "), 1) << "logged once, for turn 3";
        QFile::remove(bob.ownFile(Kind::EindeBeurtBestand));
    }
}

// His Radio Yambo cards: card 11 is only shown with the first text; card 2 with the second text,
// then mirrored while his file is still there; each goes under the deck at once, and the log
// says what happened.
TEST_F(OpponentTurnTest, HisRadioYamboCardsAreShownAndTheAutomaticOnesMirrored)
{
    const QString info = QStringLiteral(
        "Je tegenspeler heeft als kompaskaart het radio yambo bericht ontvangen die u nu te zien krijgt. "
        "Klik 'OK' om dit bericht en de kaart te sluiten.");
    const QString automatic = QStringLiteral(
        "Je tegenspeler heeft als kompaskaart het radio yambo bericht ontvangen die u nu te zien krijgt. "
        "Klik 'OK' om dit bericht en de kaart te sluiten, en de instructies uit te voeren.");
    QStringList texts;
    QList<int> shownCards;
    platform::setMsgAnswerer([&](const QString& title, const QString& text) {
        texts << title + QStringLiteral(": ") + text;
        EXPECT_TRUE(cardBoxes.radioYamboShown) << "the card is on screen with its box";
        shownCards << cardBoxes.card(cards::Box::RadioYambo);
        return platform::MsgResult::Ok;
    });
    QList<int> mirrored;
    bool fileThereWhileMirrored = false;
    QObject::connect(&opponentTurn, &OpponentTurn::Spiegel_RadioYambo, [&] {
        mirrored << spel.beurt.Card;
        fileThereWhileMirrored = QFile::exists(bob.ownFile(Kind::RadioYamboBestand));
    });
    // Bob draws card 32 (the top), then card 31, as his deck has them.
    spel.deck.Stack(32) = 11;
    spel.deck.Stack(31) = 2;

    script({{Kind::RadioYamboBestand, {{"CARD", "11"}}},
            {Kind::RadioYamboBestand, {{"CARD", "2"}}},
            {Kind::EindeBeurtBestand, {{"TURN", "2"}}}});
    ASSERT_TRUE(runTurn());

    const QString title = QStringLiteral("Tegenspeler trok Radio Yambo kaart: ");
    EXPECT_EQ(texts, (QStringList{title + info, title + automatic}));
    EXPECT_EQ(mirrored, QList<int>{2});
    EXPECT_TRUE(fileThereWhileMirrored) << "the file is deleted only after the mirror";
    EXPECT_EQ(spel.deck.Stack(1), 2);
    EXPECT_EQ(spel.deck.Stack(2), 11);
    EXPECT_EQ(spel.deck.StackPoint, 32);
    EXPECT_EQ(shownCards, (QList<int>{11, 2}));
    EXPECT_FALSE(cardBoxes.radioYamboShown);

    const QString l = log();
    const qsizetype took11 = l.indexOf(QStringLiteral("opponent took compas card number 11 at "));
    const qsizetype took2 = l.indexOf(QStringLiteral("opponent took compas card number 2 at "));
    const qsizetype auto2 = l.indexOf(QStringLiteral("executing automatic radio yambo procedure30"));
    EXPECT_GE(took11, 0);
    EXPECT_LT(took11, took2);
    EXPECT_LT(took2, auto2);
    // Each line names the top card after the card went under the deck.
    const qsizetype info11 = l.indexOf(QStringLiteral("showing radio yambo info2\r\n"));
    EXPECT_LT(took11, info11);
    EXPECT_LT(info11, took2) << l.toStdString();
    EXPECT_EQ(l.count(QStringLiteral("executing automatic radio yambo procedure")), 1);
}

// Bob plays a Personnel card before his roll and waits for Anna's answer, which he reads and
// deletes; a card file Anna cannot follow is answered "not countered" all the same.
TEST_F(OpponentTurnTest, HisPersonnelCardIsShownMirroredAndAlwaysAnswered)
{
    QStringList answers;
    QTimer bobReadsAnswers;
    QObject::connect(&bobReadsAnswers, &QTimer::timeout, [&] {
        if (QFile::exists(file("anna.ans"))) {
            answers << QString::fromLatin1(bytes("anna.ans"));
            QFile::remove(file("anna.ans"));
        }
    });
    bobReadsAnswers.start(5);

    struct Seen {
        bool fileGone = false;
        bool boxShown = false;
        turn::KompasKaart card = 0;
    };
    QList<Seen> mirrored;
    QObject::connect(&opponentTurn, &OpponentTurn::Spiegel_Personnel_Kaart, [&] {
        mirrored << Seen{!QFile::exists(bob.ownFile(Kind::PersonnelGebruikBestand)), panel.shown(turn::PanelItem::Personnel),
                         cardBoxes.card(cards::Box::Personnel)};
        turn::Schrijf_Antwoord(guards, turn::Antwoord::Gebruikt);
    });

    const struct {
        const char* name;
        Keys keys;
        bool followed;
    } cases[] = {
        {"ambush on the kanon", {{"CARD", "5"}, {"V1", "1"}, {"V2", "0"}, {"V3", "100"}}, true},
        {"code 13", {{"CARD", "13"}, {"V1", "0"}, {"V2", "40"}, {"V3", "100"}}, false},
        {"vehicle 99", {{"CARD", "1"}, {"V1", "99"}, {"V2", "0"}, {"V3", "100"}}, false},
        {"ambush on a vehicle in camp", {{"CARD", "5"}, {"V1", "2"}, {"V2", "0"}, {"V3", "100"}}, false},
        {"never completed", {{"CARD", "2"}, {"V1", "0"}, {"V2", "0"}, {"V3", "7"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        mirrored.clear();
        const GameState before = spel.state;
        const turn::Deck deck = spel.deck;
        guards.SpelActief = true;
        ASSERT_TRUE(bob.send(Kind::PersonnelGebruikBestand, c.keys));
        ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", "2"}}));
        ASSERT_TRUE(runTurn());
        EXPECT_TRUE(bob.consumedByLocal(Kind::PersonnelGebruikBestand));
        EXPECT_TRUE(bob.consumedByLocal(Kind::EindeBeurtBestand));
        EXPECT_FALSE(panel.shown(turn::PanelItem::Personnel));
        if (c.followed) {
            ASSERT_EQ(mirrored.size(), 1);
            EXPECT_TRUE(mirrored[0].fileGone);
            EXPECT_TRUE(mirrored[0].boxShown);
            EXPECT_EQ(mirrored[0].card, 25);
            EXPECT_EQ(spel.beurt.Card, 5);
            EXPECT_EQ(spel.PersVeh, 1);
            EXPECT_EQ(answers, QStringList{QStringLiteral("[GENERAL]\r\nANSWER=2\r\n")});
            EXPECT_TRUE(log().contains(QStringLiteral("before rolling the dices, the opponent uses personnel card number 5 at ")));
        } else {
            EXPECT_TRUE(mirrored.isEmpty());
            EXPECT_EQ(answers, QStringList{QStringLiteral("[GENERAL]\r\nANSWER=1\r\n")});
            EXPECT_EQ(spel.state, before);
            EXPECT_EQ(spel.deck, deck);
        }
    }
    EXPECT_EQ(log().count(QStringLiteral("refused opponent's file bob.pnu")), 4);
}

// His draws are logged by the card that left the deck and the card that went back under it.
TEST_F(OpponentTurnTest, HisPersonnelDrawsAreLoggedByTheCardsThatMoved)
{
    turn::Deck& d = spel.deck;
    auto toTop = [&d](turn::KompasKaart c) {
        for (int i = 1; i <= d.StackPoint; ++i)
            if (d.Stack(i) == c)
                std::swap(d.Stack(i), d.Stack(d.StackPoint));
    };
    toTop(21);
    ASSERT_TRUE(bob.send(Kind::PersonnelTrekBestand, {{"CARD", "21"}}));
    ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", "2"}}));
    ASSERT_TRUE(runTurn());
    toTop(27);
    ASSERT_TRUE(bob.send(Kind::PersonnelRuilBestand, {{"CARDIND", "1"}, {"CARDIN", "27"}, {"CARDOUT", "21"}}));
    ASSERT_TRUE(bob.send(Kind::EindeBeurtBestand, {{"TURN", "2"}}));
    ASSERT_TRUE(runTurn());

    EXPECT_EQ(d.CardCrd(Rebellen, 1), 27);
    EXPECT_EQ(d.Stack(1), 21);
    const QString afterDraw = QStringLiteral("opponent took compas card number 21 at ");
    const QString afterExchange = QStringLiteral("opponent dumped card number 21 at ");
    ASSERT_TRUE(log().contains(afterDraw));
    ASSERT_TRUE(log().contains(afterExchange));
    const QString top = QStringLiteral("next compas card is number %1\r\n").arg(d.topCard());
    EXPECT_TRUE(log().mid(log().indexOf(afterExchange)).contains(top)) << log().toStdString();
    EXPECT_TRUE(turn::checkDeck(d).isEmpty());
}
