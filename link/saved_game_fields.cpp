/*
 * Builds the table that fixes the layout of a saved game. Each entry joins a section and key to
 * two functions, one turning a value of the game into text, the other checking text and putting it
 * into a game, so saving and loading walk the same list. A read returns an empty string on success
 * and a fault text otherwise. MAIN's LOK and EXT must stay in front, because later entries use
 * them to find the army they belong to.
 */
#include "link/saved_game_fields.h"

#include "board/vehicle_tag.h"
#include "link/player_names.h"
#include "platform/ini_file.h"

namespace saved_game {

using board::Leger;
using turn::Spel;

namespace {

// The army a side's section belongs to: the one MAIN names LOK or EXT.
using Side = Leger Spel::*;
// These are pointers to members, not armies: the table is built without a game, and spel.*side
// yields the army only when a field is written or read.
constexpr Side Lok = &Spel::Lok;
constexpr Side Ext = &Spel::Ext;

QString sectionOf(const char* stem, Side side)
{
    return QLatin1String(stem) + (side == Lok ? QStringLiteral("_LOK") : QStringLiteral("_EXT"));
}

QString numbered(const char* stem, int n)
{
    // "VEH" and 7 give "VEH07". Two digits keep 0 to 99 apart; from 100 on the keys would repeat.
    return QLatin1String(stem) + player_names::twoDigitSuffix(n);
}

QString rangeFault(const QString& section, const QString& key, const QString& text, int low, int high)
{
    return QStringLiteral("%1 %2 = \"%3\" is not a number from %4 to %5").arg(section, key, text).arg(low).arg(high);
}

// A number from low to high. `access` takes a game, const or not, and gives the value's place
// in it, so that one lambda serves the write and the read.
template <typename Access>
Field number(const QString& section, const QString& key, int low, int high, Access access)
{
    // The "-1" is the text used for a missing key. In a range that starts at 0 it lies below low,
    // so the missing key is refused.
    Field f{section, key, {}, {}, QStringLiteral("-1")};
    // The functions capture copies, because they stay in the static table after the builders'
    // local variables are gone.
    f.write = [access](const Spel& spel) { return QString::number(access(spel)); };
    f.read = [section, key, low, high, access](Spel& spel, const QString& text) -> QString {
        const std::optional<qint16> value = platform::parseProfileNumber(text);
        // The range is checked before the assignment, so a refused value never reaches the game.
        // The bound 32767 used by some counters is the most a qint16 can hold.
        if (!value || *value < low || *value > high)
            return rangeFault(section, key, text, low, high);
        access(spel) = *value;
        return {};
    };
    return f;
}

// MAIN's LOK or EXT: the army number of that side. EXT may not name LOK's army.
Field army(const QString& key, Side side)
{
    const QString section = QStringLiteral("MAIN");
    Field f{section, key, {}, {}, QStringLiteral("-1")};
    f.write = [side](const Spel& spel) { return QString::number(board::armyNumber(spel.*side)); };
    f.read = [section, key, side](Spel& spel, const QString& text) -> QString {
        const std::optional<qint16> value = platform::parseProfileNumber(text);
        const std::optional<Leger> a = value ? board::armyFromNumber(*value) : std::nullopt;
        if (!a)
            return rangeFault(section, key, text, 1, 2);
        // This relies on LOK having been read before EXT. With LOK = 1, EXT = 1 is refused and EXT
        // = 2 accepted, so the two sides never share an army.
        if (side == Ext && *a == spel.Lok)
            return QStringLiteral("LOK and EXT name the same army");
        spel.*side = *a;
        return {};
    };
    return f;
}

// The picture name of vehicle v of a side: only a name that vehicle can carry.
Field picture(Side side, int v)
{
    const QString section = sectionOf("VEHTAG", side);
    const QString key = numbered("VEH", v);
    Field f{section, key, {}, {}, QString()};
    f.write = [side, v](const Spel& spel) { return spel.state.Tag(spel.*side, v); };
    f.read = [section, key, side, v](Spel& spel, const QString& tag) -> QString {
        // The test needs the side's army as well as the vehicle number, so MAIN must already have
        // been read.
        if (!board::isValidTag(tag, v, spel.*side))
            return QStringLiteral("%1 %2 = \"%3\" is no picture of that vehicle").arg(section, key, tag);
        spel.state.Tag(spel.*side, v) = tag;
        return {};
    };
    return f;
}

void addMain(std::vector<Field>& fields)
{
    const QString main = QStringLiteral("MAIN");
    fields.push_back(army(QStringLiteral("LOK"), Lok));
    fields.push_back(army(QStringLiteral("EXT"), Ext));
    fields.push_back(number(main, "BEURT", 1, 32767, [](auto& spel) -> auto& { return spel.beurt.Beurt; }));
    // These keys end in an army number, not a side: with LOK = 2, BRANDSTOF2 and VEHPOS_LOK
    // concern the same army.
    for (const Leger a : board::Legers)
        fields.push_back(number(main, QStringLiteral("BRANDSTOF%1").arg(board::armyNumber(a)), 0, 32767,
                                [a](auto& spel) -> auto& { return spel.Brandstof(a); }));
    for (const Leger a : board::Legers)
        fields.push_back(number(main, QStringLiteral("TSETSE%1").arg(board::armyNumber(a)), 0, 32767,
                                [a](auto& spel) -> auto& { return spel.Tsetse(a); }));
    fields.push_back(number(main, "TSETSEVEH", 0, board::VehicleCount - 1, [](auto& spel) -> auto& { return spel.TsetseVeh; }));
}

void addVehicles(std::vector<Field>& fields)
{
    using VehicleTable = board::PerArmyTable<qint16, 0, board::VehicleCount - 1> board::GameState::*;
    // One row for each vehicle table that holds numbers. A row yields a _LOK and an _EXT section,
    // each with one key per vehicle, starting at VEH00.
    struct Column {
        const char* stem;
        int low, high;
        VehicleTable table;
    };
    const Column columns[] = {
        {"VEHPOS", board::Arsenaal, board::Eiland2, &board::GameState::VehPos},
        {"CMPVEH", 0, board::AlleKompagnies, &board::GameState::CmpVeh},
        {"DIRVEH", board::Noord, board::West, &board::GameState::DirVeh},
    };
    for (const Column& c : columns)
        for (const Side side : {Lok, Ext})
            for (int v = 0; v < board::VehicleCount; ++v)
                fields.push_back(number(sectionOf(c.stem, side), numbered("VEH", v), c.low, c.high,
                                        [table = c.table, side, v](auto& spel) -> auto& { return (spel.state.*table)(spel.*side, v); }));
    for (const Side side : {Lok, Ext})
        for (int v = 0; v < board::VehicleCount; ++v)
            fields.push_back(picture(side, v));
}

void addFlagsMinesCompanies(std::vector<Field>& fields)
{
    // Only the range of each single value is checked here; how the values fit together is left to
    // the checks that readSavedGame runs on the whole position.
    for (const Side side : {Lok, Ext}) {
        const QString vlag = sectionOf("VLAG", side);
        fields.push_back(number(vlag, "RES", 0, board::AlleVlaggen, [side](auto& spel) -> auto& { return spel.state.VlagRes(spel.*side); }));
        fields.push_back(number(vlag, "VEH", 0, board::AlleVlaggen, [side](auto& spel) -> auto& { return spel.state.VlagVeh(spel.*side); }));
        fields.push_back(number(vlag, "KMP", 0, board::AlleVlaggen, [side](auto& spel) -> auto& { return spel.state.VlagKmp(spel.*side); }));
    }
    // The mine lists go by army, not by side: MIJN_GER is army 1's.
    for (const Leger owner : board::Legers) {
        const QString section = owner == board::Geregeld ? QStringLiteral("MIJN_GER") : QStringLiteral("MIJN_REB");
        for (int m = 0; m < board::MineCount; ++m)
            fields.push_back(number(section, numbered("POS", m), -board::VehicleCount, board::Eiland2,
                                    [owner, m](auto& spel) -> auto& { return spel.state.mijnen(owner)(m); }));
    }
    for (const Side side : {Lok, Ext}) {
        const QString komp = sectionOf("KOMP", side);
        fields.push_back(number(komp, "RES", 0, board::AlleKompagnies, [side](auto& spel) -> auto& { return spel.state.KompRes(spel.*side); }));
        fields.push_back(number(komp, "KMP", 0, board::AlleKompagnies, [side](auto& spel) -> auto& { return spel.state.KompKmp(spel.*side); }));
        fields.push_back(number(komp, "PRS", 0, board::AlleKompagnies, [side](auto& spel) -> auto& { return spel.state.KompPrs(spel.*side); }));
    }
}

void addCards(std::vector<Field>& fields)
{
    for (const Side side : {Lok, Ext}) {
        const QString card = sectionOf("CARD", side);
        fields.push_back(number(card, "CNT", 0, turn::HandSlots, [side](auto& spel) -> auto& { return spel.deck.CardCnt(spel.*side); }));
        for (int slot = 1; slot <= turn::HandSlots; ++slot)
            fields.push_back(number(card, QStringLiteral("CRD%1").arg(slot), 0, turn::KaartenTotaal,
                                    [side, slot](auto& spel) -> auto& { return spel.deck.CardCrd(spel.*side, slot); }));
    }
    const QString stack = QStringLiteral("STACK");
    // Stack keys are padded, from CARD01 on, while the hand keys are plain CRD1, CRD2 and so on.
    // Changing either form would make existing saved games unreadable.
    for (int p = 1; p <= turn::KaartenTotaal; ++p)
        fields.push_back(number(stack, numbered("CARD", p), 0, turn::KaartenTotaal, [p](auto& spel) -> auto& { return spel.deck.Stack(p); }));
    // Once all fields are read, deckFault requires this value and both hand counts to add up to
    // KaartenTotaal, for example 30 + 1 + 1 = 32.
    fields.push_back(number(stack, "POINT", 0, turn::KaartenTotaal, [](auto& spel) -> auto& { return spel.deck.StackPoint; }));
}

std::vector<Field> buildFields()
{
    std::vector<Field> fields;
    addMain(fields);
    addVehicles(fields);
    addFlagsMinesCompanies(fields);
    addCards(fields);
    return fields;
}

} // namespace

const std::vector<Field>& savedGameFields()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<Field> fields = buildFields();
    return fields;
}

} // namespace saved_game
