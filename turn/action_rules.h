#pragma once

#include "board/game_state.h"
#include "turn/piece_pictures.h"
#include "turn/side_results.h"
#include "turn/turn_fields.h"

#include <optional>

// The rules of one action of a turn: which dice a choice may still use, which own vehicle may
// act with them, what it takes aboard on leaving its camp or its prison island, and what a
// target square allows it. The acting copy's dice, vehicle and board double-clicks run them on
// its own turn; the other copy runs the same ones on the action it follows, with the mover's
// dice and the state his turn has reached. Headless: the callers ask the player's questions,
// check the drawer's fuel and sleeping crew, and carry the action out.
namespace turn {

// The die choice: in state `from` (DobbelsteenKiezen, Steen1Over or Steen2Over) the dice
// `dice` (Dobbelsteen code) lead to the state that waits for a vehicle; nothing when that
// choice is not open (the die was used, or both dice after a first action).
std::optional<BeurtFase> dieChosen(BeurtFase from, qint16 dice);
// The choice taken back: from the state that waits for a vehicle to the one it came from.
std::optional<BeurtFase> dieTakenBack(BeurtFase choosing, qint16 dice);

// One state that waits for the target of a chosen vehicle: the dice it acts with, its action
// slot, whether the vehicle left its camp, the state after the action, and the state before
// the die choice, where a move refused for want of fuel sends the turn back.
struct ActionStep {
    BeurtFase state;
    qint16 dice;
    qint16 slot;
    bool fromCamp;
    BeurtFase done;
    BeurtFase beforeDice;
};
// The step of a state that waits for a target (7, 8, 12, 13, 16, 17, 21, 22, 25, 26); null for
// any other state.
const ActionStep* actionStep(BeurtFase state);

// The number of moves the dice `dice` give: D1, D2 or their sum.
qint16 diceValue(const TurnFields& t, qint16 dice);

// The choice of own vehicle `veh` of army A in t.BeurtStatus, a state that waits for a vehicle:
// the state that waits for its target (a camp vehicle c + 2, any other c + 3), or nothing when
// it may not act. In the second action the vehicle of a plain first move stays; a camp vehicle
// needs a six for the chosen dice, a free HQ slot and companies in the camp; the jeep on its
// island needs prisoners to free; a vehicle out of play or on another army's square never acts.
std::optional<BeurtFase> vehicleChosen(const board::GameState& s, const TurnFields& t, board::Leger A, qint16 veh);

// The jeep of army A on its island takes freed prisoners aboard, up to three with those already
// aboard (min(KompPrs, 3 - CmpVeh)); its picture name shows them, with the island's heading.
void boardFreedPrisoners(board::GameState& s, PiecePictures& pictures, board::Leger A);

// The most companies vehicle veh of army A may take out of its camp: its kind's capacity, capped
// at what the camp holds with the companies aboard counted back in.
qint16 campLoadLimit(const board::GameState& s, board::Leger A, qint16 veh);
// The picture name of a camp vehicle with its load: `companies` aboard, a commando's mine when
// `mine`, facing the camp's way out.
QString campLoadTag(board::Leger A, qint16 veh, qint16 companies, bool mine);

// What the double-click on square `to` allows the vehicle chosen in t.BeurtStatus (a state that
// waits for a target) of army A: a camp vehicle with one die, or with both dice making six, goes
// straight into its HQ; with both dice and a six it follows the roads from its camp; any other
// vehicle moves or shoots as the path check allows. `zij` holds the side results of the check
// (the heading kept from `before` where the check leaves it).
struct TargetRule {
    bool allowed = false;
    bool pathChecked = false;  // a path check judged a camp departure, whatever it said
    bool hqEntry = false;      // straight into the own HQ: the move follows no check
    Actie act = GeenActie;     // Verplaatsen, MijnOpnemen or Schieten before the player's answers
    bool flagQuestion = false; // the player is asked whether to load the flag the check offers
    bool mineQuestion = false; // a commando may leave its mine on the square it leaves
    board::Route route{};
    SideResults zij;
    bool dropMine = false;     // set by the answers
};
TargetRule judgeTarget(const board::GameState& s, const TurnFields& t, board::Leger A, board::Vak to,
                       const SideResults& before);

// The player's answers to the questions of an allowed move: a flag taken aboard (code 5) or
// declined (no flag), the commando's mine left behind (code 3). Questions not asked are ignored.
void applyAnswers(TargetRule& rule, bool loadFlag, bool dropMine);

} // namespace turn
