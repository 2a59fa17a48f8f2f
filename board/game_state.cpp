/*
 * Builds the opening state of a game and picks an army's mine list. newGameState asks
 * newGamePosition and newGameHeading for each vehicle, then fills the counters so that companies
 * and flags add up to their fixed totals.
 */
#include "board/game_state.h"

namespace board {

MineList& GameState::mijnen(Leger a)
{
    return isArmyOne(a) ? MijnGer : MijnReb;
}

const MineList& GameState::mijnen(Leger a) const
{
    return isArmyOne(a) ? MijnGer : MijnReb;
}

Richting newGameHeading(Leger a, int veh)
{
    const VoertuigSoort kind = kindOf(veh);
    if (isArmyOne(a))
        return kind == VoertuigSoort::Jeep ? West : Oost;
    switch (kind) {
    case VoertuigSoort::Infanterie:
    case VoertuigSoort::Genie:
    case VoertuigSoort::Jeep:
        return Oost;
    default:
        return West;
    }
}

Vak newGamePosition(Leger a, int veh)
{
    const ArmySquares& own = armySquares(a);
    return kindOf(veh) == VoertuigSoort::Jeep ? own.island : own.camp;
}

GameState newGameState()
{
    GameState s;
    for (Leger a : {Geregeld, Rebellen}) {
        for (int v = 0; v < VehicleCount; ++v) {
            s.VehPos(a, v) = newGamePosition(a, v);
            s.DirVeh(a, v) = newGameHeading(a, v);
            s.CmpVeh(a, v) = 0;
            // Reads back the heading stored just above, so DirVeh has to be set before the picture
            // name.
            s.Tag(a, v) = Maak_Voertuig_Tag(qint16(v), a, 0, 0, s.DirVeh(a, v));
        }
        s.KompRes(a) = 10;
        // 10 + 15 + 0 gives the 25 of AlleKompagnies, as no vehicle carries any yet.
        s.KompKmp(a) = 15;
        s.KompPrs(a) = 0;
        s.VlagRes(a) = AlleVlaggen;
        s.VlagVeh(a) = 0;
        s.VlagKmp(a) = 0;
        s.mijnen(a).fill(armySquares(a).camp);
        s.HQAantal(a) = 0;
    }
    // Vehicles and mines all start off the road squares.
    s.Bezetting.fill(Leeg);
    s.HQVrij.fill(true);
    s.HQPlek.fill(GeenHQPlek);
    s.ZichtLeger = Geregeld;
    return s;
}

} // namespace board
