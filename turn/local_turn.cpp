/*
 * Drives one turn of the local player as a loop over BeurtStatus, one step per pass. A step sets
 * up the panel and a hint, then blocks in waitForNewState until the state is changed from
 * elsewhere; the loop reads the state again and picks the step that belongs to it. The steps share
 * spel_.beurt, which holds the dice, the vehicles and the actions between them. A completed roll
 * or action is reported only after its wait has ended in the expected state with the game still
 * running.
 */
#include "turn/local_turn.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "platform/wait.h"
#include "turn/action_rules.h"
#include "turn/dice_panel.h"
#include "turn/state_wait.h"
#include "turn/turn_messages.h"

using namespace turn;

namespace {

const QString DiceChoiceText = QStringLiteral(
    "Dubbelklik, afhankelijk van wat je wil doen, op de dobbelstenen apart (links of rechts), of beiden samen "
    "(midden). Dubbelklik dan op het voertuig dat u wenst te verplaatsen, of waarmee u wilt schieten, om vervolgens "
    "de bestemming met een dubbelklik aan te klikken. De bestemming is een vakje op het spelbord, leeg, of met een "
    "mijn om op te pikken, of een vijandelijk voertuig waarop je schiet. Je kan je beurt vroegtijdig beeindigen door "
    "op de knop 'einde beurt' te klikken.");

// The second action's die: "rechtse" or "linkse".
QString oneDieLeftText(const char* side)
{
    return QStringLiteral("Dubbelklik op de ") + QString::fromLatin1(side) + QStringLiteral(
        " dobbelsteen. Dubbelklik dan op het voertuig dat u wenst te verplaatsen, of waarmee u wilt schieten, om "
        "vervolgens de bestemming met een dubbelklik aan te klikken. De bestemming is een vakje op het spelbord, leeg, "
        "of met een mijn om op te pikken, of een vijandelijk voertuig waarop je schiet. Je kan je beurt vroegtijdig "
        "beeindigen door op de knop 'einde beurt' te klikken.");
}

// Both camp texts open with a full stop because voertuigKeuze appends them to the sentence that
// names the die and its value.
const QString CampAllowed = QStringLiteral(
    ". duid een eigen voertuig aan om te verplaatsen, of om mee te schieten, door daarop te dubbelklikken. u kan een "
    "voertuig kiezen die zich in uw kamp bevindt en naar het HQ verplaatsen maar niet verder.");
const QString CampRefused = QStringLiteral(
    ". duid een eigen voertuig aan om te verplaatsen, of om mee te schieten, door daarop te dubbelklikken. u kan geen "
    "voertuig kiezen die zich in uw kamp bevindt (geen 6, of volzet HQ, of geen kompagnieen).");

} // namespace

// draws is declared before the reference members, so it is constructed first. It takes the
// constructor's parameters because panel_, spel_ and guards_ are not bound yet at that point.
LocalTurn::LocalTurn(TurnPanel& panel, Spel& spel, Guards& guards, DicePanel& dice, QObject* parent)
    : QObject(parent)
    , draws(panel, spel, guards, this)
    , panel_(panel)
    , spel_(spel)
    , guards_(guards)
    , dice_(dice)
{
}

void LocalTurn::hint(const QString& text)
{
    global().BoardMessage = Format_Board_Message(text);
}

// The turn:: in the body is needed: without it the name would find this member, which takes one
// argument, instead of the free function.
void LocalTurn::waitForNewState(BeurtFase s)
{
    turn::waitForNewState(guards_, spel_.beurt, s);
}

void LocalTurn::Eigen_Beurt()
{
    // The player may stop the game until the dice are rolled or a card is played.
    panel_.setEnabled(PanelItem::cmdStop, true);
    for (;;) {
        platform::Wait(0);  // the pending window events, once
        // Read after the events have run, since a handler among them can change the state. The
        // copy then stays the same for the whole pass.
        const BeurtFase s = spel_.beurt.BeurtStatus;
        if (s == BeurtEinde)
            break;
        process(s);
        // The hint belongs to the step just finished; clearing it here keeps it from standing on
        // when the next step sets none or the game has stopped.
        global().BoardMessage.clear();
        // A stopped game leaves without beurtEinde, so the fuel and sleep counters are not lowered
        // for a turn that was broken off.
        if (!guards_.SpelActief) {
            Logboek(QStringLiteral("ending turn at "));
            return;
        }
    }
    beurtEinde();
}

