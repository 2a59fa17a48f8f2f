#pragma once

#include "turn/piece_pictures.h"
#include "turn/side_results.h"

// Carrying out one move that the caller has already validated: the vehicle's place, heading and
// picture name, the occupancy of the square left and reached, a mine picked up or left behind,
// a flag taken aboard, what it delivers in its camp, the HQ slots, and a compass card earned at
// an outpost. Every move of the game comes here: the local player's, the opponent's replayed
// ones and those of the cards, on both machines alike.
namespace turn {

// Army 1..2, Veh 0..10, route.from 0..118 (0: out of play), route.to 1..118; on a road-square
// target `r.Direct` is the heading of arrival (0..3). Reads and consumes `r.MijnOppikken`,
// `r.VlagLaden` and `r.VoorpostGepasseerd` (adding a card to `KaartenTeTrekken`); after the call
// `r.Direct` holds the vehicle's final heading. DropMine: the vehicle leaves the mine it carries
// on FromSquare.
void Verplaats_Voertuig(board::GameState& s, SideResults& r, qint16& KaartenTeTrekken, PiecePictures& pictures,
                        board::Leger Army, qint16 Veh, board::Route route, bool DropMine);

// The heading a move of vehicle Veh of army Army gives it on arriving on `to` whatever `r.Direct`
// says: the fixed heading of the army's own camp, HQ and prison island; -1 on any other square,
// where the vehicle takes the heading of arrival.
board::Richting fixedHeading(board::Leger Army, qint16 Veh, board::Vak to);

} // namespace turn
