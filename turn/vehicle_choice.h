#pragma once

#include "turn/board_dblclick.h"
#include "turn/board_frames.h"
#include "turn/choice_picks.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"
#include "turn/turn_panel.h"

struct Guards;

// The double-click on a vehicle, for whichever client waits for one, in this order: a
// Personnel card's target, a vehicle brought back from the Stock, an enemy vehicle taken out of
// play, an enemy vehicle as the target of a shot, the sleeping crew's refusal, and the choice of
// the own vehicle that acts with the chosen dice (or the cancel of that choice).
namespace turn {

class VehicleChoice {
public:
    // `picks` carries out the picks of a Radio Yambo card with a choice.
    VehicleChoice(Spel& spel, Guards& guards, TurnPanel& panel, BoardFrames& frames, PiecePictures& pictures,
                  BoardDoubleClick& board, ChoicePicks& picks)
        : spel_(spel), guards_(guards), panel_(panel), frames_(frames), pictures_(pictures), board_(board),
          picks_(picks)
    {
    }

    // Kies_Voertuig_1 and _2: vehicle Index (0..10) of army A double-clicked.
    void Kies_Voertuig(board::Leger A, qint16 Index);

private:
    void cardPick(bool own, qint16 Index);
    void stockReturn(board::Leger A, qint16 Index);
    void removeFromPlay(board::Leger A, qint16 Index);
    void shotTarget(board::Leger A, qint16 Index);
    void choose(board::Leger A, qint16 Index);
    void cancel(board::Leger A);
    void returnPrisoners(board::Leger A, qint16 Index);
    void campRoundTrip(board::Leger A, qint16 veh);
    void moveHome(board::Leger A, qint16 veh, board::Vak to);

    Spel& spel_;
    Guards& guards_;
    TurnPanel& panel_;
    BoardFrames& frames_;
    PiecePictures& pictures_;
    BoardDoubleClick& board_;
    ChoicePicks& picks_;
};

} // namespace turn
