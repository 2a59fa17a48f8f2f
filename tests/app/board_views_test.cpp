/*
 * Redraws the board from a game state through board_view and checks where the controls end up,
 * which picture each names, which parent it has and what the redraw wrote back into the state.
 * Places are in twips. Green is the view of army 1, and the brown view shows the same board given
 * a half turn, so a piece at x with width w is expected at W - x - w. The fixture lays out a new
 * game before each TEST_F; a test changes the state, calls Toon_Speelveld_Groen,
 * Toon_Speelveld_Bruin or Draai_Speelveld, and reads the controls.
 */
#include "board_window_fixture.h"

#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "app/board_views.h"
#include "board/invariants.h"
#include "board/mirror.h"
#include "board/occupancy.h"
#include "board/vehicle_tag.h"

#include <QGroupBox>

using namespace board;

namespace {

// W and H must equal the size the fixture gives Speelveld, since each turned place is worked out
// from them.
constexpr double W = 25300;
constexpr double H = 13210;

// The first road square with mine style `style` that also takes a picture facing `heading`.
Vak squareWith(MijnStijl style, Richting heading)
{
    // Both bounds are included, and the scan runs upwards, so the result is the lowest matching
    // square.
    for (int s = BordVakMin; s <= BordVakMax; ++s)
        if (MijnBeeld(s) == style && hasPiecePlace(s, heading))
            return Vak(s);
    // Callers must check for this before using the result as a square.
    return GeenVak;
}

void putOnRoad(GameState& s, Leger a, int v, Vak square, Richting heading)
{
    // The heading is held twice, in DirVeh and inside the tag that names the picture, so both are
    // set together.
    s.VehPos(a, v) = square;
    s.DirVeh(a, v) = heading;
    s.Tag(a, v) = withHeading(s.Tag(a, v), heading);
}

} // namespace

using BoardViews = BoardWindow;

TEST_F(BoardViews, PanelsFollowTheViewByTheGamesOwnTable)
{
    // The brown corners are written out, not worked out from the widget's size. Vlagdekking_1 goes
    // from left 2935 to 25300 - 3345 = 21955, which amounts to turning a width of 410.
    struct Case { const char* name; QWidget* widget; Point green; Point brown; };
    const Case cases[] = {
        {"frDices", ui.frDices, {12720, 6930}, {W - 15495, H - 9105}},
        {"msgBoard", ui.msgBoard, {7635, 5475}, {W - 17635, H - 5850}},
        {"KampComp(0)", ui.KampComp[0], {3895, 10785}, {20550, 1570}},
        {"KampComp(1)", ui.KampComp[1], {21265, 1200}, {2820, 11375}},
        {"Gevang_1", ui.Gevang_1, {21760, 10255}, {W - 23320, H - 10615}},
        {"Gevang_2", ui.Gevang_2, {1890, 1920}, {W - 3450, H - 2280}},
        {"Vlagdekking_1", ui.Vlagdekking_1, {2935, 7750}, {W - 3345, H - 9870}},
        {"Vlagdekking_2", ui.Vlagdekking_2, {20825, 4445}, {W - 22945, H - 4855}},
    };
    // A new game starts in the green view, so the first flip gives brown and the second returns to
    // green. Going there and back also shows that the panels get fixed places and do not drift
    // with repeated flips.
    board_view::Draai_Speelveld(ui, state);
    EXPECT_EQ(state.ZichtLeger, Rebellen);
    for (const Case& c : cases) {
        // Only the corner is compared; the panel's size is not part of the table.
        const twips::Rect r = rect(c.widget);
        EXPECT_EQ((Point{r.left, r.top}), c.brown) << c.name;
    }
    board_view::Draai_Speelveld(ui, state);
    EXPECT_EQ(state.ZichtLeger, Geregeld);
    for (const Case& c : cases) {
        const twips::Rect r = rect(c.widget);
        EXPECT_EQ((Point{r.left, r.top}), c.green) << c.name;
    }
    // The frames at the edges stand still.
    EXPECT_EQ(rect(ui.Stock), rect(0, 735, 1095, 5655));
    // frExtern ends at 23125 + 2175 = 25300, the right edge of the board, and Stock starts at the
    // left edge.
    EXPECT_EQ(rect(ui.frExtern), rect(23125, 6300, 2175, 2700));
}

