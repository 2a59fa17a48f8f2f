#include "turn/dice_panel.h"

#include "base/dice.h"
#include "base/global.h"
#include "platform/wait.h"
#include "widgets/controls.h"
#include "widgets/picture.h"
#include "widgets/sound.h"

#include <QFrame>
#include <QPushButton>

using namespace turn;

namespace {

QString diePicture(qint16 face)
{
    return global().AppPath + QStringLiteral("dice") + QString::number(face) + QStringLiteral(".gif");
}

void showFrameOn(Controls& ui, const QWidget* image)
{
    ui.DiceKader->move(image->x(), ui.DiceKader->y());
    ui.DiceKader->show();
}

} // namespace

DicePanel::DicePanel(Controls& ui, Spel& spel, Sound& sound)
    : ui_(ui)
    , spel_(spel)
    , sound_(sound)
{
}

void DicePanel::Init_Gooien()
{
    spel_.beurt.D1 = 0;
    spel_.beurt.D2 = 0;
    ui_.cmdGooi->show();
    ui_.cmdGooi->setEnabled(true);
    for (QPushButton* w : {ui_.cmdKompasSluit, ui_.cmdKompasGebruik, ui_.cmdEindeBeurt}) {
        w->hide();
        w->setEnabled(false);
    }
    for (Picture* w : {ui_.Dice_1, ui_.Dice_2, ui_.Dices})
        w->setEnabled(false);
    for (Picture* w : {ui_.KK1, ui_.KK2, ui_.KK3})
        w->hide();
}

void DicePanel::cmdGooi_Click()
{
    TurnFields& b = spel_.beurt;
    const bool ofTurn = b.Beurt > 0;
    if (ofTurn && b.BeurtStatus != BeurtStart && b.BeurtStatus != NaKaart)
        return;

    // Nothing may interrupt the roll: a stop in the middle would leave a dice file that nobody
    // deletes, and a card view opened now would be left open by the new state.
    ui_.cmdGooi->setEnabled(false);
    ui_.cmdEindeBeurt->setEnabled(false);
    if (ofTurn) {
        ui_.cmdStop->setEnabled(false);
        ui_.KK1->setEnabled(false);
        ui_.KK2->setEnabled(false);
    }
    for (Picture* w : {ui_.Dice_1, ui_.Dice_2, ui_.MiniDice_1, ui_.MiniDice_2})
        w->hide();

    platform::Wait(200);
    const qint16 first = Roll_Die();
    sound_.Speel(1);
    platform::Wait(1800);
    const qint16 second = Roll_Die();

    ui_.Dice_1->loadPicture(diePicture(first));
    ui_.MiniDice_1->loadPicture(diePicture(first));
    ui_.Dice_2->loadPicture(diePicture(second));
    ui_.MiniDice_2->loadPicture(diePicture(second));
    for (Picture* w : {ui_.Dice_1, ui_.Dice_2, ui_.MiniDice_1, ui_.MiniDice_2})
        w->show();
    ui_.cmdEindeBeurt->setEnabled(true);

    if (ofTurn) {
        for (Picture* w : {ui_.Dice_1, ui_.Dice_2, ui_.Dices})
            w->setEnabled(true);
        ui_.KK1->setEnabled(false);
        ui_.KK2->setEnabled(false);
        b.BeurtStatus = DobbelsteenKiezen;
    }
    // Both dice are stored together, at the very end: the toss waits for both.
    b.D1 = first;
    b.D2 = second;
}

// The dice double-clicks: in state `from` the image leads to `to`. Choosing a die puts the
// frame on its image and takes "Einde Beurt" (and, for the first action, the other two images)
// out of reach; choosing it again undoes both.
struct DicePanel::DieChoice {
    BeurtFase from;
    BeurtFase to;
    bool choosing;
    bool othersToo;
};

void DicePanel::choose(Picture* image, std::initializer_list<Picture*> others, std::initializer_list<DieChoice> table)
{
    TurnFields& b = spel_.beurt;
    for (const DieChoice& c : table) {
        if (c.from != b.BeurtStatus)
            continue;
        b.BeurtStatus = c.to;
        if (c.choosing)
            showFrameOn(ui_, image);
        else
            ui_.DiceKader->hide();
        if (c.othersToo)
            for (Picture* other : others)
                other->setEnabled(!c.choosing);
        ui_.cmdEindeBeurt->setEnabled(!c.choosing);
        return;
    }
}

void DicePanel::Dice_1_DblClick()
{
    choose(ui_.Dice_1, {ui_.Dice_2, ui_.Dices},
           {{DobbelsteenKiezen, Steen1Eerst, true, true}, {Steen1Eerst, DobbelsteenKiezen, false, true},
            {Steen1Over, Steen1Tweede, true, false}, {Steen1Tweede, Steen1Over, false, false}});
}

void DicePanel::Dice_2_DblClick()
{
    choose(ui_.Dice_2, {ui_.Dice_1, ui_.Dices},
           {{DobbelsteenKiezen, Steen2Eerst, true, true}, {Steen2Eerst, DobbelsteenKiezen, false, true},
            {Steen2Over, Steen2Tweede, true, false}, {Steen2Tweede, Steen2Over, false, false}});
}

void DicePanel::Dices_DblClick()
{
    choose(ui_.Dices, {ui_.Dice_1, ui_.Dice_2},
           {{DobbelsteenKiezen, BeideStenen, true, true}, {BeideStenen, DobbelsteenKiezen, false, true}});
}

void DicePanel::cmdEindeBeurt_Click()
{
    TurnFields& b = spel_.beurt;
    switch (b.BeurtStatus) {
    case BeurtStart:
        // Skips the whole turn: no roll, no draws.
        b.BeurtStatus = BeurtEinde;
        break;
    case NaKaart:
    case DobbelsteenKiezen:
    case Steen2Over:
    case Steen1Over:
        // Cards earned so far are still drawn.
        b.BeurtStatus = KompasTrekken1;
        break;
    default:
        break;
    }
}
