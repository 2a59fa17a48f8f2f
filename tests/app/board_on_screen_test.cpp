// What a player sees of a new game, read from a grab of the window: the company rows as the
// counters say, in both views, and the red and blue frames over the pieces they mark.

#include "link/new_game.h"

#include "app/board_frames_controls.h"
#include "app/game_board_controls.h"
#include "app/turn_panel_controls.h"
#include "base/global.h"
#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "app/board_views.h"
#include "app/counters_view.h"
#include "board/invariants.h"
#include "board/vehicle_tag.h"
#include "app/window_layout.h"
#include "cards/stock_return.h"
#include "messages/message_file.h"
#include "opponent/opponent_action.h"
#include "opponent/replay.h"
#include "tests/assets/installed_data.h"
#include "tests/support/anna_against_bob.h"
#include "tests/support/fake_opponent.h"
#include "tests/widgets/painted.h"
#include "app/board_frames_controls.h"
#include "app/move_pictures.h"
#include "app/turn_panel_controls.h"
#include "turn/shot.h"
#include "turn/turn_mouse.h"
#include "widgets/controls.h"
#include "widgets/picture.h"
#include "widgets/twips.h"

#include <QFrame>
#include <functional>
#include <span>

using namespace board;
using message_kinds::Kind;

namespace {

// Anna's window with the installed pictures, a new game set up on it as the start button and
// the game sequence set it up, Anna playing army `lok` (the toss loser turns the board).
class BoardOnScreen : public AnnaAgainstBob {
protected:
    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        Global& g = global();
        g.AppPath = installedData().absolutePath() + QLatin1Char('/');
        g.ArmyFolder = {g.AppPath + QStringLiteral("groen_leger/"), g.AppPath + QStringLiteral("bruin_leger/")};
        createControls(&window, ui);
        window_layout::applyDesign(ui);
        twips::place(ui.Speelveld, 0, 0, SpeelveldBreedte, SpeelveldHoogte);
        window_layout::Init_Speelveld(ui, spel.state);
        window.resize(ui.Speelveld->size());
        window.show();
        newGame();
    }

    void newGame()
    {
        new_game::Nieuw_Spel(board, spel, guards);
        new_game::Init_Interface(board, spel);
    }

    void playAs(Leger lok)
    {
        spel.Lok = lok;
        spel.Ext = otherArmy(lok);
        if (lok == Rebellen)
            board_view::Draai_Speelveld(ui, spel.state);
    }

    // `check` in a new game for each army Anna may play: green, then brown.
    void inEachView(const std::function<void(Leger lok)>& check)
    {
        for (Leger lok : {Geregeld, Rebellen}) {
            SCOPED_TRACE(lok == Geregeld ? "green view" : "brown view");
            newGame();
            playAs(lok);
            check(lok);
        }
    }

    // The board drawn anew from the state in the view shown, as after a resume.
    void redraw()
    {
        if (spel.state.ZichtLeger == Geregeld)
            board_view::Toon_Speelveld_Groen(ui, spel.state);
        else
            board_view::Toon_Speelveld_Bruin(ui, spel.state);
    }

    void putOnRoad(Leger a, int v, Vak square, Richting heading, int companies)
    {
        GameState& s = spel.state;
        s.KompKmp(a) -= qint16(companies);
        s.CmpVeh(a, v) = qint16(companies);
        s.VehPos(a, v) = square;
        s.DirVeh(a, v) = heading;
        s.Tag(a, v) = Maak_Voertuig_Tag(qint16(v), a, qint16(companies), 0, heading);
        s.Bezetting(square) = occupantCode(a, v);
    }

    QRect at(const QWidget* w) const { return painted::placeIn(window, w); }
    Picture* vehicle(Leger a, int v) { return ui.Voertuig(a).at(std::size_t(v)); }

    QWidget window;
    Controls ui;
    GameBoardControls board{ui};
    turn::Spel spel;
    MovePictures pictures{ui, spel.state};
};

// How many images of a row the grab shows painted with `picture`.
int paintedCount(const QImage& grab, const QWidget& window, std::span<Picture* const> row, const QImage& picture)
{
    int n = 0;
    for (const Picture* image : row)
        n += painted::shows(grab, painted::placeIn(window, image), picture);
    return n;
}

QImage companyPicture(int army)
{
    return installedPicture(QStringLiteral("groen_leger/compagnie_%1.gif").arg(army));
}

// The first road square from `from` on where a piece facing west has a place and nothing
// stands.
Vak freeSquareFacingWest(const GameState& s, Vak from)
{
    for (Vak q = from; q <= BordVakMax; ++q)
        if (hasPiecePlace(q, West) && s.Bezetting(q) == Leeg && q != Reserve1 && q != Reserve2)
            return q;
    return GeenVak;
}

