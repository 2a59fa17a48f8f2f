#pragma once

#include "board/squares.h"

// What a Radio Yambo card with a choice does with each vehicle the drawer double-clicks: the
// cards, which sit above the turn, carry the picks out (cards::BoardPicks); the vehicle
// double-click only asks.
namespace turn {

class ChoicePicks {
public:
    virtual ~ChoicePicks() = default;

    // Own vehicle Index of army A comes back from the Stock (cards 4, 12, 18); false when the
    // vehicle is no pick.
    virtual bool Terug_Uit_Stock(board::Leger A, qint16 Index) = 0;
    // Enemy vehicle Index of army A goes out of play (card 6); false when the vehicle is no
    // pick.
    virtual bool Operatie_Luipaard(board::Leger A, qint16 Index) = 0;
};

} // namespace turn
