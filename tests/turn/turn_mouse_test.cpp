/*
 * Drives a turn with real mouse events on the main window and checks the phase, the board state
 * and the pictures that follow. TurnMouseWindow ties the window, the game data and the mouse
 * handling together, and its helpers turn vehicles and squares into clicks at window coordinates.
 * TurnMouseTest runs its cases for both armies, while GreenTurnTest plays army 1 only. The tests
 * set the phase and dice by hand, and a camp vehicle needs firstLoad after it is chosen, because
 * no turn machine runs here.
 */
#include "turn/turn_mouse.h"

#include "tests/app/board_window_fixture.h"
#include "tests/turn/rules_fixture.h"

#include "base/guards.h"
#include "cards/stock_return.h"
#include "board/board_graph.h"
#include "app/board_views.h"
#include "board/invariants.h"
#include "board/mirror.h"
#include "platform/dialogs.h"
#include "app/board_frames_controls.h"
#include "app/move_pictures.h"
#include "app/turn_mouse_controls.h"
#include "app/turn_panel_controls.h"
#include "turn/path_validation.h"
#include "tests/support/test_names.h"
#include "tests/support/rewire.h"
#include "tests/support/test_opponent_wait.h"

#include <QTest>
#include <QTimer>

using namespace board;
using namespace turn;

namespace {

constexpr Leger G = Geregeld;
constexpr Leger R = Rebellen;
constexpr int ClickInterval = 100;  // VehDblClickTimer in these tests, ms

// The main window's pieces in the view of the local army, played with a real mouse: clicks and
// double-clicks go through the window system onto the pictures where they stand.
class TurnMouseWindow : public BoardWindow {
protected:
    explicit TurnMouseWindow(Leger local) : local_(local) {}

    void SetUp() override
    {
        BoardWindow::SetUp();
        connectTurnMouse(ui, mouse);
        guards.SpeelveldBezig = false;
        // The army has to be set before redraw, which picks the view by it. The turn number agrees
        // with it: odd for army 1, even for army 2.
        spel.Lok = local_;
        spel.Ext = otherArmy(spel.Lok);
        spel.beurt.Beurt = spel.Lok == G ? 1 : 2;
        spel.state = state;
        ui.VehDblClickTimer->setInterval(ClickInterval);
        // Takes the place of the message boxes: it notes the title and gives the reply preset in
        // answer, so no test waits for a person.
        platform::setMsgAnswerer([this](const QString& title, const QString&) {
            asked << title;
            return answer;
        });
        redraw();
        window.resize(1700, 900);
        window.show();
        // Clicks reach the pictures through the window system, so the window must be on screen
        // before the first one.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The answerer captures this fixture and must not outlive it.
    void TearDown() override { platform::setMsgAnswerer({}); }

    Leger lok() const { return spel.Lok; }

    // The board drawn from the state in the local army's view.
    void redraw()
    {
        if (spel.Lok == G)
            board_view::Toon_Speelveld_Groen(ui, spel.state);
        else
            board_view::Toon_Speelveld_Bruin(ui, spel.state);
    }
    // Takes over only the state of b; the pictures recorded there are not used, and the window is
    // drawn anew from the state.
    void arrange(const rules_test::Board& b)
    {
        spel.state = b.s;
        redraw();
    }

    QPoint windowPoint(QWidget* w, QPoint at) const { return w->mapTo(&window, at); }
    void doubleClick(QWidget* w)
    {
        // The event goes to the window and not to w itself, so a picture covered by another at
        // this point would not receive it.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, windowPoint(w, w->rect().center()));
    }
    // A slow click: the double-click time passes before anything else happens.
    void slowClick(QWidget* w)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, windowPoint(w, w->rect().center()));
        QTest::qWait(ClickInterval * 3);
    }
    void doubleClickSquare(Vak s)
    {
        const Point p = mouse.boardDblClick.viewCentre(s);
        // The centre is given in twips, while the mouse event needs whole pixels.
        const QPoint px(int(p.x / twips::PerPixel), int(p.y / twips::PerPixel));
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, windowPoint(ui.Speelveld, px));
    }
    Picture* vehicle(Leger a, int v) { return ui.Voertuig(a).at(std::size_t(v)); }

    // What the turn machine does on entering a camp state: the first load of the chosen vehicle.
    void firstLoad()
    {
        spel.beurt.KampVoertuigNieuw = true;
        // The vehicle comes from the slot of the current action and not from the number of the
        // die: a tank chosen first with die 2 is found in Veh1.
        const qint16 veh = slotOf(spel.beurt.BeurtStatus) == 2 ? spel.beurt.Veh2 : spel.beurt.Veh1;
        mouse.campLoading.Lading_Kampvoertuig(spel.Lok, veh);
    }

    void expectSound() const
    {
        const QStringList broken = checkInvariants(spel.state);
        EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
    }

    // Members are built from top to bottom, and several take those above them: guards needs
    // opponentWait, pictures needs spel.state, and mouse needs nearly all. Moving one below its
    // user would hand out an object that is not built yet.
    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    Spel spel;
    MovePictures pictures{ui, spel.state};
    cards::BoardPicks picks{spel.state, pictures};
    TurnPanelControls turnPanel{ui};
    BoardFramesControls boardFrames{ui, spel.state};
    TurnMouse mouse{spel, guards, turnPanel, boardFrames, pictures, picks};
    QStringList asked;
    platform::MsgResult answer = platform::MsgResult::Yes;

