#pragma once

#include <QString>

#include <initializer_list>

// The turn panel as the turn, the cards and the opponent's turn show it: the dice pictures and
// the frame on the die in use, the card thumbnails, the turn buttons, the stop button and the
// Personnel card box. The items keep the names of their controls. The main window implements
// it on its controls; tests record it.
namespace turn {

enum class PanelItem {
    Dice_1, Dice_2, Dices,       // the two dice and the pair, double-clicked to choose
    MiniDice_1, MiniDice_2,      // the small dice beside them
    DiceKader,                   // the frame on the die in use
    KK1, KK2, KK3,               // the card thumbnails: hand slots 1 and 2, the third card
    cmdGooi, cmdEindeBeurt,      // "Gooien", "Einde Beurt"
    cmdKompasSluit, cmdKompasGebruik,  // "Sluit", "Gebruik"/"Verwerp" under a card shown
    cmdStop,                     // "Spel Stoppen"
    Personnel,                   // the card box that shows a Personnel card
    frDices,                     // the whole turn panel
};

// Whether `item` sits inside the panel frame frDices on the window: a frame hidden or disabled
// hides or disables what sits inside it, whatever the item's own state.
constexpr bool insideDicePanel(PanelItem item)
{
    switch (item) {
    case PanelItem::Dice_1:
    case PanelItem::Dice_2:
    case PanelItem::Dices:
    case PanelItem::MiniDice_1:
    case PanelItem::MiniDice_2:
    case PanelItem::DiceKader:
    case PanelItem::KK1:
    case PanelItem::KK2:
    case PanelItem::KK3:
    case PanelItem::cmdGooi:
    case PanelItem::cmdEindeBeurt:
    case PanelItem::cmdKompasSluit:
    case PanelItem::cmdKompasGebruik:
        return true;
    case PanelItem::cmdStop:    // on the game control
    case PanelItem::Personnel:  // a card box over the board
    case PanelItem::frDices:
        return false;
    }
    return false;
}

class TurnPanel {
public:
    virtual ~TurnPanel() = default;

    virtual void setShown(PanelItem item, bool shown) = 0;
    virtual void setEnabled(PanelItem item, bool enabled) = 0;
    virtual bool isEnabled(PanelItem item) const = 0;
    // The picture of a die showing `face` (1 to 6) on Dice_1, Dice_2, MiniDice_1 or MiniDice_2.
    virtual void showFace(PanelItem die, int face) = 0;
    // The die frame moves over the die picture `die` (Dice_1, Dice_2 or Dices), at its own height.
    virtual void frameDie(PanelItem die) = 0;
    // The caption of the card's play button: "Gebruik", or "Verwerp" for a card sent back.
    virtual void setGebruikCaption(const QString& caption) = 0;
    // The Personnel card box comes on top of the panels it covers.
    virtual void raisePersonnel() = 0;

    void setShown(std::initializer_list<PanelItem> items, bool shown)
    {
        for (PanelItem item : items)
            setShown(item, shown);
    }
    void setEnabled(std::initializer_list<PanelItem> items, bool enabled)
    {
        for (PanelItem item : items)
            setEnabled(item, enabled);
    }
    void showAndEnable(PanelItem item)
    {
        setEnabled(item, true);
        setShown(item, true);
    }
};

} // namespace turn
