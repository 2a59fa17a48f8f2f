#pragma once

#include "board/position.h"
#include "turn/action_rules.h"
#include "turn/board_frames.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"
#include "turn/target_states.h"

struct Guards;

// The double-click on the board that names the target of the action the player has prepared:
// the square under the click (in the view shown), the HQ entry or the way out of the camp of a
// camp vehicle, or the move or shot of a vehicle on the board, carried out at once (a shot at
// the enemy's jeep once its safe-conduct was asked, turn/safe_conduct); then the next turn
// state, which the turn machine reports. While a Personnel card is played it only
// names the card's square. A double-click on a mine counts as one on the centre of its square.
namespace turn {

class BoardDoubleClick {
public:
    BoardDoubleClick(Spel& spel, Guards& guards, BoardFrames& frames, PiecePictures& pictures)
        : spel_(spel), guards_(guards), frames_(frames), pictures_(pictures)
    {
    }

    // The last point pressed on the board, in whole twips of the view shown.
    board::Twips KlikX = 0;
    board::Twips KlikY = 0;

    // Speelveld_MouseDown: remembers the point (twips of the view shown), unless this side waits
    // for the opponent.
    void Speelveld_MouseDown(board::Twips x, board::Twips y);
    // Speelveld_DblClick: at KlikX, KlikY.
    void Speelveld_DblClick();
    // Mijn_1_DblClick and Mijn_2_DblClick: mine i (0..4) of army owner.
    void Mijn_DblClick(board::Leger owner, int i);

    // The point of the view shown that stands for the centre of square s (1..118).
    board::Point viewCentre(board::Vak s) const;
    // Sets the click point to the centre of square s and double-clicks there.
    void doubleClickSquare(board::Vak s);

private:
    void carryOut(const ActionStep& step, board::Vak sq);
    void move(qint16 veh, board::Route route, bool dropMine);
    void hideFrame();

    Spel& spel_;
    Guards& guards_;
    BoardFrames& frames_;
    PiecePictures& pictures_;
};

} // namespace turn
