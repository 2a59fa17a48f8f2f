/*
 * Plays the local player's turn by script. A ScriptedPlayer acts when BeurtStatus reaches the
 * state named in its next step, mostly through the DicePanel handlers behind the buttons and dice,
 * while Eigen_Beurt runs the turn. Afterwards the tests look at the status, the panel, the log and
 * the files in the shared folder. Where files are written, a FileConsumer takes them away in Bob's
 * place, because the turn waits for one to be gone before it writes the next. Some tests call the
 * handlers without a running turn, to check the state changes alone.
 */
#include "tests/turn/local_turn_fixture.h"

#include "base/message_board.h"
#include "tests/support/log_texts.h"
#include "tests/support/rewire.h"
#include "tests/turn/rules_fixture.h"
#include "turn/move.h"

using namespace turn;
using board::Geregeld;

TEST_F(LocalTurnTest, EindeBeurtBeforeTheRollEndsTheTurnWithoutAFileAndCountsTheFuelDown)
{
    spel.Brandstof(Geregeld) = 2;
    // At 0 already, this counter must stay there, while the fuel counter goes from 2 to 1.
    spel.Tsetse(Geregeld) = 0;
    ScriptedPlayer player(beurt(), {{BeurtStart, press(PanelItem::cmdEindeBeurt, &DicePanel::cmdEindeBeurt_Click)}},
                          &guards);
    localTurn.Eigen_Beurt();

    EXPECT_TRUE(player.done());
    EXPECT_EQ(beurt().BeurtStatus, BeurtEinde);
    // No FileConsumer runs in this test, so a file written by the turn would still be lying in the
    // folder.
    EXPECT_TRUE(turnFiles().isEmpty());
    EXPECT_TRUE(logTexts(logPath()).contains(QStringLiteral("ending turn at ")));
    EXPECT_EQ(spel.Brandstof(Geregeld), 1);
    EXPECT_EQ(spel.Tsetse(Geregeld), 0);
    EXPECT_FALSE(panel.isEnabled(PanelItem::frDices));
}

TEST_F(LocalTurnTest, AStopBeforeTheRollEndsTheTurnAndLeavesTheFuelAlone)
{
    spel.Brandstof(Geregeld) = 2;
    ScriptedPlayer player(beurt(), {{BeurtStart, [this] {
                                         EXPECT_TRUE(panel.isEnabled(PanelItem::cmdStop));
                                         // Clearing SpelActief while the turn waits is what makes
                                         // it stop; BeurtStatus is left alone.
                                         guards.SpelActief = false;
                                     }}});
    localTurn.Eigen_Beurt();
    EXPECT_TRUE(logTexts(logPath()).contains(QStringLiteral("ending turn at ")));
    // An ordinary end would have made this 1 and disabled frDices, as the test above shows. A stop
    // still logs the end of the turn but skips both.
    EXPECT_EQ(spel.Brandstof(Geregeld), 2);
    EXPECT_TRUE(panel.isEnabled(PanelItem::frDices));
    EXPECT_TRUE(global().BoardMessage.isEmpty());
}