private:
    Leger local_;
};

// The same in either army's view.
class TurnMouseTest : public TurnMouseWindow, public ::testing::WithParamInterface<Leger> {
protected:
    TurnMouseTest() : TurnMouseWindow(GetParam()) {}
};

// The companies of the local army's camp become n; the rest wait in the reserve.
void campHolds(GameState& s, Leger a, qint16 n)
{
    // Must come before the next line, which overwrites the old camp count. A camp of 8 brought to
    // 3 adds 5 to the reserve; an n above the camp count takes from it.
    s.KompRes(a) += s.KompKmp(a) - n;
    s.KompKmp(a) = n;
}

TEST_P(TurnMouseTest, ATankLeavesItsCampWithASixOnDie2LoadedClickByClickIntoTheHq)
{
    // With just three companies the loading can empty the camp and run through its whole round.
    campHolds(spel.state, lok(), 3);
    redraw();
    spel.beurt.BeurtStatus = Steen2Eerst;
    spel.beurt.D1 = 2;
    spel.beurt.D2 = 6;

    doubleClick(vehicle(lok(), 0));
    ASSERT_EQ(spel.beurt.BeurtStatus, Steen2EersteKamp);
    EXPECT_EQ(spel.beurt.Veh1, 0);
    EXPECT_EQ(spel.beurt.From1, armySquares(lok()).camp);
    EXPECT_TRUE(ui.Kader->isVisible());
    EXPECT_EQ(twips::geometry(ui.Kader), twips::geometry(vehicle(lok(), 0)));
    EXPECT_FALSE(ui.Dice_2->isEnabled());
    firstLoad();
    EXPECT_EQ(spel.state.CmpVeh(lok(), 0), 1);
    EXPECT_EQ(spel.state.KompKmp(lok()), 2);

    // Slow clicks: 2, 3, then round to 1.
    for (auto [aboard, camp] : {std::pair{2, 1}, {3, 0}, {1, 2}}) {
        // Aboard and camp together stay 3: from 3 and 0 the next click puts two companies back and
        // leaves one aboard.
        slowClick(vehicle(lok(), 0));
        EXPECT_EQ(spel.state.CmpVeh(lok(), 0), aboard);
        EXPECT_EQ(spel.state.KompKmp(lok()), camp);
    }
    const QString tag = Maak_Voertuig_Tag(0, lok(), 1, 0, lok() == G ? Oost : West);
    EXPECT_EQ(spel.state.Tag(lok(), 0), tag);
    EXPECT_TRUE(vehicle(lok(), 0)->picturePath().endsWith(tag + QStringLiteral(".gif")));

    doubleClickSquare(armySquares(lok()).hq);
    // Die 2 was played first, so die 1 is still to come.
    EXPECT_EQ(spel.beurt.BeurtStatus, Steen1Over);
    // What the action file reports: FROM the camp, TO the HQ, a move.
    EXPECT_EQ(spel.beurt.From1, armySquares(lok()).camp);
    EXPECT_EQ(spel.beurt.To1, armySquares(lok()).hq);
    EXPECT_EQ(spel.beurt.Act1, Verplaatsen);
    EXPECT_EQ(spel.state.VehPos(lok(), 0), armySquares(lok()).hq);
    EXPECT_EQ(spel.state.HQAantal(lok()), 1);
    EXPECT_FALSE(ui.Kader->isVisible());
    expectSound();
}

