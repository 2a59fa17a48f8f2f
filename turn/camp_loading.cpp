#include "turn/camp_loading.h"

#include "board/vehicle_tag.h"
#include "turn/action_rules.h"
#include "turn/mines.h"

namespace turn {

using namespace board;

void CampLoading::Lading_Kampvoertuig(Leger A, qint16 Index)
{
    GameState& s = spel_.state;
    const TurnFields& t = spel_.beurt;
    if (spel_.Lok != A || t.Beurt == 0 || t.armyToMove() != A || !isVehicle(Index))
        return;
    if (s.VehPos(A, Index) != armySquares(A).camp)
        return;
    if (s.KompKmp(A) == 0 && s.CmpVeh(A, Index) == 0)
        return;
    if (!isKampKeuze(t.BeurtStatus))
        return;

    LoadValues& v = values_(A);
    if (spel_.beurt.KampVoertuigNieuw) {
        firstLoad(v, A, Index);
    } else {
        const qint16 chosen = slotOf(t.BeurtStatus) == 2 ? t.Veh2 : t.Veh1;
        if (Index != chosen)
            return;
        stepLoad(v, A, Index);
    }
    rebuildPicture(v, A, Index);
}

void CampLoading::firstLoad(LoadValues& v, Leger A, qint16 Index)
{
    GameState& s = spel_.state;
    // A vehicle standing in its camp carries nothing; should companies be aboard all the same,
    // they go back to the camp first so that the army's count stays whole.
    s.KompKmp(A) += s.CmpVeh(A, Index);
    s.CmpVeh(A, Index) = 0;

    v.MijnBeschikbaar = false;
    v.MijnGeladen = false;
    v.IsCommando = false;

    // The first of the army's mines that lies in its camp.
    const int mine = findMine(s.mijnen(A), armySquares(A).camp);
    v.MijnIndex = qint16(mine >= 0 ? mine : MineCount);
    v.MijnBeschikbaar = mine >= 0;

    // The most companies: the kind's capacity, capped at what the camp holds before the first
    // one goes aboard.
    v.MaxKomp = campLoadLimit(s, A, Index);
    v.IsCommando = kindOf(Index) == VoertuigSoort::Commando;

    s.CmpVeh(A, Index) = 1;
    s.KompKmp(A) -= 1;
    pictures_.countersChanged(A);
    spel_.beurt.KampVoertuigNieuw = false;
}

void CampLoading::stepLoad(LoadValues& v, Leger A, qint16 Index)
{
    GameState& s = spel_.state;
    if (!v.IsCommando || !v.MijnBeschikbaar) {
        companyStep(v, A, Index);
        return;
    }
    if (!v.MijnGeladen) {
        // The mine goes aboard; the companies stay.
        v.MijnGeladen = true;
        s.mijnen(A)(v.MijnIndex) = mineInOwnVehicle(Index);
        pictures_.setMineVisible(A, v.MijnIndex, false);
        return;
    }
    // The mine goes back to the depot, and the companies take their step.
    v.MijnGeladen = false;
    returnMineToCamp(s, pictures_, A, v.MijnIndex);
    companyStep(v, A, Index);
}

void CampLoading::companyStep(const LoadValues& v, Leger A, qint16 Index)
{
    GameState& s = spel_.state;
    s.CmpVeh(A, Index) += 1;
    if (s.CmpVeh(A, Index) > v.MaxKomp) {
        // Every company but the first goes back to the camp.
        s.CmpVeh(A, Index) = 1;
        s.KompKmp(A) += qint16(v.MaxKomp - 1);
    } else {
        s.KompKmp(A) -= 1;
    }
    pictures_.countersChanged(A);
}

void CampLoading::rebuildPicture(const LoadValues& v, Leger A, qint16 Index)
{
    GameState& s = spel_.state;
    const QString name = campLoadTag(A, Index, s.CmpVeh(A, Index), v.MijnGeladen);
    s.Tag(A, Index) = name;
    pictures_.setVehiclePicture(A, Index, name);
}

} // namespace turn
