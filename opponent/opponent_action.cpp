#include "opponent/opponent_action.h"

#include "board/invariants.h"
#include "board/vehicle_tag.h"
#include "messages/message_file.h"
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

// The jeep's freed prisoners that board on leaving the island: at most three.
constexpr int IslandBoarding = 3;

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
        s.CmpVeh(ext, veh) = tagCompanies(a.VEHTAG, veh);
        if (kindOf(veh) == VoertuigSoort::Commando && tagCargo(a.VEHTAG, veh) == 1) {
            MineList& mines = s.mijnen(ext);
            for (int i = 0; i < MineCount; ++i) {
                if (mines(i) == his.camp) {
                    mines(i) = mineInOwnVehicle(veh);
                    pictures.setMineVisible(ext, i, false);
                    break;
                }
            }
        }
        s.KompKmp(ext) -= s.CmpVeh(ext, veh);
        s.Tag(ext, veh) = a.VEHTAG;
        pictures.setVehiclePicture(ext, veh, a.VEHTAG);
        pictures.countersChanged(ext);
        return campKindLine(veh);
    }
    if (a.FROM == his.island) {
        // His freed prisoners board the jeep, as many as he still has held.
        for (int i = 0; i < IslandBoarding; ++i) {
            if (s.KompPrs(ext) > 0) {
                --s.KompPrs(ext);
                ++s.CmpVeh(ext, Jeep);
            }
        }
        const QString name = Maak_Voertuig_Tag(Jeep, ext, s.CmpVeh(ext, Jeep), 0, ext == Geregeld ? West : Oost);
        s.Tag(ext, Jeep) = name;
        pictures.setVehiclePicture(ext, Jeep, name);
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

void applyAction(GameState& s, turn::PiecePictures& pictures, Leger lok, Leger ext, const OpponentAction& a)
{
    if (a.ACT == turn::Schieten) {
        const qint16 target = shotTarget(s, lok, a);
        if (target >= 0)
            turn::Schiet_Op_Voertuig(s, pictures, lok, ext, target);
        return;
    }
    if (!isMove(a.ACT))
        return;
    // The move runs with the side results the action itself gives: a pick-up only for ACT 4,
    // a flag only for ACT 5, never an outpost card of the opponent's on this side.
    turn::SideResults r = turn::SideResults::withoutCheck(a.DIRECT);
    r.MijnOppikken = a.ACT == turn::MijnOpnemen;
    r.VlagLaden = a.ACT == turn::VlagOpladen;
    qint16 opponentsCards = 0;
    turn::Verplaats_Voertuig(s, r, opponentsCards, pictures, ext, a.VEH, Route{a.FROM, a.TO},
                             a.ACT == turn::MijnAfzetten);
}

QString actionProblem(const GameState& s, Leger lok, Leger ext, const OpponentAction& a)
{
    if (a.ACT == turn::Onderschept)
        return {};
    const ArmySquares& his = armySquares(ext);
    if (s.VehPos(ext, a.VEH) != a.FROM)
        return QStringLiteral("vehicle %1 does not stand on %2").arg(a.VEH).arg(a.FROM);
    if (a.FROM == Arsenaal)
        return QStringLiteral("vehicle %1 is out of play").arg(a.VEH);
    if (a.FROM == his.camp && a.VEH == Jeep)
        return QStringLiteral("the jeep cannot leave the camp");
    if (a.FROM == his.camp && tagCompanies(a.VEHTAG, a.VEH) > s.KompKmp(ext))
        return QStringLiteral("the camp holds fewer companies than vehicle %1 takes").arg(a.VEH);
    if (a.ACT == turn::Schieten && shotTarget(s, lok, a) < 0)
        return QStringLiteral("a shot at %1, where no vehicle of this side stands").arg(a.TO);
    if (a.ACT == turn::Schieten && (a.VEH == Jeep || s.CmpVeh(ext, a.VEH) <= 0))
        return QStringLiteral("vehicle %1 cannot shoot").arg(a.VEH);
    if (isMove(a.ACT) && a.TO == his.hq && s.HQAantal(ext) >= HqSlotCount)
        return QStringLiteral("a move into a full HQ");

    // Tried on a copy: the action must leave a sound state.
    const QStringList before = checkInvariants(s);
    GameState trial = s;
    NoPictures none;
    applyDeparture(trial, none, ext, a);
    applyAction(trial, none, lok, ext, a);
    for (const QString& violation : checkInvariants(trial))
        if (!before.contains(violation))
            return violation;
    return {};
}

} // namespace opponent
