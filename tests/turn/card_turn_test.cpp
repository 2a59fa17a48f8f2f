// The own turn with its cards, without a window: the card draws at the end of the turn and the
// card panel that opens on a hand card or a drawn third card.

#include "tests/turn/local_turn_fixture.h"

#include "base/message_board.h"
#include "cards/card_boxes.h"
#include "cards/card_panel.h"
#include "cards/personnel_play.h"
#include "cards/radio_yambo_choice.h"
#include "cards/radio_yambo_show.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/change_from_elsewhere.h"
#include "tests/support/fake_card_boxes.h"
#include "tests/support/log_texts.h"
#include "tests/support/rewire.h"
#include "tests/turn/rules_fixture.h"

#include <QTimer>
#include <algorithm>

using namespace turn;
using board::Geregeld;

namespace {

// Anna's own turn with the card panel, the card boxes and a drawn Radio Yambo card's show on the
// recorded views, connected to the turn's signals as the main window connects them.
class CardTurnTest : public LocalTurnTest {
protected:
    void SetUp() override
    {
        LocalTurnTest::SetUp();
        cardBoxes.init();
        QObject::connect(&localTurn.draws, &CardDraws::KK3_Click, [this] { cardPanel.KK3_Click(); });
        QObject::connect(&localTurn.draws, &CardDraws::Toon_RadioYambo_Kaart, &radioYamboShow,
                         &RadioYamboShow::Toon_RadioYambo_Kaart);
        QObject::connect(&radioYamboShow, &RadioYamboShow::RadioYamboKeuze,
                         [this](KompasKaart card) { radioYamboChoice.RadioYamboKeuze(card); });
        QObject::connect(&localTurn, &LocalTurn::Gebruik_Personnel_Kaart, [this] {
            cards::Gebruik_Personnel_Kaart(spel, guards, pictures, [this] { panel.setShown(PanelItem::Personnel, false); });
        });
    }

    // Anna's hand and the cards on top of the deck (dealTurnDeck).
    void dealDeck(const std::vector<KompasKaart>& hand, const std::vector<KompasKaart>& top = {})
    {
        dealTurnDeck(spel.deck, hand, top);
    }

    FakeBoardFrames frames;
    FakeCardBoxes boxes;
    rules_test::RecordedPictures pictures;
    cards::CardViews views{panel, frames, boxes};
    CardPanel cardPanel{views, spel};
    CardBoxes cardBoxes{views};
    RadioYamboShow radioYamboShow{views, spel, pictures, guards, cardBoxes};
    cards::RadioYamboChoice radioYamboChoice{spel, guards, pictures};
};

} // namespace

// A Radio Yambo card, then a Personnel card: the draw file comes before the card is shown, the
// second draw file only after the first was read.
TEST_F(CardTurnTest, DrawsARadioYamboThenAPersonnelCard)
{
    dealDeck({}, {5, 22});
    beurt().KaartenTeTrekken = 3;
    beurt().BeurtStatus = KompasTrekken1;
    FileConsumer bob(shared.path(), 60);
    bool drawFileBeforeCard = false;
    ScriptedPlayer player(beurt(), {
        {RadioYambo1, [&] {
             EXPECT_TRUE(eventually([] { return !global().BoardMessage.isEmpty(); }));
             drawFileBeforeCard = !bob.received.empty() && bob.received[0].extension == QStringLiteral(".ryc");
             EXPECT_TRUE(boxes.radioYamboShown);
             msgBoard_Click();
         }},
    }, &guards);
    localTurn.Eigen_Beurt();

    EXPECT_TRUE(player.done());
    EXPECT_TRUE(drawFileBeforeCard);
    EXPECT_TRUE(eventually([this] { return turnFiles().isEmpty(); }));
    ASSERT_EQ(bob.received.size(), 2u);
    EXPECT_FALSE(bob.twoAtOnce);
    EXPECT_EQ(bob.received[0].value("CARD"), "5");
    EXPECT_EQ(bob.received[1].extension, QStringLiteral(".pna"));
    EXPECT_EQ(bob.received[1].value("CARD"), "22");
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Personnel kaart")});

    const Deck& d = spel.deck;
    EXPECT_TRUE(checkDeck(d).isEmpty()) << checkDeck(d).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(d.Stack(1), 5);  // the Radio Yambo card lies at the bottom
    EXPECT_EQ(d.CardCrd(Geregeld, 1), 22);
    EXPECT_EQ(d.CardCnt(Geregeld), 1);
    EXPECT_EQ(beurt().KaartenTeTrekken, 1);  // at most two draws a turn
    EXPECT_FALSE(boxes.radioYamboShown);
}

