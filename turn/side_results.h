#pragma once

#include "board/game_state.h"

// What a path check leaves for the action it allowed: the shot and its target, or the heading
// of arrival and the pick-up, flag and outpost of the move. The caller owns one set and hands it
// from the check to the move. A move that does not follow a check of its own (a card move, a
// vehicle taken out of play, a cancelled choice) runs with a cleared set, so that it picks up
// no mine, loads no flag and earns no card left over from an earlier check.
namespace turn {

struct SideResults {
    bool Schot = false;                  // the action is a shot at the vehicle on the target
    board::VakInhoud SchotDoel = 0;      // Bezetting of the vehicle shot at: +(veh + 1) army 1, -(veh + 1) army 2
    bool MijnOppikken = false;           // the genie takes the mine on the target aboard
    bool VlagLaden = false;              // an infanterie may take a flag aboard
    bool VoorpostGepasseerd = false;     // the last step passes one of the army's outposts
    board::Richting Direct = board::Noord;  // heading after the action

    // Clears the shot and the move's pick-up, flag and outpost; the heading stays.
    void clear()
    {
        Schot = false;
        SchotDoel = 0;
        MijnOppikken = false;
        VlagLaden = false;
        VoorpostGepasseerd = false;
    }

    // A cleared set with heading `direct`, for a move that no check of its own precedes.
    static SideResults withoutCheck(board::Richting direct)
    {
        SideResults r;
        r.Direct = direct;
        return r;
    }
};

} // namespace turn