TEST_P(TurnMouseTest, ACancelledCampVehicleGivesItsLoadBackToTheCamp)
{
    spel.beurt.BeurtStatus = Steen1Eerst;
    spel.beurt.D1 = 6;
    spel.beurt.D2 = 1;
    const qint16 camp = spel.state.KompKmp(lok());
    doubleClick(vehicle(lok(), 0));
    firstLoad();
    slowClick(vehicle(lok(), 0));
    // One company from the first load and one from the click.
    ASSERT_EQ(spel.state.CmpVeh(lok(), 0), 2);

    // Any own vehicle cancels.
    doubleClick(vehicle(lok(), 1));
    EXPECT_EQ(spel.beurt.BeurtStatus, DobbelsteenKiezen);
    EXPECT_EQ(spel.beurt.Veh1, -1);
    EXPECT_EQ(spel.beurt.Act1, GeenActie);
    EXPECT_EQ(spel.state.CmpVeh(lok(), 0), 0);
    EXPECT_EQ(spel.state.KompKmp(lok()), camp);
    EXPECT_EQ(spel.state.HQAantal(lok()), 0);
    EXPECT_EQ(spel.state.VehPos(lok(), 0), armySquares(lok()).camp);
    EXPECT_EQ(spel.state.Tag(lok(), 0), newGameState().Tag(lok(), 0));
    EXPECT_FALSE(ui.Kader->isVisible());
    expectSound();
}

TEST_P(TurnMouseTest, TheJeepTakesAtMostThreePrisonersAboardAndACancelFreesNone)
{
    // The prisoners are taken from the reserve, so the army's total stays the same for
    // expectSound.
    spel.state.KompRes(lok()) -= 5;
    spel.state.KompPrs(lok()) = 5;
    redraw();
    spel.beurt.BeurtStatus = Steen1Eerst;
    spel.beurt.D1 = 3;

    doubleClick(vehicle(lok(), Jeep));
    // The jeep goes straight to the board phase: the choice itself loads it, so firstLoad is not
    // called.
    ASSERT_EQ(spel.beurt.BeurtStatus, Steen1EersteBord);
    EXPECT_EQ(spel.state.CmpVeh(lok(), Jeep), 3);
    EXPECT_EQ(spel.state.KompPrs(lok()), 2);
    EXPECT_EQ(spel.state.Tag(lok(), Jeep), lok() == G ? QStringLiteral("jeep_1_3_w") : QStringLiteral("jeep_2_3_o"));

    // The cancel puts the passengers back; a new choice loads three again, none lost.
    doubleClick(vehicle(lok(), Jeep));
    EXPECT_EQ(spel.beurt.BeurtStatus, DobbelsteenKiezen);
    EXPECT_EQ(spel.state.CmpVeh(lok(), Jeep), 0);
    EXPECT_EQ(spel.state.KompPrs(lok()), 5);
    // The cancel went back to the choice of dice, so the phase is set again by hand. Passengers
    // left aboard or lost by the cancel would show in the counts below.
    spel.beurt.BeurtStatus = Steen1Eerst;
    doubleClick(vehicle(lok(), Jeep));
    EXPECT_EQ(spel.state.CmpVeh(lok(), Jeep), 3);
    EXPECT_EQ(spel.state.KompPrs(lok()), 2);
    expectSound();
}

