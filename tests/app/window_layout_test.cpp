/*
 * Checks how the main window stands when it is built: the places, captions, pictures and
 * visibility of its controls, measured in twips. The tests run directly on the BoardWindow
 * fixture, which supplies the window, its controls in ui and the game state. Most expected values
 * are written out as numbers, so a shift in the layout shows up as a mismatch; the camp places and
 * board squares come from the board geometry instead. The last two tests spoil the state or the
 * pictures first and then call the window_layout start routines, to see that leftovers of a game
 * disappear.
 */
#include "board_window_fixture.h"

#include "board/board_geometry.h"
#include "app/board_views.h"
#include "board/vehicle_tag.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace board;

namespace {

// One expected control. The left and top of a widget count from its parent, so cmdGooi at 960,
// 1200 is a place inside frDices and not on the board.
struct Placed {
    const char* name;
    QWidget* widget;
    twips::Rect at;
    QString caption;  // of a frame or button; empty for the others
};

// A widget that is neither a group box nor a button yields a null QString, which Qt compares as
// equal to the empty caption in the table. The text of a label is therefore not compared.
QString captionOf(const QWidget* w)
{
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

} // namespace

using WindowLayout = BoardWindow;

TEST_F(WindowLayout, FramesAndBoxesStandWhereDesignedWithTheirCaptions)
{
    // The frames down the left edge join without a gap: frLokaal ends at 735 where Stock begins,
    // and Stock ends at 735 + 5655 = 6390 where Homers begins. Changing one height means moving
    // the frame below it.
    const Placed controls[] = {
        {"frLokaal", ui.frLokaal, rect(0, 0, 4815, 735), QStringLiteral("Lokale Speler")},
        {"Stock", ui.Stock, rect(0, 735, 1095, 5655), QStringLiteral("Arsenaal")},
        {"Homers", ui.Homers, rect(0, 6390, 1095, 2055), QStringLiteral("Komp.")},
        {"frmGameControl", ui.frmGameControl, rect(0, 12475, 8655, 735), QStringLiteral("Spel Controle")},
        {"frExtern", ui.frExtern, rect(23125, 6300, 2175, 2700), QStringLiteral("Externe Speler")},
        {"frDices", ui.frDices, rect(12720, 6930, 2775, 2175), QStringLiteral("Actie Commando")},
        {"cmdKompasSluit", ui.cmdKompasSluit, rect(120, 1200, 855, 375), QStringLiteral("Sluit")},
        {"cmdGooi", ui.cmdGooi, rect(960, 1200, 855, 375), QStringLiteral("Gooien")},
        {"cmdKompasGebruik", ui.cmdKompasGebruik, rect(1800, 1200, 855, 375), QStringLiteral("Gebruik")},
        {"RadioYambo", ui.RadioYambo, rect(8877.5, 0, 7545, 4950), {}},
        {"imgRaYaTekst", ui.imgRaYaTekst, rect(490, 1850, 6525, 2490), {}},
        {"Personnel", ui.Personnel, rect(1095, 4930, 4950, 7545), {}},
        {"imgPersTekst", ui.imgPersTekst, rect(315, 3340, 4320, 3060), {}},
        {"KampComp(0)", ui.KampComp[0], rect(3895, 10785, 855, 855), {}},
        {"KampComp(1)", ui.KampComp[1], rect(21265, 1200, 1215, 615), {}},
        {"Gevang_1", ui.Gevang_1, rect(21760, 10255, 1560, 360), {}},
        {"Gevang_2", ui.Gevang_2, rect(1890, 1920, 1560, 360), {}},
        {"Vlagdekking_1", ui.Vlagdekking_1, rect(2935, 7750, 415, 2120), {}},
        {"Vlagdekking_2", ui.Vlagdekking_2, rect(20825, 4445, 2120, 415), {}},
    };
    for (const Placed& c : controls) {
        EXPECT_EQ(rect(c.widget), c.at) << c.name;
        EXPECT_EQ(captionOf(c.widget), c.caption) << c.name;
    }
    // The height of msgBoard and the size of cmd_Info are left open here; only the values compared
    // below are fixed.
    const twips::Rect board = rect(ui.msgBoard);
    EXPECT_EQ(board.left, 7635);
    EXPECT_EQ(board.top, 5475);
    EXPECT_EQ(board.width, 10000);
    const twips::Rect info = rect(ui.cmd_Info);
    EXPECT_EQ(info.left, 256);
    EXPECT_EQ(info.top, 1232);
    EXPECT_EQ(captionOf(ui.cmd_Info), QStringLiteral("Meer Info..."));
}

TEST_F(WindowLayout, ShowsOnlyTheThreeFramesAtTheEdges)
{
    // A child of a window that is not shown reports isVisible() as false, so without this call the
    // second loop would pass whatever the layout had hidden.
    window.show();
    for (QWidget* shown : std::initializer_list<QWidget*>{ui.frmGameControl, ui.frLokaal, ui.frExtern, ui.Speelveld})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    // The picture arrays are sampled by single elements. The list type is spelled out because the
    // controls are of different classes and a bare braced list could not deduce one.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui.frDices, ui.Stock, ui.Homers, ui.KampComp[0], ui.KampComp[1], ui.Gevang_1, ui.Gevang_2,
             ui.Vlagdekking_1, ui.Vlagdekking_2, ui.Personnel, ui.RadioYambo, ui.Kader, ui.Kader2,
             ui.Voertuig_1[0], ui.Voertuig_2[10], ui.Mijn_1[0], ui.Mijn_2_1[4]})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
}

