#pragma once

#include "board/game_state.h"
#include "turn/piece_pictures.h"
#include "turn/side_results.h"
#include "turn/turn_fields.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace message_file { class MessageReader; }

// One action of the opponent as his action file (.act) reports it, and the rules that apply it
// to the local game: the load he took aboard when leaving his camp or his prison island, then
// the same move or shot he made, for his army. Headless: the replay on the window shows the
// action and calls these.
namespace opponent {

struct OpponentAction {
    QString VEHTAG;     // the acting vehicle's picture name after the action
    qint16 DIRECT = -1; // heading after the action 0..3
    qint16 DICE = -1;   // 1 die 1, 2 die 2, 3 both dice
    qint16 VEH = -1;    // the opponent's vehicle 0..10
    qint16 ACT = -1;    // Onderschept .. VlagOpladen
    qint16 FROM = -1;   // square 0..118 the vehicle stood on
    qint16 TO = -1;     // target square 1..118
};

// Reads the seven keys of a complete action file once. The result holds what the file says;
// rangeProblem tells whether the numbers may be used at all.
OpponentAction readOpponentAction(const message_file::MessageReader& file);

// Why the numbers of `a` cannot be used as table indexes (VEH 0-10, FROM 0-118, TO 1-118,
// DIRECT 0-3, DICE 1-3, ACT 0-5); empty when they all can.
QString rangeProblem(const OpponentAction& a);

// The picture name to use for the acting vehicle: VEHTAG when it is a valid name for that
// vehicle of army `ext`, otherwise the vehicle's Tag as the state has it (rebuilt from its
// companies and heading when even that is no valid name).
QString checkedTag(const board::GameState& s, board::Leger ext, const OpponentAction& a);

// How this side follows one action of the opponent's: what the rules of the game allow it, as
// his own copy judged it when he acted, checked on a copy of the state. `problem` says why it
// cannot be followed (empty when it can); the rest serves applyAction and recordAction.
struct FollowPlan {
    QString problem;
    turn::SideResults zij;     // what the path check left for the move, his answers applied
    bool dropMine = false;     // the commando leaves its mine on FROM
    qint16 slot = 1;           // the action slot of his turn
    turn::BeurtFase done = turn::BeurtStart;  // the state of his turn after the action
};

// Judges action `a` of army `ext` on the state as it is now, with what this side knows of his
// turn in `beurt` (his dice ExtD1 and ExtD2, ExtStatus, ExtVeh1, ExtAct1, ExtVrijgeleide), by
// the rules his copy ran: his dice of this turn known; DICE a die, or both, that no earlier
// action of the turn used; VEH a vehicle that may act with it from FROM (the six rule and the
// HQ for a camp vehicle, prisoners to free for the jeep on its island); the load a camp vehicle
// takes within what its camp and its kind allow; TO a target the path check allows with the
// dice's number of moves, with ACT and DIRECT as the check and his answers make them (a flag
// only where the check offers one, a mine left only by a commando carrying its own); and the
// state sound afterwards. ACT 0, a shot at this side's jeep that its safe-conduct annulled,
// only after that safe-conduct stood in this turn. His fuel and his sleeping crew are known
// only on his own copy and are not judged. `a.VEHTAG` must be a checked Tag.
FollowPlan planAction(const board::GameState& s, const turn::TurnFields& beurt, board::Leger lok, board::Leger ext,
                      const OpponentAction& a);

// The load taken aboard on leaving: from the camp, the companies (and a commando's mine) the
// picture name shows; from the prison island, the freed prisoners the jeep has room for.
// Changes the state and the acting vehicle's picture name; returns the kind line for the log
// ("moves tank") for a camp departure, "starts escape with jeep" for the island, nothing for
// other squares.
std::optional<QString> applyDeparture(board::GameState& s, turn::PiecePictures& pictures, board::Leger ext,
                                      const OpponentAction& a);

// The index of the local vehicle on the target square of a shot; -1 when none stands there.
qint16 shotTarget(const board::GameState& s, board::Leger lok, const OpponentAction& a);

// The move or shot itself, for army `ext`, as `plan` allows it: ACT 1, 3, 4, 5 move from FROM
// to TO with the plan's side results, 2 shoots; 0 changes nothing.
void applyAction(board::GameState& s, turn::PiecePictures& pictures, board::Leger lok, board::Leger ext,
                 const OpponentAction& a, const FollowPlan& plan);

// His turn after the action: its state, the first action's vehicle and code, and a
// safe-conduct that stood used up by the annulled shot.
void recordAction(turn::TurnFields& beurt, const OpponentAction& a, const FollowPlan& plan);

} // namespace opponent
