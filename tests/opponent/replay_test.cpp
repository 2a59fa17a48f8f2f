/*
 * Plays back one action of army 2 on Anna's side and checks both what she is shown and that the
 * game state changes. Each row arranges a board; replay() copies it into the fixture, lets the
 * fake opponent send the action as a message and has ActionReplay read and play that message. The
 * fakes keep what they were told, so the checks run once the replay is over. A row's arrange
 * function runs twice, for the state before and for the replay, so it must build the same board
 * each time.
 */
#include "opponent/replay.h"

#include "base/global.h"
#include "base/message_board.h"
#include "board/board_geometry.h"
#include "messages/message_file.h"
#include "tests/support/anna_against_bob.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/fake_opponent.h"
#include "tests/support/fake_turn_panel.h"
#include "tests/turn/rules_fixture.h"

#include <functional>

using namespace board;
using message_kinds::Kind;
using turn::BoardFrame;
using turn::PanelItem;

namespace {

using Frame = FakeBoardFrames;

// One action of Bob's (army 2) as Anna's copy replays it, from the board `arrange` sets up.
struct Row {
    const char* name;
    std::function<void(rules_test::Board&)> arrange;
    // The dice of his turn; the action says which of them he used.
    qint16 d1, d2;
    opponent::OpponentAction action;
    PanelItem die;          // the die framed
    Frame::Target blue;     // where the blue frame stands
    const char* sentence;   // the board's sentence after "uw tegenstander gebruikt "
};

// The first five arguments share one type, so a swapped pair still compiles; keep the order dice,
// vehicle, act, from, to.
opponent::OpponentAction action(qint16 dice, qint16 veh, qint16 act, qint16 from, qint16 to, const char* tag,
                                qint16 direct = West)
{
    opponent::OpponentAction a;
    a.DICE = dice;
    a.VEH = veh;
    a.ACT = act;
    a.FROM = from;
    a.TO = to;
    a.VEHTAG = QString::fromLatin1(tag);
    a.DIRECT = direct;
    return a;
}

class ReplayTest : public AnnaAgainstBob {
protected:
    // A failed ASSERT leaves only this method, and the caller's checks still run, so the first
    // failure reported for a row is the one to look at.
    void replay(const Row& r)
    {
        rules_test::Board b;
        r.arrange(b);
        spel.state = b.s;
        // The army is set before beurtStart(), so that the turn starts as army 2's, and the dice
        // after it, so that starting the turn cannot overwrite them.
        spel.beurt.Beurt = 2;
        spel.beurt.beurtStart();
        spel.beurt.ExtD1 = r.d1;
        spel.beurt.ExtD2 = r.d2;
        // The fixture serves all rows of the loop, so what the fakes recorded for the previous row
        // is wiped here.
        pictures = b.pictures;
        panel = {};
        panel.showForHisTurn();
        frames = {};
        actions.pauseMs = 10;
        const opponent::OpponentAction& a = r.action;
        // The message has to be there before Speel_Actie_Na reads it; numbers travel as decimal
        // text.
        ASSERT_TRUE(bob.send(Kind::ActieBestand, {{"DIRECT", QString::number(a.DIRECT)}, {"DICE", QString::number(a.DICE)},
                                                  {"VEH", QString::number(a.VEH)}, {"ACT", QString::number(a.ACT)},
                                                  {"FROM", QString::number(a.FROM)}, {"TO", QString::number(a.TO)},
                                                  {"VEHTAG", a.VEHTAG}}));
        ASSERT_TRUE(actions.Speel_Actie_Na(message_file::MessageReader(Kind::ActieBestand), [] { return true; }));
    }