TEST_F(WindowLayout, EveryVehicleStartsInItsCampOrOnItsIslandWithItsDesignedPicture)
{
    // Indexed by vehicle number, so both tables must have an entry for every number below
    // VehicleCount. They differ in more than the army digit: army 2's tank ends in _w where army
    // 1's ends in _o, yet the infanterie of both end in _o.
    const char* tags1[] = {"tank_1_0_o", "kanon_1_0_o", "kanon_1_0_o", "infanterie_1_0_0_o",
                           "infanterie_1_0_0_o", "infanterie_1_0_0_o", "commando_1_0_0_o", "commando_1_0_0_o",
                           "genie_1_0_0_o", "genie_1_0_0_o", "jeep_1_0_w"};
    const char* tags2[] = {"tank_2_0_w", "kanon_2_0_w", "kanon_2_0_w", "infanterie_2_0_0_o",
                           "infanterie_2_0_0_o", "infanterie_2_0_0_o", "commando_2_0_0_w", "commando_2_0_0_w",
                           "genie_2_0_0_o", "genie_2_0_0_o", "jeep_2_0_o"};
    for (int v = 0; v < VehicleCount; ++v) {
        for (Leger a : {Geregeld, Rebellen}) {
            const Picture* pic = ui.Voertuig(a)[v];
            const QString tag = QLatin1String(a == Geregeld ? tags1[v] : tags2[v]);
            // The jeep starts on the island and not in the camp, so its two places are written out
            // and campPlace is asked only for the other vehicles.
            const Point at = v == Jeep ? (a == Geregeld ? Point{22170, 10840} : Point{2310, 1230}) : campPlace(a, v);
            EXPECT_EQ(rect(pic), rect(at.x, at.y, 750, 330)) << "army " << armyNumber(a) << " vehicle " << v;
            // Both armies load from the green folder, because the folder follows the view shown;
            // the owner is told by the digit in the tag.
            EXPECT_EQ(pic->picturePath(), QStringLiteral("groen/") + tag + QStringLiteral(".gif"));
            EXPECT_EQ(pic->parentWidget(), &window);
        }
    }
}

