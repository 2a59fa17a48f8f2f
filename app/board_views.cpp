/*
 * Draws the whole board in one army's view and puts single pictures at their places in it. Places
 * are kept as army 1 sees them: placePicture and placeInDepot turn them through placeInView, while
 * panels get theirs from panelPlace. drawBoard stores the view and rebuilds the occupancy before
 * it draws mines and vehicles, because those steps read ZichtLeger and the HQ slots back from the
 * state. Vehicle pictures change parent between the Stock frame and the window, so the parent has
 * to be right before a place is set.
 */
#include "app/board_views.h"

#include "widgets/controls.h"
#include "base/global.h"
#include "base/logboek.h"
#include "widgets/picture.h"
#include "widgets/twips.h"
#include "board/board_graph.h"
#include "app/counters_view.h"
#include "board/game_state.h"
#include "board/mirror.h"
#include "board/occupancy.h"
#include "board/panel_places.h"
#include "board/vehicle_tag.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace board_view {

using namespace board;

namespace {

// The brown view turns a depot place as if the mine were this wide.
constexpr Size DepotMirrorSize{220, 330};

// Out-of-play vehicles: first place in the Stock frame, and the step between two.
constexpr Twips StockLeft = 120;
constexpr Twips StockTop = 360;
constexpr Twips StockStep = 480;

// Folds every value other than Geregeld into Rebellen, so the folder index and the mirroring get
// one of the two armies even while ZichtLeger holds neither.
Leger shownArmy(Leger zicht)
{
    return zicht == Geregeld ? Geregeld : Rebellen;
}

QWidget* window(Controls& ui)
{
    return ui.Speelveld->parentWidget();
}

// The mine pictures of one army: its own, its own held by the enemy, the enemy's it holds.
struct MineRows {
    std::array<Picture*, 5>& own;
    std::array<Picture*, 5>& heldByEnemy;
    std::array<Picture*, 5>& enemyHeld;
};

// The captured rows swap roles with the army: Mijn_2_1 is heldByEnemy for Geregeld and enemyHeld
// for Rebellen. The result refers to the arrays in ui and copies nothing.
MineRows mineRows(Controls& ui, Leger a)
{
    if (a == Geregeld)
        return {ui.Mijn_1, ui.Mijn_2_1, ui.Mijn_1_2};
    return {ui.Mijn_2, ui.Mijn_1_2, ui.Mijn_2_1};
}

QWidget* panelWidget(Controls& ui, Paneel p)
{
    // There is no default label, so a compiler that warns about unhandled enum values points out a
    // new Paneel without a case here. placePanel hands the result straight to twips::move.
    switch (p) {
    case Paneel::frDices: return ui.frDices;
    case Paneel::msgBoard: return ui.msgBoard;
    case Paneel::KampComp0: return ui.KampComp[0];
    case Paneel::KampComp1: return ui.KampComp[1];
    case Paneel::Gevang_1: return ui.Gevang_1;
    case Paneel::Gevang_2: return ui.Gevang_2;
    case Paneel::Vlagdekking_1: return ui.Vlagdekking_1;
    case Paneel::Vlagdekking_2: return ui.Vlagdekking_2;
    }
    return nullptr;
}

void placePanels(Controls& ui, Leger zicht, std::initializer_list<Paneel> panels)
{
    for (Paneel p : panels)
        placePanel(ui, p, zicht);
}

// Army a's mines: each at its depot place, shown where the state says it lies. Mines carried
// by a vehicle stay hidden.
void drawMines(Controls& ui, const GameState& state, Leger a)
{
    const Leger zicht = state.ZichtLeger;
    const MineRows rows = mineRows(ui, a);
    const ArmySquares& own = armySquares(a);
    const ArmySquares& enemy = armySquares(otherArmy(a));
    for (int i = 0; i < MineCount; ++i) {
        Picture* mine = rows.own[i];
        // Done for each mine, wherever it lies: a mine in its own camp then only needs showing,
        // and a laid one gets its road place over this one.
        placeInDepot(mine, zicht, ownMineDepotPlace(a, i));
        const Vak pos = state.mijnen(a)(i);
        if (isRoadSquare(pos)) {
            // On a road square without a mine style the picture stays hidden, as drawBoard left
            // it.
            if (placeLaidMine(mine, zicht, a, pos))
                mine->show();
        } else if (pos == own.camp) {
            mine->show();
        } else if (pos == enemy.camp) {
            // The mine's own picture stays hidden and its counterpart in the enemy's row is shown
            // instead. That counterpart gets its place in the drawMines call for the other army,
            // so both calls are needed for a complete picture.
            rows.heldByEnemy[i]->show();
        }
        placeInDepot(rows.enemyHeld[i], zicht, capturedMineDepotPlace(a, i));
    }
}

// The picture name of a vehicle: its Tag, unless the Tag is no picture name that vehicle can
// carry (a damaged saved game); then the name is rebuilt from its companies and heading.
QString pictureName(const GameState& state, Leger a, int v)
{
    const QString& tag = state.Tag(a, v);
    if (isValidTag(tag, v, a))
        return tag;
    Logboek(QStringLiteral("ignoring picture name \"%1\" of vehicle %2 of army %3 at ").arg(tag).arg(v).arg(armyNumber(a)));
    // The parts are forced into range before the name is built: an invalid heading becomes Oost, a
    // company count of 14 becomes 9 and one of -2 becomes 0.
    const Richting heading = isHeading(state.DirVeh(a, v)) ? state.DirVeh(a, v) : Oost;
    return Maak_Voertuig_Tag(qint16(v), a, qint16(qBound(0, int(state.CmpVeh(a, v)), 9)), 0, heading);
}

// Vehicle v of army a at its place: out of play, in its camp, in its HQ slot (HQPlek), on its
// prison island or on its road square.
void drawVehicle(Controls& ui, const GameState& state, Leger a, int v)
{
    const Leger zicht = state.ZichtLeger;
    const ArmySquares& own = armySquares(a);
    Picture* pic = ui.Voertuig(a)[v];
    // Hidden until the last line, so no half-finished step is seen. putOnBoard and moveOutOfPlay
    // keep the visibility they find and do not show it early.
    pic->hide();
    // A starting size for positions that set no place below, such as an HQ vehicle without a slot;
    // placeOnSquare sets the size again to suit the heading.
    twips::resize(pic, HorizontalPiece.width, HorizontalPiece.height);
    loadViewPicture(pic, zicht, pictureName(state, a, v) + QStringLiteral(".gif"));

    const Vak pos = state.VehPos(a, v);
    if (pos == Arsenaal) {
        putOutOfPlay(ui, zicht, a, v);
    } else {
        putOnBoard(ui, pic);
        if (pos == own.camp && v < Jeep) {
            placeInCamp(pic, zicht, a, v);
        } else if (pos == own.hq) {
            if (const int slot = state.HQPlek(a, v); slot != GeenHQPlek)
                placeInHQ(pic, zicht, a, slot);
        } else if (pos == own.island) {
            placeOnIsland(pic, zicht, a);
        } else if (isRoadSquare(pos)) {
            placeOnSquare(pic, zicht, pos, state.DirVeh(a, v));
        }
    }
    pic->show();
}

void drawBoard(Controls& ui, GameState& state, Leger zicht)
{
    state.ZichtLeger = zicht;
    rebuildOccupancy(state);

    const bool green = zicht == Geregeld;
    ui.Speelveld->loadPicture(pictureFolder(zicht) + (green ? QStringLiteral("yambo_1.bmp") : QStringLiteral("yambo_2.bmp")));
    placePanels(ui, zicht, {Paneel::frDices, Paneel::msgBoard});

    // The reserve row shows the companies of the view army, so its pictures change with the view.
    // This also refills the row that Draai_Speelveld has just emptied.
    counters_view::loadReservePictures(ui, zicht);

    placePanels(ui, zicht, {Paneel::KampComp0, Paneel::KampComp1, Paneel::Gevang_1, Paneel::Gevang_2});

    // drawMines shows pictures but hides none, so all four rows start hidden; otherwise a mine
    // would still be seen where it lay before.
    for (auto* row : {&ui.Mijn_1, &ui.Mijn_1_2, &ui.Mijn_2, &ui.Mijn_2_1})
        for (Picture* mine : *row)
            mine->hide();
    drawMines(ui, state, Geregeld);
    drawMines(ui, state, Rebellen);

    for (int v = 0; v < VehicleCount; ++v)
        for (Leger a : Legers)
            drawVehicle(ui, state, a, v);

    placePanels(ui, zicht, {Paneel::Vlagdekking_1, Paneel::Vlagdekking_2});
}

} // namespace

