/*
 * Judges a vehicle's action in stages: the target is screened, a jump link is tried, searchRoad
 * supplies one road, and then what stands on the target and along that road decides.
 * Controleer_Pad leaves the details for the caller in SideResults; a refusal may still have
 * changed the heading there. The search ignores occupation, so a blocked road is refused without
 * looking for another. Apart from this, campDeparture turns dice into a way out of the camp.
 */
#include "turn/path_validation.h"

#include "board/board_graph.h"
#include "turn/path_search.h"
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

// The squares passed (path(1) .. path(steps - 1), the start and target skipped wherever they
// occur) hold no mine and no enemy vehicle, and no HQ that the army may not pass: the enemy
// HQ never, the own HQ only while it has a free slot.
bool pathIsFree(const GameState& s, Leger army, const std::vector<Vak>& path, int steps, Vak from, Vak to)
{
    // With Steps 1 no square is passed and the loop does not run.
    for (int k = 1; k <= steps - 1; ++k) {
        const Vak sq = path[std::size_t(k)];
        if (sq == from || sq == to)
            continue;
        if (sq == HQ1 || sq == HQ2) {
            const Leger hqArmy = sq == HQ1 ? Geregeld : Rebellen;
            if (hqArmy != army || hqFull(s, hqArmy))
                return false;
            continue;
        }
        // Bezetting is read for road squares only; a camp or island on the way does not block.
        if (!isRoadSquare(sq))
            continue;
        const VakInhoud c = s.Bezetting(sq);
        if (c == Mijn1 || c == Mijn2)
            return false;
        // Own vehicles may be passed, while a mine of either army has already blocked the road
        // above.
        if (isVehicleCode(c) && occupantArmy(c) != army)
            return false;
    }
    return true;
}

// The heading after arriving on `to` from `before`.
void setArrivalHeading(SideResults& r, Vak to, Vak before)
{
    // The heading comes from the arrival square's own link to `before`; without such a link, or
    // with one that has no heading, r.Direct stays as it was.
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
    // Equal strength is enough: 2 companies may shoot at 2 but not at 3. A jeep can be shot at by
    // any vehicle that still has a company.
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
    // The asserts above do nothing in a release build, so the same conditions are refused here
    // before the values are used as indexes.
    if (!isArmy(Army) || !isVehicle(Veh) || !isTargetSquare(FromSquare) || !isTargetSquare(ToSquare) || Steps < 1)
        return false;
    if (isForbiddenTarget(Army, ToSquare))
        return false;

    // The vehicle's present heading is the default; it stands for a shot, for reaching home and
    // for most jumps.
    const QString& tag = s.Tag(Army, Veh);
    if (const Richting h = tagHeading(tag); isHeading(h))
        r.Direct = h;

    // A jump link to an empty far end, with any number of moves.
    if (FromSquare <= 70 && isRoadSquare(FromSquare) && VakBuur(FromSquare, 2) == ToSquare &&
        s.Bezetting(ToSquare) == Leeg) {
        // The two directions of this link end in different headings; other jumps keep the one from
        // the tag.
        if (FromSquare == 28 && ToSquare == 63)
            r.Direct = Noord;
        else if (FromSquare == 63 && ToSquare == 28)
            r.Direct = West;
        return true;
    }

    const RoadSearch search = searchRoad(Army, FromSquare, ToSquare, Steps, Veh == Jeep);
    switch (search.outcome) {
    case RoadSearch::Outcome::NoPath:
        return false;
    case RoadSearch::Outcome::ReachedHomeEarly:
        return true;
    case RoadSearch::Outcome::Complete:
        break;
    }
    const std::vector<Vak>& path = search.path;

    if ((ToSquare == HQ1 && hqFull(s, Geregeld)) || (ToSquare == HQ2 && hqFull(s, Rebellen)))
        return false;
    // The square before the last move. path has Steps + 1 entries, so with Steps 1 this is the
    // start itself.
    const Vak before = path[1];

    // Only the own HQ gets here, since isForbiddenTarget has refused the enemy's.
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
        // Only a genie with nothing aboard may end on a mine, whichever army laid it.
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

    // Only a move that ends on a road square by way of the search gets here, so a jump, a shot or
    // an arrival in the HQ passes no outpost.
    r.VoorpostGepasseerd = isOutpostPassage(Army, before, ToSquare);
    setArrivalHeading(r, ToSquare, before);
    return true;
}

// Examples with a free HQ slot: 2 and 4 give HqOnly; 6 and 3 give Path with 4 steps; 6 and 6 give
// Path with 7; 5 and 2 are refused.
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
