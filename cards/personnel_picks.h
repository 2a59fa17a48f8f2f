#pragma once

#include "board/game_state.h"

#include <QString>

// Which picks a Personnel card accepts. `actor` is the army that plays the card (Lok on the
// player's own copy, Ext on the copy that mirrors it). A pick that fails its test is ignored and
// the wait for it goes on; a vehicle passes only when it has a square to go to, and a card with
// no legal pick at all is refused before it is spent, so no wait can last for ever.
namespace cards {

// The card asks for a vehicle: an own vehicle, for card 25 an enemy vehicle.
bool needsVehiclePick(int card);
// The card asks for a square after vehicle `veh` was picked: cards 23, 27, 30, 31, 32, and card
// 26 only for a vehicle that stands on the own HQ.
bool needsSquarePick(const board::GameState& s, board::Leger actor, int card, qint16 veh);
// The square card 26 flies vehicle `veh` to without a pick: the own HQ for a vehicle outside it.
board::Vak helicopterTarget(board::Leger actor);

// Vehicle `veh` (an enemy's for card 25, else the actor's) is a legal pick for the card.
bool vehiclePickAllowed(const board::GameState& s, board::Leger actor, int card, qint16 veh);
// Square `square` is a legal target for the card with vehicle `veh` picked (veh is ignored by
// card 30, which picks only a square).
bool squarePickAllowed(const board::GameState& s, board::Leger actor, int card, qint16 veh, board::Vak square);
// The card can be played: it has at least one legal pick (cards 22 and 28 without picks: 22
// always, 28 while the enemy's jeep is on a road square or on its island). The counter cards 24
// and 29 are never played before the roll.
bool hasLegalTarget(const board::GameState& s, board::Leger actor, int card);

// The checks of a received card file (CARD = code, V1, V2) before the mirror applies anything;
// `actor` is the army that played the card (the mirror's Ext). Empty when the values may be
// used, else the reason in English for the log. The code must be 1..12, V1 0..10 and V2 1..118
// where the code uses them; the picks must pass the card's tests on this copy's board (both
// copies hold the same state), and code 5 must name a vehicle of the receiving army on a road
// square, code 10 a square holding one of its mines.
QString checkPersonnelFile(const board::GameState& s, board::Leger actor, int code, int v1, int v2);

// The prompts of a card's play on the message board.
struct PersonnelPrompts {
    const char* start;    // before anything: the card's name, click to go on
    const char* vehicle;  // the vehicle pick; nullptr when none
    const char* square;   // the square pick; nullptr when none
};
// The prompts of Personnel card `card` (21..32); all nullptr for 24, 29 and any other number.
PersonnelPrompts personnelPrompts(int card);

} // namespace cards