// What the panel lets the player reach while the turn waits in each state: the roll and the
// hand's thumbnails before it, the dice after it, the one die left for the second action.
TEST_F(LocalTurnTest, ThePanelOffersWhatEachStateAllows)
{
    using P = PanelItem;
    const struct {
        const char* name;
        BeurtFase state;
        std::vector<KompasKaart> hand;
        std::vector<P> usable;
        std::vector<P> outOfReach;  // hidden or disabled
    } cases[] = {
        {"start, empty hand", BeurtStart, {}, {P::cmdGooi, P::cmdEindeBeurt, P::cmdStop},
         {P::KK1, P::KK2, P::KK3, P::Dice_1, P::Dice_2, P::Dices, P::cmdKompasSluit, P::cmdKompasGebruik}},
        {"start, one card", BeurtStart, {22}, {P::cmdGooi, P::cmdEindeBeurt, P::KK1}, {P::KK2, P::KK3}},
        {"start, two cards", BeurtStart, {22, 23}, {P::cmdGooi, P::cmdEindeBeurt, P::KK1, P::KK2}, {P::KK3}},
        {"after a card", NaKaart, {22}, {P::cmdGooi, P::cmdEindeBeurt}, {P::KK1, P::KK2, P::Dice_1, P::Dices}},
        {"dice rolled", DobbelsteenKiezen, {}, {P::Dice_1, P::Dice_2, P::Dices, P::cmdEindeBeurt},
         {P::DiceKader, P::cmdGooi}},
        {"die 2 left", Steen2Over, {}, {P::Dice_2, P::cmdEindeBeurt},
         {P::Dice_1, P::MiniDice_1, P::MiniDice_2, P::DiceKader}},
        {"die 1 left", Steen1Over, {}, {P::Dice_1, P::cmdEindeBeurt},
         {P::Dice_2, P::MiniDice_1, P::MiniDice_2, P::DiceKader}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever the panel showed before, the turn sets up what the state offers.
        for (int item = int(P::Dice_1); item <= int(P::frDices); ++item)
            panel.showAndEnable(P(item));
        // The states after the roll need rolled dice, so a real roll is made first from
        // BeurtStart. The status it leaves is then replaced by the one under test.
        if (c.state != BeurtStart && c.state != NaKaart) {
            beurt().BeurtStatus = BeurtStart;
            dice.cmdGooi_Click();
        }
        dealTurnDeck(spel.deck, c.hand);
        beurt().BeurtStatus = c.state;
        // The panel is examined while the turn is waiting in the state, not after Eigen_Beurt has
        // returned, when it may show something else.
        ScriptedPlayer player(beurt(), {{c.state, [&] {
                                             for (P item : c.usable)
                                                 EXPECT_TRUE(panel.usable(item)) << "item " << int(item);
                                             for (P item : c.outOfReach)
                                                 EXPECT_FALSE(panel.usable(item)) << "item " << int(item);
                                             // Stopping the game lets Eigen_Beurt return from any
                                             // of these states. The flag is set again below for
                                             // the next case.
                                             guards.SpelActief = false;
                                         }}});
        localTurn.Eigen_Beurt();
        EXPECT_TRUE(player.done());
        guards.SpelActief = true;
    }
}

// Roll, die 1, a vehicle on the board, a move: the dice file, then the action file, each only
// once the previous one was deleted.
TEST_F(LocalTurnTest, ARollAndAMoveAreReportedInOrder)
{
    rules_test::Board b;
    b.put(Geregeld, 0, 4, board::Oost, 1);
    spel.state = b.s;
    dealTurnDeck(spel.deck, {21});
    // Records each file and removes it. Without this the dice file would stay in the folder and
    // hold up the action file.
    FileConsumer bob(shared.path(), 60);

    // Both start as true, so the checks below also fail if the sound is never played and the
    // lambda never runs.
    bool stopDuringRoll = true, cardDuringRoll = true;
    // The sound is played in the middle of the roll, which gives the test a moment to see what is
    // disabled just then.
    sounds.onSpeel = [&](int) {
        stopDuringRoll = panel.isEnabled(PanelItem::cmdStop);
        cardDuringRoll = panel.isEnabled(PanelItem::KK1);
    };
    ScriptedPlayer player(beurt(), {
        {BeurtStart, press(PanelItem::cmdGooi, &DicePanel::cmdGooi_Click)},
        {DobbelsteenKiezen, press(PanelItem::Dice_1, &DicePanel::Dice_1_DblClick)},
        // The vehicle choice: vehicle 0 on the board.
        {Steen1Eerst, [this] {
             // No board window takes part, so the script fills in what a click on the vehicle
             // would leave behind.
             beurt().Veh1 = 0;
             beurt().BeurtStatus = Steen1EersteBord;
         }},
        // The board double-click: the move from 4 to 6, heading east.
        {Steen1EersteBord, [this, &b] {
             TurnFields& t = spel.beurt;
             t.Act1 = Verplaatsen;
             t.From1 = 4;
             t.To1 = 6;
             spel.zij.Direct = board::Oost;
             // The move is really carried out on the game's state. The action file is later
             // expected to repeat the values put in the turn fields above: FROM 4 and TO 6.
             Verplaats_Voertuig(spel.state, spel.zij, t.KaartenTeTrekken, b.pictures, Geregeld, 0, {4, 6}, false);
             t.BeurtStatus = Steen2Over;
         }},
        {Steen2Over, [this] {
             EXPECT_TRUE(panel.usable(PanelItem::Dice_2));
             EXPECT_FALSE(panel.shown(PanelItem::Dice_1));
             // press returns a function; it is called at once here because the panel has to be
             // checked before the button ends the turn.
             press(PanelItem::cmdEindeBeurt, &DicePanel::cmdEindeBeurt_Click)();
         }},
    }, &guards);
    localTurn.Eigen_Beurt();

    EXPECT_TRUE(player.done());
    EXPECT_FALSE(stopDuringRoll);
    EXPECT_FALSE(cardDuringRoll);
    EXPECT_EQ(sounds.played, std::vector<int>{1});
    // Bob may take the last file only after the turn has ended, so the test waits until he has
    // both and the folder is empty.
    const auto bobHasAll = [&] { return turnFiles().isEmpty() && bob.received.size() >= 2; };
    EXPECT_TRUE(eventually(bobHasAll));
    ASSERT_EQ(bob.received.size(), 2u);
    // Would be set if the action file had appeared while the dice file was still there.
    EXPECT_FALSE(bob.twoAtOnce);
    const auto& worp = bob.received[0];
    EXPECT_EQ(worp.extension, QStringLiteral(".wrp"));
    EXPECT_EQ(worp.keys(), (QStringList{"D1", "D2"}));
    // The roll is random, so the file is compared with the turn's own fields. The lower bound on
    // D1 below rules out that both sides merely hold 0.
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
    const QStringList log = logTexts(logPath());
    EXPECT_TRUE(log.contains(QStringLiteral("result of me rolling dices: %1 and %2 at ").arg(beurt().D1).arg(beurt().D2)));
    EXPECT_TRUE(log.contains(QStringLiteral("I take action with following details at ")));
}

// A choice cancelled, or a move refused for want of fuel, goes back to the dice and reports
// nothing; the camp vehicle got its first load.
TEST_F(LocalTurnTest, ACancelledOrRefusedActionWritesNoActionFile)
{
    const struct {
        const char* name;
        BeurtFase chosen;  // the state the vehicle choice leads to
    } cases[] = {{"camp vehicle cancelled", Steen1EersteKamp}, {"board move refused", Steen1EersteBord}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Files left by the previous case would otherwise be counted for this one.
        for (const QString& f : turnFiles())
            QFile::remove(QDir(shared.path()).filePath(f));
        beurt().beurtStart();
        guards.PendingFile.clear();
        // A finished turn leaves frDices disabled, so it is enabled again before the next case, as
        // SetUp does for the first.
        panel.setEnabled(PanelItem::frDices, true);
        FileConsumer bob(shared.path(), 10);
        std::vector<qint16> loaded;
        // Puts a recorder in place of the real loading, so the test sees for which vehicles it was
        // asked and no load has to be chosen.
        rewire(&localTurn, &LocalTurn::Lading_Kampvoertuig, [&](qint16 veh) { loaded.push_back(veh); });
        // DobbelsteenKiezen occurs twice because the steps are taken in order: on the first visit
        // die 1 is chosen, and on the second, after the action came to nothing, the turn is ended.
        ScriptedPlayer player(beurt(), {
            {BeurtStart, press(PanelItem::cmdGooi, &DicePanel::cmdGooi_Click)},
            {DobbelsteenKiezen, press(PanelItem::Dice_1, &DicePanel::Dice_1_DblClick)},
            {Steen1Eerst, [this, &c] {
                 beurt().Veh1 = 9;
                 beurt().BeurtStatus = c.chosen;
             }},
            {c.chosen, [this] { beurt().BeurtStatus = DobbelsteenKiezen; }},
            {DobbelsteenKiezen, press(PanelItem::cmdEindeBeurt, &DicePanel::cmdEindeBeurt_Click)},
        }, &guards);
        localTurn.Eigen_Beurt();
        EXPECT_TRUE(player.done());
        EXPECT_TRUE(eventually([&] { return turnFiles().isEmpty(); }));
        // Only the roll reached Bob. An action file for the abandoned choice would make this 2.
        ASSERT_EQ(bob.received.size(), 1u);
        EXPECT_EQ(bob.received[0].extension, QStringLiteral(".wrp"));
        // The camp case asks for a load once, for vehicle 9; the board case never asks.
        EXPECT_EQ(loaded, c.chosen == Steen1EersteKamp ? std::vector<qint16>{9} : std::vector<qint16>{});
        EXPECT_TRUE(beurt().KampVoertuigNieuw);
    }
}

// The roll button during the toss stores both dice and shows them, and leaves the turn alone.
TEST_F(LocalTurnTest, TheRollButtonDuringTheTossOnlyRolls)
{
    // Turn 0 stands for the toss. In NaKaart the roll button is also within reach during an
    // ordinary turn, so an unchanged status shows that the turn number makes the difference.
    beurt().Beurt = 0;
    beurt().BeurtStatus = NaKaart;
    dice.Init_Gooien();
    press(PanelItem::cmdGooi, &DicePanel::cmdGooi_Click)();
    EXPECT_GE(beurt().D1, 1);
    EXPECT_LE(beurt().D1, 6);
    EXPECT_GE(beurt().D2, 1);
    EXPECT_LE(beurt().D2, 6);
    EXPECT_EQ(beurt().BeurtStatus, NaKaart);
    EXPECT_FALSE(panel.isEnabled(PanelItem::Dice_1));
    // Each die has a large and a small image, and both must show the same face.
    for (auto [die, face] : {std::pair{PanelItem::Dice_1, beurt().D1}, {PanelItem::MiniDice_1, beurt().D1},
                             {PanelItem::Dice_2, beurt().D2}, {PanelItem::MiniDice_2, beurt().D2}}) {
        EXPECT_TRUE(panel.shown(die)) << int(die);
        EXPECT_EQ(panel.items[die].face, face) << int(die);
    }
    EXPECT_TRUE(panel.isEnabled(PanelItem::cmdEindeBeurt));
}

// The dice double-clicks choose a die and undo the choice, each only in its own states.
TEST_F(LocalTurnTest, DiceDoubleClicksChooseAndUndoADie)
{
    // Rows with the same state on both sides are clicks that must do nothing. With die 2 left
    // over, for instance, double-clicking die 1 or the pair changes neither the status nor the
    // frame.
    const struct {
        BeurtFase from;
        void (DicePanel::*handler)();
        BeurtFase to;
        PanelItem framed;  // DiceKader: the frame is taken away or stays away
    } cases[] = {
        {DobbelsteenKiezen, &DicePanel::Dice_1_DblClick, Steen1Eerst, PanelItem::Dice_1},
        {Steen1Eerst, &DicePanel::Dice_1_DblClick, DobbelsteenKiezen, PanelItem::DiceKader},
        {DobbelsteenKiezen, &DicePanel::Dice_2_DblClick, Steen2Eerst, PanelItem::Dice_2},
        {DobbelsteenKiezen, &DicePanel::Dices_DblClick, BeideStenen, PanelItem::Dices},
        {BeideStenen, &DicePanel::Dices_DblClick, DobbelsteenKiezen, PanelItem::DiceKader},
        {Steen2Over, &DicePanel::Dice_2_DblClick, Steen2Tweede, PanelItem::Dice_2},
        {Steen2Over, &DicePanel::Dice_1_DblClick, Steen2Over, PanelItem::DiceKader},
        {Steen2Over, &DicePanel::Dices_DblClick, Steen2Over, PanelItem::DiceKader},
        {Steen1Over, &DicePanel::Dice_1_DblClick, Steen1Tweede, PanelItem::Dice_1},
        {Steen1Tweede, &DicePanel::Dice_1_DblClick, Steen1Over, PanelItem::DiceKader},
        {Steen1EersteBord, &DicePanel::Dice_1_DblClick, Steen1EersteBord, PanelItem::DiceKader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(beurtFaseNumber(c.from));
        // Everything is enabled beforehand, so that a die found disabled afterwards was disabled
        // by the handler.
        panel.setEnabled({PanelItem::Dice_1, PanelItem::Dice_2, PanelItem::Dices, PanelItem::cmdEindeBeurt}, true);
        panel.framedDie = PanelItem::DiceKader;
        // In these states a die is already chosen, so the frame starts out visible. Otherwise an
        // undo that forgot to hide it would pass.
        const bool framedBefore = c.from == Steen1Eerst || c.from == BeideStenen || c.from == Steen1Tweede;
        panel.setShown(PanelItem::DiceKader, framedBefore);
        beurt().BeurtStatus = c.from;
        (dice.*c.handler)();
        EXPECT_EQ(beurt().BeurtStatus, c.to);
        const bool framed = c.framed != PanelItem::DiceKader;
        EXPECT_EQ(panel.shown(PanelItem::DiceKader), framed);
        if (framed) {
            EXPECT_EQ(panel.framedDie, c.framed);
        }
        if (c.from == DobbelsteenKiezen) {
            // The first die chosen: the other two images and "Einde Beurt" are out of reach.
            EXPECT_FALSE(panel.isEnabled(PanelItem::cmdEindeBeurt));
            // Only the chosen image stays enabled, because a second double-click on it is what
            // undoes the choice.
            EXPECT_EQ(panel.isEnabled(PanelItem::Dice_1), c.to == Steen1Eerst);
            EXPECT_EQ(panel.isEnabled(PanelItem::Dices), c.to == BeideStenen);
        }
    }
}

TEST_F(LocalTurnTest, EindeBeurtEndsTheTurnOnlyWhereItMayAndDrawsEarnedCardsAfterTheRoll)
{
    // Of these states only BeurtStart ends the turn at once. NaKaart goes on to drawing cards even
    // though no dice were rolled, and the last two rows ignore the button.
    const struct {
        BeurtFase from, to;
    } cases[] = {{BeurtStart, BeurtEinde}, {NaKaart, KompasTrekken1}, {DobbelsteenKiezen, KompasTrekken1},
                 {Steen2Over, KompasTrekken1}, {Steen1Over, KompasTrekken1}, {Steen1Eerst, Steen1Eerst},
                 {Verwerpen1, Verwerpen1}};
    for (const auto& c : cases) {
        beurt().BeurtStatus = c.from;
        dice.cmdEindeBeurt_Click();
        EXPECT_EQ(beurt().BeurtStatus, c.to) << beurtFaseNumber(c.from);
    }
}

// The hint of the vehicle choice announces the six rule; without fuel it says so whatever the dice.
TEST_F(LocalTurnTest, TheVehicleChoiceHintAnnouncesTheSixRule)
{
    // These numbers are the same for all rows, so the wording differs only by state, dice and
    // fuel.
    spel.state.KompKmp(Geregeld) = 4;
    spel.state.HQAantal(Geregeld) = 1;
    // With both dice, a six counts as a sum (3 and 3, 4 and 2) or on one die (6 and 5), while 5
    // and 5 gives neither. With a single die only its own value matters: in Steen2Tweede die 2
    // shows 1, so the 6 on die 1 does not help. The last row has two sixes, but the fuel counter
    // at 2 comes first.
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
        spel.Brandstof(Geregeld) = c.fuel;
        beurt().D1 = c.d1;
        beurt().D2 = c.d2;
        beurt().BeurtStatus = c.state;
        QString shown;
        ScriptedPlayer player(beurt(), {{c.state, [&] {
                                             // The hint is read while the turn waits, since the
                                             // board message may be replaced once the turn goes
                                             // on.
                                             shown = global().BoardMessage;
                                             beurt().BeurtStatus = BeurtEinde;
                                         }}},
                              &guards);
        localTurn.Eigen_Beurt();
        // The expected words go through the same formatting as the hint. Stars and outer spaces
        // are then taken off, so that the fragment can match in the middle of a longer text.
        EXPECT_TRUE(shown.contains(Format_Board_Message(QString::fromUtf8(c.words)).remove(QStringLiteral("*")).trimmed()))
            << shown.toStdString();
    }
}