// Runs one step for state s. The groups that share a handler over several states are tested first,
// the single states follow in the switch.
void LocalTurn::process(BeurtFase s)
{
    if (CardDraws::isDrawState(s)) {
        draws.process(s);
        return;
    }
    if (isVoertuigKeuze(s)) {
        voertuigKeuze(s);
        return;
    }
    // A null result means that s is no action step. actieKeuze dereferences the same lookup
    // without a test, so it may be called only behind this one.
    if (actionStep(s)) {
        actieKeuze(s);
        return;
    }
    switch (s) {
    case BeurtStart:
        beurtStart();
        break;
    case KaartBekijken:
        // A counter card, or a card without a target now, is shown with "Gebruik" off.
        if (panel_.isEnabled(PanelItem::cmdKompasGebruik))
            hint(QStringLiteral("klik op de knop 'gebruik' om deze personnel kaart nu uit te spelen. druk anders op "
                                "de knop 'sluiten'."));
        else
            hint(QStringLiteral("deze kaart kan nu niet gebruikt worden"));
        waitForNewState(s);
        break;
    case KaartGebruiken:
        kaartGebruiken();
        break;
    case NaKaart:
        naKaart();
        break;
    case DobbelsteenKiezen:
        dobbelsteenKiezen();
        break;
    case Steen2Over:
    case Steen1Over:
        eenSteenOver(s);
        break;
    default:
        // A state without processing of its own: wait for whoever set it to move it on.
        waitForNewState(s);
        break;
    }
}

// Called after a wait that can also end in another way, such as ending the turn without a roll;
// then nothing is sent.
void LocalTurn::reportRoll()
{
    // A stop during the roll ends the game: no dice file that nobody would read.
    if (spel_.beurt.BeurtStatus != DobbelsteenKiezen || !guards_.SpelActief)
        return;
    reportWorp(guards_, spel_.beurt.D1, spel_.beurt.D2);
}

void LocalTurn::beurtStart()
{
    const qint16 cards = spel_.deck.CardCnt(spel_.Lok);
    if (cards >= 1)
        hint(QStringLiteral(
            "u bent aan de beurt. je kan voor je beurt een personnel kaart uitspelen. deze kan je eerst inkijken door "
            "naast de knop 'Gooien' op het miniatuur te klikken, en dan beslissen om deze te gebruiken. Zoniet, druk "
            "op de knop 'gooien', of op 'einde beurt' om je beurt over te slaan."));
    else
        hint(QStringLiteral("u bent aan de beurt. gelieve op de knop 'gooien' te drukken, of op 'einde beurt' om je "
                            "beurt over te slaan."));
    dice_.Init_Gooien();
    // The hand count switches the thumbnails on: with one card only KK1, with two both, with none
    // neither.
    if (cards > 0)
        panel_.showAndEnable(PanelItem::KK1);
    if (cards > 1)
        panel_.showAndEnable(PanelItem::KK2);
    panel_.showAndEnable(PanelItem::cmdEindeBeurt);
    waitForNewState(BeurtStart);
    // Only a roll takes the stop button away here; when a card is played, kaartGebruiken has done
    // so already.
    if (spel_.beurt.BeurtStatus == DobbelsteenKiezen) {
        panel_.setEnabled(PanelItem::cmdStop, false);
        reportRoll();
    }
}

void LocalTurn::kaartGebruiken()
{
    panel_.setEnabled(PanelItem::cmdStop, false);

    // The played card leaves the hand for the bottom of the deck.
    Deck& deck = spel_.deck;
    const int slot = spel_.cardBox.slot;
    // A slot outside 1..HandSlots gives card 0 without asking the deck, so CardCrd never sees an
    // index out of range from here.
    const KompasKaart card = slot >= 1 && slot <= HandSlots ? deck.CardCrd(spel_.Lok, slot) : KompasKaart(0);
    // When the card cannot be put under the deck nothing is played: the card panel closes, Card
    // stays as it was and the turn goes back to BeurtStart.
    if (!deck.handCardUnderDeck(spel_.Lok, card)) {
        LogboekRaw(QStringLiteral("no personnel card in hand slot ") + (slot ? QString::number(slot) : QString()));
        panel_.setShown(PanelItem::Personnel, false);
        panel_.setShown({PanelItem::cmdKompasSluit, PanelItem::cmdKompasGebruik}, false);
        spel_.beurt.BeurtStatus = BeurtStart;
        return;
    }
    // Must be set before the signal below, which plays the card found in this field.
    spel_.beurt.Card = card;
    Logboek(QStringLiteral("before rolling the dices, I use personnel card number %1 at ").arg(card));

    // Only one card per turn: the thumbnail left stays out of reach.
    if (deck.CardCnt(spel_.Lok) > 0)
        panel_.setShown(PanelItem::KK1, true);
    panel_.setEnabled({PanelItem::KK1, PanelItem::KK2, PanelItem::cmdGooi}, false);
    panel_.setShown(PanelItem::cmdGooi, true);
    panel_.setShown({PanelItem::cmdKompasSluit, PanelItem::cmdKompasGebruik, PanelItem::Personnel}, false);

    emit Gebruik_Personnel_Kaart();
    // Set after the signal, so that a state left by a directly connected slot does not replace the
    // step that follows a card.
    spel_.beurt.BeurtStatus = NaKaart;
}

