/*
 * Reports the local turn twice over: as lines in the diagnostic log and as message files of named
 * keys for the opponent. reportWorp and reportActie first ask Wacht_Op_Tegenspeler and, on a false
 * answer, return without logging or writing; otherwise they log first and write second. The plain
 * writers do not wait themselves, so their caller must have done it. Log and action file both read
 * the action through actionSlot, so they describe the same slot.
 */
#include "turn/turn_messages.h"

#include "base/logboek.h"
#include "messages/message_file.h"

using message_file::MessageWriter;
using message_kinds::Kind;

namespace turn {

namespace {

const QString Dashes = QString(48, QLatin1Char('-'));

// The log's word for the kind of vehicle `veh`, moving or shooting. The jeep never shoots.
QString vehicleLine(qint16 veh, bool shooting)
{
    // This local Kind hides message_kinds::Kind inside the function. The rows must stay in
    // ascending order of lastIndex, because the first row that veh does not exceed wins: 4 passes
    // 0 and 2 and stops at 5, infantry.
    struct Kind {
        int lastIndex;
        const char* moving;
        const char* shooting;
    };
    static constexpr Kind kinds[] = {
        {0, "moving tank", "shooting with tank"},
        {2, "moving canon", "shooting with canon"},
        {5, "moving infantry", "shooting with infantry"},
        {7, "moving commando", "shooting with commando"},
        {9, "moving deminer", "shooting with deminer"},
        {10, "moving jeep", "moving jeep"},
    };
    for (const Kind& k : kinds)
        if (veh >= 0 && veh <= k.lastIndex)
            return QString::fromLatin1(shooting ? k.shooting : k.moving);
    // Reached for a negative index or one above 10; the default Veh of -1 gives "moving vehicle
    // -1".
    return QStringLiteral("moving vehicle ") + QString::number(veh);
}

// The special squares are tested before the action, so a shot at 113 still reads "to main camp",
// while a shot at 40 reads "to vehicle at 40".
QString targetLine(const ActionSlot& s)
{
    switch (s.To) {
    case 2:
    case 69:
        return QStringLiteral("to RESERVE");
    case 113:
    case 116:
        return QStringLiteral("to main camp");
    case 114:
    case 117:
        return QStringLiteral("to HQ");
    case 115:
    case 118:
        return QStringLiteral("to prison island");
    default:
        return (s.Act == Schieten ? QStringLiteral("to vehicle at ") : QStringLiteral("to ")) + QString::number(s.To);
    }
}

// CARD is the only key, so it is also the completion key.
void writeOneCard(Guards& guards, Kind kind, KompasKaart card)
{
    MessageWriter file(kind);
    file.write("CARD", card);
    file.finish(guards);
}

} // namespace

ActionSlot actionSlot(const TurnFields& beurt, qint16 slot)
{
    // Every slot number other than 2 reads the first slot's fields.
    if (slot == 2)
        return {beurt.Veh2, beurt.Act2, beurt.From2, beurt.To2};
    return {beurt.Veh1, beurt.Act1, beurt.From1, beurt.To1};
}

QStringList actionLogLines(qint16 Dice, bool FromCamp, const ActionSlot& s)
{
    QStringList lines{Dashes, QStringLiteral("I take action with following details at ")};
    // A code outside these three adds no line, so the position of the later lines in the list is
    // not fixed.
    if (Dice == Dobbelsteen1)
        lines << QStringLiteral("using dice 1");
    else if (Dice == Dobbelsteen2)
        lines << QStringLiteral("using dice 2");
    else if (Dice == BeideDobbelstenen)
        lines << QStringLiteral("using both dices");
    // An interception replaces the vehicle line, whatever Veh holds.
    if (s.Act == Onderschept)
        lines << QStringLiteral("attacking jeep, but was intercepted by opponent");
    else
        lines << vehicleLine(s.Veh, s.Act == Schieten);
    lines << (FromCamp ? QStringLiteral("from main camp") : QStringLiteral("from ") + QString::number(s.From));
    lines << targetLine(s);
    // The mine is logged at the square the action started from, not at its target.
    if (s.Act == MijnAfzetten)
        lines << QStringLiteral("leaves mine at ") + QString::number(s.From);
    else if (s.Act == MijnOpnemen)
        lines << QStringLiteral("to pick up mine");
    else if (s.Act == VlagOpladen)
        lines << QStringLiteral("loading flag");
    lines << Dashes;
    return lines;
}

void Log_Actie(const TurnFields& beurt, qint16 Dice, bool FromCamp, qint16 Slot)
{
    for (const QString& line : actionLogLines(Dice, FromCamp, actionSlot(beurt, Slot))) {
        // Only the heading ends in " at " and goes through Logboek. The other lines with "at"
        // close with a number, as in "leaves mine at 40", and so go to LogboekRaw.
        if (line.endsWith(QLatin1String(" at ")))
            Logboek(line);
        else
            LogboekRaw(line);
    }
}

void reportWorp(Guards& guards, qint16 D1, qint16 D2)
{
    if (!message_file::Wacht_Op_Tegenspeler(guards))
        return;
    Logboek(QStringLiteral("result of me rolling dices: %1 and %2 at ").arg(D1).arg(D2));
    writeWorpBestand(guards, D1, D2);
}

void writeWorpBestand(Guards& guards, qint16 D1, qint16 D2)
{
    MessageWriter worp(Kind::WorpBestand);
    worp.write("D1", D1);
    worp.write("D2", D2);
    worp.finish(guards);
}

void reportActie(Guards& guards, const Spel& spel, const ActionReport& report)
{
    if (!message_file::Wacht_Op_Tegenspeler(guards))
        return;
    Log_Actie(spel.beurt, report.dice, report.fromCamp, report.slot);

    const ActionSlot s = actionSlot(spel.beurt, report.slot);
    // A vehicle index outside 0..10 names no picture; the file still completes, so the other
    // copy reads it and goes on.
    const bool vehicleKnown = s.Veh >= 0 && s.Veh < board::VehicleCount;
    // Tag is called only with a checked index; otherwise VEHTAG is written as an empty string.
    const QString tag = vehicleKnown ? spel.state.Tag(spel.Lok, s.Veh) : QString();

    MessageWriter act(Kind::ActieBestand);
    act.write("DIRECT", static_cast<int>(spel.zij.Direct));
    // Only VEH and DICE trade places; DIRECT stays ahead of them and the other keys behind.
    if (report.vehBeforeDice) {
        act.write("VEH", s.Veh);
        act.write("DICE", report.dice);
    } else {
        act.write("DICE", report.dice);
        act.write("VEH", s.Veh);
    }
    act.write("ACT", s.Act);
    act.write("FROM", s.From);
    act.write("TO", s.To);
    act.write("VEHTAG", tag);
    act.finish(guards);
}

void writeRadioYamboBestand(Guards& guards, KompasKaart card)
{
    writeOneCard(guards, Kind::RadioYamboBestand, card);
}

void writePersonnelTrekBestand(Guards& guards, KompasKaart card)
{
    writeOneCard(guards, Kind::PersonnelTrekBestand, card);
}

void writePersonnelRuilBestand(Guards& guards, KompasKaart cardOut, KompasKaart cardIn, RuilKeuze keuze)
{
    MessageWriter ruil(Kind::PersonnelRuilBestand);
    ruil.write("CARDOUT", cardOut);
    ruil.write("CARDIN", cardIn);
    // The enum's number goes into the file, 1 to 3, so renumbering RuilKeuze changes what the
    // opponent reads.
    ruil.write("CARDIND", static_cast<int>(keuze));
    ruil.finish(guards);
}

} // namespace turn
