#include "tests/turn/turn_window.h"

#include "base/message_board.h"
#include "tests/support/change_from_elsewhere.h"
#include "tests/support/rewire.h"
#include "widgets/picture.h"

#include <QPushButton>
#include <QTest>

// The own turn in the main window: the stop through the window's watch for the other copy, and
// the card draws and plays that open the card panel. The turn machine alone is tested without a
// window (local_turn_test.cpp).

using namespace turn;
using board::Geregeld;

// While the player ponders, the turn waits for window events only; his stop file, which comes
// without one, is still seen: the poll timer's tick wakes the turn's wait, and its watch finds
// the file.
TEST_F(TurnWindow, HisStopWhileThePlayerPondersIsSeenAtThePollTimersTick)
{
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        window->guards.SpelActief = false;
    });
    rescue.start(5000);
    window->ui.Action_Timer->start();
    {
        const ChangeFromElsewhere bob(300, [this] {
            writeWhole(QDir(shared.path()).filePath(QStringLiteral("bob.stp")), "[GAME]\r\nSTATUS=SAVE\r\n");
        });
        window->localTurn.Eigen_Beurt();
    }
    window->ui.Action_Timer->stop();
    EXPECT_FALSE(rescued) << "his stop was not seen while the player pondered";
    EXPECT_FALSE(window->guards.SpelActief);
    EXPECT_TRUE(messageTitles.contains(QStringLiteral("Spel wordt later verder gespeeld!")));
}

// A Radio Yambo card, then a Personnel card: the draw file comes before the card is shown, the
// second draw file only after the first was read.
TEST_F(TurnWindow, DrawsARadioYamboThenAPersonnelCard)
{
    dealDeck({}, {5, 22});
    beurt().KaartenTeTrekken = 3;
    beurt().BeurtStatus = KompasTrekken1;
    FileConsumer bob(shared.path(), 60);
    bool drawFileBeforeCard = false;
    ScriptedPlayer player(beurt(), {
        {RadioYambo1, [&] {
             QTRY_VERIFY(!global().BoardMessage.isEmpty());
             drawFileBeforeCard = !bob.received.empty() && bob.received[0].extension == QStringLiteral(".ryc");
             EXPECT_TRUE(window->ui.RadioYambo->isVisible());
             msgBoard_Click();
         }},
    }, &window->guards);
    window->localTurn.Eigen_Beurt();

    EXPECT_TRUE(player.done());
    EXPECT_TRUE(drawFileBeforeCard);
    QTRY_VERIFY(turnFiles().isEmpty());
    ASSERT_EQ(bob.received.size(), 2u);
    EXPECT_FALSE(bob.twoAtOnce);
    EXPECT_EQ(bob.received[0].value("CARD"), "5");
    EXPECT_EQ(bob.received[1].extension, QStringLiteral(".pna"));
    EXPECT_EQ(bob.received[1].value("CARD"), "22");
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Personnel kaart")});

    const Deck& d = window->spel.deck;
    EXPECT_TRUE(checkDeck(d).isEmpty()) << checkDeck(d).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(d.Stack(1), 5);  // the Radio Yambo card lies at the bottom
    EXPECT_EQ(d.CardCrd(Geregeld, 1), 22);
    EXPECT_EQ(d.CardCnt(Geregeld), 1);
    EXPECT_EQ(beurt().KaartenTeTrekken, 1);  // at most two draws a turn
    EXPECT_FALSE(window->ui.RadioYambo->isVisible());
}

