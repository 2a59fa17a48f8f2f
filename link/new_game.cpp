#include "link/new_game.h"

#include "base/global.h"
#include "base/guards.h"
#include "base/logboek.h"
#include "turn/spel.h"

namespace new_game {

using board::Geregeld;

void Nieuw_Spel(link_views::GameBoardView& view, turn::Spel& spel, Guards& guards)
{
    Logboek(QStringLiteral("initiating new game to start at "));

    // The game's end and the running flag.
    spel.Gewonnen = false;
    spel.Verloren = false;
    guards.SpelActief = true;
    global().BoardMessage.clear();

    // Turn, view and board picture.
    spel.beurt.Beurt = 0;
    spel.beurt.BeurtStatus = turn::BeurtStart;
    spel.state.ZichtLeger = Geregeld;
    view.showNewBoard();

    // Dice, hands and deck.
    spel.beurt.D1 = spel.beurt.D2 = 0;
    spel.beurt.ExtD1 = spel.beurt.ExtD2 = 0;
    for (board::Leger a : board::Legers) {
        spel.deck.CardCrd(a, 1) = 0;
        spel.deck.CardCrd(a, 2) = 0;
        spel.deck.CardCnt(a) = 0;
    }
    spel.beurt.Card = 0;
    spel.deck.StackPoint = 0;
    spel.beurt.KaartenTeTrekken = 0;

    // Companies, positions, HQs, mines and flags: the opening position. The pictures of vehicles
    // taken out of play come back out of the Stock frame onto the board, among the pieces and
    // under the red and blue frames, so that a frame on a vehicle is seen.
    const board::Leger zicht = spel.state.ZichtLeger;
    spel.state = board::newGameState();
    spel.state.ZichtLeger = zicht;
    view.putVehiclesOnBoard();

    // What the cards left behind in the last game.
    for (board::Leger a : board::Legers) {
        spel.Brandstof(a) = 0;
        spel.Tsetse(a) = 0;
    }
    spel.TsetseVeh = 0;
}

void Init_Interface(link_views::GameBoardView& view, const turn::Spel& spel)
{
    Logboek(QStringLiteral("initiating interface for new game at "));
    view.showNewGame(spel.state);
}

} // namespace new_game
