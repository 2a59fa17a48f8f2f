/*
 * Puts counts straight into the game state, lets counters_view redraw one army's counters, and
 * reads the result back from the controls. Company counts appear as a number of shown images in a
 * row, and flags home as the length left of a cover. The cases share one state and one window, so
 * each sets the fields it depends on before the redraw.
 */
#include "board_window_fixture.h"

#include "app/counters_view.h"

using namespace board;

namespace {

// Gives the number of shown images, or -1 if a shown image follows a hidden one. The row length is
// deduced, as the rows differ in size.
template <std::size_t N>
int shown(const std::array<Picture*, N>& row)
{
    int n = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // isHidden is used because the window itself is not shown, which would make isVisible
        // false for each image.
        const bool visible = !row[i]->isHidden();
        // A row is always shown from its first image on, without gaps.
        if (visible && int(i) != n)
            return -1;
        n += visible;
    }
    return n;
}

} // namespace

using CountersView = BoardWindow;

TEST_F(CountersView, CompanyRowsShowTheirCountsUpToTheImagesTheyHave)
{
    struct Case { qint16 army; qint16 zicht; qint16 camp, prisoners, reserve; int campShown, prisonersShown, reserveShown; };
    const Case cases[] = {
        {1, 1, 15, 0, 10, 15, 0, 10},
        {2, 2, 25, 22, 3, 25, 20, 3},     // 22 prisoners: all 20 images
        {1, 1, 30, -2, 0, 25, 0, 0},      // counts beyond the row show all or nothing
        {0, 2, 4, 5, 7, 4, 5, 7},         // any army other than 1 is army 2
        {2, 1, 1, 1, 9, 1, 1, 25},        // army 2 while army 1 is shown: the reserve row stays
        {1, 2, 2, 3, 9, 2, 3, 25},
    };
    for (const Case& c : cases) {
        // The reserve row starts fully shown, so 25 afterwards means the redraw left it alone, as
        // it must when the army is not the one in view. A reserve of 9 would otherwise leave 9.
        for (Picture* image : ui.Image2)
            image->show();
        const Leger a = c.army == 1 ? Geregeld : Rebellen;
        state.ZichtLeger = c.zicht == 1 ? Geregeld : Rebellen;
        state.KompKmp(a) = c.camp;
        state.KompPrs(a) = c.prisoners;
        state.KompRes(a) = c.reserve;
        counters_view::Toon_Kompagnies(ui, state, a);
        SCOPED_TRACE(testing::Message() << "army " << c.army << " view " << c.zicht);
        EXPECT_EQ(shown(a == Geregeld ? ui.KmpCmp_1 : ui.KmpCmp_2), c.campShown);
        EXPECT_EQ(shown(a == Geregeld ? ui.GV1 : ui.GV2), c.prisonersShown);
        EXPECT_EQ(shown(ui.Image2), c.reserveShown);
    }
}

TEST_F(CountersView, FlagCoversShrinkByOneFifthPerFlagHome)
{
    // The length is (5 - flags) fifths of the full cover, kept between nothing and full: two flags
    // leave 3 x 424 = 1272 for army 1, seven leave 0, and -1 leaves all 2120.
    struct Case { qint16 army; qint16 flags; double length; };
    const Case cases[] = {
        {1, 0, 2120}, {1, 2, 3 * 424}, {1, 5, 0}, {1, 7, 0}, {1, -1, 2120},
        {2, 0, 2115}, {2, 2, 3 * 423}, {2, 5, 0}, {0, 1, 4 * 423}, {3, 4, 423},
    };
    for (const Case& c : cases) {
        const Leger a = c.army == 1 ? Geregeld : Rebellen;
        state.VlagKmp(a) = c.flags;
        counters_view::Toon_Vlagdekking(ui, state, a);
        SCOPED_TRACE(testing::Message() << "army " << c.army << " with " << c.flags << " flags home");
        // Army 1's cover shrinks in height and army 2's in width; the left top corner stays put in
        // both.
        if (a == Geregeld)
            EXPECT_EQ(rect(ui.Vlagdekking_1), rect(2935, 7750, 415, c.length));
        else
            EXPECT_EQ(rect(ui.Vlagdekking_2), rect(20825, 4445, c.length, 415));
    }
}
