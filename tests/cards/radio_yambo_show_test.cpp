#include "cards/radio_yambo_show.h"

#include "base/global.h"
#include "base/message_board.h"
#include "cards/card_boxes.h"
#include "cards/radio_yambo_effects.h"
#include "cards/radio_yambo_mirror.h"
#include "platform/message_box.h"
#include "radio_yambo_fixture.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/fake_card_boxes.h"
#include "tests/support/fake_turn_panel.h"
#include "tests/support/global_reset.h"
#include "tests/support/test_names.h"
#include "tests/support/test_opponent_wait.h"

#include <QTimer>

namespace {

using namespace cards_test;
using cards::Box;
using turn::PanelItem;

const QString Sluiten = QStringLiteral("Dubbelklik op deze kaart om te sluiten.");

// The drawer's copy: its card boxes as the main window has them, the drawer's side of the two
// copies of one game, and a player who clicks the message board once its text is there.
class RadioYamboShowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.init();
        guards.SpelActief = true;
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            boxTexts << title + QStringLiteral(": ") + text;
            return platform::MsgResult::Ok;
        });
    }

    void TearDown() override { platform::setMsgAnswerer({}); }

    // The player clicks the message board once its text is there, and records what it showed.
    void clickBoardWhenShown()
    {
        clicker.callOnTimeout([this] {
            if (global().BoardMessage.isEmpty())
                return;
            shownBoard = global().BoardMessage;
            boxShown = cardBoxes.radioYamboShown;
            shownCard = cardBoxes.card(Box::RadioYambo);
            msgBoard_Click();
        });
        clicker.start(5);
    }

    void draw(RadioYamboShow& show, turn::Spel& spel, int card)
    {
        spel.beurt.Card = qint16(card);
        clickBoardWhenShown();
        show.Toon_RadioYambo_Kaart();
        clicker.stop();
    }

    GlobalReset globals;
    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    FakeTurnPanel panel;
    FakeBoardFrames frames;
    FakeCardBoxes cardBoxes;
    cards::CardViews views{panel, frames, cardBoxes};
    CardBoxes boxes{views};
    QStringList boxTexts;
    QTimer clicker;
    QString shownBoard;
    bool boxShown = false;
    turn::KompasKaart shownCard = 0;
};

// Every automatic card and card 7, drawn by either army: the drawer's copy shows it until the
// board is clicked and carries it out, the other copy mirrors it, and both end with one game.
class DrawnAndMirrored : public RadioYamboShowTest, public ::testing::WithParamInterface<std::tuple<int, Leger>> {};

TEST_P(DrawnAndMirrored, BothCopiesEndEqual)
{
    const auto [card, drawer] = GetParam();
    TwoCopies c(busyBoard(), drawer);
    const GameState before = c.drawerCopy.state;
    RadioYamboShow show{views, c.drawerCopy, c.drawerPictures, guards, boxes};

    draw(show, c.drawerCopy, card);
    c.otherCopy.beurt.Card = qint16(card);
    cards::Spiegel_RadioYambo(c.otherCopy, c.otherPictures);

    EXPECT_EQ(shownBoard, Format_Board_Message(cards::radioYamboTitle(card) +
                                               QStringLiteral(" - klik op deze boodschap om de Radio Yambo kaart te sluiten en uit te voeren")));
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(shownCard, card);
    EXPECT_GT(cardBoxes.radioYamboRaised, 0) << "the box comes on top of the board";
    EXPECT_FALSE(cardBoxes.radioYamboShown);
    c.expectSameGame();
    EXPECT_FALSE(c.drawerCopy.state == before) << "card " << card << " changed nothing";
    EXPECT_GT(c.drawerPictures.counterRedraws[drawer], 0);
    EXPECT_GT(c.otherPictures.counterRedraws[drawer], 0);
}

INSTANTIATE_TEST_SUITE_P(AutomaticCards, DrawnAndMirrored,
                         ::testing::Combine(::testing::Values(2, 3, 5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 20),
                                            ::testing::Values(Geregeld, Rebellen)),
                         test_names::ByCardAndArmy());

// The cards with a choice go to the choice; a number outside 1..20 shows nothing.
TEST_F(RadioYamboShowTest, ChoiceCardsGoToTheChoiceAndOtherNumbersShowNothing)
{
    TwoCopies c(busyBoard(), Rebellen);
    RadioYamboShow show{views, c.drawerCopy, c.drawerPictures, guards, boxes};
    QList<int> chosen;
    QObject::connect(&show, &RadioYamboShow::RadioYamboKeuze, [&](turn::KompasKaart card) {
        EXPECT_FALSE(cardBoxes.radioYamboShown) << "the choice comes once the box is closed";
        chosen << card;
    });
    for (int card : {4, 6, 12, 18})
        draw(show, c.drawerCopy, card);
    EXPECT_EQ(chosen, (QList<int>{4, 6, 12, 18}));

    shownBoard.clear();
    cardBoxes = {};
    for (int card : {0, 21}) {
        c.drawerCopy.beurt.Card = qint16(card);
        show.Toon_RadioYambo_Kaart();
    }
    EXPECT_TRUE(shownBoard.isEmpty());
    EXPECT_FALSE(cardBoxes.radioYamboShown);
    EXPECT_EQ(cardBoxes.card(Box::RadioYambo), 0);
}

