/*
 * Runs the road search for an exact number of moves and hands over its outcome and path.
 */
#include "cards/exact_path.h"

#include "turn/path_search.h"

namespace cards {

ExactPath Zoek_Pad(board::Leger Army, board::Vak FromSquare, board::Vak ToSquare, qint16 Steps)
{
    turn::RoadSearch search = turn::searchRoad(Army, FromSquare, ToSquare, Steps, false);
    // Braces evaluate left to right, so found() reads the search before its path is moved out.
    return {search.found(), std::move(search.path)};
}

} // namespace cards
