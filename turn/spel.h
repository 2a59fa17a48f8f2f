#pragma once

#include "board/game_state.h"
#include "turn/deck.h"
#include "turn/side_results.h"
#include "turn/turn_fields.h"

// The one game the main window holds: the board's state, the turn, the compass deck and hands,
// the effects the cards leave behind, and who plays which army. Every layer that plays, replays
// or saves the game reads and changes it here; the pictures on the window only show it.
namespace turn {

// The card box's slot of a drawn third card, after the hand's two.
inline constexpr int DrawnCardSlot = HandSlots + 1;

// What the Personnel card box shows; the box on the window only shows it.
struct CardBox {
    // The card the card panel opened the box on: hand slot 1 or 2, or DrawnCardSlot; 0 before
    // any. The turn plays or sends back the card of this slot; it stays while the box
    // shows another side's card.
    int slot = 0;
    // The card whose face the box shows, 0 while none: what "Meer Info..." describes.
    KompasKaart card = 0;
};

struct Spel {
    board::GameState state = board::newGameState();  // its ZichtLeger: the army whose view is shown
    TurnFields beurt;
    Deck deck;
    // What the last path check allowed: the board double-click hands it to the move and the
    // action report reads its heading.
    SideResults zij;

    // The armies: Lok the local player's, Ext the opponent's; set after the toss or from the
    // saved game, kept for the rest of the game.
    board::Leger Lok = board::Geregeld;
    board::Leger Ext = board::Rebellen;

    // What the cards leave behind, per army: turns without fuel (moves refused while above 0)
    // and turns that the crew of vehicle TsetseVeh sleeps.
    board::PerArmy<qint16> Brandstof;
    board::PerArmy<qint16> Tsetse;
    qint16 TsetseVeh = 0;

    // How the game ended.
    bool Gewonnen = false;
    bool Verloren = false;

    // Where a card's play receives the player's choice: the vehicle and square double-clicked
    // (-1 while none is chosen), the vehicles still to be brought back from the Stock, and
    // whether an enemy vehicle is to be chosen.
    qint16 PersVeh = -1;
    qint16 PersVak = -1;
    qint16 StockKeuzes = 0;
    bool KiesVijand = false;

    CardBox cardBox;
};

} // namespace turn