// The shooter stands on square 4 facing w with two companies, the target on 6 with two.
TEST_P(TurnMouseTest, AnEnemyVehicleDoubleClickedIsShotAtEvenWithoutFuel)
{
    rules_test::Board b;
    b.put(lok(), 0, 4, West, 2);
    b.put(otherArmy(lok()), 1, 6, West, 2);
    arrange(b);
    // Too little for two steps: GreenTurnTest sees the move from 4 to 6 refused with the same
    // amount. The shot over that distance still goes through.
    spel.Brandstof(lok()) = 1;
    spel.beurt.BeurtStatus = Steen1Eerst;
    spel.beurt.D1 = 2;
    doubleClick(vehicle(lok(), 0));
    ASSERT_EQ(spel.beurt.BeurtStatus, Steen1EersteBord);

    doubleClick(vehicle(otherArmy(lok()), 1));
    EXPECT_EQ(spel.beurt.Act1, Schieten);
    EXPECT_EQ(spel.beurt.To1, 6);
    EXPECT_EQ(spel.beurt.BeurtStatus, Steen2Over);
    EXPECT_EQ(spel.state.CmpVeh(otherArmy(lok()), 1), 1);
    EXPECT_EQ(spel.state.KompPrs(otherArmy(lok())), 1);
    expectSound();
}

INSTANTIATE_TEST_SUITE_P(BothViews, TurnMouseTest, ::testing::Values(G, R), test_names::ByArmy());

// Army 1's own turn in the green view.
class GreenTurnTest : public TurnMouseWindow {
protected:
    GreenTurnTest() : TurnMouseWindow(G) {}
};

TEST_F(GreenTurnTest, OnlyAPlainFirstMoveBarsItsVehicleFromTheSecondAction)
{
    rules_test::Board b;
    b.put(G, 3, 40, Oost, 1);
    arrange(b);
    spel.beurt.Veh1 = 3;
    for (auto [first, allowed] : {std::pair{Verplaatsen, false}, {Schieten, true}, {MijnAfzetten, true},
                                  {MijnOpnemen, true}, {VlagOpladen, true}}) {
        spel.beurt.BeurtStatus = Steen1Tweede;
        spel.beurt.Act1 = first;
        doubleClick(vehicle(G, 3));
        // A barred vehicle leaves the phase as it was.
        EXPECT_EQ(spel.beurt.BeurtStatus, allowed ? Steen1TweedeBord : Steen1Tweede) << first;
        // Empties the second slot, so each row makes its choice afresh.
        spel.beurt.Veh2 = -1;
    }
}

TEST_F(GreenTurnTest, WithoutFuelAMoveGoesBackToTheChoiceAndClearsTheCheck)
{
    rules_test::Board b;
    b.put(G, 0, 4, Oost, 1);
    arrange(b);
    spel.Brandstof(G) = 1;
    // A refused first action goes back to the choice of dice, a refused second one to Steen1Over,
    // where die 1 is still to be played.
    for (auto [chosen, waiting, back] : {std::tuple{Steen1Eerst, Steen1EersteBord, DobbelsteenKiezen},
                                         {Steen1Tweede, Steen1TweedeBord, Steen1Over}}) {
        spel.beurt.BeurtStatus = chosen;
        spel.beurt.D1 = 2;
        doubleClick(vehicle(G, 0));
        ASSERT_EQ(spel.beurt.BeurtStatus, waiting);
        doubleClickSquare(6);
        EXPECT_EQ(spel.beurt.BeurtStatus, back);
        EXPECT_EQ(spel.state.VehPos(G, 0), 4);
        EXPECT_FALSE(ui.Kader->isVisible());
        // Results of the path check for the refused move; left standing, they could be taken for
        // those of the next one.
        EXPECT_FALSE(spel.zij.Schot || spel.zij.MijnOppikken || spel.zij.VlagLaden || spel.zij.VoorpostGepasseerd);
        spel.beurt.Veh1 = spel.beurt.Veh2 = -1;
    }
}

TEST_F(GreenTurnTest, AnInfanterieAskedForAFlagLoadsItOnYes)
{
    for (auto [reply, act, flags] : {std::tuple{platform::MsgResult::Yes, VlagOpladen, 1},
                                     {platform::MsgResult::No, Verplaatsen, 0}}) {
        // Each reply needs a fresh board, since the round before moved the vehicle and, on Yes,
        // took a flag from the reserve.
        rules_test::Board b;
        b.put(G, 3, 68, Noord, 1);
        arrange(b);
        answer = reply;
        asked.clear();
        spel.beurt.BeurtStatus = Steen1Eerst;
        spel.beurt.D1 = 1;
        doubleClick(vehicle(G, 3));
        doubleClickSquare(Reserve1);
        EXPECT_EQ(asked, QStringList{QStringLiteral("Vlag beschikbaar")});
        EXPECT_EQ(spel.beurt.Act1, act);
        EXPECT_EQ(spel.state.VlagVeh(G), flags);
        // The move is carried out with either reply; only the flag and the recorded action differ.
        EXPECT_EQ(spel.state.VehPos(G, 3), Reserve1);
        expectSound();
    }
}

