#include "app/turn_panel_controls.h"

#include "tests/app/board_window_fixture.h"
#include "turn/turn_panel.h"

namespace {

using turn::PanelItem;

class TurnPanelOnWindow : public BoardWindow {
protected:
    TurnPanelControls panel{ui};
};

// The items that sit inside the panel frame on the window are those that turn::insideDicePanel
// names, which the recorded turn panel of the tests goes by: with the frame disabled, exactly
// those cannot be used, each enabled on its own.
TEST_F(TurnPanelOnWindow, TheFrameHoldsTheItemsTheRecordedPanelPutsInIt)
{
    panel.setEnabled(PanelItem::frDices, false);
    for (int i = int(PanelItem::Dice_1); i < int(PanelItem::frDices); ++i) {
        const auto item = PanelItem(i);
        panel.setEnabled(item, true);
        EXPECT_EQ(panel.isEnabled(item), !turn::insideDicePanel(item)) << "item " << i;
    }
    panel.setEnabled(PanelItem::frDices, true);
    for (int i = int(PanelItem::Dice_1); i < int(PanelItem::frDices); ++i)
        EXPECT_TRUE(panel.isEnabled(PanelItem(i))) << "item " << i;
}

} // namespace
