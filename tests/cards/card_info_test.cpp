#include "board/kaart_bestand.h"
#include "cards/card_boxes.h"
#include "cards/card_info.h"
#include "tests/turn/rules_fixture.h"
#include "tests/turn/turn_window.h"
#include "widgets/picture.h"

#include <QPushButton>

using namespace turn;

namespace {

// A card without a legal target cannot be played: "Gebruik" stays disabled and refuses, and
// the card stays in the hand. Once the board gives it a target, it is played.
TEST_F(TurnWindow, ACardWithoutTargetStaysInTheHand)
{
    dealDeck({23, 22});
    Controls& ui = window->ui;
    ASSERT_EQ(beurt().BeurtStatus, BeurtStart);

    window->cardPanel.KK1_Click();
    ASSERT_EQ(beurt().BeurtStatus, KaartBekijken);
    EXPECT_FALSE(ui.cmdKompasGebruik->isEnabled()) << "no own vehicle on a harbour";
    window->cardPanel.cmdKompasGebruik_Click();
    EXPECT_EQ(beurt().BeurtStatus, KaartBekijken);
    EXPECT_EQ(window->spel.deck.CardCrd(board::Geregeld, 1), 23);
    window->cardPanel.cmdKompasSluit_Click();

    rules_test::Board b;
    b.put(board::Geregeld, 3, 11, board::Oost, 1);
    window->spel.state = b.s;
    window->cardPanel.KK1_Click();
    EXPECT_TRUE(ui.cmdKompasGebruik->isEnabled());
    window->cardPanel.cmdKompasGebruik_Click();
    EXPECT_EQ(beurt().BeurtStatus, KaartGebruiken);
}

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

TEST(PersonnelInfo, EveryPersonnelCardHasItsBoxAndNoOtherNumber)
{
    for (int card = 21; card <= 32; ++card) {
        const cards::CardInfo info = cards::personnelInfo(card);
        EXPECT_TRUE(info.title.startsWith(QStringLiteral("Info: "))) << card;
        EXPECT_FALSE(info.text.isEmpty()) << card;
    }
    for (int card : {0, 19, 20, 33, -1})
        EXPECT_TRUE(cards::personnelInfo(card).title.isEmpty()) << card;
}

} // namespace
