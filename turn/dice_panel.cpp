#include "turn/dice_panel.h"

#include "base/dice.h"
#include "base/global.h"
#include "platform/wait.h"
#include "turn/action_rules.h"
#include "widgets/controls.h"
#include "widgets/picture.h"
#include "base/game_sounds.h"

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

DicePanel::DicePanel(Controls& ui, Spel& spel, GameSounds& sound)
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

// The dice double-clicks: choosing a die puts the frame on its image and takes "Einde Beurt"
// (and, for the first action, the other two images) out of reach; choosing it again undoes both.
void DicePanel::choose(Picture* image, std::initializer_list<Picture*> others, qint16 dice)
{
    TurnFields& b = spel_.beurt;
    const std::optional<BeurtFase> chosen = dieChosen(b.BeurtStatus, dice);
    const std::optional<BeurtFase> back = chosen ? std::nullopt : dieTakenBack(b.BeurtStatus, dice);
    if (!chosen && !back)
        return;
    const BeurtFase from = chosen ? b.BeurtStatus : *back;
    b.BeurtStatus = chosen ? *chosen : *back;
    if (chosen)
        showFrameOn(ui_, image);
    else
        ui_.DiceKader->hide();
    if (from == DobbelsteenKiezen)
        for (Picture* other : others)
            other->setEnabled(!chosen);
    ui_.cmdEindeBeurt->setEnabled(!chosen);
}

void DicePanel::Dice_1_DblClick()
{
    choose(ui_.Dice_1, {ui_.Dice_2, ui_.Dices}, Dobbelsteen1);
}

void DicePanel::Dice_2_DblClick()
{
    choose(ui_.Dice_2, {ui_.Dice_1, ui_.Dices}, Dobbelsteen2);
}

void DicePanel::Dices_DblClick()
{
    choose(ui_.Dices, {ui_.Dice_1, ui_.Dice_2}, BeideDobbelstenen);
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
