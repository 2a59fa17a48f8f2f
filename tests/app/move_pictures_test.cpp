#include "app/move_pictures.h"

#include "tests/app/board_window_fixture.h"

#include "board/board_geometry.h"
#include "app/board_views.h"
#include "board/invariants.h"
#include "board/mirror.h"
#include "turn/move.h"
#include "turn/shot.h"
#include "tests/support/test_names.h"

#include <QGroupBox>

using namespace board;

namespace {

constexpr Leger G = Geregeld;
constexpr Leger R = Rebellen;

// The main window's pictures following the moves and shots, drawn in either view.
class MovePicturesTest : public BoardWindow, public ::testing::WithParamInterface<Leger> {
protected:
    void SetUp() override
    {
        BoardWindow::SetUp();
        if (GetParam() == R)
            board_view::Draai_Speelveld(ui, state);
    }

    void move(Leger a, int v, Vak from, Vak to, Richting direct = Noord, bool drop = false)
    {
        side.Direct = direct;
        turn::Verplaats_Voertuig(state, side, cards, pictures, a, qint16(v), {from, to}, drop);
        EXPECT_TRUE(checkInvariants(state).isEmpty()) << checkInvariants(state).join(u'\n').toStdString();
    }

    // Where a picture of size s at army-1 place p stands in the view shown.
    twips::Rect shown(Point p, Size s) const
    {
        const Point at = placeInView(state.ZichtLeger, p, s);
        return {at.x, at.y, s.width, s.height};
    }

    QString viewFolder() const { return global().ArmyFolder[armyIndex(state.ZichtLeger)]; }

    turn::SideResults side;
    qint16 cards = 0;
    MovePictures pictures{ui, state};
};

TEST_P(MovePicturesTest, AVehicleMovedOutOfItsCampStandsOnItsSquareInTheViewShown)
{
    move(G, 0, Kamp1, HQ1);
    move(G, 0, HQ1, 71, Zuid);
    move(G, 0, 71, 72, Zuid);
    Picture* tank = ui.Voertuig_1[0];
    EXPECT_EQ(rect(tank), shown({double(VakX(72, 1)), double(VakY(72, 1))}, VerticalPiece));
    EXPECT_EQ(tank->picturePath(), viewFolder() + QStringLiteral("tank_1_0_z.gif"));
    EXPECT_EQ(state.HQAantal(G), 0);
}

// The HQ slot left is read back from the picture's place on the window.
TEST_P(MovePicturesTest, LeavingTheMiddleHqSlotFreesIt)
{
    for (int v : {3, 4, 5})
        move(R, v, Kamp2, HQ2);
    EXPECT_EQ(rect(ui.Voertuig_2[4]), shown(hqPlace(R, 1), HorizontalPiece));
    move(R, 4, HQ2, 100, Noord);
    EXPECT_TRUE(state.HQVrij(R, 1));
    EXPECT_FALSE(state.HQVrij(R, 0));
    EXPECT_FALSE(state.HQVrij(R, 2));
    move(R, 0, Kamp2, HQ2);
    EXPECT_EQ(rect(ui.Voertuig_2[0]), shown(hqPlace(R, 1), HorizontalPiece));
}

TEST_P(MovePicturesTest, ADroppedMineShowsOnTheSquareAndAPickedUpOneHides)
{
    // Army 1's commando 6 loaded its mine 0 in the camp and stands on square 5.
    state.MijnGer(0) = -6;
    state.Tag(G, 6) = QStringLiteral("commando_1_0_1_o");
    ui.Mijn_1[0]->hide();
    move(G, 6, Kamp1, 5, Oost);  // a card puts it there
    move(G, 6, 5, 6, Oost, true);
    Picture* mine = ui.Mijn_1[0];
    EXPECT_TRUE(mine->isVisibleTo(&window));
    EXPECT_EQ(rect(mine), shown({double(VakX(5, 0)), double(VakY(5, 0))}, HorizontalPiece));
    EXPECT_EQ(mine->picturePath(), viewFolder() + QStringLiteral("mijn_1_u.gif"));

    // Army 2's genie takes it and brings it home as a captured mine.
    move(R, 8, Kamp2, 4, West);
    side.MijnOppikken = true;
    move(R, 8, 4, 5, Oost);
    EXPECT_FALSE(mine->isVisibleTo(&window));
    EXPECT_EQ(rect(mine), shown(ownMineDepotPlace(G, 0), DepotMine));
    move(R, 8, 5, Kamp2);
    EXPECT_TRUE(ui.Mijn_2_1[0]->isVisibleTo(&window));
    EXPECT_FALSE(mine->isVisibleTo(&window));
}

TEST_P(MovePicturesTest, ADestroyedVehicleGoesIntoTheStockFrameOrBeneathIt)
{
    const Leger lok = state.ZichtLeger;
    const Leger enemy = otherArmy(lok);
    move(lok, 3, armySquares(lok).camp, 40, Oost);
    move(enemy, 2, armySquares(enemy).camp, 45, Oost);
    turn::Schiet_Op_Voertuig(state, pictures, lok, enemy, 3);
    turn::Schiet_Op_Voertuig(state, pictures, lok, lok, 2);

    Picture* own = ui.Voertuig(lok)[3];
    EXPECT_EQ(own->parentWidget(), ui.Stock);
    EXPECT_EQ(rect(own), rect(120, 360 + 480 * 3, 750, 330));
    Picture* theirs = ui.Voertuig(enemy)[2];
    EXPECT_EQ(theirs->parentWidget(), &window);
    EXPECT_EQ(rect(theirs), rect(120, 1095 + 480 * 2, 750, 330));
    EXPECT_EQ(theirs->picturePath(), viewFolder() + state.Tag(enemy, 2) + QStringLiteral(".gif"));
    EXPECT_TRUE(checkInvariants(state).isEmpty());
}

// A vehicle brought back from out of play leaves the Stock frame for its camp place.
TEST_P(MovePicturesTest, AVehicleBroughtBackFromTheStockStandsInItsCamp)
{
    const Leger lok = state.ZichtLeger;
    move(lok, 3, armySquares(lok).camp, 40, Oost);
    turn::Schiet_Op_Voertuig(state, pictures, lok, otherArmy(lok), 3); // the enemy destroys it
    ASSERT_EQ(ui.Voertuig(lok)[3]->parentWidget(), ui.Stock);

    move(lok, 3, Arsenaal, armySquares(lok).camp);
    Picture* back = ui.Voertuig(lok)[3];
    EXPECT_EQ(back->parentWidget(), &window);
    EXPECT_EQ(rect(back), shown(campPlace(lok, 3), HorizontalPiece));
}

INSTANTIATE_TEST_SUITE_P(BothViews, MovePicturesTest, ::testing::Values(G, R), test_names::ByArmy());

} // namespace
