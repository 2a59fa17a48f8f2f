/*
 * Finds a road of an exact number of moves by depth-first search, without recursion. Level k
 * counts the moves left after the one being tried: it falls when a square is accepted and rises
 * when its links run out. path holds each level's square and tried its next slot, so backing up
 * resumes where that level left off.
 */
#include "turn/path_search.h"

#include "board/board_graph.h"

namespace turn {

using namespace board;

RoadSearch searchRoad(Leger army, Vak from, Vak to, int steps, bool homeOnIsland)
{
    RoadSearch result;
    if (steps < 1)
        return result;
    const ArmySquares& own = armySquares(army);
    const Vak enemyCamp = armySquares(otherArmy(army)).camp;
    std::vector<Vak>& path = result.path;
    path.assign(std::size_t(steps) + 1, 0);
    std::vector<int> tried(std::size_t(steps) + 1, 0);  // per level: 0 none tried yet, 1..3 = slot 0..2 tried last
    path[std::size_t(steps)] = from;

    int k = steps - 1;
    while (k >= 0) {
        if (k > steps - 1)
            return result;  // every road from the start refused
        const int slot = tried[std::size_t(k)];
        if (slot >= LinkSlots) {  // every slot of this level refused: back up one level
            // Zeroed so that this level starts at slot 0 again when it is reached over another
            // square.
            tried[std::size_t(k)] = 0;
            ++k;
            continue;
        }
        tried[std::size_t(k)] = slot + 1;
        const Vak prev = path[std::size_t(k) + 1];
        const Vak c = VakBuur(prev, slot);
        path[std::size_t(k)] = c;
        // Tested before the refusals, so home reached by the last move also ends here, with
        // homeLevel 0.
        if ((c == own.camp && to == own.camp) || (homeOnIsland && c == own.island && to == own.island)) {
            result.outcome = RoadSearch::Outcome::ReachedHomeEarly;
            result.homeLevel = k;
            return result;
        }
        const bool refused = c == enemyCamp || c == -1 || BuurRichting(prev, slot) == Sprong ||
                             (k < steps - 1 && c == path[std::size_t(k) + 2]) || (k == 0 && c != to);
        if (!refused)
            --k;
    }
    result.outcome = RoadSearch::Outcome::Complete;
    return result;
}

} // namespace turn
