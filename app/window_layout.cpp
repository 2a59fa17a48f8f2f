#include "app/window_layout.h"

#include "widgets/controls.h"
#include "base/global.h"
#include "widgets/picture.h"
#include "widgets/twips.h"
#include "board/board_geometry.h"
#include "app/board_views.h"
#include "board/game_state.h"
#include "board/panel_places.h"
#include "board/vehicle_tag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace window_layout {

using namespace board;

namespace {

// The ground the flag covers hide: the concrete of the camps.
const QColor CoverColour(0xcf, 0xcb, 0xbf);
const QColor CoverEdge(0x8a, 0x86, 0x7c);

void place(QWidget* w, Point p, Size s)
{
    twips::place(w, p.x, p.y, s.width, s.height);
}

void placeAt(QWidget* w, Paneel p, Size s)
{
    place(w, panelPlace(p, Geregeld), s);
}

template <std::size_t N>
void placeImages(std::array<Picture*, N>& images, Point (*placeOf)(int))
{
    for (std::size_t i = 0; i < N; ++i)
        place(images[i], placeOf(int(i)), {CompanyImageSize, CompanyImageSize});
}

// The controls inside the frames, laid out to read well at 15 twips per pixel.
void placeGameControl(Controls& ui)
{
    QPushButton* buttons[] = {ui.cmdStart, ui.cmdStop, ui.cmdRules, ui.Cmd_HowTo, ui.cmdSluiten};
    for (int i = 0; i < 5; ++i)
        twips::place(buttons[i], 90 + i * 1710, 270, 1650, 375);
}

void placeLokaal(Controls& ui)
{
    twips::place(ui.User_Name, 120, 285, 1800, 360);
    twips::place(ui.ShareStatus, 2040, 285, 1215, 360);
    twips::place(ui.cmdDisconnect, 3375, 270, 1320, 375);
}

void placeExtern(Controls& ui)
{
    twips::place(ui.Combo_ExternUsers, 120, 330, 1935, 360);
    twips::place(ui.Check1, 120, 780, 1935, 330);
    twips::place(ui.cmdRequestToPlay, 120, 1215, 1935, 375);
    twips::place(ui.Cmd_AddFolder, 120, 1695, 1935, 375);
    twips::place(ui.Cmd_RemoveFolder, 120, 2175, 1935, 375);
}

// The turn panel in three rows: the dice, with the picture of both dice in the middle and the
// small dice under it; "Sluit", "Gooien" and "Gebruik" side by side at their designed places, so
// that with a card on view, when "Gooien" is hidden, "Sluit" and the card button stand on
// either side of its place; under them the card thumbnails and "Einde Beurt", wide enough for
// its caption. No two controls overlap but "Gooien" and the card buttons, by 15 twips, which are
// never shown together. The frame around the chosen die has the dice's top and size, so only
// its Left follows the die chosen.
void placeDices(Controls& ui)
{
    constexpr Twips diceTop = 315;
    constexpr Twips die = 600;
    twips::place(ui.Dice_1, 225, diceTop, die, die);
    twips::place(ui.Dices, 1087, diceTop + 60, die, die / 2);
    twips::place(ui.Dice_2, 1950, diceTop, die, die);
    twips::place(ui.DiceKader, 225, diceTop, die, die);
    constexpr Twips miniDie = 270;
    twips::place(ui.MiniDice_1, 1087, diceTop + 420, miniDie, miniDie);
    twips::place(ui.MiniDice_2, 1087 + die - miniDie, diceTop + 420, miniDie, miniDie);

    constexpr Twips buttonTop = 1200;
    constexpr Size button{855, 375};
    twips::place(ui.cmdKompasSluit, 120, buttonTop, button.width, button.height);
    twips::place(ui.cmdGooi, 960, buttonTop, button.width, button.height);
    twips::place(ui.cmdKompasGebruik, 1800, buttonTop, button.width, button.height);

    constexpr Twips bottomTop = 1650;
    Picture* thumbnails[] = {ui.KK1, ui.KK2, ui.KK3};
    for (int i = 0; i < 3; ++i)
        twips::place(thumbnails[i], 120 + i * 270, bottomTop, 255, 340);
    twips::place(ui.cmdEindeBeurt, 960, bottomTop, 2 * button.width - 15, button.height);
}

void placeCardBoxes(Controls& ui)
{
    // Radio Yambo: centred at the top of the board.
    place(ui.RadioYambo, {(SpeelveldBreedte - RadioYamboSize.width) / 2, 0}, RadioYamboSize);
    place(ui.imgRadioYambo, {0, 0}, RadioYamboSize);
    twips::place(ui.imgRaYaTekst, 490, 1850, 6525, 2490);
    // Personnel: right of the reserve column, standing on the game control frame.
    place(ui.Personnel, {HomersSize.width, SpeelveldHoogte - (GameControlSize.height + PersonnelSize.height)}, PersonnelSize);
    place(ui.imgPersonnel, {0, 0}, PersonnelSize);
    twips::place(ui.imgPersTekst, 315, 3340, 4320, 3060);
    twips::place(ui.cmd_Info, 256, 1232, 1500, 375);
}

void makeCover(QFrame* cover)
{
    cover->setFrameStyle(QFrame::NoFrame);
    cover->setStyleSheet(QStringLiteral("QFrame { background: %1; border: 1px solid %2; }")
                             .arg(CoverColour.name(), CoverEdge.name()));
}

} // namespace