QString pictureFolder(Leger zicht)
{
    return global().ArmyFolder[armyIndex(shownArmy(zicht))];
}

void loadViewPicture(Picture* picture, Leger zicht, const QString& fileName)
{
    picture->loadPicture(pictureFolder(zicht) + fileName);
}

void placePicture(QWidget* w, Leger zicht, Point p, Size s)
{
    const Point at = placeInView(shownArmy(zicht), p, s);
    twips::place(w, at.x, at.y, s.width, s.height);
}

void placePicture(QWidget* w, Leger zicht, Twips x, Twips y, Twips width, Twips height)
{
    placePicture(w, zicht, Point{x, y}, Size{width, height});
}

void placePanel(Controls& ui, Paneel p, Leger zicht)
{
    const Point at = panelPlace(p, zicht);
    twips::move(panelWidget(ui, p), at.x, at.y);
}

void placeOnSquare(Picture* vehicle, Leger zicht, Vak s, Richting r)
{
    // The heading decides both the column used to look up the place and the piece size; the two
    // must agree, or an upright picture would stand at the place meant for a lying one.
    const int column = columnFor(r);
    placePicture(vehicle, zicht, Point{double(VakX(s, column)), double(VakY(s, column))}, pieceSize(r));
}

void placeInCamp(Picture* vehicle, Leger zicht, Leger army, int veh)
{
    placePicture(vehicle, zicht, campPlace(army, veh), HorizontalPiece);
}

