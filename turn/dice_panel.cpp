#include "turn/dice_panel.h"

#include "base/dice.h"
#include "base/game_sounds.h"
#include "platform/wait.h"
#include "turn/action_rules.h"

using namespace turn;

DicePanel::DicePanel(TurnPanel& panel, Spel& spel, GameSounds& sound)
    : panel_(panel)
    , spel_(spel)
    , sound_(sound)
{
}

void DicePanel::Init_Gooien()
{
    spel_.beurt.D1 = 0;
    spel_.beurt.D2 = 0;
    panel_.showAndEnable(PanelItem::cmdGooi);
    const auto buttons = {PanelItem::cmdKompasSluit, PanelItem::cmdKompasGebruik, PanelItem::cmdEindeBeurt};
    panel_.setShown(buttons, false);
    panel_.setEnabled(buttons, false);
    panel_.setEnabled({PanelItem::Dice_1, PanelItem::Dice_2, PanelItem::Dices}, false);
    panel_.setShown({PanelItem::KK1, PanelItem::KK2, PanelItem::KK3}, false);
}

void DicePanel::cmdGooi_Click()
{
    TurnFields& b = spel_.beurt;
    const bool ofTurn = b.Beurt > 0;
    if (ofTurn && b.BeurtStatus != BeurtStart && b.BeurtStatus != NaKaart)
        return;

    // Nothing may interrupt the roll: a stop in the middle would leave a dice file that nobody
    // deletes, and a card view opened now would be left open by the new state.
    panel_.setEnabled({PanelItem::cmdGooi, PanelItem::cmdEindeBeurt}, false);
    if (ofTurn)
        panel_.setEnabled({PanelItem::cmdStop, PanelItem::KK1, PanelItem::KK2}, false);
    const auto dice = {PanelItem::Dice_1, PanelItem::Dice_2, PanelItem::MiniDice_1, PanelItem::MiniDice_2};
    panel_.setShown(dice, false);

    platform::Wait(200);
    const qint16 first = Roll_Die();
    sound_.Speel(1);
    platform::Wait(1800);
    const qint16 second = Roll_Die();

    panel_.showFace(PanelItem::Dice_1, first);
    panel_.showFace(PanelItem::MiniDice_1, first);
    panel_.showFace(PanelItem::Dice_2, second);
    panel_.showFace(PanelItem::MiniDice_2, second);
    panel_.setShown(dice, true);
    panel_.setEnabled(PanelItem::cmdEindeBeurt, true);

    if (ofTurn) {
        panel_.setEnabled({PanelItem::Dice_1, PanelItem::Dice_2, PanelItem::Dices}, true);
        panel_.setEnabled({PanelItem::KK1, PanelItem::KK2}, false);
        b.BeurtStatus = DobbelsteenKiezen;
    }
    // Both dice are stored together, at the very end: the toss waits for both.
    b.D1 = first;
    b.D2 = second;
}

// The dice double-clicks: choosing a die puts the frame on its image and takes "Einde Beurt"
// (and, for the first action, the other two images) out of reach; choosing it again undoes both.
void DicePanel::choose(PanelItem image, std::initializer_list<PanelItem> others, qint16 dice)
{
    TurnFields& b = spel_.beurt;
    const std::optional<BeurtFase> chosen = dieChosen(b.BeurtStatus, dice);
    const std::optional<BeurtFase> back = chosen ? std::nullopt : dieTakenBack(b.BeurtStatus, dice);
    if (!chosen && !back)
        return;
    const BeurtFase from = chosen ? b.BeurtStatus : *back;
    b.BeurtStatus = chosen ? *chosen : *back;
    if (chosen)
        panel_.frameDie(image);
    panel_.setShown(PanelItem::DiceKader, bool(chosen));
    if (from == DobbelsteenKiezen)
        for (PanelItem other : others)
            panel_.setEnabled(other, !chosen);
    panel_.setEnabled(PanelItem::cmdEindeBeurt, !chosen);
}

void DicePanel::Dice_1_DblClick()
{
    choose(PanelItem::Dice_1, {PanelItem::Dice_2, PanelItem::Dices}, Dobbelsteen1);
}

void DicePanel::Dice_2_DblClick()
{
    choose(PanelItem::Dice_2, {PanelItem::Dice_1, PanelItem::Dices}, Dobbelsteen2);
}

void DicePanel::Dices_DblClick()
{
    choose(PanelItem::Dices, {PanelItem::Dice_1, PanelItem::Dice_2}, BeideDobbelstenen);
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
