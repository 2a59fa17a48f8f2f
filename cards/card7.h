#pragma once

#include "board/game_state.h"
#include "turn/piece_pictures.h"

#include <optional>

// Radio Yambo card 7, Brandinstrukties: the drawer's vehicles on his HQ and its two exits go
// to his camp, and the other army pulls its vehicles on the road squares back towards its own
// HQ. Both copies run the whole card, the drawer's copy with its own army as drawer and the
// other copy with the opponent's, so the two boards stay equal.
namespace cards {

// The card's own line in the Radio Yambo box; the UI shows and logs it.
inline constexpr char BrandinstruktiesTekst[] = "stop brandinstrukties uitvoeren";

// The drawer's part: each of the army's vehicles 0..10 in its HQ or on one of the two squares
// linked to it goes to its camp (the jeep to its prison island), in vehicle order.
void Brandinstrukties(board::GameState& s, turn::PiecePictures& pictures, board::Leger army);

// Where a vehicle of `army` on road square p is pulled back to: the target square, the exact
// number of moves there (5, or 4 where 5 would end on the enemy's reserve square) and the row of
// the army's table that gave it; the rows are tried in their order. Nothing for any square but a
// road square 1..112.
struct RelocationTarget {
    board::Vak target = 0;
    qint16 moves = 0;
    int rule = 0;
    bool operator==(const RelocationTarget&) const = default;
};
std::optional<RelocationTarget> relocationTarget(board::Leger army, board::Vak p);

// The relocation of the army's vehicles that stand on road squares. First the whole moves to
// their targets, in the order of the table's rows and within a row by vehicle index, each as
// the path check allows it (with what that check leaves: heading, a mine or flag taken aboard).
// Then every vehicle whose whole move was refused walks its road as far as it is free: it
// passes squares with its own vehicles and the empty reserve square of the enemy, stops at a
// mine, an enemy vehicle or any square off the road squares (an HQ, a camp), and ends on the
// last free square it passed, facing the way it arrived there; with none it stays.
void Brandinstrukties_Terugtrekken(board::GameState& s, turn::PiecePictures& pictures, board::Leger army);

// The whole card as both copies run it: the drawer's part for `drawer`, then the relocation of
// the other army.
void Kaart7_Brandinstrukties(board::GameState& s, turn::PiecePictures& pictures, board::Leger drawer);

} // namespace cards
