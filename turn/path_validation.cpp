#include "turn/path_validation.h"

#include "board/board_graph.h"
#include "turn/preconditions.h"

#include <algorithm>
#include <vector>

namespace turn {

using namespace board;

namespace {

bool isForbiddenTarget(Leger army, Vak to)
{
    const ArmySquares& enemy = armySquares(otherArmy(army));
    return to == enemy.camp || to == enemy.hq || to == enemy.island || to == enemy.reserve;
}

bool isOutpostPassage(Leger army, Vak before, Vak to)
{
    const auto& outposts = armySquares(army).outposts;
    return std::any_of(outposts.begin(), outposts.end(),
                       [&](const Step& st) { return st.from == before && st.to == to; });
}

bool hqFull(const GameState& s, Leger hqArmy)
{
    return s.HQAantal(hqArmy) >= HqSlotCount;
}

// The first path of exactly `steps` moves from `from` to `to` in link-slot order, without
// jump links, without turning straight back and never through the enemy camp.
// path[steps] = from, path[0] = to. Reaching the own camp (or, for the jeep, the own prison
// island) when it is the target ends the search at once, within any number of moves.
class PathSearch {
public:
    enum class Outcome { NoPath, Complete, ReachedHomeEarly };

    PathSearch(Leger army, qint16 veh, Vak from, Vak to, int steps)
        : own_(armySquares(army)), enemyCamp_(armySquares(otherArmy(army)).camp), veh_(veh), to_(to),
          steps_(steps), path_(std::size_t(steps) + 1, -1), tried_(std::size_t(steps) + 1, 0)
    {
        path_[std::size_t(steps)] = from;
    }

    Outcome run()
    {
        int k = steps_ - 1;
        while (k >= 0) {
            if (k > steps_ - 1)
                return Outcome::NoPath;
            const int slot = tried_[std::size_t(k)];
            if (slot >= LinkSlots) {  // every slot of this level refused: back up one level
                tried_[std::size_t(k)] = 0;
                ++k;
                continue;
            }
            tried_[std::size_t(k)] = slot + 1;
            const Vak prev = path_[std::size_t(k) + 1];
            const Vak c = VakBuur(prev, slot);
            if ((c == own_.camp && to_ == own_.camp) || (c == own_.island && to_ == own_.island && veh_ == Jeep))
                return Outcome::ReachedHomeEarly;
            const bool refused = c == enemyCamp_ || c == -1 || BuurRichting(prev, slot) == Sprong ||
                                 (k < steps_ - 1 && c == path_[std::size_t(k) + 2]) || (k == 0 && c != to_);
            if (!refused) {
                path_[std::size_t(k)] = c;
                --k;
            }
        }
        return Outcome::Complete;
    }

