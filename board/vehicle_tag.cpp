/*
 * Builds, reads, edits and checks the Tag string of a vehicle. The vehicle index is turned into a
 * kind, the kind into a word and limits from one table, and from these tagPositions works out
 * where each field stands. Readers and writers use those 1-based positions without parsing the
 * separators, so they give sensible results only on a Tag built for the same vehicle index.
 * isValidTag closes the circle: it reads the fields, checks their ranges, builds the Tag again and
 * compares.
 */
#include "board/vehicle_tag.h"

#include "base/fatal_error.h"

#include <array>
#include <stdexcept>

namespace board {

namespace {

struct KindInfo {
    const char* word;
    int capacity;
    int maxCargo;
};

// One row per VoertuigSoort in the order of the enum, because info() uses the enum value as the
// index; reordering either one alone gives kinds the wrong word and limits.
constexpr std::array<KindInfo, 6> kinds{{
    {"tank", 5, 0},
    {"kanon", 4, 0},
    {"infanterie", 3, 1},
    {"commando", 2, 1},
    {"genie", 2, 2},
    {"jeep", 3, 0},
}};

const KindInfo& info(VoertuigSoort k)
{
    return kinds[static_cast<std::size_t>(k)];
}

// The single-character field at a 1-based position as a digit, -1 when missing or not a digit.
qint16 digitAt(const QString& tag, int position)
{
    if (position < 1 || position > tag.size())
        return -1;
    const QChar c = tag.at(position - 1);
    return (c >= u'0' && c <= u'9') ? qint16(c.unicode() - u'0') : qint16(-1);
}

QString withDigit(const QString& tag, int position, int value)
{
    if (position < 1 || position > tag.size() || value < 0 || value > 9)
        return tag;
    QString result = tag;
    result[position - 1] = QChar(u'0' + value);
    return result;
}

} // namespace

VoertuigSoort kindOf(int v)
{
    static constexpr std::array<VoertuigSoort, VehicleCount> byIndex{
        VoertuigSoort::Tank,     VoertuigSoort::Kanon,    VoertuigSoort::Kanon,
        VoertuigSoort::Infanterie, VoertuigSoort::Infanterie, VoertuigSoort::Infanterie,
        VoertuigSoort::Commando, VoertuigSoort::Commando, VoertuigSoort::Genie,
        VoertuigSoort::Genie,    VoertuigSoort::Jeep,
    };
    if (!isVehicle(v))
        fatal_error::indexOutOfRange("vehicle index must be 0..10");
    return byIndex[v];
}

int capacity(VoertuigSoort k) { return info(k).capacity; }
int maxCargo(VoertuigSoort k) { return info(k).maxCargo; }
bool hasCargoDigit(VoertuigSoort k) { return info(k).maxCargo > 0; }
QString kindWord(VoertuigSoort k) { return QString::fromLatin1(info(k).word); }

TagPositions tagPositions(VoertuigSoort k)
{
    // The word and one underscore precede the army digit, hence + 2; each further field lies one
    // digit and one underscore on. For "infanterie" (10 letters) that gives army 12, companies 14,
    // cargo 16, heading 18; for "tank" 6, 8, none and 10. The heading is the last character, so
    // its position is also the length.
    const int army = int(qstrlen(info(k).word)) + 2;
    const int companies = army + 2;
    const int cargo = hasCargoDigit(k) ? companies + 2 : 0;
    const int heading = (cargo ? cargo : companies) + 2;
    return {army, companies, cargo, heading, heading};
}

QString Maak_Voertuig_Tag(qint16 Veh, Leger Army, qint16 Companies, qint16 Cargo, qint16 Facing)
{
    QString tag;
    if (isVehicle(Veh))
        tag = kindWord(kindOf(Veh)) + u'_';
    tag += QString::number(armyNumber(Army)) + u'_' + QString::number(Companies) + u'_';
    // These indexes are the infanterie, commando and genie of kindOf, the kinds with a maxCargo
    // above 0; the range must change together with those two tables.
    if (Veh >= 3 && Veh <= 9)
        tag += QString::number(Cargo) + u'_';
    if (isHeading(Facing))
        tag += QChar::fromLatin1(headingLetter(Facing));
    return tag;
}

qint16 tagCompanies(const QString& tag, int veh)
{
    if (!isVehicle(veh))
        return -1;
    return digitAt(tag, tagPositions(kindOf(veh)).companies);
}

qint16 tagCargo(const QString& tag, int veh)
{
    if (!isVehicle(veh))
        return -1;
    const TagPositions p = tagPositions(kindOf(veh));
    return p.cargo ? digitAt(tag, p.cargo) : qint16(0);
}

Richting tagHeading(const QString& tag)
{
    if (tag.isEmpty() || tag.back().unicode() > 127)
        return -1;
    return headingFromLetter(tag.back().toLatin1());
}

QString withCompanies(const QString& tag, int veh, int companies)
{
    if (!isVehicle(veh))
        return tag;
    return withDigit(tag, tagPositions(kindOf(veh)).companies, companies);
}

QString withCargo(const QString& tag, int veh, int cargo)
{
    if (!isVehicle(veh))
        return tag;
    // For a kind without a cargo digit the position is 0, which withDigit refuses, so the Tag
    // comes back unchanged.
    return withDigit(tag, tagPositions(kindOf(veh)).cargo, cargo);
}

QString withHeading(const QString& tag, Richting heading)
{
    if (tag.isEmpty() || !isHeading(heading))
        return tag;
    QString result = tag;
    result.back() = QChar::fromLatin1(headingLetter(heading));
    return result;
}

bool isValidTag(const QString& tag, int veh, Leger army)
{
    if (!isVehicle(veh) || !isArmy(army))
        return false;
    const VoertuigSoort kind = kindOf(veh);
    // tagHeading takes the last character wherever it stands, so the length has to be right before
    // that letter counts as the heading field.
    if (tag.size() != tagPositions(kind).length)
        return false;
    const qint16 companies = tagCompanies(tag, veh);
    const qint16 cargo = tagCargo(tag, veh);
    const Richting heading = tagHeading(tag);
    // The rebuild below accepts any number, so "tank_1_6_o" would match its own rebuild; it is
    // refused here because 6 exceeds the tank's capacity of 5.
    if (companies < 0 || companies > capacity(kind) || cargo < 0 || cargo > maxCargo(kind) ||
        heading < 0)
        return false;
    // Every field in range: the name must be exactly the one the game would build.
    return tag == Maak_Voertuig_Tag(qint16(veh), army, companies, cargo, heading);
}

} // namespace board
