#include "board_window_fixture.h"

#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "board/board_views.h"
#include "board/invariants.h"
#include "turn/move.h"
#include "app/move_pictures.h"

#include <QGroupBox>

using namespace board;

namespace {

// A road square from `from` on whose piece place takes a picture facing r.
Vak roadSquareFacing(Richting r, int from)
{
    for (int s = from; s <= BordVakMax; ++s)
        if (hasPiecePlace(s, r) && s != Reserve1 && s != Reserve2)
            return Vak(s);
    return GeenVak;
}

} // namespace

// The move routine changes pictures through the window's MovePictures; in either view each picture must
// stand where a redraw of the whole board from the same state puts it.
class MoveAndRedrawTest : public BoardWindow {
protected:
    void move(Leger a, qint16 v, Vak to, Richting heading)
    {
        r.Direct = heading;
        turn::Verplaats_Voertuig(state, r, cards, pictures, a, v, {state.VehPos(a, v), to}, false);
    }

    void expectRedrawAgrees(Leger view)
    {
        std::map<QWidget*, twips::Rect> moved;
        for (Leger a : {Geregeld, Rebellen})
            for (Picture* p : ui.Voertuig(a))
                moved[p] = rect(p);
        const GameState before = state;
        if (view == Geregeld)
            board_view::Toon_Speelveld_Groen(ui, state);
        else
            board_view::Toon_Speelveld_Bruin(ui, state);
        EXPECT_EQ(state, before);
        for (auto [picture, at] : moved)
            EXPECT_EQ(rect(picture), at) << picture->objectName().toStdString();
    }

    turn::SideResults r;
    qint16 cards = 0;
    MovePictures pictures{ui, state};
};

TEST_F(MoveAndRedrawTest, MovesInEitherViewLeavePicturesWhereARedrawPutsThem)
{
    const Vak north = roadSquareFacing(Noord, 30);
    const Vak west = roadSquareFacing(West, north + 1);
    const Vak east = roadSquareFacing(Oost, west + 1);
    ASSERT_NE(east, GeenVak);
    for (Leger view : {Geregeld, Rebellen}) {
        SCOPED_TRACE(view == Geregeld ? "green view" : "brown view");
        state = newGameState();
        if (view == Geregeld)
            board_view::Toon_Speelveld_Groen(ui, state);
        else
            board_view::Toon_Speelveld_Bruin(ui, state);

        move(Geregeld, 0, HQ1, Oost);
        move(Geregeld, 1, HQ1, Oost);
        // Leaving the HQ frees the slot the vehicle took.
        move(Geregeld, 1, north, Noord);
        EXPECT_FALSE(state.HQVrij(Geregeld, 0));
        EXPECT_TRUE(state.HQVrij(Geregeld, 1));
        move(Geregeld, 0, west, West);
        move(Rebellen, 3, east, Oost);
        EXPECT_EQ(checkInvariants(state), QStringList());
        expectRedrawAgrees(view);
    }
}
