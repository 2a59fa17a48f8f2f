#include "cards/card_panel.h"

#include "cards/card_info.h"
#include "tests/support/dealt_deck.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/fake_card_boxes.h"
#include "tests/support/fake_turn_panel.h"
#include "tests/turn/rules_fixture.h"

using namespace turn;
using cards::Box;

namespace {

// Anna's card panel at the start of her turn: her hand holds `hand`; her board has a vehicle on
// a harbour, so card 23 has a target and the counter card 24 never has one.
class CardPanelTest : public ::testing::Test {
protected:
    void start(std::initializer_list<KompasKaart> hand, BeurtFase state = BeurtStart)
    {
        rules_test::Board b;
        b.put(board::Geregeld, 3, 11, board::Oost, 1);
        spel.state = b.s;
        spel.deck = dealtDeck(board::Geregeld, hand, {21});
        spel.beurt.BeurtStatus = state;
        panel = {};
        cardBoxes = {};
        // The turn panel at the start of a turn: the frame, the roll, the end of the turn and the
        // thumbnails.
        panel.setShown({PanelItem::frDices, PanelItem::cmdGooi, PanelItem::cmdEindeBeurt, PanelItem::KK1, PanelItem::KK2},
                       true);
    }

    // The card box stands open on `card`, with "Sluit" and the play button (captioned
    // `caption`), and the rest of the turn out of reach.
    void expectOpenOn(KompasKaart card, const QString& caption, bool playable)
    {
        EXPECT_TRUE(panel.shown(PanelItem::Personnel));
        EXPECT_EQ(cardBoxes.card(Box::Personnel), card);
        EXPECT_EQ(spel.cardBox.card, card);
        EXPECT_GT(panel.personnelRaised, 0) << "the box comes on top of the panels";
        EXPECT_EQ(panel.gebruikCaption, caption);
        EXPECT_TRUE(panel.usable(PanelItem::cmdKompasSluit));
        EXPECT_TRUE(panel.shown(PanelItem::cmdKompasGebruik));
        EXPECT_EQ(panel.isEnabled(PanelItem::cmdKompasGebruik), playable);
        for (PanelItem hidden : {PanelItem::KK1, PanelItem::KK2, PanelItem::cmdGooi})
            EXPECT_FALSE(panel.shown(hidden));
        EXPECT_FALSE(panel.isEnabled(PanelItem::cmdEindeBeurt));
    }

    void expectClosed()
    {
        EXPECT_FALSE(panel.shown(PanelItem::Personnel));
        EXPECT_FALSE(panel.shown(PanelItem::cmdKompasSluit));
        EXPECT_FALSE(panel.shown(PanelItem::cmdKompasGebruik));
        EXPECT_TRUE(panel.shown(PanelItem::KK1));
    }

