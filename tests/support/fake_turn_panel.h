#pragma once

#include "turn/turn_panel.h"

#include <QString>

#include <map>

// The turn panel of a game without a window: it keeps what each item would show, so a test
// asks what the player would see. Every item starts hidden and enabled, as a control starts.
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
        const auto it = items.find(item);
        return it == items.end() || it->second.enabled;
    }
    void showFace(turn::PanelItem die, int face) override { items[die].face = face; }
    void frameDie(turn::PanelItem die) override { framedDie = die; }
    void setGebruikCaption(const QString& caption) override { gebruikCaption = caption; }
    void raisePersonnel() override { ++personnelRaised; }

    bool shown(turn::PanelItem item) const
    {
        const auto it = items.find(item);
        return it != items.end() && it->second.shown;
    }
    // Shown and enabled: what the player can click.
    bool usable(turn::PanelItem item) const { return shown(item) && isEnabled(item); }

    std::map<turn::PanelItem, Item> items;
    turn::PanelItem framedDie = turn::PanelItem::DiceKader;  // none yet
    QString gebruikCaption = QStringLiteral("Gebruik");
    int personnelRaised = 0;
};
