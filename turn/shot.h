#pragma once

#include "board/game_state.h"
#include "turn/piece_pictures.h"

#include <functional>

// A shot that the path check allowed: the target loses one company as a prisoner (capture), or
// it is destroyed: its companies go to its army's reserve, a flag it carries back to its flag
// reserve, a mine it carries back to its owner's camp, and the vehicle to the Stock.
namespace turn {

// Asked before the shot is fired (the jeep's safe-conduct): true lets the shot go ahead, false
// annuls it. An empty question lets every shot go ahead.
using VrijgeleideVraag = std::function<bool(board::Leger Army, qint16 TargetVeh)>;

// Army 1..2 shoots at vehicle TargetVeh (0..10) of the other army, which stands on a road
// square. Lok is the local army: the local player's destroyed vehicles go into the Stock frame.
void Schiet_Op_Voertuig(board::GameState& s, PiecePictures& pictures, board::Leger Lok, board::Leger Army,
                        qint16 TargetVeh, const VrijgeleideVraag& vraagVrijgeleide = {});

// Vehicle TargetVeh of the army that Army fights is destroyed: its companies go to its army's
// reserve, a flag aboard back to its flag reserve, a mine aboard back to its owner's camp, and the
// vehicle out of play with the picture name `stockTag` (Lok: the local army, whose destroyed
// vehicles go into the Stock frame). The shot and the Personnel card Hinderlaag both end here.
void destroyVehicle(board::GameState& s, PiecePictures& pictures, board::Leger Lok, board::Leger Army,
                    qint16 TargetVeh, const QString& stockTag);

// Vehicle veh of army goes out of play: VehPos 0, its road square freed, its picture to its
// Stock place (stockPlace), inside the Stock frame when inStockFrame. The companies, cargo and
// picture name are the caller's: it settles them first.
void putOutOfPlay(board::GameState& s, PiecePictures& pictures, board::Leger army, qint16 veh, bool inStockFrame);

// Where a vehicle out of play lies: Left 120, Top 360 + 480 * veh inside the Stock frame when
// its army's view is shown, else at Top 1095 + 480 * veh of the window, the spot the frame covers.
board::Point stockPlace(bool viewArmy, int veh);

} // namespace turn
