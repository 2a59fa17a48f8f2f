#pragma once

#include "board/game_state.h"
#include "turn/counter_questions.h"
#include "turn/piece_pictures.h"

#include <QString>

// What the Personnel cards do to the board. Each effect takes the army that plays the card (the
// acting army): the player's own copy passes its Lok, the copy that mirrors the card passes its
// Ext, so both copies change their game state by the same code. Only the pictures follow the
// view (the state's ZichtLeger): a vehicle put out of play goes into the Stock frame when it
// belongs to the army of the view. No effect redraws the company counters; the game sequence
// does that after the turn.
namespace cards {

// The Personnel cards by number; the card files carry the code, card - 20.
inline constexpr int Camouflage = 21;
inline constexpr int UitwisselingVanGevangenen = 22;
inline constexpr int Landingsvaartuigen = 23;
using turn::ContraSpionage;  // 24, a counter card: defined with the counter questions
inline constexpr int Hinderlaag = 25;
inline constexpr int Helikopter = 26;
inline constexpr int Luchtlandingstroepen = 27;
inline constexpr int MilitairePolitie = 28;
using turn::Vrijgeleide;     // 29, the other counter card
inline constexpr int Mijnopruimingsdienst = 30;
inline constexpr int MarineLuchtvaartdienst = 31;
inline constexpr int Verbindingsdienst = 32;

// The cards that move one of the acting army's vehicles to a picked square.
bool isMoveCard(int card);

// Card 21: up to two companies from the acting army's camp into its vehicle `veh`, as many as
// the camp holds and the vehicle has room for. The picture is shown again even when the vehicle
// is full; with an empty camp, or for the jeep, nothing changes at all.
void camouflage(board::GameState& s, turn::PiecePictures& pictures, board::Leger actor, qint16 veh);

// Card 22: up to two prisoners of each army go home to their camps, one of each at a time, as
// long as both armies have prisoners.
void exchangePrisoners(board::GameState& s);

// Card 25 on an enemy vehicle (also the jeep, once its safe-conduct questions are settled): the
// enemy's vehicle `veh` is destroyed with its crew, by the shot's destruction, and lies out of
// play with the picture name it had at the start of the game.
void ambush(board::GameState& s, turn::PiecePictures& pictures, board::Leger actor, qint16 veh);

// Card 25 on the enemy's jeep when its safe-conduct stands: the freed prisoners aboard reach the
// enemy's camp and the jeep goes back to its prison island.
void jeepSafeConductHome(board::GameState& s, turn::PiecePictures& pictures, board::Leger actor);

// Card 28: the enemy's jeep goes back to its prison island and the freed prisoners aboard are
// prisoners again. False, changing nothing, when the jeep is neither on a road square nor on
// its island (out of play or in its HQ, where the card is not allowed).
bool militaryPolice(board::GameState& s, turn::PiecePictures& pictures, board::Leger actor);

// Card 30: the enemy's mine on road square `square` is cleared and captured into the acting
// army's camp; its own picture waits hidden in its owner's depot row. Nothing happens when no
// enemy mine lies there.
void clearMine(board::GameState& s, turn::PiecePictures& pictures, board::Leger actor, board::Vak square);

// Cards 23, 26, 27, 31 and 32: the acting army's vehicle `veh` moves to `to` by the move
// routine, with a cleared set of side results (no flag loaded, no card earned). On a road square
// it keeps its heading where the square draws it, else faces n where the square draws only
// upright pictures and o where only lying ones; an empty genie that lands on a mine picks it up.
void personnelMove(board::GameState& s, turn::PiecePictures& pictures, board::Leger actor, qint16 veh,
                   board::Vak to);

// The heading a card move gives vehicle `veh` of army `army` arriving on road square `to`.
board::Richting cardMoveHeading(const board::GameState& s, board::Leger army, qint16 veh, board::Vak to);

// The effect of Personnel card `card` (21..32) played by `actor` with the picks `veh` and
// `square`, as both copies carry it out once the card is not countered: the moves, cards 21, 22,
// 25 (on a vehicle other than the jeep), 28 and 30; nothing for 24 and 29. The picks must have
// passed the card's tests (personnel_picks.h).
void applyPersonnelCard(board::GameState& s, turn::PiecePictures& pictures, board::Leger actor, int card,
                        qint16 veh, board::Vak square);

// The texts of card 25 on a jeep with a safe-conduct, on the acting side.
inline constexpr const char* SafeConductTitle = "Jeep heeft vrijgeleide!";
inline constexpr const char* SafeConductCounterQuestion =
    "De jeep beschikt over een vrijgeleide, maar dit kan worden verijdeld mits uw contra spionage. Wilt u die gebruiken?";
inline constexpr const char* SafeConductNotice = "Uw tegenstander heeft een vrijgeleide voor zijn jeep gebruikt.";

} // namespace cards
