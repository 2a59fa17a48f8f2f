#pragma once

#include "board/game_state.h"
#include "turn/piece_pictures.h"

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

// Why the action, applied to the state as it is now, cannot be followed: a vehicle that does
// not stand where the file says, a camp or island departure of the wrong vehicle, a shot at
// nothing, a full HQ, or a state that breaks the rules of the game after the action is tried
// on a copy. Empty when the action can be followed. `a.VEHTAG` must be a checked Tag.
QString actionProblem(const board::GameState& s, board::Leger lok, board::Leger ext, const OpponentAction& a);

// The load taken aboard on leaving: from the camp, the companies (and a commando's mine) the
// picture name shows; from the prison island, up to three freed prisoners. Changes the state
// and the acting vehicle's picture name; returns the kind line for the log ("moves tank") for a
// camp departure, "starts escape with jeep" for the island, nothing for other squares.
std::optional<QString> applyDeparture(board::GameState& s, turn::PiecePictures& pictures, board::Leger ext,
                                      const OpponentAction& a);

// The index of the local vehicle on the target square of a shot; -1 when none stands there.
qint16 shotTarget(const board::GameState& s, board::Leger lok, const OpponentAction& a);

// The move or shot itself, for army `ext`: ACT 1, 3, 4, 5 move (3 leaves the commando's mine on
// FROM, 4 picks up the mine on TO, 5 takes a flag aboard), 2 shoots; 0 changes nothing.
void applyAction(board::GameState& s, turn::PiecePictures& pictures, board::Leger lok, board::Leger ext,
                 const OpponentAction& a);

} // namespace opponent