TEST_F(BoardViews, TheFlipLoadsTheBrownBoardAndReserveAndTurnsEveryPiece)
{
    board_view::Draai_Speelveld(ui, state);

    EXPECT_EQ(ui.Speelveld->picturePath(), QStringLiteral("bruin/yambo_2.bmp"));
    for (Picture* image : ui.Image2)
        EXPECT_EQ(image->picturePath(), QStringLiteral("bruin/compagnie_2.gif"));
    // Army 1's camp vehicle 0 and its jeep, army 2's kanon 1, turned with their sizes.
    EXPECT_EQ(rect(ui.Voertuig_1[0]), rect(W - 1905 - 750, H - 7630 - 330, 750, 330));
    // The turned left edge is 25300 - 22170 - 750 = 2380 and the top is 13210 - 10840 - 330 =
    // 2040.
    EXPECT_EQ(rect(ui.Voertuig_1[10]), rect(W - 22170 - 750, H - 10840 - 330, 750, 330));
    EXPECT_EQ(rect(ui.Voertuig_2[1]), rect(W - 22585 - 750, H - 3605 - 330, 750, 330));
    EXPECT_EQ(ui.Voertuig_2[1]->picturePath(), QStringLiteral("bruin/kanon_2_0_w.gif"));
    // Depot mines are turned as if 220 wide: army 1's first mine and army 2's held row.
    EXPECT_EQ(rect(ui.Mijn_1[0]), rect(W - 2745 - 220, H - 10035 - 330, 205, 330));
    // The 220 matters: the left edge becomes 25300 - 21075 - 220 = 4005, where the real width of
    // 205 would give 4020.
    EXPECT_EQ(rect(ui.Mijn_2_1[4]), rect(W - 21075 - 220, H - 1935 - 330, 205, 330));
    // The window is not shown in this test, so isVisible would be false for everything;
    // isVisibleTo tells whether the piece would show along with the window.
    EXPECT_TRUE(ui.Mijn_1[0]->isVisibleTo(&window));
    // Nothing has been captured in a new game, so the held row is placed but stays hidden.
    EXPECT_FALSE(ui.Mijn_2_1[4]->isVisibleTo(&window));
}