void placeStartVehicles(Controls& ui, Leger zicht)
{
    for (Leger a : {Geregeld, Rebellen}) {
        for (int v = 0; v < VehicleCount; ++v) {
            Picture* pic = ui.Voertuig(a)[v];
            board_view::putOnBoard(ui, pic);
            const QString name = Maak_Voertuig_Tag(qint16(v), a, 0, 0, newGameHeading(a, v));
            twips::resize(pic, HorizontalPiece.width, HorizontalPiece.height);
            board_view::loadViewPicture(pic, zicht, name + QStringLiteral(".gif"));
            if (v == Jeep)
                board_view::placeOnIsland(pic, zicht, a);
            else
                board_view::placeInCamp(pic, zicht, a, v);
        }
    }
}

void placeStartMines(Controls& ui, Leger zicht)
{
    struct Row {
        std::array<Picture*, 5>& pictures;
        Point (*place)(Leger, int);
        Leger holder;
        const char* file;
    };
    const Row rows[] = {
        {ui.Mijn_1, ownMineDepotPlace, Geregeld, "mijn_1_top.gif"},
        {ui.Mijn_1_2, capturedMineDepotPlace, Geregeld, "mijn_2_top.gif"},
        {ui.Mijn_2, ownMineDepotPlace, Rebellen, "mijn_2_top.gif"},
        {ui.Mijn_2_1, capturedMineDepotPlace, Rebellen, "mijn_1_top.gif"},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < MineCount; ++i) {
            board_view::placeInDepot(row.pictures[i], zicht, row.place(row.holder, i));
            board_view::loadViewPicture(row.pictures[i], zicht, QLatin1String(row.file));
        }
    }
}

void applyDesign(Controls& ui)
{
    ui.imgRadioYambo->loadPicture(QStringLiteral(":/pictures/radioyambo.png"));
    ui.imgPersonnel->loadPicture(QStringLiteral(":/pictures/personnel.png"));
    for (Picture* thumbnail : {ui.KK1, ui.KK2, ui.KK3})
        thumbnail->loadPicture(QStringLiteral(":/pictures/kaartrug.png"));
    ui.Dices->loadPicture(QStringLiteral(":/pictures/dobbelstenen.png"));

    makeCover(ui.Vlagdekking_1);
    makeCover(ui.Vlagdekking_2);
    // The frames are solid panels over the board: the Stock frame must hide the vehicles under
    // it, and the turn panel stands over a drawn part of the board.
    for (QGroupBox* frame : {ui.Stock, ui.Homers, ui.frDices, ui.frLokaal, ui.frExtern, ui.frmGameControl})
        frame->setAutoFillBackground(true);
    ui.DiceKader->setStyleSheet(QStringLiteral("QFrame { border: 3px solid red; background: transparent; }"));
    ui.DiceKader->hide();

    // Only the board picture is seen until start-up shows the frames and the game set-up the
    // pieces and boxes; the message board shows itself when it has a text.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.Gevang_2, ui.Gevang_1, ui.Personnel, ui.RadioYambo, ui.frmGameControl, ui.frDices,
             ui.Vlagdekking_2, ui.Vlagdekking_1, ui.KampComp[0], ui.KampComp[1], ui.Homers, ui.frLokaal,
             ui.Stock, ui.frExtern})
        w->hide();
    for (auto* row : {&ui.Mijn_1, &ui.Mijn_1_2, &ui.Mijn_2, &ui.Mijn_2_1})
        for (Picture* mine : *row)
            mine->hide();
    for (Leger a : Legers)
        for (Picture* vehicle : ui.Voertuig(a))
            vehicle->hide();
}

void Init_Speelveld(Controls& ui, GameState& state)
{
    global().BoardMessage.clear();
    // The board tables are constant; what the game fills at start is the occupancy.
    state.Bezetting.fill(Leeg);
    const Leger zicht = state.ZichtLeger;

    placeStartMines(ui, zicht);

    // The panels at the edges.
    place(ui.frmGameControl, {0, SpeelveldHoogte - GameControlSize.height}, GameControlSize);
    placeGameControl(ui);
    ui.frmGameControl->show();
    place(ui.frLokaal, {0, 0}, LokaalSize);
    placeLokaal(ui);
    ui.frLokaal->show();
    place(ui.frExtern, {SpeelveldBreedte - ExternSize.width, ExternTop}, ExternSize);
    placeExtern(ui);
    ui.frExtern->show();
    placeAt(ui.frDices, Paneel::frDices, DicesSize);
    placeDices(ui);
    const twips::Rect board = twips::geometry(ui.msgBoard);
    const Point message = panelPlace(Paneel::msgBoard, Geregeld);
    twips::place(ui.msgBoard, message.x, message.y, 10000, board.height);

    placeCardBoxes(ui);

    // The left column.
    place(ui.Stock, {0, LokaalSize.height}, StockSize);
    place(ui.Homers, {0, LokaalSize.height + StockSize.height}, HomersSize);
    placeImages(ui.Image2, reserveImagePlace);

    // The company and prisoner boxes.
    placeAt(ui.KampComp[0], Paneel::KampComp0, KampComp0Size);
    placeAt(ui.KampComp[1], Paneel::KampComp1, KampComp1Size);
    placeAt(ui.Gevang_1, Paneel::Gevang_1, GevangSize);
    placeAt(ui.Gevang_2, Paneel::Gevang_2, GevangSize);
    placeImages(ui.KmpCmp_1, campImagePlace1);
    placeImages(ui.KmpCmp_2, campImagePlace2);
    placeImages(ui.GV1, prisonerImagePlace);
    placeImages(ui.GV2, prisonerImagePlace);

    placeStartVehicles(ui, zicht);

    placeAt(ui.Vlagdekking_1, Paneel::Vlagdekking_1, Vlagdekking1Size);
    placeAt(ui.Vlagdekking_2, Paneel::Vlagdekking_2, Vlagdekking2Size);
}

} // namespace window_layout
