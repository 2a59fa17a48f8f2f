/*
 * Declares the link between the turn logic's abstract panel and the real widgets.
 */
#pragma once

#include "turn/turn_panel.h"

class QWidget;
struct Controls;

// The turn panel on the main window's controls.
class TurnPanelControls : public turn::TurnPanel {
public:
    explicit TurnPanelControls(Controls& ui) : ui_(ui) {}

    using turn::TurnPanel::setEnabled;
    using turn::TurnPanel::setShown;
    // The using lines above keep the base class's other overloads callable; these overrides would
    // otherwise hide them.
    void setShown(turn::PanelItem item, bool shown) override;
    void setEnabled(turn::PanelItem item, bool enabled) override;
    bool isEnabled(turn::PanelItem item) const override;
    void showFace(turn::PanelItem die, int face) override;
    void frameDie(turn::PanelItem die) override;
    void setGebruikCaption(const QString& caption) override;
    void raisePersonnel() override;

private:
    QWidget* control(turn::PanelItem item) const;

    // Not owned; the controls must outlive this object.
    Controls& ui_;
};