TEST_F(WindowLayout, EveryMineStartsInItsDepotRowWithItsOwnersPicture)
{
    struct Row {
        const char* name;
        std::array<Picture*, 5>& pictures;
        std::array<double, 5> x;
        double y;
        const char* file;
    };
    // The two rows of a depot interleave, the second running from right to left. Mijn_1[0] covers
    // 2745 to 2950, where Mijn_1_2[4] begins, and that one ends at 3155, where Mijn_1[1] begins. A
    // mine in the other army's depot keeps its owner's picture, so Mijn_1_2 shows mijn_2.
    const Row rows[] = {
        {"Mijn_1", ui.Mijn_1, {2745, 3155, 3565, 3975, 4385}, 10035, "groen/mijn_1_top.gif"},
        {"Mijn_1_2", ui.Mijn_1_2, {4590, 4180, 3770, 3360, 2950}, 10035, "groen/mijn_2_top.gif"},
        {"Mijn_2", ui.Mijn_2, {20870, 21280, 21690, 22100, 22510}, 1935, "groen/mijn_2_top.gif"},
        {"Mijn_2_1", ui.Mijn_2_1, {22715, 22305, 21895, 21485, 21075}, 1935, "groen/mijn_1_top.gif"},
    };
    for (const Row& row : rows)
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(rect(row.pictures[i]), rect(row.x[i], row.y, 205, 330)) << row.name << "(" << i << ")";
            EXPECT_EQ(row.pictures[i]->picturePath(), QLatin1String(row.file)) << row.name << "(" << i << ")";
        }
}

// Every control inside a frame or box lies within it, and no two controls of one container
// overlap, so every caption and picture can be read and clicked.
TEST_F(WindowLayout, ControlsFitInsideTheirPanelsWithoutOverlapping)
{
    // "Gooien" overlaps "Sluit" and "Gebruik" by 15 twips at their designed places; it is hidden
    // whenever they show.
    const auto shownApart = [this](const QWidget* a, const QWidget* b) {
        // Matches the pair in either order, since the order in which the children are found
        // decides which of the two comes first.
        const auto either = [&](const QWidget* x, const QWidget* y) { return (a == x && b == y) || (a == y && b == x); };
        // Sluit ends at 120 + 855 = 975 while Gooien begins at 960, and Gooien ends at 1815 while
        // Gebruik begins at 1800. Sluit and Gebruik are still compared with each other.
        return either(ui.cmdGooi, ui.cmdKompasSluit) || either(ui.cmdGooi, ui.cmdKompasGebruik);
    };
    QWidget* containers[] = {ui.frLokaal, ui.frExtern, ui.frmGameControl, ui.frDices, ui.Homers,
                             ui.KampComp[0], ui.KampComp[1], ui.Gevang_1, ui.Gevang_2};
    for (QWidget* box : containers) {
        const twips::Rect outer = rect(box);
        // Deeper descendants are left out because their places count from their own parent and
        // could not be compared with the size of this box.
        QList<QWidget*> children = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        children.removeAll(ui.DiceKader);  // the frame around the chosen die lies over a die
        for (QWidget* child : children) {
            const twips::Rect r = rect(child);
            // Only the width and height of the container matter, as the child's place already
            // counts from the container's corner. Touching its edge is allowed.
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= outer.width && r.top + r.height <= outer.height)
                << child->objectName().toStdString() << " in " << box->objectName().toStdString();
            EXPECT_TRUE(r.width > 0 && r.height > 0) << child->objectName().toStdString();
        }
        for (int i = 0; i < children.size(); ++i)
            for (int j = i + 1; j < children.size(); ++j) {
                if (shownApart(children[i], children[j]))
                    continue;
                const twips::Rect a = rect(children[i]);
                const twips::Rect b = rect(children[j]);
                // Strict comparisons let neighbours touch: images 120 wide at 0 and 120 do not
                // overlap, since 120 < 0 + 120 is false.
                const bool overlap = a.left < b.left + b.width && b.left < a.left + a.width &&
                                     a.top < b.top + b.height && b.top < a.top + a.height;
                EXPECT_FALSE(overlap) << children[i]->objectName().toStdString() << " and "
                                      << children[j]->objectName().toStdString();
            }
    }
}

TEST_F(WindowLayout, CompanyBoxesAndFlagCoversLieInTheirCampsAndPrisonerBoxesOnTheirIslands)
{
    struct Inside {
        QWidget* widget;
        Vak square;
    };
    const Inside cases[] = {
        {ui.KampComp[0], Kamp1}, {ui.Vlagdekking_1, Kamp1}, {ui.KampComp[1], Kamp2},
        {ui.Vlagdekking_2, Kamp2}, {ui.Gevang_1, Eiland1},  {ui.Gevang_2, Eiland2},
    };
    for (const Inside& c : cases) {
        const twips::Rect r = rect(c.widget);
        // This rectangle holds right and bottom edges, whereas the widget's holds a width and
        // height, hence the sums in the comparison.
        const board::Rect square = squareRect(c.square);
        EXPECT_TRUE(square.left <= r.left && r.left + r.width <= square.right && square.top <= r.top &&
                    r.top + r.height <= square.bottom)
            << c.widget->objectName().toStdString() << " outside square " << c.square;
    }
}

