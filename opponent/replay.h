#pragma once

#include "opponent/opponent_action.h"
#include "turn/board_frames.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"
#include "turn/turn_panel.h"

#include <functional>

namespace message_file { class MessageReader; }

// The replay of one action of the opponent on the waiting side: the die he used framed, a red
// frame on his acting vehicle, a blue frame on its target, a sentence on the message board, a
// pause, and then the same move or shot on this side's game, in the view shown.
class ActionReplay {
public:
    ActionReplay(turn::TurnPanel& panel, turn::BoardFrames& frames, turn::Spel& spel, turn::PiecePictures& pictures)
        : panel_(panel), frames_(frames), spel_(spel), pictures_(pictures)
    {
    }

    // How long the action is shown before it is applied, in game milliseconds.
    double pauseMs = 4000;

    // Replays the opponent's action file `file`, which exists: waits until it is complete,
    // reads it, shows and applies the action and deletes the file. An action whose numbers are
    // out of range or that this side's game cannot follow is refused: logged, the file
    // deleted, a board message, the board unchanged. False when the wait for the complete file
    // was given up (`stillWanted` fell) and the file was left alone.
    bool Speel_Actie_Na(const message_file::MessageReader& file, const std::function<bool()>& stillWanted);

private:
    void refuse(const message_file::MessageReader& file, const QString& reason);
    void annulledShot(const opponent::OpponentAction& a);
    QString frameUsedDie(qint16 dice);
    void logDeparture(const opponent::OpponentAction& a, const std::optional<QString>& kindLine);
    QString frameTarget(const opponent::OpponentAction& a);
    void hideUsedDice(qint16 dice);

    turn::TurnPanel& panel_;
    turn::BoardFrames& frames_;
    turn::Spel& spel_;
    turn::PiecePictures& pictures_;
};