// His dice of this turn, both showing the first value with which the rules let action `a` go,
// and the heading it then ends with; with `anyTarget` also the first road square it may go to.
// False when no value lets it go.
bool followable(turn::Spel& spel, opponent::OpponentAction& a, bool anyTarget)
{
    for (qint16 d = 1; d <= 6; ++d) {
        spel.beurt.beurtStart();
        spel.beurt.ExtD1 = spel.beurt.ExtD2 = d;
        for (Vak to = anyTarget ? BordVakMin : a.TO; to <= (anyTarget ? BordVakMax : a.TO); ++to) {
            for (Richting dir = Noord; dir <= West; ++dir) {
                opponent::OpponentAction tried = a;
                tried.TO = to;
                tried.DIRECT = dir;
                if (opponent::planAction(spel.state, spel.beurt, spel.Lok, spel.Ext, tried).problem.isEmpty()) {
                    a = tried;
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

TEST_F(BoardOnScreen, TheCompanyRowsShowTheCountersInBothViewsAndAShotsPrisoner)
{
    inEachView([&](Leger lok) {
        // Camps 15, no prisoners, reserve 10 of the view army's companies.
        struct Row {
            const char* name;
            std::span<Picture* const> images;
            int army;  // whose company picture it shows
            int count;
        };
        const int reserveArmy = lok == Geregeld ? 1 : 2;
        const Row opening[] = {
            {"KmpCmp_1", ui.KmpCmp_1, 1, 15}, {"KmpCmp_2", ui.KmpCmp_2, 2, 15}, {"GV1", ui.GV1, 1, 0},
            {"GV2", ui.GV2, 2, 0},            {"Image2", ui.Image2, reserveArmy, 10},
        };
        QImage grab = painted::grab(window);
        for (const Row& row : opening)
            EXPECT_EQ(paintedCount(grab, window, row.images, companyPicture(row.army)), row.count) << row.name;

        // Anna's tank with one company shoots Bob's kanon with two: one of his companies is
        // taken prisoner; the counters are shown as after every turn.
        putOnRoad(lok, 0, freeSquareFacingWest(spel.state, 60), West, 1);
        putOnRoad(spel.Ext, 1, freeSquareFacingWest(spel.state, 80), West, 2);
        redraw();
        turn::Schiet_Op_Voertuig(spel.state, pictures, lok, lok, 1);
        for (Leger a : Legers)
            counters_view::Toon_Kompagnies(ui, spel.state, a);
        ASSERT_EQ(spel.state.KompPrs(spel.Ext), 1);
        grab = painted::grab(window);
        const bool greenShot = lok == Geregeld;
        const Row afterShot[] = {
            {"KmpCmp_1", ui.KmpCmp_1, 1, greenShot ? 14 : 13}, {"KmpCmp_2", ui.KmpCmp_2, 2, greenShot ? 13 : 14},
            {"GV1", ui.GV1, 1, greenShot ? 0 : 1},             {"GV2", ui.GV2, 2, greenShot ? 1 : 0},
            {"Image2", ui.Image2, reserveArmy, 10},
        };
        for (const Row& row : afterShot)
            EXPECT_EQ(paintedCount(grab, window, row.images, companyPicture(row.army)), row.count)
                << row.name << " after the shot";
    });
}

TEST_F(BoardOnScreen, ASecondGameStartsWithTheFlagCoversOfNoFlagHome)
{
    spel.state.VlagKmp(Geregeld) = 3;
    spel.state.VlagKmp(Rebellen) = 5;
    for (Leger a : Legers)
        counters_view::Toon_Vlagdekking(ui, spel.state, a);
    newGame();
    EXPECT_EQ(twips::geometry(ui.Vlagdekking_1), (twips::Rect{2935, 7750, 415, 2120}));
    EXPECT_EQ(twips::geometry(ui.Vlagdekking_2), (twips::Rect{20825, 4445, 2115, 415}));
}

// The red frame lies over the vehicle chosen to act: its whole edge is painted red.
TEST_F(BoardOnScreen, TheChosenVehicleShowsItsRedFrameInBothViews)
{
    inEachView([&](Leger lok) {
        cards::BoardPicks picks{spel.state, pictures};
        TurnPanelControls turnPanel{ui};
        BoardFramesControls frames{ui, spel.state};
        turn::TurnMouse mouse{spel, guards, turnPanel, frames, pictures, picks};
        spel.beurt.BeurtStatus = turn::Steen1Eerst;
        spel.beurt.D1 = 6;
        spel.beurt.D2 = 2;
        mouse.vehicleChoice.Kies_Voertuig(lok, 0);
        ASSERT_EQ(spel.beurt.BeurtStatus, turn::Steen1EersteKamp);
        EXPECT_GE(painted::ringShare(painted::grab(window), at(vehicle(lok, 0)), Qt::red), 0.95);
        ui.Kader->hide();
    });
}

// A vehicle taken out of play stands in the Stock frame when it is of the army shown; the other
// army's lies on the window under the frame, unseen.
TEST_F(BoardOnScreen, OnlyTheShownArmysVehiclesOutOfPlayAreSeen)
{
    inEachView([&](Leger lok) {
        for (Leger a : Legers)
            turn::putOutOfPlay(spel.state, pictures, a, 3, a == lok);
        const QImage grab = painted::grab(window);
        for (Leger a : Legers) {
            const Picture* p = vehicle(a, 3);
            EXPECT_EQ(painted::shows(grab, at(p), QImage(p->picturePath())), a == lok)
                << "army " << armyNumber(a) << "'s vehicle out of play";
        }
    });
}

// While the opponent's action is shown, the red frame is seen around his vehicle and the blue
// one around its target: the square or HQ slot where the vehicle then stands, or the vehicle
// it shoots at.
TEST_F(BoardOnScreen, TheReplayFramesHisVehicleAndItsTarget)
{
    enum class Act { Move, IntoHq, Shot };
    struct Case {
        const char* name;
        Leger lok;
        Act act;
    };
    const Case cases[] = {
        {"a move, green view", Geregeld, Act::Move},
        {"into his HQ, green view", Geregeld, Act::IntoHq},
        {"into his HQ, brown view", Rebellen, Act::IntoHq},
        {"a shot, brown view", Rebellen, Act::Shot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        playAs(c.lok);
        const Leger ext = spel.Ext;
        const ArmySquares& his = armySquares(ext);
        const Vak road = freeSquareFacingWest(spel.state, 60);
        putOnRoad(ext, 0, road, West, 3);
        // The vehicle shot at stands next to his tank, within reach of a die.
        Vak near = freeSquareFacingWest(spel.state, 80);
        for (int k = 0; c.act == Act::Shot && k < 2; ++k)
            if (isRoadSquare(VakBuur(road, k)) && hasPiecePlace(VakBuur(road, k), West))
                near = VakBuur(road, k);
        putOnRoad(c.lok, 1, near, West, 2);
        spel.state.VehPos(ext, 2) = his.hq;  // in HQ slot 0: the next vehicle takes slot 1
        spel.state.DirVeh(ext, 2) = ext == Geregeld ? Oost : West;
        redraw();
        ASSERT_TRUE(checkInvariants(spel.state).isEmpty());

        // An action the rules allow him: the replay follows nothing else.
        opponent::OpponentAction a;
        a.DICE = turn::Dobbelsteen1;
        a.VEH = c.act == Act::IntoHq ? 1 : 0;
        a.ACT = c.act == Act::Shot ? turn::Schieten : turn::Verplaatsen;
        a.FROM = c.act == Act::IntoHq ? his.camp : road;
        a.TO = c.act == Act::Shot ? near : his.hq;
        a.VEHTAG = c.act == Act::IntoHq ? Maak_Voertuig_Tag(1, ext, 1, 0, spel.state.DirVeh(ext, 2)) : spel.state.Tag(ext, 0);
        ASSERT_TRUE(followable(spel, a, c.act == Act::Move)) << "no die lets the action go";
        QWidget* target = c.act == Act::Shot ? vehicle(c.lok, 1) : nullptr;  // the vehicle shot at
        const QRect red = at(vehicle(ext, a.VEH));
        const QRect shotAt = target ? at(target) : QRect();

        FakeOpponent bob{shared.path(), QStringLiteral("bob"), QStringLiteral("anna")};
        ASSERT_TRUE(bob.send(Kind::ActieBestand, {{"DIRECT", QString::number(a.DIRECT)}, {"DICE", QString::number(a.DICE)},
                                                  {"VEH", QString::number(a.VEH)}, {"ACT", QString::number(a.ACT)},
                                                  {"FROM", QString::number(a.FROM)}, {"TO", QString::number(a.TO)},
                                                  {"VEHTAG", a.VEHTAG}}));
        painted::GrabOnShow shown(window, ui.Kader2);
        TurnPanelControls panel{ui};
        BoardFramesControls frames{ui, spel.state};
        ActionReplay replay{panel, frames, spel, pictures};
        replay.pauseMs = 50;
        ASSERT_TRUE(replay.Speel_Actie_Na(message_file::MessageReader(Kind::ActieBestand), [] { return true; }));
        ASSERT_EQ(shown.grabs.size(), 1u) << "the frames were not shown";
        ASSERT_EQ(spel.state.VehPos(ext, a.VEH), a.ACT == turn::Schieten ? road : a.TO) << "the action was refused";

        const QRect blue = target ? shotAt : at(vehicle(ext, a.VEH));
        EXPECT_GE(painted::ringShare(shown.grabs[0], red, Qt::red), 0.95) << "red frame";
        EXPECT_GE(painted::ringShare(shown.grabs[0], blue, Qt::blue), 0.95) << "blue frame";
    }
}