// A third Personnel card: the view opens on it with "Verwerp"; closing it and sending back hand
// slot 2 instead exchanges that card with the drawn one.
TEST_F(CardTurnTest, AThirdPersonnelCardIsExchangedThroughTheCardPanel)
{
    dealDeck({22, 23}, {25});
    beurt().KaartenTeTrekken = 1;
    beurt().BeurtStatus = KompasTrekken1;
    FileConsumer bob(shared.path(), 10);
    using P = PanelItem;
    ScriptedPlayer player(beurt(), {
        {Verwerpen1, [&] {
             EXPECT_EQ(panel.gebruikCaption, QStringLiteral("Verwerp"));
             EXPECT_EQ(cardPanel.shownSlot(), 3);
             EXPECT_FALSE(panel.isEnabled(P::cmdEindeBeurt));
             press(P::cmdKompasSluit, cardPanel, &CardPanel::cmdKompasSluit_Click)();
         }},
        {VerwerpWacht1, [&] {
             EXPECT_TRUE(panel.shown(P::KK3));
             EXPECT_FALSE(panel.shown(P::cmdGooi));
             press(P::KK2, cardPanel, &CardPanel::KK2_Click)();
         }},
        {Verwerpen1, [&] {
             EXPECT_EQ(cardPanel.shownSlot(), 2);
             press(P::cmdKompasGebruik, cardPanel, &CardPanel::cmdKompasGebruik_Click)();
         }},
    }, &guards);
    localTurn.Eigen_Beurt();

    EXPECT_TRUE(player.done());
    EXPECT_EQ(beurt().BeurtStatus, BeurtEinde);
    EXPECT_TRUE(eventually([this] { return turnFiles().isEmpty(); }));
    ASSERT_EQ(bob.received.size(), 1u);
    const auto& ruil = bob.received[0];
    EXPECT_EQ(ruil.extension, QStringLiteral(".pnc"));
    EXPECT_EQ(ruil.keys(), (QStringList{"CARDOUT", "CARDIN", "CARDIND"}));
    EXPECT_EQ(ruil.value("CARDOUT"), "23");
    EXPECT_EQ(ruil.value("CARDIN"), "25");
    EXPECT_EQ(ruil.value("CARDIND"), "2");
    const Deck& d = spel.deck;
    EXPECT_TRUE(checkDeck(d).isEmpty());
    EXPECT_EQ(d.CardCrd(Geregeld, 1), 22);
    EXPECT_EQ(d.CardCrd(Geregeld, 2), 25);
    EXPECT_EQ(d.Stack(1), 23);
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Personnel kaart")});
    EXPECT_FALSE(panel.shown(P::Personnel));
}

// While the player chooses the card to send back, with the view open on the drawn card or closed
// on the thumbnails, his stop file ends the turn without a click: both waits look for it at every
// wake-up, as the turn's wait for a click does.
TEST_F(CardTurnTest, HisStopWhileAThirdCardWaitsEndsTheTurnWithoutAClick)
{
    using P = PanelItem;
    const QString stopFile = QDir(shared.path()).filePath(QStringLiteral("bob.stp"));
    const struct {
        const char* where;
        BeurtFase stopIn;
    } cases[] = {{"the view open on the drawn card", Verwerpen1}, {"the view closed", VerwerpWacht1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        dealDeck({22, 23}, {25});
        beurt().KaartenTeTrekken = 1;
        beurt().BeurtStatus = KompasTrekken1;
        guards.SpelActief = true;
        // The watch acts on his stop file as the game's stop does: the game stops.
        std::vector<bool> watched;
        opponentWait.onWatch = [&](bool waiting) {
            watched.push_back(waiting);
            if (QFile::exists(stopFile))
                guards.SpelActief = false;
        };
        FileConsumer bob(shared.path(), 10);
        const auto bobStops = [&] { ASSERT_TRUE(writeWhole(stopFile, "[GAME]\r\nSTATUS=SAVE\r\n")); };
        std::vector<ScriptedPlayer::Step> steps;
        if (c.stopIn == VerwerpWacht1)
            steps.push_back({Verwerpen1, press(P::cmdKompasSluit, cardPanel, &CardPanel::cmdKompasSluit_Click)});
        steps.push_back({c.stopIn, bobStops});
        ScriptedPlayer player(beurt(), steps, &guards);
        // Nothing but his stop may end the wait; after 5 s the test gives up and fails.
        bool rescued = false;
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] {
            rescued = true;
            guards.SpelActief = false;
            beurt().BeurtStatus = BeurtEinde;
        });
        rescue.start(5000);
        localTurn.Eigen_Beurt();

        EXPECT_TRUE(player.done());
        EXPECT_FALSE(rescued) << "his stop was not seen while the player chose";
        EXPECT_FALSE(guards.SpelActief);
        EXPECT_EQ(beurt().BeurtStatus, c.stopIn) << "the turn stays where his stop found it";
        EXPECT_TRUE(std::find(watched.begin(), watched.end(), true) == watched.end()) << "no absence notice here";
        EXPECT_TRUE(bob.received.empty()) << "no card is sent back after his stop";
        EXPECT_EQ(spel.deck.CardCrd(Geregeld, 2), 23);
        EXPECT_TRUE(logTexts(logPath()).contains(QStringLiteral("ending turn at ")));
        opponentWait.onWatch = {};
        QFile::remove(stopFile);
    }
}