TEST_F(BoardViews, AResumedGameShowsRoadPiecesTurnedAndFillsTheOccupancy)
{
    const Vak vertical = squareWith(StijlL, Noord);
    const Vak horizontal = squareWith(StijlU, Oost);
    const Vak mineL = squareWith(StijlR, Noord);
    Vak uSquare = GeenVak;  // a second square with a lying mine place
    // Starting just past `horizontal` keeps the two StijlU squares apart. With three different
    // styles among the other squares, no two pieces share one, and each occupancy value below has
    // a single source.
    for (int s = horizontal + 1; s <= BordVakMax && uSquare == GeenVak; ++s)
        if (MijnBeeld(s) == StijlU && hasPiecePlace(s, Oost))
            uSquare = Vak(s);
    for (Vak s : {vertical, horizontal, mineL, uSquare})
        ASSERT_NE(s, GeenVak);
    // The squares were looked up for Noord and Oost but the vehicles head Zuid and West: a place
    // depends on the axis only. Vertical pieces use column 1 and measure 330 x 750, horizontal
    // ones use column 0 and measure 750 x 330.
    putOnRoad(state, Geregeld, 2, vertical, Zuid);
    putOnRoad(state, Rebellen, 4, horizontal, West);
    state.MijnGer(1) = mineL;
    state.MijnReb(0) = uSquare;
    state.MijnReb(3) = Kamp1;  // army 2's mine captured by army 1
    state.MijnGer(4) = Kamp2;  // army 1's mine captured by army 2

    // The state is not reset between the views, so the brown drawing starts from a board already
    // drawn in green.
    for (Leger view : {Geregeld, Rebellen}) {
        if (view == Geregeld)
            board_view::Toon_Speelveld_Groen(ui, state);
        else
            board_view::Toon_Speelveld_Bruin(ui, state);
        // Takes a place as the green view has it and gives the rectangle expected in the current
        // view.
        const auto inView = [view](double x, double y, double w, double h) {
            return view == Geregeld ? twips::Rect{x, y, w, h} : twips::Rect{W - x - w, H - y - h, w, h};
        };
        SCOPED_TRACE(view == Geregeld ? "green view" : "brown view");
        EXPECT_EQ(rect(ui.Voertuig_1[2]), inView(VakX(vertical, 1), VakY(vertical, 1), 330, 750));
        EXPECT_EQ(rect(ui.Voertuig_2[4]), inView(VakX(horizontal, 0), VakY(horizontal, 0), 750, 330));
        EXPECT_EQ(rect(ui.Mijn_1[1]), inView(VakX(mineL, 1), VakY(mineL, 1), 330, 750));
        EXPECT_EQ(rect(ui.Mijn_2[0]), inView(VakX(uSquare, 0), VakY(uSquare, 0), 750, 330));
        const QString folder = view == Geregeld ? QStringLiteral("groen/") : QStringLiteral("bruin/");
        // The file name keeps the heading from the tag in both views; only the folder changes.
        EXPECT_EQ(ui.Voertuig_1[2]->picturePath(), folder + QStringLiteral("kanon_1_0_z.gif"));
        EXPECT_EQ(ui.Mijn_1[1]->picturePath(), folder + QStringLiteral("mijn_1_r.gif"));
        EXPECT_EQ(ui.Mijn_2[0]->picturePath(), folder + QStringLiteral("mijn_2_u.gif"));
        EXPECT_TRUE(ui.Mijn_1[1]->isVisibleTo(&window));
        // The captured mine shows in army 1's row of held mines, not in army 2's own row.
        EXPECT_TRUE(ui.Mijn_1_2[3]->isVisibleTo(&window));
        EXPECT_FALSE(ui.Mijn_2[3]->isVisibleTo(&window));
        // And the other way round, in army 2's row of held mines at the same index.
        EXPECT_TRUE(ui.Mijn_2_1[4]->isVisibleTo(&window));
        EXPECT_FALSE(ui.Mijn_1[4]->isVisibleTo(&window));
        EXPECT_EQ(rect(ui.Mijn_2_1[4]), view == Geregeld ? rect(21075, 1935, 205, 330)
                                                          : rect(W - 21075 - 220, H - 1935 - 330, 205, 330));
        // The sign tells the army and the size tells the piece. A vehicle counts as its index plus
        // one, so vehicle 2 of army 1 gives 3 and vehicle 4 of army 2 gives -5. A mine gives 12 or
        // -12 whatever its index.
        EXPECT_EQ(state.Bezetting(vertical), 3);
        EXPECT_EQ(state.Bezetting(horizontal), -5);
        EXPECT_EQ(state.Bezetting(mineL), 12);
        EXPECT_EQ(state.Bezetting(uSquare), -12);
        EXPECT_EQ(checkInvariants(state), QStringList());
    }
}

