#include "turn/turn_mouse.h"

#include "widgets/controls.h"
#include "widgets/picture.h"

namespace turn {

using namespace board;

TurnMouse::TurnMouse(Spel& spel, Guards& guards, Controls& ui, PiecePictures& pictures, ChoicePicks& picks,
                     QObject* parent)
    : campLoading(spel, pictures)
    , boardDblClick(spel, guards, ui, pictures)
    , vehicleChoice(spel, guards, ui, pictures, boardDblClick, picks)
    , vehicleClicks(ui, guards, parent)
{
    QObject::connect(&vehicleClicks, &VehicleClicks::enkelKlik, &vehicleClicks,
                     [this](Leger a, qint16 veh) { campLoading.Lading_Kampvoertuig(a, veh); });
    QObject::connect(&vehicleClicks, &VehicleClicks::dubbelKlik, &vehicleClicks,
                     [this](Leger a, qint16 veh) { vehicleChoice.Kies_Voertuig(a, veh); });
}

void TurnMouse::connectControls(Controls& ui)
{
    vehicleClicks.connectTimer();
    QObject* context = &vehicleClicks;
    for (Leger a : Legers) {
        for (qint16 veh = 0; veh < VehicleCount; ++veh) {
            Picture* picture = ui.Voertuig(a).at(std::size_t(veh));
            QObject::connect(picture, &Picture::clicked, context, [this, a, veh] { vehicleClicks.Voertuig_Click(a, veh); });
            QObject::connect(picture, &Picture::doubleClicked, context,
                             [this, a, veh] { vehicleClicks.Voertuig_DblClick(a, veh); });
        }
    }
    for (int i = 0; i < MineCount; ++i) {
        QObject::connect(ui.Mijn_1.at(std::size_t(i)), &Picture::doubleClicked, context,
                         [this, i] { boardDblClick.Mijn_DblClick(Geregeld, i); });
        QObject::connect(ui.Mijn_2.at(std::size_t(i)), &Picture::doubleClicked, context,
                         [this, i] { boardDblClick.Mijn_DblClick(Rebellen, i); });
    }
    QObject::connect(ui.Speelveld, &Picture::mouseDownAt, context,
                     [this](double x, double y) { boardDblClick.Speelveld_MouseDown(x, y); });
    QObject::connect(ui.Speelveld, &Picture::doubleClicked, context, [this] { boardDblClick.Speelveld_DblClick(); });
}

} // namespace turn
