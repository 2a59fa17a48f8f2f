#pragma once

#include "link/game_buttons.h"
#include "link/game_sequence.h"
#include "link/player_link.h"
#include "link_test_base.h"
#include "tests/support/fake_link_views.h"
#include "tests/support/recorded_sounds.h"
#include "turn/spel.h"

#include <QTimer>

// The player link and the game control of one copy without a window, as the main window puts
// them together: the link's views recorded, the clicks the window's controls would pass on
// connected, the waits for the other copy reaching the stop of the game; every chime recorded.
class LinkCore : public LinkTestBase {
protected:
    void SetUp() override
    {
        LinkTestBase::SetUp();
        guards.setOpponentWait(gameButtons.stop);
        fakes.local.onPresentClick = [this] { link.presence.ShareStatus_Click(); };
        fakes.list.onSelectionClick = [this] { link.externalPlayers.Combo_ExternUsers_Click(); };
        link.setUp(pollTimer);
    }

    // Her copy's parts as the tests of the game sequence reach them.
    turn::Spel& game() { return spel; }
    Guards& gameGuards() { return guards; }
    GameSequence& gameSequence() { return sequence; }
    bool dicePanelUsable() const { return fakes.panel.isEnabled(turn::PanelItem::frDices); }
    void setStartUsable(bool usable)
    {
        fakes.control.setUsable(link_views::GameControlView::Button::cmdStart, usable);
    }
    bool startUsable() const { return fakes.control.usable(link_views::GameControlView::Button::cmdStart); }
    bool stopUsable() const { return fakes.panel.isEnabled(turn::PanelItem::cmdStop); }
    void startGame() { gameButtons.cmdStart_Click(); }

    // The stop button as the player clicks it: nothing while it is not usable.
    void clickStop()
    {
        if (stopUsable())
            gameButtons.cmdStop_Click();
    }

    FakeLinkViews fakes;
    RecordedSounds sounds;
    std::vector<int>& chimes = sounds.played;
    Guards guards;
    QTimer pollTimer;
    PlayerLink link{fakes.views(), sounds, guards};
    turn::Spel spel;
    GameSequence sequence{fakes.views(), spel, guards};
    GameButtons gameButtons{fakes.views(), spel, guards, sounds, sequence};
};
