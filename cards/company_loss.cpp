#include "cards/company_loss.h"

#include "board/board_graph.h"

namespace cards {

using namespace board;

namespace {

// One loss in progress: how many are owed and taken, and the sweep's rule for a vehicle.
struct Loss {
    GameState& s;
    turn::PiecePictures& pictures;
    Leger army;
    int count;
    int taken = 0;

    bool done() const { return taken >= count; }

    // The first sweep takes everything still owed from a vehicle that has it; the second takes
    // one company from a vehicle that keeps at least one.
    void offer(qint16 v, int sweep)
    {
        const int owed = count - taken;
        const int d = s.CmpVeh(army, v);
        int pays = 0;
        if (sweep == 1 && d >= owed)
            pays = owed;
        else if (sweep == 2 && owed > 0 && d > 1)
            pays = 1;
        if (pays == 0)
            return;
        s.CmpVeh(army, v) = qint16(d - pays);
        s.KompRes(army) += qint16(pays);
        taken += pays;
        s.Tag(army, v) = withCompanies(s.Tag(army, v), v, s.CmpVeh(army, v));
        pictures.setVehiclePicture(army, v, s.Tag(army, v));
    }

    // Nothing is left to take once the reserve, the prisoners and the jeep's freed prisoners
    // hold every company of the army.
    bool nothingLeft() const
    {
        return s.KompPrs(army) + s.KompRes(army) + s.CmpVeh(army, Jeep) == AlleKompagnies;
    }

    void sweep(int n)
    {
        const Vak hq = armySquares(army).hq;
        for (qint16 v = 0; v < Jeep && !done(); ++v)
            if (s.VehPos(army, v) == hq && s.CmpVeh(army, v) > 0)
                offer(v, n);
        for (int i = 1; i <= RoadSquareCount && !done(); ++i) {
            const VakInhoud b = s.Bezetting(VakVolgorde(army, i));
            if (isVehicleCode(b) && occupantArmy(b) == army && occupantVehicle(b) != Jeep)
                offer(qint16(occupantVehicle(b)), n);
        }
    }
};

} // namespace

int Verlies_Kompagnies(GameState& s, turn::PiecePictures& pictures, Leger Army, int Count)
{
    Loss loss{s, pictures, Army, Count};

    // The camp pays first.
    while (s.KompKmp(Army) > 0 && !loss.done()) {
        s.KompKmp(Army) -= 1;
        s.KompRes(Army) += 1;
        loss.taken += 1;
    }

    // Then the vehicles, in two sweeps at most.
    for (int n = 1; n <= 2 && !loss.done() && !loss.nothingLeft(); ++n)
        loss.sweep(n);
    return loss.taken;
}

} // namespace cards