// Card 19 with an empty hand: only the box saying so.
TEST_F(RadioYamboShowTest, SpyingOnAnEmptyHandSaysSo)
{
    TwoCopies c(busyBoard(), Geregeld);
    RadioYamboShow show{views, c.drawerCopy, c.drawerPictures, guards, boxes};
    draw(show, c.drawerCopy, 19);
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral(
                            "Geheime Spionage: Uw tegenstander heeft momenteel geen Personnel kaarten in bezit.")});
    EXPECT_FALSE(panel.shown(PanelItem::Personnel));
    EXPECT_EQ(cardBoxes.card(Box::Personnel), 0);
}

// Card 19 with two cards: each shown until one of the box's images is double-clicked; the Tags
// and hints are set only meanwhile.
TEST_F(RadioYamboShowTest, SpyingShowsTheOpponentsHandCardByCard)
{
    TwoCopies c(busyBoard(), Geregeld);
    turn::Deck& deck = c.drawerCopy.deck;
    deck.CardCnt(Rebellen) = 2;
    deck.CardCrd(Rebellen, 1) = 23;
    deck.CardCrd(Rebellen, 2) = 30;
    c.drawerCopy.beurt.Card = 19;
    RadioYamboShow show{views, c.drawerCopy, c.drawerPictures, guards, boxes};

    QList<int> shownCards;
    QStringList hints;
    int raisedWhenShown = 0;
    QTimer closer;
    int ticks = 0;
    closer.callOnTimeout([&] {
        if (!global().BoardMessage.isEmpty()) {
            msgBoard_Click();
            return;
        }
        if (!panel.shown(PanelItem::Personnel))
            return;
        // The box stays open for a few ticks: it waits for the double-click.
        if (++ticks % 4 != 0)
            return;
        shownCards << cardBoxes.card(Box::Personnel);
        hints << cardBoxes.hint(Box::Personnel);
        raisedWhenShown = panel.personnelRaised;
        if (shownCards.size() == 1)
            boxes.imgPersTekst_DblClick();
        else
            boxes.imgPersonnel_DblClick();
    });
    closer.start(5);
    show.Toon_RadioYambo_Kaart();
    closer.stop();

    EXPECT_EQ(shownCards, (QList<int>{23, 30}));
    EXPECT_EQ(c.drawerCopy.cardBox.card, 30) << "\"Meer Info...\" describes the card shown";
    EXPECT_EQ(hints, QStringList(2, Sluiten));
    EXPECT_EQ(raisedWhenShown, 2) << "each card comes on top";
    EXPECT_FALSE(panel.shown(PanelItem::Personnel));
    EXPECT_TRUE(boxes.imgPersonnelTag.isEmpty());
    EXPECT_TRUE(boxes.imgPersTekstTag.isEmpty());
    EXPECT_TRUE(cardBoxes.hint(Box::Personnel).isEmpty());
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_EQ(deck.CardCnt(Rebellen), 2) << "the hand is only shown";
}

// A game stopped under the opponent's card ends the spying without a double-click.
TEST_F(RadioYamboShowTest, SpyingEndsWhenTheGameStops)
{
    TwoCopies c(busyBoard(), Geregeld);
    turn::Deck& deck = c.drawerCopy.deck;
    deck.CardCnt(Rebellen) = 1;
    deck.CardCrd(Rebellen, 1) = 27;
    RadioYamboShow show{views, c.drawerCopy, c.drawerPictures, guards, boxes};
    QObject timers;
    QTimer::singleShot(100, &timers, [this] { guards.SpelActief = false; });
    draw(show, c.drawerCopy, 19);
    EXPECT_FALSE(guards.SpelActief);
    EXPECT_EQ(cardBoxes.card(Box::Personnel), 27);
    EXPECT_FALSE(panel.shown(PanelItem::Personnel));
    EXPECT_TRUE(boxes.imgPersonnelTag.isEmpty());
}

// The Radio Yambo box moves between the centre and the right edge on a double-click on either
// image, and its hint says where the next one takes it.
TEST_F(RadioYamboShowTest, TheRadioYamboBoxMovesAndSaysWhere)
{
    const QString naarRechts = QStringLiteral("Dubbelklik om deze kaart naar rechts te verplaatsen");
    const QString naarMidden = QStringLiteral("Dubbelklik om deze kaart naar het midden te verplaatsen");
    EXPECT_EQ(cardBoxes.hint(Box::RadioYambo), naarRechts);
    boxes.imgRadioYambo_DblClick();
    EXPECT_TRUE(boxes.RadioYamboRechts);
    EXPECT_TRUE(cardBoxes.radioYamboRechts);
    EXPECT_EQ(cardBoxes.hint(Box::RadioYambo), naarMidden);
    EXPECT_TRUE(cardBoxes.radioYamboShown);
    boxes.imgRaYaTekst_DblClick();
    EXPECT_FALSE(cardBoxes.radioYamboRechts);
    EXPECT_EQ(cardBoxes.hint(Box::RadioYambo), naarRechts);
}

} // namespace
