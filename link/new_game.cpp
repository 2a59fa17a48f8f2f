#include "link/new_game.h"

#include "base/global.h"
#include "base/guards.h"
#include "base/logboek.h"
#include "board/board_views.h"
#include "board/counters_view.h"
#include "board/window_layout.h"
#include "turn/spel.h"
#include "widgets/controls.h"
#include "widgets/picture.h"

#include <QFrame>
#include <QGroupBox>

namespace new_game {

using board::Geregeld;
using board::Rebellen;

void Nieuw_Spel(Controls& ui, turn::Spel& spel, Guards& guards)
{
    Logboek(QStringLiteral("initiating new game to start at "));

    // The game's end and the running flag.
    spel.Gewonnen = false;
    spel.Verloren = false;
    guards.SpelActief = true;
    global().BoardMessage.clear();

    // Turn, view and board picture.
    spel.beurt.Beurt = 0;
    spel.beurt.BeurtStatus = turn::BeurtStart;
    spel.state.ZichtLeger = Geregeld;
    ui.Speelveld->loadPicture(board_view::pictureFolder(Geregeld) + QStringLiteral("yambo_1.bmp"));
    ui.Speelveld->repaint();

    // Dice, hands and deck.
    spel.beurt.D1 = spel.beurt.D2 = 0;
    spel.beurt.ExtD1 = spel.beurt.ExtD2 = 0;
    for (board::Leger a : board::Legers) {
        spel.deck.CardCrd(a, 1) = 0;
        spel.deck.CardCrd(a, 2) = 0;
        spel.deck.CardCnt(a) = 0;
    }
    spel.beurt.Card = 0;
    spel.deck.StackPoint = 0;
    spel.beurt.KaartenTeTrekken = 0;

    // Companies, positions, HQs, mines and flags: the opening position. The pictures of vehicles
    // taken out of play come back out of the Stock frame onto the board, among the pieces and
    // under the red and blue frames, so that a frame on a vehicle is seen.
    const board::Leger zicht = spel.state.ZichtLeger;
    spel.state = board::newGameState();
    spel.state.ZichtLeger = zicht;
    for (board::Leger a : board::Legers)
        for (Picture* vehicle : ui.Voertuig(a))
            board_view::putOnBoard(ui, vehicle);

    // What the cards left behind in the last game.
    for (board::Leger a : board::Legers) {
        spel.Brandstof(a) = 0;
        spel.Tsetse(a) = 0;
    }
    spel.TsetseVeh = 0;
}

void Init_Interface(Controls& ui, turn::Spel& spel)
{
    using board::Paneel;
    const board::GameState& s = spel.state;
    const board::Leger zicht = s.ZichtLeger;
    Logboek(QStringLiteral("initiating interface for new game at "));

    // Turn panel, message board, Stock.
    board_view::placePanel(ui, Paneel::frDices, zicht);
    board_view::placePanel(ui, Paneel::msgBoard, zicht);
    ui.Stock->show();

    // The company rows: reserve, camps, prisoners, each with its pictures, shown as far as
    // its count goes, each box placed and shown.
    counters_view::loadCompanyPictures(ui, zicht);
    for (board::Leger a : board::Legers)
        counters_view::Toon_Kompagnies(ui, s, a);
    ui.Homers->show();
    board_view::placePanel(ui, Paneel::KampComp0, zicht);
    ui.KampComp[0]->show();
    board_view::placePanel(ui, Paneel::KampComp1, zicht);
    ui.KampComp[1]->show();
    board_view::placePanel(ui, Paneel::Gevang_1, zicht);
    ui.Gevang_1->show();
    board_view::placePanel(ui, Paneel::Gevang_2, zicht);
    ui.Gevang_2->show();

    // Every vehicle with its start picture, in its camp slot or on its island.
    window_layout::placeStartVehicles(ui, zicht);
    for (board::Leger a : board::Legers) {
        for (Picture* vehicle : ui.Voertuig(a))
            vehicle->show();
    }

    // The mines: the own ones in their depots, the captured rows hidden. Their pictures are
    // reloaded here, since only a new game puts a mine back in its depot picture.
    window_layout::placeStartMines(ui, zicht);
    for (int i = 0; i < board::MineCount; ++i) {
        ui.Mijn_1[i]->show();
        ui.Mijn_1_2[i]->hide();
        ui.Mijn_2[i]->show();
        ui.Mijn_2_1[i]->hide();
    }

    // The flag covers, placed and sized for the flags home (none in a new game), so that a
    // second game does not show the last one's flags until its first turn ends.
    board_view::placePanel(ui, Paneel::Vlagdekking_1, zicht);
    board_view::placePanel(ui, Paneel::Vlagdekking_2, zicht);
    for (board::Leger a : board::Legers)
        counters_view::Toon_Vlagdekking(ui, s, a);
    ui.Vlagdekking_1->show();
    ui.Vlagdekking_2->show();
}

} // namespace new_game
