/*
 * Lets the turn logic work the panel through PanelItem values instead of widgets. The general
 * calls find their widget through control() and then use plain Qt calls, so shown and enabled
 * states live in the widgets and not in this class.
 */
#include "app/turn_panel_controls.h"

#include "base/global.h"
#include "widgets/controls.h"
#include "widgets/picture.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

using turn::PanelItem;

// The callers use the result without a null test, so a new PanelItem needs its own case here.
QWidget* TurnPanelControls::control(PanelItem item) const
{
    switch (item) {
    case PanelItem::Dice_1: return ui_.Dice_1;
    case PanelItem::Dice_2: return ui_.Dice_2;
    case PanelItem::Dices: return ui_.Dices;
    case PanelItem::MiniDice_1: return ui_.MiniDice_1;
    case PanelItem::MiniDice_2: return ui_.MiniDice_2;
    case PanelItem::DiceKader: return ui_.DiceKader;
    case PanelItem::KK1: return ui_.KK1;
    case PanelItem::KK2: return ui_.KK2;
    case PanelItem::KK3: return ui_.KK3;
    case PanelItem::cmdGooi: return ui_.cmdGooi;
    case PanelItem::cmdEindeBeurt: return ui_.cmdEindeBeurt;
    case PanelItem::cmdKompasSluit: return ui_.cmdKompasSluit;
    case PanelItem::cmdKompasGebruik: return ui_.cmdKompasGebruik;
    case PanelItem::cmdStop: return ui_.cmdStop;
    case PanelItem::Personnel: return ui_.Personnel;
    case PanelItem::frDices: return ui_.frDices;
    }
    return nullptr;
}

void TurnPanelControls::setShown(PanelItem item, bool shown)
{
    control(item)->setVisible(shown);
}

void TurnPanelControls::setEnabled(PanelItem item, bool enabled)
{
    control(item)->setEnabled(enabled);
}

// Qt also answers false when a parent of the control is disabled.
bool TurnPanelControls::isEnabled(PanelItem item) const
{
    return control(item)->isEnabled();
}

void TurnPanelControls::showFace(PanelItem die, int face)
{
    // The cast is unchecked: `die` must name an item whose control is a Picture. Face 4 loads
    // "dice4.gif", joined directly to AppPath with no separator put in.
    static_cast<Picture*>(control(die))
        ->loadPicture(global().AppPath + QStringLiteral("dice") + QString::number(face) + QStringLiteral(".gif"));
}

void TurnPanelControls::frameDie(PanelItem die)
{
    // Takes only Left from the die and keeps the frame's own top: with Dice_2 at 1950 the frame
    // moves to Left 1950.
    twips::move(ui_.DiceKader, twips::geometry(control(die)).left, twips::geometry(ui_.DiceKader).top);
}

void TurnPanelControls::setGebruikCaption(const QString& caption)
{
    ui_.cmdKompasGebruik->setText(caption);
}

// Puts the box above its sibling widgets, which could otherwise cover it.
void TurnPanelControls::raisePersonnel()
{
    ui_.Personnel->raise();
}