TEST_F(WindowLayout, CompanyImagesFollowTheirDesignedRows)
{
    struct Sample {
        const char* name;
        Picture* image;
        double x, y;
    };
    // The samples sit at the ends of staggered rows, 120 apart, with 240 between neighbours. GV1
    // fits rows of 7, 6 and 7, so index 7 opens the second row at 120, 120. KmpCmp_1 alternates 4
    // and 3, which puts index 24 at 3 * 240 = 720, 6 * 120 = 720; KmpCmp_2 has rows of five,
    // giving 4 * 240 = 960, 4 * 120 = 480.
    const Sample samples[] = {
        {"GV1(6)", ui.GV1[6], 1440, 0},      {"GV1(7)", ui.GV1[7], 120, 120},
        {"GV2(12)", ui.GV2[12], 1320, 120},  {"GV2(19)", ui.GV2[19], 1440, 240},
        {"KmpCmp_1(3)", ui.KmpCmp_1[3], 720, 0}, {"KmpCmp_1(4)", ui.KmpCmp_1[4], 120, 120},
        {"KmpCmp_1(7)", ui.KmpCmp_1[7], 0, 240}, {"KmpCmp_1(24)", ui.KmpCmp_1[24], 720, 720},
        {"KmpCmp_2(5)", ui.KmpCmp_2[5], 120, 120}, {"KmpCmp_2(24)", ui.KmpCmp_2[24], 960, 480},
        {"Image2(0)", ui.Image2[0], 120, 360},  {"Image2(24)", ui.Image2[24], 120, 1800},
    };
    for (const Sample& s : samples)
        EXPECT_EQ(rect(s.image), rect(s.x, s.y, 120, 120)) << s.name;
}

TEST_F(WindowLayout, StartClearsTheMessageBoardAndTheOccupancy)
{
    // Leftovers are planted first; otherwise the checks could pass although nothing had been
    // cleared.
    global().BoardMessage = QStringLiteral("oud");
    state.Bezetting(40) = 3;
    window_layout::Init_Speelveld(ui, state);
    EXPECT_TRUE(global().BoardMessage.isEmpty());
    EXPECT_EQ(state.Bezetting(40), 0);
}

// The start places serve a new game as well: a picture left in the Stock frame or turned for
// the brown view goes back to its green start place on the board.
TEST_F(WindowLayout, StartPlacesAgainAfterAGameInTheBrownView)
{
    // The vehicle must be army 2's: in the brown view that is the player's own army, whose lost
    // vehicles go into the Stock frame.
    state.VehPos(Rebellen, 5) = Arsenaal;
    state.MijnGer(2) = Kamp2;
    board_view::Toon_Speelveld_Bruin(ui, state);
    // Stops the test here if the picture never entered the frame, as its return to the window
    // would then prove nothing.
    ASSERT_EQ(ui.Voertuig_2[5]->parentWidget(), ui.Stock);

    // The argument chooses the view, not the army to place: called with Geregeld, it also puts
    // army 2's vehicles back.
    window_layout::placeStartVehicles(ui, Geregeld);
    window_layout::placeStartMines(ui, Geregeld);
    EXPECT_EQ(ui.Voertuig_2[5]->parentWidget(), &window);
    // These numbers hold only once the picture is a child of the window again, because inside
    // Stock they would count from the frame's corner.
    EXPECT_EQ(rect(ui.Voertuig_2[5]), rect(20470, 3165, 750, 330));
    EXPECT_EQ(ui.Voertuig_2[5]->picturePath(), QStringLiteral("groen/infanterie_2_0_0_o.gif"));
    EXPECT_EQ(rect(ui.Mijn_1[0]), rect(2745, 10035, 205, 330));
    EXPECT_EQ(ui.Mijn_2_1[2]->picturePath(), QStringLiteral("groen/mijn_1_top.gif"));
}