TEST_F(BoardViews, ThreeVehiclesInAnHQTakeSlotsInIndexOrderAndASecondRedrawChangesNothing)
{
    // The vehicles are entered out of order on purpose, so that slots given out by index can be
    // told from slots given out by order of entry.
    for (int v : {8, 0, 3})
        state.VehPos(Rebellen, v) = HQ2;
    board_view::Toon_Speelveld_Groen(ui, state);
    // The copy is compared as a whole, so a count or slot that the second redraw added to instead
    // of rebuilding would show up.
    const GameState once = state;
    board_view::Toon_Speelveld_Groen(ui, state);

    EXPECT_EQ(state, once);
    EXPECT_EQ(state.HQAantal(Rebellen), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(state.HQVrij(Rebellen, k));
    // The slots lie 480 apart from 5680 down, so vehicles 0, 3 and 8 stand at 5680, 6160 and 6640.
    EXPECT_EQ(rect(ui.Voertuig_2[0]), rect(19635, 5680, 750, 330));
    EXPECT_EQ(rect(ui.Voertuig_2[3]), rect(19635, 6160, 750, 330));
    EXPECT_EQ(rect(ui.Voertuig_2[8]), rect(19635, 6640, 750, 330));
    EXPECT_EQ(checkInvariants(state), QStringList());
}

// The redraw rebuilds the occupancy exactly as the headless rebuild does, and every vehicle in
// an HQ stands at the place of its slot, in either view, with a partial and a full HQ.
TEST_F(BoardViews, TheRedrawRebuildsTheOccupancyAndPlacesHqVehiclesByTheirSlot)
{
    for (Leger view : Legers) {
        SCOPED_TRACE(view == Geregeld ? "green view" : "brown view");
        // Each view starts from a fresh state, or slots left by the first pass could hide a
        // missing rebuild in the second.
        state = newGameState();
        // Army 1 fills two of its three slots, while army 2 sends one vehicle more than fits.
        for (int v : {7, 2})
            state.VehPos(Geregeld, v) = HQ1;
        for (int v : {9, 1, 4, 6})
            state.VehPos(Rebellen, v) = HQ2;
        GameState rebuilt = state;
        rebuildOccupancy(rebuilt);
        // The redraw also records the view it drew, which the headless rebuild is not told about;
        // without this line the whole-state comparison would fail on that field.
        rebuilt.ZichtLeger = view;

        if (view == Geregeld)
            board_view::Toon_Speelveld_Groen(ui, state);
        else
            board_view::Toon_Speelveld_Bruin(ui, state);

        EXPECT_EQ(state, rebuilt);
        for (Leger a : Legers)
            for (int v = 0; v < VehicleCount; ++v)
                if (const int slot = state.HQPlek(a, v); slot != GeenHQPlek) {
                    // hqPlace gives the place as the green view has it, and placeInView turns it
                    // for the brown one.
                    const Point at = placeInView(view, hqPlace(a, slot), HorizontalPiece);
                    EXPECT_EQ(rect(ui.Voertuig(a)[v]), rect(at.x, at.y, 750, 330))
                        << "army " << armyNumber(a) << " vehicle " << v;
                }
        // Slots go by index, so vehicles 1, 4 and 6 take the three and 9 is left over.
        EXPECT_EQ(state.HQPlek(Rebellen, 9), GeenHQPlek);  // the fourth finds no slot
    }
}

TEST_F(BoardViews, OutOfPlayVehiclesStandInTheStockForTheViewArmyAndUnderItForTheOther)
{
    state.VehPos(Geregeld, 4) = Arsenaal;
    state.VehPos(Rebellen, 7) = Arsenaal;
    // The isVisible check below needs the window and the Stock frame to be really shown.
    window.show();
    ui.Stock->show();

    for (Leger view : {Geregeld, Rebellen}) {
        SCOPED_TRACE(view == Geregeld ? "green view" : "brown view");
        if (view == Geregeld)
            board_view::Toon_Speelveld_Groen(ui, state);
        else
            board_view::Toon_Speelveld_Bruin(ui, state);
        Picture* own = view == Geregeld ? ui.Voertuig_1[4] : ui.Voertuig_2[7];
        Picture* other = view == Geregeld ? ui.Voertuig_2[7] : ui.Voertuig_1[4];
        const int ownIndex = view == Geregeld ? 4 : 7;
        const int otherIndex = view == Geregeld ? 7 : 4;

        EXPECT_EQ(own->parentWidget(), ui.Stock);
        // This place is relative to the Stock frame: vehicle 4 stands at 360 + 1920 = 2280 from
        // its top.
        EXPECT_EQ(rect(own), rect(120, 360 + 480.0 * ownIndex, 750, 330));
        EXPECT_TRUE(own->isVisible());

        // The other army's vehicle lies on the window under the opaque Stock frame.
        EXPECT_EQ(other->parentWidget(), &window);
        // Here the place is relative to the window. The Stock's top is at 735 and 735 + 360 =
        // 1095, so the vehicle lies exactly behind the spot it would have inside the frame.
        EXPECT_EQ(rect(other), rect(120, 1095 + 480.0 * otherIndex, 750, 330));
        EXPECT_TRUE(ui.Stock->autoFillBackground());
        EXPECT_TRUE(ui.Stock->geometry().contains(other->geometry()));
        // Qt keeps siblings in stacking order in children(), with later ones on top, so a lower
        // index means lying underneath.
        const QObjectList order = window.children();
        EXPECT_LT(order.indexOf(other), order.indexOf(ui.Stock));
    }
    // Back in play, a vehicle from the Stock stands among the pieces again, under the frames.
    state.VehPos(Rebellen, 7) = Kamp2;
    board_view::Toon_Speelveld_Groen(ui, state);
    EXPECT_EQ(ui.Voertuig_2[7]->parentWidget(), &window);
    const QObjectList order = window.children();
    // Qt puts a widget that changes parent at the end of the list, on top of everything, so the
    // redraw has to move it back between the mines and the frames.
    EXPECT_LT(order.indexOf(ui.Voertuig_2[7]), order.indexOf(ui.Kader));
    EXPECT_GT(order.indexOf(ui.Voertuig_2[7]), order.indexOf(ui.Mijn_2_1[4]));
}

TEST_F(BoardViews, AFlipFromNoViewDrawsNothing)
{
    // Zero is neither army, so there is no other side to flip to; the view and the pictures must
    // stay as they were.
    state.ZichtLeger = static_cast<Leger>(0);
    board_view::Draai_Speelveld(ui, state);
    EXPECT_EQ(state.ZichtLeger, static_cast<Leger>(0));
    EXPECT_TRUE(ui.Image2[0]->picturePath().isEmpty());
    EXPECT_EQ(ui.Speelveld->picturePath(), QString());
}

TEST(BoardViewPlacement, PicturesAreTurnedWithTheirOwnSize)
{
    QWidget w;
    // x and y are the corner in the green view and `at` is the rectangle expected in the given
    // view. For 750 x 330 at (100, 200), brown gives 25300 - 850 = 24450 and 13210 - 530 = 12680.
    // A picture as large as the board lands on itself.
    struct Case { Leger view; double x, y, width, height; twips::Rect at; };
    const Case cases[] = {
        {Geregeld, 100, 200, 750, 330, {100, 200, 750, 330}},
        {Rebellen, 100, 200, 750, 330, {W - 850, H - 530, 750, 330}},
        {Rebellen, 100, 200, 330, 750, {W - 430, H - 950, 330, 750}},
        {Rebellen, 0, 0, W, H, {0, 0, W, H}},
    };
    for (const Case& c : cases) {
        board_view::placePicture(&w, c.view, c.x, c.y, c.width, c.height);
        EXPECT_EQ(twips::geometry(&w), c.at) << armyNumber(c.view) << " " << c.width << "x" << c.height;
    }
}

// A saved game is outside input: a picture name that is no name of that vehicle never names a
// file, and a fourth vehicle in an HQ finds no slot instead of writing past the table.
TEST_F(BoardViews, ADamagedSavedGameNamesNoOtherFileAndOverfillsNoHQ)
{
    state.Tag(Geregeld, 0) = QStringLiteral("../../kompas/raya_01");
    // This is a well-formed name, but of a tank, while vehicle 3 is infantry. Both bad tags must
    // give way to the vehicle's own name.
    state.Tag(Rebellen, 3) = QStringLiteral("tank_2_0_w");
    for (int v : {0, 1, 2, 6})
        state.VehPos(Geregeld, v) = HQ1;
    ASSERT_NO_THROW(board_view::Toon_Speelveld_Bruin(ui, state));
    EXPECT_EQ(ui.Voertuig_1[0]->picturePath(), QStringLiteral("bruin/tank_1_0_o.gif"));
    EXPECT_EQ(ui.Voertuig_2[3]->picturePath(), QStringLiteral("bruin/infanterie_2_0_0_o.gif"));
    EXPECT_EQ(state.HQAantal(Geregeld), 3);
    // Vehicle 2 holds the third slot, turned to 25300 - 4630 - 750 = 19920; vehicle 6 comes last
    // and gets none.
    EXPECT_EQ(rect(ui.Voertuig_1[2]), rect(W - 4630 - 750, H - 6620 - 330, 750, 330));
}
