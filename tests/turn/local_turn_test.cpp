#include "tests/turn/rules_fixture.h"
#include "tests/turn/turn_window.h"

#include "base/message_board.h"
#include "tests/support/change_from_elsewhere.h"
#include "tests/support/rewire.h"
#include "turn/move.h"
#include "widgets/picture.h"

#include <QPushButton>
#include <QTest>

using namespace turn;
using board::Geregeld;

namespace {

void dblClick(Picture* p)
{
    QTest::mouseDClick(p, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

TEST_F(TurnWindow, EindeBeurtBeforeTheRollEndsTheTurnWithoutAFileAndCountsTheFuelDown)
{
    window->spel.Brandstof(Geregeld) = 2;
    window->spel.Tsetse(Geregeld) = 0;
    ScriptedPlayer player(beurt(), {{BeurtStart, [this] { window->ui.cmdEindeBeurt->click(); }}});
    window->localTurn.Eigen_Beurt();

    EXPECT_TRUE(player.done());
    EXPECT_EQ(beurt().BeurtStatus, BeurtEinde);
    EXPECT_TRUE(turnFiles().isEmpty());
    EXPECT_TRUE(logTexts().contains(QStringLiteral("ending turn at ")));
    EXPECT_EQ(window->spel.Brandstof(Geregeld), 1);
    EXPECT_EQ(window->spel.Tsetse(Geregeld), 0);
    EXPECT_FALSE(window->ui.frDices->isEnabled());
}

TEST_F(TurnWindow, AStopBeforeTheRollEndsTheTurnAndLeavesTheFuelAlone)
{
    window->spel.Brandstof(Geregeld) = 2;
    ScriptedPlayer player(beurt(), {{BeurtStart, [this] {
                                         EXPECT_TRUE(window->ui.cmdStop->isEnabled());
                                         window->guards.SpelActief = false;
                                     }}});
    window->localTurn.Eigen_Beurt();
    EXPECT_TRUE(logTexts().contains(QStringLiteral("ending turn at ")));
    EXPECT_EQ(window->spel.Brandstof(Geregeld), 2);
    EXPECT_TRUE(window->ui.frDices->isEnabled());
    EXPECT_TRUE(global().BoardMessage.isEmpty());
}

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

// Roll, die 1, a vehicle on the board, a move: the dice file, then the action file, each only
// once the previous one was deleted.
TEST_F(TurnWindow, ARollAndAMoveAreReportedInOrder)
{
    rules_test::Board b;
    b.put(Geregeld, 0, 4, board::Oost, 1);
    window->spel.state = b.s;
    dealDeck({21});
    FileConsumer bob(shared.path(), 60);

    bool stopDuringRoll = true, cardDuringRoll = true;
    window->sound.onSpeel = [&](int) {
        stopDuringRoll = window->ui.cmdStop->isEnabled();
        cardDuringRoll = window->ui.KK1->isEnabled();
    };
    ScriptedPlayer player(beurt(), {
        {BeurtStart, [this] { window->ui.cmdGooi->click(); }},
        {DobbelsteenKiezen, [this] { dblClick(window->ui.Dice_1); }},
        // The vehicle choice: vehicle 0 on the board.
        {Steen1Eerst, [this] {
             beurt().Veh1 = 0;
             beurt().BeurtStatus = Steen1EersteBord;
         }},
        // The board double-click: the move from 4 to 6, heading east.
        {Steen1EersteBord, [this, &b] {
             Spel& spel = window->spel;
             TurnFields& t = spel.beurt;
             t.Act1 = Verplaatsen;
             t.From1 = 4;
             t.To1 = 6;
             spel.zij.Direct = board::Oost;
             Verplaats_Voertuig(spel.state, spel.zij, t.KaartenTeTrekken, b.pictures, Geregeld, 0, {4, 6}, false);
             t.BeurtStatus = Steen2Over;
         }},
        {Steen2Over, [this] {
             EXPECT_TRUE(window->ui.Dice_2->isEnabled());
             EXPECT_FALSE(window->ui.Dice_1->isVisible());
             window->ui.cmdEindeBeurt->click();
         }},
    }, &window->guards);
    window->localTurn.Eigen_Beurt();

    EXPECT_TRUE(player.done());
    EXPECT_FALSE(stopDuringRoll);
    EXPECT_FALSE(cardDuringRoll);
    QTRY_VERIFY(turnFiles().isEmpty());
    ASSERT_EQ(bob.received.size(), 2u);
    EXPECT_FALSE(bob.twoAtOnce);
    const auto& worp = bob.received[0];
    EXPECT_EQ(worp.extension, QStringLiteral(".wrp"));
    EXPECT_EQ(worp.keys(), (QStringList{"D1", "D2"}));
    EXPECT_EQ(worp.value("D1").toInt(), beurt().D1);
    EXPECT_EQ(worp.value("D2").toInt(), beurt().D2);
    EXPECT_GE(beurt().D1, 1);
    const auto& act = bob.received[1];
    EXPECT_EQ(act.extension, QStringLiteral(".act"));
    // Die 1 first on a vehicle outside the camp: VEH before DICE.
    EXPECT_EQ(act.keys(), (QStringList{"DIRECT", "VEH", "DICE", "ACT", "FROM", "TO", "VEHTAG"}));
    EXPECT_EQ(act.value("DIRECT"), "1");
    EXPECT_EQ(act.value("DICE"), "1");
    EXPECT_EQ(act.value("VEH"), "0");
    EXPECT_EQ(act.value("FROM"), "4");
    EXPECT_EQ(act.value("TO"), "6");
    EXPECT_EQ(act.value("VEHTAG"), "tank_1_1_o");
    const QStringList log = logTexts();
    EXPECT_TRUE(log.contains(QStringLiteral("result of me rolling dices: %1 and %2 at ").arg(beurt().D1).arg(beurt().D2)));
    EXPECT_TRUE(log.contains(QStringLiteral("I take action with following details at ")));
}

// A choice cancelled, or a move refused for want of fuel, goes back to the dice and reports
// nothing; the camp vehicle got its first load.
TEST_F(TurnWindow, ACancelledOrRefusedActionWritesNoActionFile)
{
    const struct {
        const char* name;
        BeurtFase chosen;  // the state the vehicle choice leads to
    } cases[] = {{"camp vehicle cancelled", Steen1EersteKamp}, {"board move refused", Steen1EersteBord}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& f : turnFiles())
            QFile::remove(QDir(shared.path()).filePath(f));
        beurt().beurtStart();
        window->guards.PendingFile.clear();
        window->ui.frDices->setEnabled(true);
        FileConsumer bob(shared.path(), 10);
        std::vector<qint16> loaded;
        rewire(&window->localTurn, &LocalTurn::Lading_Kampvoertuig, [&](qint16 veh) { loaded.push_back(veh); });
        ScriptedPlayer player(beurt(), {
            {BeurtStart, [this] { window->ui.cmdGooi->click(); }},
            {DobbelsteenKiezen, [this] { dblClick(window->ui.Dice_1); }},
            {Steen1Eerst, [this, &c] {
                 beurt().Veh1 = 9;
                 beurt().BeurtStatus = c.chosen;
             }},
            {c.chosen, [this] { beurt().BeurtStatus = DobbelsteenKiezen; }},
            {DobbelsteenKiezen, [this] { window->ui.cmdEindeBeurt->click(); }},
        }, &window->guards);
        window->localTurn.Eigen_Beurt();
        EXPECT_TRUE(player.done());
        QTRY_VERIFY(turnFiles().isEmpty());
        ASSERT_EQ(bob.received.size(), 1u);
        EXPECT_EQ(bob.received[0].extension, QStringLiteral(".wrp"));
        EXPECT_EQ(loaded, c.chosen == Steen1EersteKamp ? std::vector<qint16>{9} : std::vector<qint16>{});
        EXPECT_TRUE(beurt().KampVoertuigNieuw);
    }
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

// The roll button during the toss stores both dice and leaves the turn alone.
TEST_F(TurnWindow, TheRollButtonDuringTheTossOnlyRolls)
{
    beurt().Beurt = 0;
    beurt().BeurtStatus = NaKaart;
    window->dicePanel.Init_Gooien();
    ASSERT_TRUE(window->ui.cmdGooi->isEnabled());
    window->ui.cmdGooi->click();
    EXPECT_GE(beurt().D1, 1);
    EXPECT_LE(beurt().D1, 6);
    EXPECT_GE(beurt().D2, 1);
    EXPECT_LE(beurt().D2, 6);
    EXPECT_EQ(beurt().BeurtStatus, NaKaart);
    EXPECT_FALSE(window->ui.Dice_1->isEnabled());
    EXPECT_TRUE(window->ui.Dice_1->isVisible());
    EXPECT_TRUE(window->ui.cmdEindeBeurt->isEnabled());
}

// The dice double-clicks choose a die and undo the choice, each only in its own states.
TEST_F(TurnWindow, DiceDoubleClicksChooseAndUndoADie)
{
    Controls& ui = window->ui;
    DicePanel& dice = window->dicePanel;
    const struct {
        BeurtFase from;
        void (DicePanel::*handler)();
        BeurtFase to;
        bool frame;
    } cases[] = {
        {DobbelsteenKiezen, &DicePanel::Dice_1_DblClick, Steen1Eerst, true},
        {Steen1Eerst, &DicePanel::Dice_1_DblClick, DobbelsteenKiezen, false},
        {DobbelsteenKiezen, &DicePanel::Dice_2_DblClick, Steen2Eerst, true},
        {DobbelsteenKiezen, &DicePanel::Dices_DblClick, BeideStenen, true},
        {BeideStenen, &DicePanel::Dices_DblClick, DobbelsteenKiezen, false},
        {Steen2Over, &DicePanel::Dice_2_DblClick, Steen2Tweede, true},
        {Steen2Over, &DicePanel::Dice_1_DblClick, Steen2Over, false},
        {Steen2Over, &DicePanel::Dices_DblClick, Steen2Over, false},
        {Steen1Over, &DicePanel::Dice_1_DblClick, Steen1Tweede, true},
        {Steen1Tweede, &DicePanel::Dice_1_DblClick, Steen1Over, false},
        {Steen1EersteBord, &DicePanel::Dice_1_DblClick, Steen1EersteBord, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(beurtFaseNumber(c.from));
        for (QWidget* w : std::initializer_list<QWidget*>{ui.Dice_1, ui.Dice_2, ui.Dices, ui.cmdEindeBeurt})
            w->setEnabled(true);
        ui.DiceKader->hide();
        if (c.from == Steen1Eerst || c.from == BeideStenen || c.from == Steen1Tweede)
            ui.DiceKader->show();
        beurt().BeurtStatus = c.from;
        (dice.*c.handler)();
        EXPECT_EQ(beurt().BeurtStatus, c.to);
        EXPECT_EQ(ui.DiceKader->isVisibleTo(window.get()), c.frame);
        if (c.from == DobbelsteenKiezen) {
            // The first die chosen: the other two images and "Einde Beurt" are out of reach.
            EXPECT_FALSE(ui.cmdEindeBeurt->isEnabled());
            EXPECT_EQ(ui.Dice_1->isEnabled(), c.to == Steen1Eerst);
            EXPECT_EQ(ui.Dices->isEnabled(), c.to == BeideStenen);
        }
    }
}

TEST_F(TurnWindow, EindeBeurtEndsTheTurnOnlyWhereItMayAndDrawsEarnedCardsAfterTheRoll)
{
    const struct {
        BeurtFase from, to;
    } cases[] = {{BeurtStart, BeurtEinde}, {NaKaart, KompasTrekken1}, {DobbelsteenKiezen, KompasTrekken1},
                 {Steen2Over, KompasTrekken1}, {Steen1Over, KompasTrekken1}, {Steen1Eerst, Steen1Eerst},
                 {Verwerpen1, Verwerpen1}};
    for (const auto& c : cases) {
        beurt().BeurtStatus = c.from;
        window->dicePanel.cmdEindeBeurt_Click();
        EXPECT_EQ(beurt().BeurtStatus, c.to) << beurtFaseNumber(c.from);
    }
}

// The hint of the vehicle choice announces the six rule; without fuel it says so whatever the dice.
TEST_F(TurnWindow, TheVehicleChoiceHintAnnouncesTheSixRule)
{
    window->spel.state.KompKmp(Geregeld) = 4;
    window->spel.state.HQAantal(Geregeld) = 1;
    const struct {
        BeurtFase state;
        qint16 d1, d2, fuel;
        const char* words;
    } cases[] = {
        {BeideStenen, 3, 3, 0, "misschien wel verder"},
        {BeideStenen, 4, 2, 0, "misschien wel verder"},
        {BeideStenen, 6, 5, 0, "misschien wel verder"},
        {BeideStenen, 5, 5, 0, "deze hebben de waarde 10. duid een eigen voertuig aan om te verplaatsen, of om mee te "
                               "schieten, door daarop te dubbelklikken. u kan geen voertuig"},
        {Steen1Eerst, 6, 1, 0, "deze heeft de waarde 6. duid een eigen voertuig aan om te verplaatsen, of om mee te "
                               "schieten, door daarop te dubbelklikken. u kan een voertuig kiezen"},
        {Steen2Tweede, 6, 1, 0, "dobbelsteen 2, deze heeft de waarde 1. duid een eigen voertuig aan om te verplaatsen, "
                                "of om mee te schieten, door daarop te dubbelklikken. u kan geen"},
        {Steen1Eerst, 6, 6, 2, "nog steeds geen brandstof"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        window->spel.Brandstof(Geregeld) = c.fuel;
        beurt().D1 = c.d1;
        beurt().D2 = c.d2;
        beurt().BeurtStatus = c.state;
        QString shown;
        ScriptedPlayer player(beurt(), {{c.state, [&] {
                                             shown = global().BoardMessage;
                                             beurt().BeurtStatus = BeurtEinde;
                                         }}},
                              &window->guards);
        window->localTurn.Eigen_Beurt();
        EXPECT_TRUE(shown.contains(Format_Board_Message(QString::fromUtf8(c.words)).remove(QStringLiteral("*")).trimmed()))
            << shown.toStdString();
    }
}
