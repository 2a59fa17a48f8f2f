/*
 * Sets the shared game state and the window's controls to fixed idle values without looking at
 * what they were before, so a second call in a row sets the same values again.
 */
#include "link/idle_reset.h"

#include "base/global.h"
#include "base/guards.h"
#include "turn/turn_panel.h"

using link_views::GameControlView;

void idleReset(const link_views::LinkViews& views, Guards& guards)
{
    global().BoardMessage.clear();
    guards.SpelActief = false;

    views.board.hideGame(false);

    views.panel.setEnabled(turn::PanelItem::cmdStop, false);
    views.control.setUsable(GameControlView::Button::cmdStart, true);
    views.local.setUsable(link_views::LocalPlayerView::Item::frLokaal, true);
    views.control.setUsable(GameControlView::Button::cmdDisconnect, true);
    views.control.setUsable(GameControlView::Button::cmdSluiten, true);
}
