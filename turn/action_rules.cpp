/*
 * Turns the state of a turn, its dice and a clicked square into a verdict on what a vehicle may
 * do. Two constant tables link the turn states: one covers the die choice and its undoing, the
 * other says which dice, action slot and following state belong to a state that waits for a
 * target. An action runs from dieChosen through vehicleChosen to judgeTarget, and applyAnswers
 * then works the player's replies into the verdict. These functions return their results and leave
 * the game state alone; boardFreedPrisoners is the one that changes it.
 */
#include "turn/action_rules.h"

#include "board/board_graph.h"
#include "turn/path_validation.h"
#include "turn/target_states.h"

#include <algorithm>

namespace turn {

using namespace board;

namespace {

// A die choice: in `from` the dice `dice` lead to `to`, the state that waits for a vehicle.
struct DieStep {
    BeurtFase from;
    qint16 dice;
    BeurtFase to;
};
// Read in both directions, so a pair of from and dice, and also a pair of to and dice, may occur
// in one row at most. Both dice together can be chosen only from DobbelsteenKiezen.
constexpr DieStep DieSteps[] = {
    {DobbelsteenKiezen, Dobbelsteen1, Steen1Eerst},
    {DobbelsteenKiezen, Dobbelsteen2, Steen2Eerst},
    {DobbelsteenKiezen, BeideDobbelstenen, BeideStenen},
    {Steen1Over, Dobbelsteen1, Steen1Tweede},
    {Steen2Over, Dobbelsteen2, Steen2Tweede},
};

// A first action with one die ends in the state where the other die is left; a second action, or
// one with both dice, ends in KompasTrekken1. The last column of a second action is that
// in-between state, so undoing it keeps the first action.
constexpr ActionStep ActionSteps[] = {
    {Steen1EersteKamp, Dobbelsteen1, 1, true, Steen2Over, DobbelsteenKiezen},
    {Steen1EersteBord, Dobbelsteen1, 1, false, Steen2Over, DobbelsteenKiezen},
    {Steen2TweedeKamp, Dobbelsteen2, 2, true, KompasTrekken1, Steen2Over},
    {Steen2TweedeBord, Dobbelsteen2, 2, false, KompasTrekken1, Steen2Over},
    {Steen2EersteKamp, Dobbelsteen2, 1, true, Steen1Over, DobbelsteenKiezen},
    {Steen2EersteBord, Dobbelsteen2, 1, false, Steen1Over, DobbelsteenKiezen},
    {Steen1TweedeKamp, Dobbelsteen1, 2, true, KompasTrekken1, Steen1Over},
    {Steen1TweedeBord, Dobbelsteen1, 2, false, KompasTrekken1, Steen1Over},
    {BeideStenenKamp, BeideDobbelstenen, 1, true, KompasTrekken1, DobbelsteenKiezen},
    {BeideStenenBord, BeideDobbelstenen, 1, false, KompasTrekken1, DobbelsteenKiezen},
};

// What a choosing state asks of a camp vehicle's dice: a six, or both dice making six.
bool campDiceAllow(BeurtFase c, qint16 d1, qint16 d2)
{
    switch (c) {
    case Steen1Eerst:
    case Steen1Tweede: return d1 == 6;
    case Steen2Eerst:
    case Steen2Tweede: return d2 == 6;
    // Dice 2 and 4 pass through their sum, 6 and 3 through the single six; 5 and 4 fail.
    case BeideStenen: return d1 == 6 || d2 == 6 || d1 + d2 == 6;
    default: return false;
    }
}

// A camp vehicle chosen with a six enters its HQ, when a slot is free.
TargetRule hqEntry(const GameState& s, Leger A, qint16 veh, Vak to, TargetRule rule)
{
    // A refusal returns the rule as it came in, with the side results the caller put there.
    const ArmySquares& own = armySquares(A);
    if (s.HQAantal(A) >= HqSlotCount || to != own.hq || s.VehPos(A, veh) != own.camp)
        return rule;
    rule.allowed = true;
    rule.hqEntry = true;
    rule.act = Verplaatsen;
    rule.route = {own.camp, own.hq};
    // No path check runs for this entry, so the side results are built from the vehicle's own
    // heading, replacing those carried over from before.
    rule.zij = SideResults::withoutCheck(s.DirVeh(A, veh));
    return rule;
}

// A camp vehicle with both dice: a sum of six into the HQ only, otherwise a six and the other
// die plus one moves from the camp; no question is asked on that way out.
TargetRule leaveCamp(const GameState& s, const TurnFields& t, Leger A, qint16 veh, Vak to, TargetRule rule)
{
    const ArmySquares& own = armySquares(A);
    if (s.VehPos(A, veh) != own.camp)
        return rule;
    // The number of vehicles in the HQ and the two dice decide the way out; the target square
    // plays no part until the switch below.
    const CampDeparture way = campDeparture(s.HQAantal(A), t.D1, t.D2);
    switch (way.way) {
    case CampDeparture::Way::Refused: return rule;
    case CampDeparture::Way::HqOnly: return hqEntry(s, A, veh, to, rule);
    case CampDeparture::Way::Path: break;
    }
    // Set before the verdict is known, because the caller takes the frame away when a path check
    // refuses, but leaves it after other refusals.
    rule.pathChecked = true;
    rule.route = {own.camp, to};
    rule.allowed = Controleer_Pad(s, rule.zij, A, veh, rule.route, way.steps, false);
    // Must follow the check, which fills in the side results read here. The action is set even on
    // a refusal and counts only together with allowed.
    rule.act = rule.zij.MijnOppikken ? MijnOpnemen : Verplaatsen;
    return rule;
}

// A vehicle on the board (or in its HQ, or the jeep on its island) moves or shoots with the
// number of moves of its dice.
TargetRule boardVehicle(const GameState& s, Leger A, qint16 veh, qint16 steps, Vak to, TargetRule rule)
{
    const Vak from = s.VehPos(A, veh);
    // Keeps vehicles off the numbered squares, and dice that give no move, away from the path
    // check.
    if (from < BordVakMin || from > Eiland2 || steps < 1)
        return rule;
    rule.route = {from, to};
    if (!Controleer_Pad(s, rule.zij, A, veh, rule.route, steps, true))
        return rule;
    rule.allowed = true;
    // A shot leaves the vehicle where it is, so it returns before the flag and mine questions can
    // be raised.
    if (rule.zij.Schot) {
        rule.act = Schieten;
        return rule;
    }
    rule.act = rule.zij.MijnOppikken ? MijnOpnemen : Verplaatsen;
    rule.flagQuestion = rule.zij.VlagLaden;
    // A cargo of 1 in the picture name is the mine, the value campLoadTag passes for one. The
    // square left behind must also have a mine picture.
    rule.mineQuestion = kindOf(veh) == VoertuigSoort::Commando && isRoadSquare(from) &&
                        tagCargo(s.Tag(A, veh), veh) == 1 && MijnBeeld(from) > 0;
    return rule;
}

} // namespace

std::optional<BeurtFase> dieChosen(BeurtFase from, qint16 dice)
{
    for (const DieStep& d : DieSteps)
        if (d.from == from && d.dice == dice)
            return d.to;
    return std::nullopt;
}

// The dice must match the state as well: Steen1Tweede goes back to Steen1Over with Dobbelsteen1,
// and gives nothing with Dobbelsteen2.
std::optional<BeurtFase> dieTakenBack(BeurtFase choosing, qint16 dice)
{
    for (const DieStep& d : DieSteps)
        if (d.to == choosing && d.dice == dice)
            return d.from;
    return std::nullopt;
}

// The pointer leads into the constant table, so it stays valid while the turn state changes; the
// caller still reads the next state from it after the move.
const ActionStep* actionStep(BeurtFase state)
{
    for (const ActionStep& step : ActionSteps)
        if (step.state == state)
            return &step;
    return nullptr;
}

qint16 diceValue(const TurnFields& t, qint16 dice)
{
    switch (dice) {
    case Dobbelsteen1: return t.D1;
    case Dobbelsteen2: return t.D2;
    // Any code other than the two single dice gives the sum, so D1 = 3 and D2 = 4 make 7 moves.
    default: return qint16(t.D1 + t.D2);
    }
}

std::optional<BeurtFase> vehicleChosen(const GameState& s, const TurnFields& t, Leger A, qint16 veh)
{
    const BeurtFase state = t.BeurtStatus;
    if (!isVoertuigKeuze(state) || !isVehicle(veh))
        return std::nullopt;
    // Only a plain first move keeps its vehicle from the second action.
    if (slotOf(state) == 2 && t.Act1 == Verplaatsen && t.Veh1 == veh)
        return std::nullopt;
    const ArmySquares& own = armySquares(A);
    const Vak pos = s.VehPos(A, veh);
    if (pos == own.camp) {
        // The free HQ slot is required for both dice too, before it is known which target the
        // player will pick.
        if (!campDiceAllow(state, t.D1, t.D2) || s.HQAantal(A) >= HqSlotCount || s.KompKmp(A) == 0)
            return std::nullopt;
        return naKampKeuze(state);
    }
    if (pos == own.island)
        return s.KompPrs(A) > 0 ? std::optional(naBordKeuze(state)) : std::nullopt;
    if (isRoadSquare(pos) || pos == own.hq)
        return naBordKeuze(state);
    return std::nullopt;
}

void boardFreedPrisoners(GameState& s, PiecePictures& pictures, Leger A)
{
    const qint16 room = qint16(capacity(VoertuigSoort::Jeep) - s.CmpVeh(A, Jeep));
    // The inner max keeps the upper bound from falling below zero, which std::clamp requires. With
    // 5 prisoners, 1 company aboard and room for 3, n is 2 and 3 prisoners stay behind.
    const qint16 n = std::clamp<qint16>(s.KompPrs(A), 0, std::max<qint16>(room, 0));
    s.CmpVeh(A, Jeep) += n;
    s.KompPrs(A) -= n;
    // Built after the count has changed, then stored in the state and passed to the picture, so
    // both show the same load.
    const QString name = Maak_Voertuig_Tag(Jeep, A, s.CmpVeh(A, Jeep), 0, isArmyOne(A) ? West : Oost);
    s.Tag(A, Jeep) = name;
    pictures.setVehiclePicture(A, Jeep, name);
    pictures.countersChanged(A);
}

qint16 campLoadLimit(const GameState& s, Leger A, qint16 veh)
{
    // Counting the companies aboard keeps the limit steady while loading: 1 in the camp and 1
    // aboard give 2 for a capacity of 3, as 2 in the camp and none aboard would.
    return qint16(std::min<int>(capacity(kindOf(veh)), s.KompKmp(A) + s.CmpVeh(A, veh)));
}

QString campLoadTag(Leger A, qint16 veh, qint16 companies, bool mine)
{
    return Maak_Voertuig_Tag(veh, A, companies, mine ? 1 : 0, isArmyOne(A) ? Oost : West);
}

TargetRule judgeTarget(const GameState& s, const TurnFields& t, Leger A, Vak to, const SideResults& before)
{
    TargetRule rule;
    // Copied first so that every early return hands the earlier side results back unchanged.
    rule.zij = before;
    const ActionStep* step = actionStep(t.BeurtStatus);
    if (!step)
        return rule;
    const qint16 veh = step->slot == 2 ? t.Veh2 : t.Veh1;
    if (!isVehicle(veh))
        return rule;
    if (!step->fromCamp)
        return boardVehicle(s, A, veh, diceValue(t, step->dice), to, rule);
    if (step->dice == BeideDobbelstenen)
        return leaveCamp(s, t, A, veh, to, rule);
    // The six for a single die is not tested again here; vehicleChosen demanded it before the turn
    // could reach this state.
    return hqEntry(s, A, veh, to, rule);
}

void applyAnswers(TargetRule& rule, bool loadFlag, bool dropMine)
{
    if (rule.flagQuestion) {
        if (loadFlag)
            rule.act = VlagOpladen;
        else
            rule.zij.VlagLaden = false;
    }
    // Comes last, so the mine decides the action code when both answers are yes; the flag is still
    // marked in the side results.
    if (rule.mineQuestion && dropMine) {
        rule.dropMine = true;
        rule.act = MijnAfzetten;
    }
}

} // namespace turn