    Spel spel;
    FakeTurnPanel panel;
    FakeBoardFrames frames;
    FakeCardBoxes cardBoxes;
    CardPanel cards{{panel, frames, cardBoxes}, spel};
};

// Before the roll a hand card opens with "Gebruik", which only a card with a target on the board
// may use; "Sluit" gives the turn back, with the second thumbnail only for a hand of two.
TEST_F(CardPanelTest, AHandCardIsLookedAtBeforeTheRoll)
{
    const struct {
        const char* name;
        std::initializer_list<KompasKaart> hand;
        int slot;
        KompasKaart card;
        bool playable;
    } cases[] = {
        {"a card with a target", {23, 24}, 1, 23, true},
        {"a counter card", {23, 24}, 2, 24, false},
        {"a hand of one", {23}, 1, 23, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.hand);
        c.slot == 1 ? cards.KK1_Click() : cards.KK2_Click();
        EXPECT_EQ(spel.beurt.BeurtStatus, KaartBekijken);
        EXPECT_EQ(cards.shownSlot(), c.slot);
        expectOpenOn(c.card, QStringLiteral("Gebruik"), c.playable);

        cards.cmdKompasSluit_Click();
        EXPECT_EQ(spel.beurt.BeurtStatus, BeurtStart);
        expectClosed();
        EXPECT_EQ(panel.shown(PanelItem::KK2), c.hand.size() == 2);
        EXPECT_TRUE(panel.usable(PanelItem::cmdGooi));
        EXPECT_TRUE(panel.isEnabled(PanelItem::cmdEindeBeurt));
    }
}

// A card without a legal target cannot be played: "Gebruik" refuses it and the card stays in the
// hand. Once the board gives it a target, it is played.
TEST_F(CardPanelTest, ACardWithoutTargetStaysInTheHand)
{
    start({23, 22});
    spel.state = board::newGameState();
    cards.KK1_Click();
    ASSERT_EQ(spel.beurt.BeurtStatus, KaartBekijken);
    EXPECT_FALSE(panel.isEnabled(PanelItem::cmdKompasGebruik)) << "no own vehicle on a harbour";
    cards.cmdKompasGebruik_Click();
    EXPECT_EQ(spel.beurt.BeurtStatus, KaartBekijken);
    EXPECT_EQ(spel.deck.CardCrd(board::Geregeld, 1), 23);
    cards.cmdKompasSluit_Click();

    rules_test::Board b;
    b.put(board::Geregeld, 3, 11, board::Oost, 1);
    spel.state = b.s;
    cards.KK1_Click();
    EXPECT_TRUE(panel.isEnabled(PanelItem::cmdKompasGebruik));
    cards.cmdKompasGebruik_Click();
    EXPECT_EQ(spel.beurt.BeurtStatus, KaartGebruiken);
}

// With a third card drawn, each of the three opens with "Verwerp", any card may go back, and
// "Sluit" returns to the choice with the third thumbnail; "Verwerp" moves the draws on.
TEST_F(CardPanelTest, AThirdCardChoosesTheCardThatGoesBack)
{
    const struct {
        BeurtFase waiting, open, sentBack;
    } draws[] = {
        {VerwerpWacht1, Verwerpen1, KompasTrekken2},
        {VerwerpWacht2, Verwerpen2, BeurtEinde},
    };
    for (const auto& d : draws) {
        for (int slot : {1, 2, DrawnCardSlot}) {
            SCOPED_TRACE(std::to_string(beurtFaseNumber(d.waiting)) + " slot " + std::to_string(slot));
            start({23, 24}, d.waiting);
            spel.beurt.Card = 29;
            const KompasKaart card = slot == DrawnCardSlot ? 29 : spel.deck.CardCrd(board::Geregeld, slot);
            slot == 1 ? cards.KK1_Click() : slot == 2 ? cards.KK2_Click() : cards.KK3_Click();
            EXPECT_EQ(spel.beurt.BeurtStatus, d.open);
            EXPECT_EQ(cards.shownSlot(), slot);
            expectOpenOn(card, QStringLiteral("Verwerp"), true);

            cards.cmdKompasSluit_Click();
            EXPECT_EQ(spel.beurt.BeurtStatus, d.waiting);
            expectClosed();
            EXPECT_TRUE(panel.shown(PanelItem::KK3));
            EXPECT_FALSE(panel.shown(PanelItem::cmdGooi));
            EXPECT_FALSE(panel.isEnabled(PanelItem::cmdEindeBeurt));

            slot == 1 ? cards.KK1_Click() : slot == 2 ? cards.KK2_Click() : cards.KK3_Click();
            cards.cmdKompasGebruik_Click();
            EXPECT_EQ(spel.beurt.BeurtStatus, d.sentBack);
        }
    }
}

// A thumbnail or a card button in a state where it means nothing changes nothing: the drawn card
// before any draw, a hand card or "Sluit" in the middle of a move.
TEST_F(CardPanelTest, ClicksOutOfTurnChangeNothing)
{
    const struct {
        const char* name;
        BeurtFase state;
        void (CardPanel::*click)();
    } cases[] = {
        {"KK3 before the roll", BeurtStart, &CardPanel::KK3_Click},
        {"Sluit before the roll", BeurtStart, &CardPanel::cmdKompasSluit_Click},
        {"Gebruik before the roll", BeurtStart, &CardPanel::cmdKompasGebruik_Click},
        {"KK1 after the roll", Steen1Eerst, &CardPanel::KK1_Click},
        {"KK2 while drawing", KompasTrekken1, &CardPanel::KK2_Click},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start({23, 24}, c.state);
        const FakeTurnPanel before = panel;
        (cards.*c.click)();
        EXPECT_EQ(spel.beurt.BeurtStatus, c.state);
        EXPECT_EQ(cards.shownSlot(), 0);
        EXPECT_EQ(panel.items.size(), before.items.size());
        for (const auto& [item, shown] : before.items) {
            EXPECT_EQ(panel.shown(item), shown.shown);
            EXPECT_EQ(panel.isEnabled(item), shown.enabled);
        }
        EXPECT_EQ(cardBoxes.card(Box::Personnel), 0);
    }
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