// The second chance to roll, now without a card choice: a card still in hand is shown but
// disabled. reportRoll checks the state itself, so it can be called however the wait ended.
void LocalTurn::naKaart()
{
    hint(QStringLiteral("u bent nog steeds aan de beurt. gelieve op de knop 'gooi' te drukken, of op 'einde beurt' "
                        "om je beurt nu te beeindigen."));
    dice_.Init_Gooien();
    if (spel_.deck.CardCnt(spel_.Lok) > 0) {
        panel_.setEnabled(PanelItem::KK1, false);
        panel_.setShown(PanelItem::KK1, true);
    }
    panel_.showAndEnable(PanelItem::cmdEindeBeurt);
    waitForNewState(NaKaart);
    reportRoll();
}

void LocalTurn::dobbelsteenKiezen()
{
    panel_.setShown(PanelItem::DiceKader, false);
    panel_.setShown({PanelItem::Dice_1, PanelItem::MiniDice_1, PanelItem::Dice_2, PanelItem::MiniDice_2, PanelItem::Dices},
                    true);
    panel_.setEnabled({PanelItem::Dice_1, PanelItem::Dice_2, PanelItem::Dices}, true);
    panel_.showAndEnable(PanelItem::cmdEindeBeurt);
    TurnFields& b = spel_.beurt;
    // Both actions are wiped before a die is chosen. The mark for "none" is -1 because 0 is a
    // valid vehicle number.
    b.Veh1 = b.Veh2 = -1;
    b.Act1 = b.Act2 = GeenActie;
    b.From1 = b.From2 = -1;
    b.To1 = b.To2 = -1;
    hint(DiceChoiceText);
    waitForNewState(DobbelsteenKiezen);
}

void LocalTurn::voertuigKeuze(BeurtFase s)
{
    const TurnFields& b = spel_.beurt;
    const board::Leger lok = spel_.Lok;
    // Without fuel the camp rule does not matter, as no vehicle can move; only shooting is
    // offered, whatever the dice show.
    if (spel_.Brandstof(lok) > 0) {
        hint(QStringLiteral("Uw voertuigen hebben nog steeds geen brandstof, u kan zich dus niet verplaatsen. u kan "
                            "echter wel schieten op een vijandig voertuig."));
    } else {
        // The six rule: a vehicle leaves the camp only with a 6 (or both dice making 6), a free
        // HQ place and companies waiting in the camp.
        const bool room = spel_.state.HQAantal(lok) < 3 && spel_.state.KompKmp(lok) > 0;
        // Room needs both conditions: two vehicles in the HQ and four companies in the camp will
        // do, but three vehicles in the HQ refuse even a 6.
        QString dice;
        bool six = false;
        if (s == Steen1Eerst || s == Steen1Tweede) {
            dice = QStringLiteral("u koos voor dobbelsteen 1, deze heeft de waarde %1").arg(b.D1);
            six = b.D1 == 6;
        } else if (s == Steen2Eerst || s == Steen2Tweede) {
            dice = QStringLiteral("u koos voor dobbelsteen 2, deze heeft de waarde %1").arg(b.D2);
            six = b.D2 == 6;
        } else {
            dice = QStringLiteral("u koos voor beide dobbelstenen, deze hebben de waarde %1").arg(b.D1 + b.D2);
            // Three ways to a 6 with both dice: a roll of 2 and 4 counts through its sum, 6 and 3
            // through the first die, while 3 and 4 gives none. Chosen apart, the 2 and the 4 would
            // both fail.
            six = b.D1 == 6 || b.D2 == 6 || b.D1 + b.D2 == 6;
        }
        // Only both dice together can carry a camp vehicle beyond the HQ, so this case has its own
        // text; CampAllowed says that the move ends there.
        if (s == BeideStenen && six && room)
            hint(QStringLiteral(
                "u koos voor beide dobbelstenen, de waarde 6 behoort tot de mogelijkheden. duid een eigen voertuig "
                "aan om te verplaatsen, of om mee te schieten, door daarop te dubbelklikken. u kan een voertuig "
                "kiezen die zich in uw kamp bevindt en naar het HQ verplaatsen, misschien wel verder."));
        else
            hint(dice + (six && room ? CampAllowed : CampRefused));
    }
    // The coming path check leaves its own side results; none of an earlier one may act.
    spel_.zij.clear();
    waitForNewState(s);
    // Set however the wait ended, even when the turn was ended or the game stopped, so it does not
    // show by itself that a camp vehicle was chosen.
    spel_.beurt.KampVoertuigNieuw = true;
}

