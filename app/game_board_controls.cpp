#include "app/game_board_controls.h"

#include "app/board_views.h"
#include "app/counters_view.h"
#include "app/window_layout.h"
#include "widgets/controls.h"
#include "widgets/picture.h"

#include <QFrame>
#include <QGroupBox>

using board::Geregeld;

void GameBoardControls::hideGame(bool capturedMines)
{
    QWidget* panels[] = {ui_.frDices, ui_.Stock, ui_.Homers, ui_.KampComp[0], ui_.KampComp[1], ui_.Gevang_1, ui_.Gevang_2};
    for (QWidget* panel : panels)
        panel->hide();
    for (Picture* vehicle : ui_.Voertuig_1)
        vehicle->hide();
    for (Picture* vehicle : ui_.Voertuig_2)
        vehicle->hide();
    for (int i = 0; i < board::MineCount; ++i) {
        ui_.Mijn_1[i]->hide();
        ui_.Mijn_2[i]->hide();
        if (capturedMines) {
            ui_.Mijn_1_2[i]->hide();
            ui_.Mijn_2_1[i]->hide();
        }
    }
    ui_.Vlagdekking_1->hide();
    ui_.Vlagdekking_2->hide();
}

void GameBoardControls::showNewBoard()
{
    ui_.Speelveld->loadPicture(board_view::pictureFolder(Geregeld) + QStringLiteral("yambo_1.bmp"));
    ui_.Speelveld->repaint();
}

void GameBoardControls::putVehiclesOnBoard()
{
    // The pictures of vehicles taken out of play come back out of the Stock frame, among the
    // pieces and under the red and blue frames, so that a frame on a vehicle is seen.
    for (board::Leger a : board::Legers)
        for (Picture* vehicle : ui_.Voertuig(a))
            board_view::putOnBoard(ui_, vehicle);
}

void GameBoardControls::showNewGame(const board::GameState& s)
{
    using board::Paneel;
    const board::Leger zicht = s.ZichtLeger;

    // Turn panel, message board, Stock.
    board_view::placePanel(ui_, Paneel::frDices, zicht);
    board_view::placePanel(ui_, Paneel::msgBoard, zicht);
    ui_.Stock->show();

    // The company rows: reserve, camps, prisoners, each with its pictures, shown as far as
    // its count goes, each box placed and shown.
    counters_view::loadCompanyPictures(ui_, zicht);
    for (board::Leger a : board::Legers)
        counters_view::Toon_Kompagnies(ui_, s, a);
    ui_.Homers->show();
    board_view::placePanel(ui_, Paneel::KampComp0, zicht);
    ui_.KampComp[0]->show();
    board_view::placePanel(ui_, Paneel::KampComp1, zicht);
    ui_.KampComp[1]->show();
    board_view::placePanel(ui_, Paneel::Gevang_1, zicht);
    ui_.Gevang_1->show();
    board_view::placePanel(ui_, Paneel::Gevang_2, zicht);
    ui_.Gevang_2->show();

    // Every vehicle with its start picture, in its camp slot or on its island.
    window_layout::placeStartVehicles(ui_, zicht);
    for (board::Leger a : board::Legers) {
        for (Picture* vehicle : ui_.Voertuig(a))
            vehicle->show();
    }

    // The mines: the own ones in their depots, the captured rows hidden. Their pictures are
    // reloaded here, since only a new game puts a mine back in its depot picture.
    window_layout::placeStartMines(ui_, zicht);
    for (int i = 0; i < board::MineCount; ++i) {
        ui_.Mijn_1[i]->show();
        ui_.Mijn_1_2[i]->hide();
        ui_.Mijn_2[i]->show();
        ui_.Mijn_2_1[i]->hide();
    }

    // The flag covers, placed and sized for the flags home (none in a new game), so that a
    // second game does not show the last one's flags until its first turn ends.
    board_view::placePanel(ui_, Paneel::Vlagdekking_1, zicht);
    board_view::placePanel(ui_, Paneel::Vlagdekking_2, zicht);
    for (board::Leger a : board::Legers)
        counters_view::Toon_Vlagdekking(ui_, s, a);
    ui_.Vlagdekking_1->show();
    ui_.Vlagdekking_2->show();
}

void GameBoardControls::drawBoard(board::GameState& state, board::Leger zicht)
{
    if (zicht == Geregeld)
        board_view::Toon_Speelveld_Groen(ui_, state);
    else
        board_view::Toon_Speelveld_Bruin(ui_, state);
}

void GameBoardControls::turnBoard(board::GameState& state)
{
    board_view::Draai_Speelveld(ui_, state);
}

void GameBoardControls::showCounters(const board::GameState& state)
{
    for (board::Leger a : board::Legers)
        counters_view::Toon_Kompagnies(ui_, state, a);
    for (board::Leger a : board::Legers)
        counters_view::Toon_Vlagdekking(ui_, state, a);
}

void GameBoardControls::showTurnOf(bool own)
{
    QPalette palette = ui_.frDices->palette();
    palette.setColor(QPalette::Window, own ? QColor(96, 160, 192) : QColor(128, 128, 128));
    ui_.frDices->setPalette(palette);
    ui_.frDices->setAutoFillBackground(true);
}

void GameBoardControls::hideRadioYambo()
{
    ui_.RadioYambo->hide();
}
