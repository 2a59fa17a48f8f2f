/*
 * Sends a jeep home outside an ordinary move: the game state is brought up to date first, then the
 * pictures get the matching name and place.
 */
#include "turn/jeep_island.h"

#include "board/board_geometry.h"

namespace turn {

using namespace board;

void Jeep_Naar_Eiland(GameState& s, PiecePictures& pictures, Leger army)
{
    // Added to the camp before the jeep's count is zeroed; the other way round the companies would
    // be lost.
    s.KompKmp(army) += s.CmpVeh(army, Jeep);
    s.CmpVeh(army, Jeep) = 0;
    // Needs the old position, so it comes before VehPos is overwritten.
    if (isRoadSquare(s.VehPos(army, Jeep)))
        s.Bezetting(s.VehPos(army, Jeep)) = Leeg;

    const Vak island = armySquares(army).island;
    s.VehPos(army, Jeep) = island;
    // The heading agrees with the island picture, on both copies alike.
    s.DirVeh(army, Jeep) = newGameHeading(army, Jeep);
    s.Tag(army, Jeep) = Maak_Voertuig_Tag(Jeep, army, 0, 0, newGameHeading(army, Jeep));
    pictures.setVehiclePicture(army, Jeep, s.Tag(army, Jeep));
    pictures.placeVehicle(army, Jeep,
                          {{double(VakX(island, ColumnHorizontal)), double(VakY(island, ColumnHorizontal))},
                           HorizontalPiece});
    pictures.countersChanged(army);
}

} // namespace turn