void LocalTurn::actieKeuze(BeurtFase s)
{
    const ActionStep& row = *actionStep(s);
    if (row.fromCamp) {
        // The row's slot tells whether this is the first or the second action, and so which
        // vehicle field holds the choice.
        const qint16 veh = row.slot == 1 ? spel_.beurt.Veh1 : spel_.beurt.Veh2;
        // Sent before the wait, so that the first load can be in place while the player adjusts it
        // and picks the destination.
        emit Lading_Kampvoertuig(veh);
        hint(QStringLiteral(
            "U koos voor een voertuig in uw kamp. (enkel)klik langzaam op het voertuig om het aantal kompagnieën aan "
            "te passen. indien het een commando voertuig is wordt op dezelfde wijze ook het laden van een mijn in het "
            "voertuig verkregen. dubbelklik uiteindelijk op de bestemming van het voertuig."));
    } else {
        hint(QStringLiteral(
            "voertuig gekozen. dubbelklik nu op de bestemming, dit is ofwel een leeg vakje op het spelbord "
            "(verplaatsen), of met een mijn (verplaatsen en mijn oppikken - enkel genie), of met een vijandelijk "
            "voertuig (schieten)."));
    }
    waitForNewState(s);
    // Only the row's own done state counts as a completed action. A turn ended early or a stopped
    // game leaves here without a message to the opponent.
    if (spel_.beurt.BeurtStatus != row.done || !guards_.SpelActief)
        return;
    reportActie(guards_, spel_, {row.slot, row.dice, row.fromCamp, s == Steen1EersteBord});
}

void LocalTurn::eenSteenOver(BeurtFase s)
{
    // One flag picks the die shown, the die hidden and the word in the hint, which keeps the three
    // in step: Steen2Over shows Dice_2, hides Dice_1 and says "rechtse".
    const bool die2Left = s == Steen2Over;
    panel_.showAndEnable(die2Left ? PanelItem::Dice_2 : PanelItem::Dice_1);
    panel_.showAndEnable(PanelItem::cmdEindeBeurt);
    TurnFields& b = spel_.beurt;
    // Only the second action is reset; the fields of the first keep what was done with the other
    // die.
    b.Veh2 = -1;
    b.Act2 = GeenActie;
    b.From2 = -1;
    b.To2 = -1;
    panel_.setShown({die2Left ? PanelItem::Dice_1 : PanelItem::Dice_2, PanelItem::MiniDice_1, PanelItem::MiniDice_2,
                     PanelItem::DiceKader},
                    false);
    hint(oneDieLeftText(die2Left ? "rechtse" : "linkse"));
    waitForNewState(s);
}

void LocalTurn::beurtEinde()
{
    panel_.setEnabled(PanelItem::frDices, false);
    // Fuel shortage and sleep last one own turn less.
    const board::Leger lok = spel_.Lok;
    // The test keeps the counters from going below zero. A Brandstof of 2 is 1 after this turn and
    // 0 after the next, and from then on voertuigKeuze offers moves again.
    if (spel_.Brandstof(lok) > 0)
        spel_.Brandstof(lok) -= 1;
    if (spel_.Tsetse(lok) > 0)
        spel_.Tsetse(lok) -= 1;
    Logboek(QStringLiteral("ending turn at "));
}
