/*
 * Ties the signals of the pictures to the handlers of the own turn's mouse. Vehicle clicks and
 * double clicks go to the vehicle handler, which also gets the timer; mines and the board go to
 * the board handler. Call it once, since a second call would make every click count twice.
 */
#include "app/turn_mouse_controls.h"

#include "turn/turn_mouse.h"
#include "widgets/controls.h"
#include "widgets/picture.h"

using namespace board;

void connectTurnMouse(Controls& ui, turn::TurnMouse& mouse)
{
    mouse.vehicleClicks.connectTimer(*ui.VehDblClickTimer);
    // As the context object it ends these connections when it is destroyed, so no lambda runs on a
    // dead handler.
    QObject* context = &mouse.vehicleClicks;
    turn::VehicleClicks& clicks = mouse.vehicleClicks;
    turn::BoardDoubleClick& board = mouse.boardDblClick;
    for (Leger a : Legers) {
        for (qint16 veh = 0; veh < VehicleCount; ++veh) {
            Picture* picture = ui.Voertuig(a).at(std::size_t(veh));
            // Army and number are captured by value, because the loop variables are gone when the
            // click comes.
            QObject::connect(picture, &Picture::clicked, context, [&clicks, a, veh] { clicks.Voertuig_Click(a, veh); });
            QObject::connect(picture, &Picture::doubleClicked, context,
                             [&clicks, a, veh] { clicks.Voertuig_DblClick(a, veh); });
        }
    }
    for (int i = 0; i < MineCount; ++i) {
        QObject::connect(ui.Mijn_1.at(std::size_t(i)), &Picture::doubleClicked, context,
                         [&board, i] { board.Mijn_DblClick(Geregeld, i); });
        QObject::connect(ui.Mijn_2.at(std::size_t(i)), &Picture::doubleClicked, context,
                         [&board, i] { board.Mijn_DblClick(Rebellen, i); });
    }
    // Only the press carries a position; the double click reports none.
    QObject::connect(ui.Speelveld, &Picture::mouseDownAt, context,
                     [&board](double x, double y) { board.Speelveld_MouseDown(x, y); });
    QObject::connect(ui.Speelveld, &Picture::doubleClicked, context, [&board] { board.Speelveld_DblClick(); });
}