void placeInHQ(Picture* vehicle, Leger zicht, Leger army, int slot)
{
    placePicture(vehicle, zicht, hqPlace(army, slot), HorizontalPiece);
}

void placeOnIsland(Picture* vehicle, Leger zicht, Leger army)
{
    const Vak island = armySquares(army).island;
    placePicture(vehicle, zicht, Point{double(VakX(island, ColumnHorizontal)), double(VakY(island, ColumnHorizontal))},
                 HorizontalPiece);
}

void placeInDepot(Picture* mine, Leger zicht, Point depot)
{
    // The turn reckons with a width of 220 but the picture is 205 wide, so in the brown view a
    // depot mine stands 15 twips further left than an exact turn would put it.
    const Point at = placeInView(shownArmy(zicht), depot, DepotMirrorSize);
    twips::place(mine, at.x, at.y, DepotMine.width, DepotMine.height);
}

bool placeLaidMine(Picture* mine, Leger zicht, Leger army, Vak s)
{
    const char* style = nullptr;
    int column = ColumnVertical;
    // Only StijlU lies across the square; StijlL and StijlR both use the upright column and size
    // and differ in the picture name. The default leaves before anything on the picture has
    // changed.
    switch (MijnBeeld(s)) {
    case StijlL: style = "l"; break;
    case StijlU: style = "u"; column = ColumnHorizontal; break;
    case StijlR: style = "r"; break;
    default: return false;
    }
    const Size size = column == ColumnVertical ? VerticalPiece : HorizontalPiece;
    placePicture(mine, zicht, Point{double(VakX(s, column)), double(VakY(s, column))}, size);
    loadViewPicture(mine, zicht, QStringLiteral("mijn_%1_%2.gif").arg(armyNumber(army)).arg(QLatin1String(style)));
    return true;
}

void putOnBoard(Controls& ui, Picture* vehicle)
{
    // A picture already on the window keeps its place in the stacking order.
    if (vehicle->parentWidget() == window(ui))
        return;
    // Read before setParent, which hides the widget. isVisibleTo asks whether the picture would
    // show inside its parent, so a vehicle in a hidden Stock frame still counts as visible.
    const bool visible = vehicle->isVisibleTo(vehicle->parentWidget());
    vehicle->setParent(window(ui));
    // stackUnder works between siblings, so it must follow the change of parent, which would
    // otherwise leave the picture on top of the frames.
    vehicle->stackUnder(ui.Kader);
    vehicle->setVisible(visible);
}

void moveOutOfPlay(Controls& ui, Picture* vehicle, bool inStockFrame, Point place)
{
    const bool visible = vehicle->isVisibleTo(vehicle->parentWidget());
    if (inStockFrame) {
        if (vehicle->parentWidget() != ui.Stock) {
            vehicle->setParent(ui.Stock);
            vehicle->raise();
        }
    } else {
        putOnBoard(ui, vehicle);
    }
    // Comes after the change of parent, because the coordinates count from the corner of the new
    // one.
    twips::place(vehicle, place.x, place.y, HorizontalPiece.width, HorizontalPiece.height);
    vehicle->setVisible(visible);
}

void putOutOfPlay(Controls& ui, Leger zicht, Leger army, int veh)
{
    // Vehicle 2 gets 360 + 480 * 2 = 1320, counted from the top of the Stock frame.
    const Twips top = StockTop + StockStep * veh;
    if (army == shownArmy(zicht)) {
        moveOutOfPlay(ui, ui.Voertuig(army)[veh], true, {StockLeft, top});
    } else {
        // On the window the frame's own corner is added: with the frame's top at 735, vehicle 2
        // comes to 735 + 1320 = 2055.
        const twips::Rect stock = twips::geometry(ui.Stock);
        moveOutOfPlay(ui, ui.Voertuig(army)[veh], false, {stock.left + StockLeft, stock.top + top});
    }
}

void Toon_Speelveld_Groen(Controls& ui, GameState& state)
{
    drawBoard(ui, state, Geregeld);
}

void Toon_Speelveld_Bruin(Controls& ui, GameState& state)
{
    drawBoard(ui, state, Rebellen);
}

void Draai_Speelveld(Controls& ui, GameState& state)
{
    for (Picture* image : ui.Image2)
        image->clearPicture();
    // The else matters: drawing the brown view sets ZichtLeger to Rebellen, and a separate second
    // test would then turn the board straight back.
    if (state.ZichtLeger == Geregeld)
        Toon_Speelveld_Bruin(ui, state);
    else if (state.ZichtLeger == Rebellen)
        Toon_Speelveld_Groen(ui, state);
}

} // namespace board_view