    turn::Spel spel;
    rules_test::RecordedPictures pictures;
    FakeTurnPanel panel;
    FakeBoardFrames frames;
    // Stays below the four members it is built from, since members are constructed in order of
    // declaration.
    ActionReplay actions{panel, frames, spel, pictures};
    FakeOpponent bob{shared.path(), QStringLiteral("bob"), QStringLiteral("anna")};
};

// The die he used is framed, the red frame marks his vehicle and the blue one its target, and
// the board says what he does; after the pause the frames go and the action is applied.
TEST_F(ReplayTest, TheFramesAndTheSentenceSayWhatHeDoes)
{
    // The blue frame has three sorts of target here: a picture's place, a mine and a vehicle. In
    // the first row HQ slot 0 is taken, so the tank is expected at hqPlace 1.
    const Row rows[] = {
        {"out of his camp into his HQ, the first slot taken",
         [](rules_test::Board& b) { b.putInHq(Rebellen, 2, 0); }, 6, 2,
         action(turn::Dobbelsteen1, 0, turn::Verplaatsen, Kamp2, HQ2, "tank_2_3_w"), PanelItem::Dice_1,
         turn::PicturePlace{hqPlace(Rebellen, 1), HorizontalPiece}, "dobbelsteen 1, "},
        {"a genie out of his camp onto a mine", [](rules_test::Board& b) { b.layMine(Geregeld, 0, 100); }, 6, 1,
         action(turn::BeideDobbelstenen, 8, turn::MijnOpnemen, Kamp2, 100, "genie_2_1_2_n", Noord), PanelItem::Dices,
         Frame::OnMine{Geregeld, 0},
         "beide dobbelstenen, en verplaatst het rood gemerkt voertuig naar het blauw gemerkt vakje om aldaar de "
         "aanwezige mijn op te pikken"},
        {"a flag taken aboard at his reserve", [](rules_test::Board& b) { b.put(Rebellen, 3, 3, West, 1); }, 2, 1,
         action(turn::Dobbelsteen2, 3, turn::VlagOpladen, 3, Reserve2, "infanterie_2_1_1_w"), PanelItem::Dice_2,
         turn::PicturePlace{{double(VakX(Reserve2, ColumnHorizontal)), double(VakY(Reserve2, ColumnHorizontal))},
                            HorizontalPiece},
         "dobbelsteen 2, en verplaatst het rood gemerkt voertuig naar het blauw gemerkt vakje en neemt een vlag aan "
         "boord"},
        {"a shot at Anna's kanon",
         [](rules_test::Board& b) {
             // The action names only squares, from 41 to 40. Expecting the blue frame on vehicle 1
             // of Geregeld thus checks that the replay finds out who stands on 40.
             b.put(Rebellen, 0, 41, West, 3);
             b.put(Geregeld, 1, 40, Oost, 2);
         },
         1, 5, action(turn::Dobbelsteen1, 0, turn::Schieten, 41, 40, "tank_2_3_w"), PanelItem::Dice_1,
         Frame::OnVehicle{Geregeld, 1},
         "dobbelsteen 1, en schiet met het rood gemerkt voertuig op jouw blauw gemerkt voertuig"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const GameState before = [&] {
            rules_test::Board b;
            r.arrange(b);
            return b.s;
        }();
        replay(r);
        EXPECT_EQ(panel.framedDie, r.die);
        // The target stays readable after the frame is hidden, which lets one pass check both
        // where it stood and, below, that it is gone.
        EXPECT_EQ(frames.red.on, Frame::Target(Frame::OnVehicle{Rebellen, r.action.VEH}));
        EXPECT_EQ(frames.blue.on, r.blue);
        EXPECT_EQ(global().BoardMessage,
                  Format_Board_Message(QStringLiteral("uw tegenstander gebruikt ") + QString::fromUtf8(r.sentence)));
        EXPECT_FALSE(frames.red.shown);
        EXPECT_FALSE(frames.blue.shown);
        EXPECT_FALSE(panel.shown(PanelItem::DiceKader));
        EXPECT_FALSE(spel.state == before) << "the action was not applied";
        EXPECT_TRUE(bob.consumedByLocal(Kind::ActieBestand));
    }
}

} // namespace
