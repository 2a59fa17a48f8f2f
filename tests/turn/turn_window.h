#pragma once

#include "base/dice.h"
#include "base/global.h"
#include "tests/link/link_window.h"
#include "tests/turn/turn_script.h"

#include <QDir>

// The main window in an own turn of army 1 (Anna against Bob through a shared folder), with the
// hand and the top of the deck as the test deals them.
class TurnWindow : public LinkWindow {
protected:
    void SetUp() override
    {
        LinkWindow::SetUp();
        ASSERT_TRUE(shared.isValid());
        global().LocalUser = QStringLiteral("anna");
        global().ExtUsers.append({shared.path(), QStringLiteral("bob")});
        global().ExtUsers.CurExtUser = 1;
        Build_Dice_Table();
        turn::Spel& spel = window->spel;
        spel.Lok = board::Geregeld;
        spel.Ext = board::Rebellen;
        spel.beurt.Beurt = 1;
        spel.beurt.beurtStart();
        dealDeck({});
        window->guards.SpelActief = true;
        window->ui.frDices->setEnabled(true);
        window->ui.frDices->show();
    }

    // Anna's hand and the cards on top of the deck (dealTurnDeck).
    void dealDeck(const std::vector<turn::KompasKaart>& hand, const std::vector<turn::KompasKaart>& top = {})
    {
        dealTurnDeck(window->spel.deck, hand, top);
    }

    turn::TurnFields& beurt() { return window->spel.beurt; }

    QTemporaryDir shared;
};
