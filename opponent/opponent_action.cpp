#include "opponent/opponent_action.h"

#include "board/invariants.h"
#include "board/vehicle_tag.h"
#include "messages/message_file.h"
#include "turn/action_rules.h"
#include "turn/mines.h"
#include "turn/move.h"
#include "turn/shot.h"
#include "turn/side_results.h"
#include "turn/turn_fields.h"

namespace opponent {

using namespace board;

namespace {

// Pictures that stay where they are: the trial of an action on a copy of the state.
class NoPictures : public turn::PiecePictures {
public:
    void setVehiclePicture(Leger, int, const QString&) override {}
    void placeVehicle(Leger, int, turn::PicturePlace) override {}
    void resizeVehicle(Leger, int, Size) override {}
    void vehicleToStock(Leger, int, bool, Point) override {}
    void placeMine(Leger, int, turn::PicturePlace) override {}
    void setMinePicture(Leger, int, const QString&) override {}
    void setMineVisible(Leger, int, bool) override {}
    void showCapturedMine(Leger, int) override {}
    void countersChanged(Leger) override {}
};

bool inRange(int v, int low, int high) { return v >= low && v <= high; }

bool isMove(qint16 act)
{
    return act == turn::Verplaatsen || act == turn::MijnAfzetten || act == turn::MijnOpnemen || act == turn::VlagOpladen;
}

// The log line of a vehicle that leaves its camp.
QString campKindLine(int veh)
{
    switch (kindOf(veh)) {
    case VoertuigSoort::Tank: return QStringLiteral("moves tank");
    case VoertuigSoort::Kanon: return QStringLiteral("moves canon");
    case VoertuigSoort::Infanterie: return QStringLiteral("moves infantry");
    case VoertuigSoort::Commando: return QStringLiteral("moves commando");
    case VoertuigSoort::Genie: return QStringLiteral("moves deminer");
    case VoertuigSoort::Jeep: break;
    }
    return QStringLiteral("moves vehicle");
}

QString diceText(qint16 dice)
{
    return dice == turn::BeideDobbelstenen ? QStringLiteral("both dice") : QStringLiteral("die %1").arg(dice);
}

// The opponent's turn in the fields the rules read: his dice, the state he has reached and his
// first action.
turn::TurnFields hisTurn(const turn::TurnFields& beurt)
{
    turn::TurnFields his;
    his.Beurt = beurt.Beurt;
    his.BeurtStatus = beurt.ExtStatus;
    his.D1 = beurt.ExtD1;
    his.D2 = beurt.ExtD2;
    his.Veh1 = beurt.ExtVeh1;
    his.Act1 = beurt.ExtAct1;
    return his;
}

bool isDie(qint16 d) { return d >= 1 && d <= 6; }

// Why the load a camp vehicle shows cannot have come out of its camp.
QString campLoadProblem(const GameState& s, Leger ext, const OpponentAction& a)
{
    const qint16 companies = tagCompanies(a.VEHTAG, a.VEH);
    if (companies < 1 || companies > turn::campLoadLimit(s, ext, a.VEH))
        return QStringLiteral("vehicle %1 takes %2 companies out of a camp that allows %3")
            .arg(a.VEH)
            .arg(companies)
            .arg(turn::campLoadLimit(s, ext, a.VEH));
    if (kindOf(a.VEH) == VoertuigSoort::Commando && tagCargo(a.VEHTAG, a.VEH) == 1 &&
        turn::findMine(s.mijnen(ext), armySquares(ext).camp) < 0)
        return QStringLiteral("commando %1 takes a mine out of a camp that holds none").arg(a.VEH);
    return {};
}

// Why the action code does not agree with what the check and the answers make of it.
QString actionCodeProblem(const turn::TargetRule& rule, const OpponentAction& a)
{
    if (a.ACT == turn::VlagOpladen && !rule.flagQuestion)
        return QStringLiteral("a flag loaded where the rules offer none");
    if (a.ACT == turn::MijnAfzetten && !rule.mineQuestion)
        return QStringLiteral("a mine left by vehicle %1, which cannot leave one there").arg(a.VEH);
    return QStringLiteral("ACT %1 where the rules make it %2").arg(a.ACT).arg(rule.act);
}

// The action carried out on the trial copy `trial`, for its heading and its soundness. DIRECT
// is judged only where the move takes the vehicle's heading from it, on a road square: into his
// camp, HQ or island the move sets the heading itself, and his copy may have left any heading
// in DIRECT there (an HQ entry keeps the one the vehicle had), which the board never shows.
QString trialProblem(const GameState& s, GameState& trial, Leger lok, Leger ext, const OpponentAction& a,
                     const FollowPlan& plan)
{
    NoPictures none;
    applyAction(trial, none, lok, ext, a, plan);
    const bool headingFromDirect = a.ACT != turn::Schieten && turn::fixedHeading(ext, a.VEH, a.TO) < 0;
    if (headingFromDirect && trial.DirVeh(ext, a.VEH) != a.DIRECT)
        return QStringLiteral("DIRECT %1 where the move ends facing %2").arg(a.DIRECT).arg(trial.DirVeh(ext, a.VEH));
    const QStringList before = checkInvariants(s);
    for (const QString& violation : checkInvariants(trial))
        if (!before.contains(violation))
            return violation;
    return {};
}

} // namespace

OpponentAction readOpponentAction(const message_file::MessageReader& file)
{
    OpponentAction a;
    a.VEHTAG = file.text("VEHTAG", QString());
    a.DIRECT = file.number("DIRECT");
    a.DICE = file.number("DICE");
    a.VEH = file.number("VEH");
    a.ACT = file.number("ACT");
    a.FROM = file.number("FROM");
    a.TO = file.number("TO");
    return a;
}

QString rangeProblem(const OpponentAction& a)
{
    struct Field {
        const char* key;
        qint16 value;
        int low, high;
    };
    const Field fields[] = {
        {"VEH", a.VEH, 0, VehicleCount - 1}, {"FROM", a.FROM, Arsenaal, Eiland2}, {"TO", a.TO, BordVakMin, Eiland2},
        {"DIRECT", a.DIRECT, Noord, West},    {"DICE", a.DICE, turn::Dobbelsteen1, turn::BeideDobbelstenen},
        {"ACT", a.ACT, turn::Onderschept, turn::VlagOpladen},
    };
    for (const Field& f : fields)
        if (!inRange(f.value, f.low, f.high))
            return QStringLiteral("%1 %2 is out of range").arg(QString::fromLatin1(f.key)).arg(f.value);
    return {};
}

QString checkedTag(const GameState& s, Leger ext, const OpponentAction& a)
{
    if (isValidTag(a.VEHTAG, a.VEH, ext))
        return a.VEHTAG;
    const QString own = s.Tag(ext, a.VEH);
    if (isValidTag(own, a.VEH, ext))
        return own;
    return Maak_Voertuig_Tag(a.VEH, ext, s.CmpVeh(ext, a.VEH), tagCargo(own, a.VEH), s.DirVeh(ext, a.VEH));
}

std::optional<QString> applyDeparture(GameState& s, turn::PiecePictures& pictures, Leger ext, const OpponentAction& a)
{
    const ArmySquares& his = armySquares(ext);
    const int veh = a.VEH;
    if (a.FROM == his.camp) {
        // The companies he took aboard, and a commando's mine from the camp depot.
        bool mine = false;
        if (kindOf(veh) == VoertuigSoort::Commando && tagCargo(a.VEHTAG, veh) == 1) {
            if (const int i = turn::findMine(s.mijnen(ext), his.camp); i >= 0) {
                s.mijnen(ext)(i) = mineInOwnVehicle(veh);
                pictures.setMineVisible(ext, i, false);
                mine = true;
            }
        }
        s.KompKmp(ext) += s.CmpVeh(ext, veh);
        s.CmpVeh(ext, veh) = tagCompanies(a.VEHTAG, veh);
        s.KompKmp(ext) -= s.CmpVeh(ext, veh);
        const QString name = turn::campLoadTag(ext, a.VEH, s.CmpVeh(ext, veh), mine);
        s.Tag(ext, veh) = name;
        pictures.setVehiclePicture(ext, veh, name);
        pictures.countersChanged(ext);
        return campKindLine(veh);
    }
    if (a.FROM == his.island) {
        turn::boardFreedPrisoners(s, pictures, ext);
        return QStringLiteral("starts escape with jeep");
    }
    return std::nullopt;
}

qint16 shotTarget(const GameState& s, Leger lok, const OpponentAction& a)
{
    if (!isRoadSquare(a.TO))
        return -1;
    const VakInhoud c = s.Bezetting(a.TO);
    if (!isVehicleCode(c) || occupantArmy(c) != lok)
        return -1;
    return qint16(occupantVehicle(c));
}

void applyAction(GameState& s, turn::PiecePictures& pictures, Leger lok, Leger ext, const OpponentAction& a,
                 const FollowPlan& plan)
{
    if (a.ACT == turn::Schieten) {
        const qint16 target = shotTarget(s, lok, a);
        if (target >= 0)
            turn::Schiet_Op_Voertuig(s, pictures, lok, ext, target);
        return;
    }
    if (!isMove(a.ACT))
        return;
    // The move runs with the side results of the check, never an outpost card of the
    // opponent's on this side.
    turn::SideResults r = plan.zij;
    qint16 opponentsCards = 0;
    turn::Verplaats_Voertuig(s, r, opponentsCards, pictures, ext, a.VEH, Route{a.FROM, a.TO}, plan.dropMine);
}

void recordAction(turn::TurnFields& beurt, const OpponentAction& a, const FollowPlan& plan)
{
    beurt.ExtStatus = plan.done;
    if (plan.slot == 1) {
        beurt.ExtVeh1 = a.VEH;
        beurt.ExtAct1 = a.ACT;
    }
    if (a.ACT == turn::Onderschept)
        beurt.ExtVrijgeleide = turn::GeenVrijgeleide;
}

FollowPlan planAction(const GameState& s, const turn::TurnFields& beurt, Leger lok, Leger ext, const OpponentAction& a)
{
    FollowPlan plan;
    const auto refuse = [&plan](const QString& why) {
        plan.problem = why;
        return plan;
    };
    if (!isDie(beurt.ExtD1) || !isDie(beurt.ExtD2))
        return refuse(QStringLiteral("an action before his dice of this turn"));
    turn::TurnFields his = hisTurn(beurt);
    const std::optional<turn::BeurtFase> choosing = turn::dieChosen(his.BeurtStatus, a.DICE);
    if (!choosing)
        return refuse(QStringLiteral("%1 not free for an action now").arg(diceText(a.DICE)));
    his.BeurtStatus = *choosing;

    if (s.VehPos(ext, a.VEH) != a.FROM)
        return refuse(QStringLiteral("vehicle %1 does not stand on %2").arg(a.VEH).arg(a.FROM));
    if (a.FROM == Arsenaal)
        return refuse(QStringLiteral("vehicle %1 is out of play").arg(a.VEH));
    const std::optional<turn::BeurtFase> chosen = turn::vehicleChosen(s, his, ext, a.VEH);
    if (!chosen)
        return refuse(QStringLiteral("vehicle %1 on %2 may not act with %3").arg(a.VEH).arg(a.FROM).arg(diceText(a.DICE)));
    const turn::ActionStep& step = *turn::actionStep(*chosen);
    plan.slot = step.slot;
    plan.done = step.done;
    (step.slot == 2 ? his.Veh2 : his.Veh1) = a.VEH;
    his.BeurtStatus = *chosen;

    // A shot at this side's jeep whose safe-conduct stood: the shot is not fired.
    if (a.ACT == turn::Onderschept) {
        if (beurt.ExtVrijgeleide != turn::VrijgeleideAanvaard || step.fromCamp)
            return refuse(QStringLiteral("an annulled shot without a safe-conduct that stood"));
        return plan;
    }

    // The load taken aboard on leaving, on a copy of the state.
    if (step.fromCamp)
        if (const QString problem = campLoadProblem(s, ext, a); !problem.isEmpty())
            return refuse(problem);
    GameState trial = s;
    NoPictures none;
    applyDeparture(trial, none, ext, a);

    turn::TargetRule rule =
        turn::judgeTarget(trial, his, ext, a.TO, turn::SideResults::withoutCheck(trial.DirVeh(ext, a.VEH)));
    if (!rule.allowed)
        return refuse(QStringLiteral("vehicle %1 cannot go from %2 to %3 with %4 (%5)")
                          .arg(a.VEH)
                          .arg(a.FROM)
                          .arg(a.TO)
                          .arg(diceText(a.DICE))
                          .arg(turn::diceValue(his, a.DICE)));
    turn::applyAnswers(rule, a.ACT == turn::VlagOpladen, a.ACT == turn::MijnAfzetten);
    if (rule.act != a.ACT)
        return refuse(actionCodeProblem(rule, a));
    plan.zij = rule.zij;
    plan.dropMine = rule.dropMine;
    if (const QString problem = trialProblem(s, trial, lok, ext, a, plan); !problem.isEmpty())
        return refuse(problem);
    return plan;
}

} // namespace opponent
