#include "board/kaart_bestand.h"
#include "cards/card_boxes.h"
#include "cards/card_info.h"
#include "tests/turn/turn_window.h"
#include "widgets/picture.h"

#include <QPushButton>

using namespace turn;

namespace {

// "Meer Info..." describes the card whose face the box shows: a hand card opened from its
// thumbnail, and the opponent's card shown while his play is followed, though the box's slot
// still names the hand slot clicked last. Any other card shows nothing.
TEST_F(TurnWindow, MoreInfoDescribesTheCardTheBoxShows)
{
    dealDeck({27, 22});
    Controls& ui = window->ui;
    window->cardPanel.KK1_Click();
    ui.cmd_Info->click();
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Info: Luchtlandingstroepen")});
    EXPECT_EQ(beurt().BeurtStatus, KaartBekijken);
    window->cardPanel.cmdKompasSluit_Click();

    // The opponent's card 30, as his turn shows it.
    messageTitles.clear();
    cards::showPersonnelCard(window->cardViews, window->spel.cardBox, 30);
    EXPECT_EQ(ui.imgPersTekst->picturePath(), global().AppPath + board::KaartBestand(30));
    ui.cmd_Info->click();
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Info: Mijnopruimingsdienst")});
    EXPECT_EQ(window->cardPanel.shownSlot(), 1);

    messageTitles.clear();
    cards::showPersonnelCard(window->cardViews, window->spel.cardBox, 19);
    ui.cmd_Info->click();
    window->spel.cardBox.card = 0;
    ui.cmd_Info->click();
    EXPECT_TRUE(messageTitles.isEmpty());
}

} // namespace
