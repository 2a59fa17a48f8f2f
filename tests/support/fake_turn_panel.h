#pragma once

#include "turn/turn_panel.h"

#include <QString>

#include <map>

// The turn panel of a game without a window: it keeps what each item would show, so a test
// asks what the player would see. Every item starts hidden and enabled, as a control starts; an
// item inside the panel frame (turn::insideDicePanel) is shown and enabled only while the frame
// is too, as on the window.
class FakeTurnPanel : public turn::TurnPanel {
public:
    struct Item {
        bool shown = false;
        bool enabled = true;
        int face = 0;  // the die face shown, 0 before any
    };

    using turn::TurnPanel::setEnabled;
    using turn::TurnPanel::setShown;
    void setShown(turn::PanelItem item, bool shown) override { items[item].shown = shown; }
    void setEnabled(turn::PanelItem item, bool enabled) override { items[item].enabled = enabled; }
    bool isEnabled(turn::PanelItem item) const override
    {
        return own(item).enabled && (!turn::insideDicePanel(item) || isEnabled(turn::PanelItem::frDices));
    }
    void showFace(turn::PanelItem die, int face) override { items[die].face = face; }
    void frameDie(turn::PanelItem die) override { framedDie = die; }
    void setGebruikCaption(const QString& caption) override { gebruikCaption = caption; }
    void raisePersonnel() override { ++personnelRaised; }

    bool shown(turn::PanelItem item) const
    {
        return own(item).shown && (!turn::insideDicePanel(item) || shown(turn::PanelItem::frDices));
    }
    // Shown and enabled: what the player can click.
    bool usable(turn::PanelItem item) const { return shown(item) && isEnabled(item); }
    // The panel as the game leaves it while the opponent plays: the frame shown (his dice show
    // in it) and out of the player's reach.
    void showForHisTurn()
    {
        setShown(turn::PanelItem::frDices, true);
        setEnabled(turn::PanelItem::frDices, false);
    }

    std::map<turn::PanelItem, Item> items;
    turn::PanelItem framedDie = turn::PanelItem::DiceKader;  // none yet
    QString gebruikCaption = QStringLiteral("Gebruik");
    int personnelRaised = 0;

private:
    // The item's own state, whatever its frame's.
    Item own(turn::PanelItem item) const
    {
        const auto it = items.find(item);
        return it == items.end() ? Item{} : it->second;
    }
};
