#pragma once

#include "turn/board_dblclick.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"

#include <functional>

struct Controls;
struct Guards;

// The double-click on a vehicle, for whichever client waits for one, in this order: a
// Personnel card's target, a vehicle brought back from the Stock, an enemy vehicle taken out of
// play, an enemy vehicle as the target of a shot, the sleeping crew's refusal, and the choice of
// the own vehicle that acts with the chosen dice (or the cancel of that choice).
namespace turn {

class VehicleChoice {
public:
    VehicleChoice(Spel& spel, Guards& guards, Controls& ui, PiecePictures& pictures, BoardDoubleClick& board)
        : spel_(spel), guards_(guards), ui_(ui), pictures_(pictures), board_(board)
    {
    }

    // Kies_Voertuig_1 and _2: vehicle Index (0..10) of army A double-clicked.
    void Kies_Voertuig(board::Leger A, qint16 Index);

    // The Radio Yambo cards carry out the picks of their choice (the cards sit above the turn):
    // own vehicle Index of army A comes back from the Stock (cards 4, 12, 18), enemy vehicle
    // Index of army A goes out of play (card 6). Each is false when the vehicle is no pick.
    std::function<bool(board::Leger A, qint16 Index)> Terug_Uit_Stock;
    std::function<bool(board::Leger A, qint16 Index)> Operatie_Luipaard;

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
    Controls& ui_;
    PiecePictures& pictures_;
    BoardDoubleClick& board_;
};

} // namespace turn