// A third Personnel card: the view opens on it with "Verwerp"; closing it and sending back hand
// slot 2 instead exchanges that card with the drawn one.
TEST_F(TurnWindow, AThirdPersonnelCardIsExchangedThroughTheCardPanel)
{
    dealDeck({22, 23}, {25});
    beurt().KaartenTeTrekken = 1;
    beurt().BeurtStatus = KompasTrekken1;
    FileConsumer bob(shared.path(), 10);
    Controls& ui = window->ui;
    ScriptedPlayer player(beurt(), {
        {Verwerpen1, [&] {
             EXPECT_EQ(ui.cmdKompasGebruik->text(), QStringLiteral("Verwerp"));
             EXPECT_EQ(window->cardPanel.shownSlot(), 3);
             EXPECT_FALSE(ui.cmdEindeBeurt->isEnabled());
             ui.cmdKompasSluit->click();
         }},
        {VerwerpWacht1, [&] {
             EXPECT_TRUE(ui.KK3->isVisible());
             EXPECT_FALSE(ui.cmdGooi->isVisible());
             QTest::mouseClick(ui.KK2, Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {Verwerpen1, [&] {
             EXPECT_EQ(window->cardPanel.shownSlot(), 2);
             ui.cmdKompasGebruik->click();
         }},
    }, &window->guards);
    window->localTurn.Eigen_Beurt();

    EXPECT_TRUE(player.done());
    EXPECT_EQ(beurt().BeurtStatus, BeurtEinde);
    QTRY_VERIFY(turnFiles().isEmpty());
    ASSERT_EQ(bob.received.size(), 1u);
    const auto& ruil = bob.received[0];
    EXPECT_EQ(ruil.extension, QStringLiteral(".pnc"));
    EXPECT_EQ(ruil.keys(), (QStringList{"CARDOUT", "CARDIN", "CARDIND"}));
    EXPECT_EQ(ruil.value("CARDOUT"), "23");
    EXPECT_EQ(ruil.value("CARDIN"), "25");
    EXPECT_EQ(ruil.value("CARDIND"), "2");
    const Deck& d = window->spel.deck;
    EXPECT_TRUE(checkDeck(d).isEmpty());
    EXPECT_EQ(d.CardCrd(Geregeld, 1), 22);
    EXPECT_EQ(d.CardCrd(Geregeld, 2), 25);
    EXPECT_EQ(d.Stack(1), 23);
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Personnel kaart")});
    EXPECT_FALSE(ui.Personnel->isVisible());
}

// Playing a hand card before the roll: it lies under the deck before the card is played, the
// turn then waits for the roll with the other thumbnail out of reach. A counter card cannot be
// played, and the message board says so instead of asking to press "Gebruik".
TEST_F(TurnWindow, APersonnelCardIsPlayedBeforeTheRollButACounterCardIsNot)
{
    dealDeck({29, 22});
    Controls& ui = window->ui;
    KompasKaart bottomWhenPlayed = 0;
    rewire(&window->localTurn, &LocalTurn::Gebruik_Personnel_Kaart, [&] { bottomWhenPlayed = window->spel.deck.Stack(1); });
    // The board scrolls: any turn of the formatted text will do.
    const auto boardSays = [](const char* text) {
        const QString expected = Format_Board_Message(QString::fromUtf8(text));
        const QString shown = global().BoardMessage;
        return shown.size() == expected.size() && (shown + shown).contains(expected);
    };
    ScriptedPlayer player(beurt(), {
        {BeurtStart, [&] { QTest::mouseClick(ui.KK1, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {KaartBekijken, [&] {
             EXPECT_EQ(ui.cmdKompasGebruik->text(), QStringLiteral("Gebruik"));
             EXPECT_FALSE(ui.cmdKompasGebruik->isEnabled());
             EXPECT_TRUE(boardSays("deze kaart kan nu niet gebruikt worden"))
                 << global().BoardMessage.toStdString();
             window->cardPanel.cmdKompasGebruik_Click();  // card 29: refused
             EXPECT_EQ(beurt().BeurtStatus, KaartBekijken);
             ui.cmdKompasSluit->click();
         }},
        {BeurtStart, [&] { QTest::mouseClick(ui.KK2, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {KaartBekijken, [&] {
             EXPECT_TRUE(boardSays("klik op de knop 'gebruik' om deze personnel kaart nu uit te spelen. druk anders "
                                   "op de knop 'sluiten'."))
                 << global().BoardMessage.toStdString();
             ui.cmdKompasGebruik->click();
         }},
        {NaKaart, [&] {
             EXPECT_FALSE(ui.cmdStop->isEnabled());
             EXPECT_TRUE(ui.KK1->isVisible());
             EXPECT_FALSE(ui.KK1->isEnabled());
             ui.cmdEindeBeurt->click();
         }},
    }, &window->guards);
    window->localTurn.Eigen_Beurt();
    EXPECT_TRUE(player.done());
    EXPECT_EQ(bottomWhenPlayed, 22);
    EXPECT_EQ(beurt().Card, 22);
    EXPECT_EQ(window->spel.deck.CardCrd(Geregeld, 1), 29);
    EXPECT_EQ(window->spel.deck.CardCnt(Geregeld), 1);
    EXPECT_TRUE(checkDeck(window->spel.deck).isEmpty());
    EXPECT_TRUE(logTexts().contains(QStringLiteral("before rolling the dices, I use personnel card number 22 at ")));
}