    Vak at(int k) const { return path_[std::size_t(k)]; }

private:
    const ArmySquares& own_;
    Vak enemyCamp_;
    qint16 veh_;
    Vak to_;
    int steps_;
    std::vector<Vak> path_;
    std::vector<int> tried_;  // per level: 0 none tried yet, 1..3 = slot 0..2 tried last
};

// The squares passed (path(1) .. path(steps - 1), the start and target skipped wherever they
// occur) hold no mine and no enemy vehicle, and no HQ that the army may not pass: the enemy
// HQ never, the own HQ only while it has a free slot.
bool pathIsFree(const GameState& s, Leger army, const PathSearch& path, int steps, Vak from, Vak to)
{
    for (int k = 1; k <= steps - 1; ++k) {
        const Vak sq = path.at(k);
        if (sq == from || sq == to)
            continue;
        if (sq == HQ1 || sq == HQ2) {
            const Leger hqArmy = sq == HQ1 ? Geregeld : Rebellen;
            if (hqArmy != army || hqFull(s, hqArmy))
                return false;
            continue;
        }
        if (!isRoadSquare(sq))
            continue;
        const VakInhoud c = s.Bezetting(sq);
        if (c == Mijn1 || c == Mijn2)
            return false;
        if (isVehicleCode(c) && occupantArmy(c) != army)
            return false;
    }
    return true;
}

// The heading after arriving on `to` from `before`.
void setArrivalHeading(SideResults& r, Vak to, Vak before)
{
    const int j = linkSlot(to, before);
    if (j >= 0 && isHeading(BuurRichting(to, j)))
        r.Direct = BuurRichting(to, j);
}

bool judgeShot(const GameState& s, SideResults& r, Leger army, qint16 veh, VakInhoud target, bool allowShoot)
{
    const Leger enemy = otherArmy(army);
    const qint16 strength = s.CmpVeh(army, veh);
    if (!allowShoot || occupantArmy(target) != enemy || strength == 0 || veh == Jeep)
        return false;
    const int targetVeh = occupantVehicle(target);
    if (targetVeh != Jeep && strength < s.CmpVeh(enemy, targetVeh))
        return false;
    r.Schot = true;
    r.SchotDoel = target;
    return true;
}

} // namespace

bool Controleer_Pad(const GameState& s, SideResults& r, Leger Army, qint16 Veh, Route route, qint16 Steps,
                    bool AllowShoot)
{
    const Vak FromSquare = route.from;
    const Vak ToSquare = route.to;
    TARVELON_ASSERT(isArmy(Army));
    TARVELON_ASSERT(isVehicle(Veh));
    TARVELON_ASSERT(isTargetSquare(FromSquare));
    TARVELON_ASSERT(isTargetSquare(ToSquare));
    TARVELON_ASSERT(Steps >= 1);

    r.clear();
    if (!isArmy(Army) || !isVehicle(Veh) || !isTargetSquare(FromSquare) || !isTargetSquare(ToSquare) || Steps < 1)
        return false;
    if (isForbiddenTarget(Army, ToSquare))
        return false;

    const QString& tag = s.Tag(Army, Veh);
    if (const Richting h = tagHeading(tag); isHeading(h))
        r.Direct = h;

    // A jump link to an empty far end, with any number of moves.
    if (FromSquare <= 70 && isRoadSquare(FromSquare) && VakBuur(FromSquare, 2) == ToSquare &&
        s.Bezetting(ToSquare) == Leeg) {
        if (FromSquare == 28 && ToSquare == 63)
            r.Direct = Noord;
        else if (FromSquare == 63 && ToSquare == 28)
            r.Direct = West;
        return true;
    }

    PathSearch path(Army, Veh, FromSquare, ToSquare, Steps);
    switch (path.run()) {
    case PathSearch::Outcome::NoPath:
        return false;
    case PathSearch::Outcome::ReachedHomeEarly:
        return true;
    case PathSearch::Outcome::Complete:
        break;
    }

    if ((ToSquare == HQ1 && hqFull(s, Geregeld)) || (ToSquare == HQ2 && hqFull(s, Rebellen)))
        return false;
    const Vak before = path.at(1);

    if (ToSquare == HQ1 || ToSquare == HQ2) {
        if (!pathIsFree(s, Army, path, Steps, FromSquare, ToSquare))
            return false;
        setArrivalHeading(r, ToSquare, before);
        return true;
    }
    if (!isRoadSquare(ToSquare))  // a prison island (the jeep has been answered) or a camp
        return false;

    const VakInhoud target = s.Bezetting(ToSquare);
    if (isVehicleCode(target))
        return judgeShot(s, r, Army, Veh, target, AllowShoot);
    if (!pathIsFree(s, Army, path, Steps, FromSquare, ToSquare))
        return false;

    const qint16 cargo = tagCargo(tag, Veh);
    if (target == Mijn1 || target == Mijn2) {
        if (kindOf(Veh) != VoertuigSoort::Genie || cargo != 0)
            return false;
        r.MijnOppikken = true;
    } else if (target == Leeg) {
        const Vak reserve = armySquares(Army).reserve;
        if (kindOf(Veh) == VoertuigSoort::Infanterie && cargo == 0 && s.VlagRes(Army) > 0 &&
            (FromSquare == reserve || ToSquare == reserve))
            r.VlagLaden = true;
    } else {
        return false;
    }

    r.VoorpostGepasseerd = isOutpostPassage(Army, before, ToSquare);
    setArrivalHeading(r, ToSquare, before);
    return true;
}

CampDeparture campDeparture(qint16 hqCount, qint16 firstDie, qint16 secondDie)
{
    using Way = CampDeparture::Way;
    constexpr qint16 six = 6;
    if (hqCount >= HqSlotCount)
        return {};
    if (secondDie == 0)
        return firstDie == six ? CampDeparture{Way::HqOnly, 0} : CampDeparture{};
    if (firstDie + secondDie == six)
        return {Way::HqOnly, 0};
    if (firstDie == six)
        return {Way::Path, qint16(secondDie + 1)};
    if (secondDie == six)
        return {Way::Path, qint16(firstDie + 1)};
    return {};
}

} // namespace turn
