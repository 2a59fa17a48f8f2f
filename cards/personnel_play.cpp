#include "cards/personnel_play.h"

#include "base/global.h"
#include "base/message_board.h"
#include "cards/personnel_announce.h"
#include "cards/personnel_effects.h"
#include "cards/personnel_picks.h"
#include "platform/wait.h"

namespace cards {

namespace {

void showPrompt(const char* prompt)
{
    global().BoardMessage = Format_Board_Message(QString::fromUtf8(prompt));
}

void clearBoard()
{
    global().BoardMessage.clear();
}

// Waits for the player's click on the message board. False when the game stopped first.
bool awaitBoardClick(const Guards& guards)
{
    waitForBoardClick([&] { return guards.SpelActief; });
    return guards.SpelActief;
}

// Waits until the double-clicks have put a pick into `pick` that `fits`; a pick that does not
// fit is forgotten without a word and the wait goes on. False when the game stopped first.
bool awaitPick(const Guards& guards, qint16& pick, const char* prompt, const std::function<bool(qint16)>& fits)
{
    pick = -1;
    showPrompt(prompt);
    platform::waitUntil([&] {
        if (!guards.SpelActief)
            return true;
        if (pick != -1 && !fits(pick))
            pick = -1;
        return pick != -1;
    });
    return guards.SpelActief;
}

// The vehicle and square picks of the card. False when the game stopped during one.
bool pickTargets(turn::Spel& spel, const Guards& guards, int card)
{
    const PersonnelPrompts prompts = personnelPrompts(card);
    const board::Leger own = spel.Lok;

    if (needsVehiclePick(card)) {
        if (!awaitPick(guards, spel.PersVeh, prompts.vehicle,
                       [&](qint16 veh) { return vehiclePickAllowed(spel.state, own, card, veh); }))
            return false;
        if (card != Hinderlaag && card != Camouflage)
            clearBoard();
    }
    if (card == Helikopter && !needsSquarePick(spel.state, own, card, spel.PersVeh)) {
        // A vehicle outside the HQ flies to it without a second pick.
        spel.PersVak = helicopterTarget(own);
        return true;
    }
    if (prompts.square) {
        if (!awaitPick(guards, spel.PersVak, prompts.square, [&](qint16 square) {
                return squarePickAllowed(spel.state, own, card, spel.PersVeh, square);
            }))
            return false;
        if (card == Helikopter)
            clearBoard();
    }
    return true;
}

} // namespace

void Gebruik_Personnel_Kaart(turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures,
                             const std::function<void()>& Verberg_Kaart)
{
    const GuardHold playing(guards, &Guards::PersBezig);
    const int card = spel.beurt.Card;
    const PersonnelPrompts prompts = personnelPrompts(card);

    // The card's name on the board; the player's click on it starts the play.
    if (prompts.start)
        showPrompt(prompts.start);
    const bool going = awaitBoardClick(guards);
    if (Verberg_Kaart)
        Verberg_Kaart();
    if (!going || !prompts.start)
        return;

    if (!pickTargets(spel, guards, card))
        return;

    // The ambush on the jeep asks its own questions.
    if (card == Hinderlaag && spel.PersVeh == board::Jeep) {
        hinderlaagOpJeep(spel, guards, pictures);
        return;
    }
    // Every other card is announced; the opponent's card 24 annuls it.
    if (Meld_Personnel_Kaart(spel, guards, qint16(turn::personnelCode(card))) != TegenKaart::NietGebruikt)
        return;
    applyPersonnelCard(spel.state, pictures, spel.Lok, card, spel.PersVeh, spel.PersVak);
}

} // namespace cards
