#include "link/idle_reset.h"

#include "widgets/controls.h"
#include "base/global.h"
#include "base/guards.h"
#include "widgets/picture.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

void idleReset(Controls& ui, Guards& guards)
{
    global().BoardMessage.clear();
    guards.SpelActief = false;

    QWidget* panels[] = {ui.frDices, ui.Stock, ui.Homers, ui.KampComp[0], ui.KampComp[1], ui.Gevang_1, ui.Gevang_2};
    for (QWidget* panel : panels)
        panel->hide();
    for (Picture* vehicle : ui.Voertuig_1)
        vehicle->hide();
    for (Picture* vehicle : ui.Voertuig_2)
        vehicle->hide();
    for (Picture* mine : ui.Mijn_1)
        mine->hide();
    for (Picture* mine : ui.Mijn_2)
        mine->hide();
    ui.Vlagdekking_1->hide();
    ui.Vlagdekking_2->hide();

    ui.cmdStop->setEnabled(false);
    ui.cmdStart->setEnabled(true);
    ui.frLokaal->setEnabled(true);
    ui.cmdDisconnect->setEnabled(true);
    ui.cmdSluiten->setEnabled(true);
}