TEST_F(GreenTurnTest, AGenieDoubleClickedOntoAMinePicksItUp)
{
    rules_test::Board b;
    b.put(G, 8, 4, West, 1);
    b.layMine(R, 2, 5);
    arrange(b);
    spel.beurt.BeurtStatus = Steen1Eerst;
    spel.beurt.D1 = 1;
    doubleClick(vehicle(G, 8));
    // The click lands on the mine's own picture, yet it has to count as choosing square 5 as the
    // target.
    doubleClick(ui.Mijn_2[2]);
    EXPECT_EQ(spel.beurt.Act1, MijnOpnemen);
    EXPECT_EQ(spel.beurt.To1, 5);
    EXPECT_EQ(spel.state.VehPos(G, 8), 5);
    // Cargo 2 stands for an enemy mine, as in carryMine; an own mine would give 1.
    EXPECT_EQ(tagCargo(spel.state.Tag(G, 8), 8), 2);
    expectSound();
}

TEST_F(GreenTurnTest, ACommandoLeavingAMineSquareIsAskedToDropItsMine)
{
    rules_test::Board b;
    b.put(G, 6, 4, Oost, 1);
    // Has to follow put, which writes a tag with cargo 0 and would wipe out the mine's digit.
    b.carryMine(G, 6, G, 0);
    arrange(b);
    // The question depends on square 4 being a mine square, so the test stops here if the board
    // says otherwise.
    ASSERT_GT(MijnBeeld(4), 0);
    spel.beurt.BeurtStatus = Steen1Eerst;
    spel.beurt.D1 = 2;
    doubleClick(vehicle(G, 6));
    doubleClickSquare(6);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Mijn afzetten?")});
    EXPECT_EQ(spel.beurt.Act1, MijnAfzetten);
    // The mine stays on 4, the square left behind, and not on the target 6.
    EXPECT_EQ(spel.state.MijnGer(0), 4);
    expectSound();
}

// The clicks: which procedure each gesture reaches.
TEST_F(GreenTurnTest, ADoubleClickChoosesAndASingleClickLoadsOnceEach)
{
    // Both procedures are replaced by recorders, so the clicks do not play the game and calls
    // keeps the order in which they arrive.
    QStringList calls;
    rewire(&mouse.vehicleClicks, &VehicleClicks::enkelKlik,
           [&](Leger a, qint16 v) { calls << QStringLiteral("enkel %1 %2").arg(armyNumber(a)).arg(v); });
    rewire(&mouse.vehicleClicks, &VehicleClicks::dubbelKlik,
           [&](Leger a, qint16 v) { calls << QStringLiteral("dubbel %1 %2").arg(armyNumber(a)).arg(v); });

    doubleClick(vehicle(G, 2));
    // Waits past the click timer, so that a single click wrongly left pending would still be
    // recorded.
    QTest::qWait(ClickInterval * 3);
    EXPECT_EQ(calls, QStringList{QStringLiteral("dubbel 1 2")});

    calls.clear();
    slowClick(vehicle(R, 4));
    EXPECT_EQ(calls, QStringList{QStringLiteral("enkel 2 4")});

    // A stray click on one vehicle, then a double-click on another.
    calls.clear();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, windowPoint(vehicle(G, 1), vehicle(G, 1)->rect().center()));
    doubleClick(vehicle(G, 3));
    QTest::qWait(ClickInterval * 3);
    // The double-click acts at once, while the stray click waits for the timer and still belongs
    // to vehicle 1.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("dubbel 1 3"), QStringLiteral("enkel 1 1")}));

    // Waiting for the opponent: nothing at all.
    calls.clear();
    guards.Wachten = true;
    doubleClick(vehicle(G, 2));
    // The wait inside slowClick would also bring out a call that is merely delayed.
    slowClick(vehicle(G, 2));
    EXPECT_TRUE(calls.isEmpty());
}


} // namespace
