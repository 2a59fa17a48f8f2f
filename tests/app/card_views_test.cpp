#include "app/board_frames_controls.h"
#include "app/card_box_controls.h"

#include "board/board_geometry.h"
#include "board/kaart_bestand.h"
#include "tests/app/board_window_fixture.h"

#include <QFrame>

using namespace board;
using turn::BoardFrame;

namespace {

// The frames and the card boxes on a window's controls, as the cards and the opponent's turn
// show them.
class CardViewsOnWindow : public BoardWindow {
protected:
    BoardFramesControls frames{ui, state};
    CardBoxControls boxes{ui};
};

// A place in the army-1 view stands turned with the board while army 2's view is shown: the
// blue frame on a square's hit rectangle, a camp place and a road place.
TEST_F(CardViewsOnWindow, AFramePlaceTurnsWithTheBoard)
{
    const Vak sq = 40;
    const Size hit{double(VakRechts(sq) - VakLinks(sq)), double(VakOnder(sq) - VakBoven(sq))};
    const struct {
        const char* name;
        turn::PicturePlace place;
    } places[] = {
        {"hit rectangle", {{double(VakLinks(sq)), double(VakBoven(sq))}, hit}},
        {"camp place", {campPlace(Rebellen, 2), HorizontalPiece}},
        {"road place", {{double(VakX(sq, ColumnVertical)), double(VakY(sq, ColumnVertical))}, VerticalPiece}},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        const turn::PicturePlace& at = p.place;
        state.ZichtLeger = Geregeld;
        frames.framePlace(BoardFrame::Blue, at);
        EXPECT_EQ(rect(ui.Kader2), rect(at.at.x, at.at.y, at.size.width, at.size.height));
        state.ZichtLeger = Rebellen;
        frames.framePlace(BoardFrame::Red, at);
        EXPECT_EQ(rect(ui.Kader), rect(SpeelveldBreedte - at.at.x - at.size.width, SpeelveldHoogte - at.at.y - at.size.height,
                                       at.size.width, at.size.height));
    }
}

// A frame on a piece stands where the piece's picture stands now, whichever army owns it.
TEST_F(CardViewsOnWindow, AFrameOnAPieceCoversItsPicture)
{
    twips::place(ui.Voertuig_2[3], 3000, 4000, 330, 750);
    twips::place(ui.Mijn_1[2], 5000, 6000, 300, 300);
    frames.frameVehicle(BoardFrame::Red, Rebellen, 3);
    frames.frameMine(BoardFrame::Blue, Geregeld, 2);
    EXPECT_EQ(rect(ui.Kader), rect(ui.Voertuig_2[3]));
    EXPECT_EQ(rect(ui.Kader2), rect(ui.Mijn_1[2]));
    frames.setShown(BoardFrame::Red, true);
    EXPECT_FALSE(ui.Kader->isHidden());
    EXPECT_TRUE(ui.Kader2->isHidden());
}

// Each box shows the card's face in its own text picture, and its hint on both of its images.
TEST_F(CardViewsOnWindow, EachBoxShowsItsCardAndHint)
{
    global().AppPath = QStringLiteral("/program/");
    boxes.showCardText(cards::Box::Personnel, 30);
    boxes.showCardText(cards::Box::RadioYambo, 7);
    EXPECT_EQ(ui.imgPersTekst->picturePath(), QStringLiteral("/program/") + KaartBestand(30));
    EXPECT_EQ(ui.imgRaYaTekst->picturePath(), QStringLiteral("/program/") + KaartBestand(7));

    boxes.setHint(cards::Box::Personnel, QStringLiteral("sluiten"));
    boxes.setHint(cards::Box::RadioYambo, QStringLiteral("naar rechts"));
    EXPECT_EQ(ui.imgPersonnel->toolTip(), QStringLiteral("sluiten"));
    EXPECT_EQ(ui.imgPersTekst->toolTip(), QStringLiteral("sluiten"));
    EXPECT_EQ(ui.imgRadioYambo->toolTip(), QStringLiteral("naar rechts"));
    EXPECT_EQ(ui.imgRaYaTekst->toolTip(), QStringLiteral("naar rechts"));

    boxes.setRadioYamboShown(true);
    EXPECT_FALSE(ui.RadioYambo->isHidden());
    boxes.setRadioYamboShown(false);
    EXPECT_TRUE(ui.RadioYambo->isHidden());
}

} // namespace