// Playing a hand card before the roll: it lies under the deck before the card is played, the
// turn then waits for the roll with the other thumbnail out of reach. A counter card cannot be
// played, and the message board says so instead of asking to press "Gebruik".
TEST_F(CardTurnTest, APersonnelCardIsPlayedBeforeTheRollButACounterCardIsNot)
{
    dealDeck({29, 22});
    KompasKaart bottomWhenPlayed = 0;
    rewire(&localTurn, &LocalTurn::Gebruik_Personnel_Kaart, [&] { bottomWhenPlayed = spel.deck.Stack(1); });
    // The board scrolls: any turn of the formatted text will do.
    const auto boardSays = [](const char* text) {
        const QString expected = Format_Board_Message(QString::fromUtf8(text));
        const QString shown = global().BoardMessage;
        return shown.size() == expected.size() && (shown + shown).contains(expected);
    };
    using P = PanelItem;
    ScriptedPlayer player(beurt(), {
        {BeurtStart, press(P::KK1, cardPanel, &CardPanel::KK1_Click)},
        {KaartBekijken, [&] {
             EXPECT_EQ(panel.gebruikCaption, QStringLiteral("Gebruik"));
             EXPECT_FALSE(panel.isEnabled(P::cmdKompasGebruik));
             EXPECT_TRUE(boardSays("deze kaart kan nu niet gebruikt worden"))
                 << global().BoardMessage.text().toStdString();
             cardPanel.cmdKompasGebruik_Click();  // card 29: refused
             EXPECT_EQ(beurt().BeurtStatus, KaartBekijken);
             press(P::cmdKompasSluit, cardPanel, &CardPanel::cmdKompasSluit_Click)();
         }},
        {BeurtStart, press(P::KK2, cardPanel, &CardPanel::KK2_Click)},
        {KaartBekijken, [&] {
             EXPECT_TRUE(boardSays("klik op de knop 'gebruik' om deze personnel kaart nu uit te spelen. druk anders "
                                   "op de knop 'sluiten'."))
                 << global().BoardMessage.text().toStdString();
             press(P::cmdKompasGebruik, cardPanel, &CardPanel::cmdKompasGebruik_Click)();
         }},
        {NaKaart, [&] {
             EXPECT_FALSE(panel.isEnabled(P::cmdStop));
             EXPECT_TRUE(panel.shown(P::KK1));
             EXPECT_FALSE(panel.isEnabled(P::KK1));
             press(P::cmdEindeBeurt, &DicePanel::cmdEindeBeurt_Click)();
         }},
    }, &guards);
    localTurn.Eigen_Beurt();
    EXPECT_TRUE(player.done());
    EXPECT_EQ(bottomWhenPlayed, 22);
    EXPECT_EQ(beurt().Card, 22);
    EXPECT_EQ(spel.deck.CardCrd(Geregeld, 1), 29);
    EXPECT_EQ(spel.deck.CardCnt(Geregeld), 1);
    EXPECT_TRUE(checkDeck(spel.deck).isEmpty());
    EXPECT_TRUE(logTexts(logPath()).contains(QStringLiteral("before rolling the dices, I use personnel card number 22 at ")));
}
