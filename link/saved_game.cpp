#include "link/saved_game.h"

#include "base/global.h"
#include "board/invariants.h"
#include "board/occupancy.h"
#include "board/vehicle_tag.h"
#include "link/player_names.h"
#include "platform/ini_file.h"

#include <QFile>
#include <QFileInfo>

using player_names::isPlayerName;
using player_names::twoDigitSuffix;

namespace saved_game {

using board::Leger;
using board::VehicleCount;

namespace {

const char* const VehicleSections[2][4] = {
    {"VEHPOS_LOK", "CMPVEH_LOK", "DIRVEH_LOK", "VEHTAG_LOK"},
    {"VEHPOS_EXT", "CMPVEH_EXT", "DIRVEH_EXT", "VEHTAG_EXT"},
};

QString vehKey(int v) { return QStringLiteral("VEH") + twoDigitSuffix(v); }
QString posKey(int m) { return QStringLiteral("POS") + twoDigitSuffix(m); }
QString cardKey(int p) { return QStringLiteral("CARD") + twoDigitSuffix(p); }

// One key after the other into the saved game.
struct Writer {
    const QString& path;
    void put(const QString& section, const QString& key, const QString& value) const
    {
        platform::writeProfileString(section, key, value, path);
    }
    void put(const QString& section, const QString& key, int value) const { put(section, key, QString::number(value)); }
};

// Reads the saved game's keys and remembers the first one that is missing or no number in its
// range; every later read of a damaged file gives 0 and changes nothing more.
class Reader {
public:
    explicit Reader(const QString& path) : path_(path) {}

    qint16 number(const QString& section, const QString& key, int low, int high)
    {
        if (!error_.isEmpty())
            return 0;
        const QString text = platform::readProfileString(section, key, QStringLiteral("-1"), path_);
        const std::optional<qint16> value = platform::parseProfileNumber(text);
        if (!value || *value < low || *value > high) {
            fail(QStringLiteral("%1 %2 = \"%3\" is not a number from %4 to %5").arg(section, key, text).arg(low).arg(high));
            return 0;
        }
        return *value;
    }

    QString text(const QString& section, const QString& key)
    {
        if (!error_.isEmpty())
            return {};
        return platform::readProfileString(section, key, QString(), path_);
    }

    void fail(const QString& what)
    {
        if (error_.isEmpty())
            error_ = what;
    }
    const QString& error() const { return error_; }

private:
    const QString& path_;
    QString error_;
};

// The sound order of the cards: every card once, in the deck's first StackPoint places or in a
// hand, and nothing in the empty places above the top.
QString deckFault(const turn::Deck& deck)
{
    const QStringList faults = turn::checkDeck(deck);
    if (!faults.isEmpty())
        return faults.first();
    if (deck.StackPoint + deck.CardCnt(board::Geregeld) + deck.CardCnt(board::Rebellen) != turn::KaartenTotaal)
        return QStringLiteral("the deck and the hands do not hold 32 cards");
    return {};
}

} // namespace

QString BewaardSpel()
{
    const Global& g = global();
    if (g.CurExtUser < 1 || g.CurExtUser >= g.ExternalUser.size() || g.DataFolder.isEmpty())
        return {};
    const QString& name = g.ExternalUser.at(g.CurExtUser);
    if (!isPlayerName(name))
        return {};
    return g.DataFolder + name + QStringLiteral(".tvl");
}

void Bewaar_Spel(const turn::Spel& spel, const QString& path)
{
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path))
        QFile::remove(path);
    const Writer w{path};
    const board::GameState& s = spel.state;
    const Leger sides[2] = {spel.Lok, spel.Ext};

    // The armies, the turn and what the cards left behind.
    w.put("MAIN", "LOK", board::armyNumber(spel.Lok));
    w.put("MAIN", "EXT", board::armyNumber(spel.Ext));
    w.put("MAIN", "BEURT", spel.beurt.Beurt);
    w.put("MAIN", "BRANDSTOF1", spel.Brandstof(board::Geregeld));
    w.put("MAIN", "BRANDSTOF2", spel.Brandstof(board::Rebellen));
    w.put("MAIN", "TSETSE1", spel.Tsetse(board::Geregeld));
    w.put("MAIN", "TSETSE2", spel.Tsetse(board::Rebellen));
    w.put("MAIN", "TSETSEVEH", spel.TsetseVeh);

    // The vehicles: square, companies, heading and picture name, vehicle by vehicle.
    for (int v = 0; v < VehicleCount; ++v) {
        for (int field = 0; field < 4; ++field) {
            for (int side = 0; side < 2; ++side) {
                const Leger a = sides[side];
                const QString section = QString::fromLatin1(VehicleSections[side][field]);
                switch (field) {
                case 0: w.put(section, vehKey(v), s.VehPos(a, v)); break;
                case 1: w.put(section, vehKey(v), s.CmpVeh(a, v)); break;
                case 2: w.put(section, vehKey(v), s.DirVeh(a, v)); break;
                default: w.put(section, vehKey(v), s.Tag(a, v)); break;
                }
            }
        }
    }

    // Flags, mines, companies, hands.
    const char* const vlag[2] = {"VLAG_LOK", "VLAG_EXT"};
    for (int side = 0; side < 2; ++side)
        w.put(vlag[side], "RES", s.VlagRes(sides[side]));
    for (int side = 0; side < 2; ++side)
        w.put(vlag[side], "VEH", s.VlagVeh(sides[side]));
    for (int side = 0; side < 2; ++side)
        w.put(vlag[side], "KMP", s.VlagKmp(sides[side]));
    for (int m = 0; m < board::MineCount; ++m) {
        w.put("MIJN_GER", posKey(m), s.MijnGer(m));
        w.put("MIJN_REB", posKey(m), s.MijnReb(m));
    }
    const char* const komp[2] = {"KOMP_LOK", "KOMP_EXT"};
    for (int side = 0; side < 2; ++side)
        w.put(komp[side], "RES", s.KompRes(sides[side]));
    for (int side = 0; side < 2; ++side)
        w.put(komp[side], "KMP", s.KompKmp(sides[side]));
    for (int side = 0; side < 2; ++side)
        w.put(komp[side], "PRS", s.KompPrs(sides[side]));
    const char* const card[2] = {"CARD_LOK", "CARD_EXT"};
    for (int side = 0; side < 2; ++side) {
        w.put(card[side], "CNT", spel.deck.CardCnt(sides[side]));
        w.put(card[side], "CRD1", spel.deck.CardCrd(sides[side], 1));
        w.put(card[side], "CRD2", spel.deck.CardCrd(sides[side], 2));
    }

    // The deck.
    for (int p = 1; p <= turn::KaartenTotaal; ++p)
        w.put("STACK", cardKey(p), spel.deck.Stack(p));
    w.put("STACK", "POINT", spel.deck.StackPoint);
}

std::optional<Bewaard> readSavedGame(const QString& path, QString* error)
{
    auto refuse = [error](const QString& what) -> std::optional<Bewaard> {
        if (error)
            *error = what;
        return std::nullopt;
    };
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return refuse(QStringLiteral("there is no saved game"));

    Reader r(path);
    Bewaard saved;
    turn::Spel& spel = saved.spel;
    board::GameState& s = spel.state;

    // The armies first: every later value goes to the army its section names.
    const qint16 lok = r.number("MAIN", "LOK", 1, 2);
    const qint16 ext = r.number("MAIN", "EXT", 1, 2);
    if (!r.error().isEmpty())
        return refuse(r.error());
    if (lok == ext)
        return refuse(QStringLiteral("LOK and EXT name the same army"));
    spel.Lok = *board::armyFromNumber(lok);
    spel.Ext = *board::armyFromNumber(ext);
    const Leger sides[2] = {spel.Lok, spel.Ext};

    spel.beurt.Beurt = r.number("MAIN", "BEURT", 1, 32767);
    spel.Brandstof(board::Geregeld) = r.number("MAIN", "BRANDSTOF1", 0, 32767);
    spel.Brandstof(board::Rebellen) = r.number("MAIN", "BRANDSTOF2", 0, 32767);
    spel.Tsetse(board::Geregeld) = r.number("MAIN", "TSETSE1", 0, 32767);
    spel.Tsetse(board::Rebellen) = r.number("MAIN", "TSETSE2", 0, 32767);
    spel.TsetseVeh = r.number("MAIN", "TSETSEVEH", 0, VehicleCount - 1);

    for (int v = 0; v < VehicleCount; ++v) {
        for (int side = 0; side < 2; ++side) {
            const Leger a = sides[side];
            s.VehPos(a, v) = r.number(VehicleSections[side][0], vehKey(v), board::Arsenaal, board::Eiland2);
            s.CmpVeh(a, v) = r.number(VehicleSections[side][1], vehKey(v), 0, board::AlleKompagnies);
            s.DirVeh(a, v) = r.number(VehicleSections[side][2], vehKey(v), board::Noord, board::West);
        }
        for (int side = 0; side < 2; ++side) {
            const Leger a = sides[side];
            const QString tag = r.text(VehicleSections[side][3], vehKey(v));
            if (r.error().isEmpty() && !board::isValidTag(tag, v, a))
                r.fail(QStringLiteral("%1 %2 = \"%3\" is no picture of that vehicle").arg(VehicleSections[side][3], vehKey(v), tag));
            s.Tag(a, v) = tag;
        }
    }

    const char* const vlag[2] = {"VLAG_LOK", "VLAG_EXT"};
    for (int side = 0; side < 2; ++side)
        s.VlagRes(sides[side]) = r.number(vlag[side], "RES", 0, board::AlleVlaggen);
    for (int side = 0; side < 2; ++side)
        s.VlagVeh(sides[side]) = r.number(vlag[side], "VEH", 0, board::AlleVlaggen);
    for (int side = 0; side < 2; ++side)
        s.VlagKmp(sides[side]) = r.number(vlag[side], "KMP", 0, board::AlleVlaggen);
    for (int m = 0; m < board::MineCount; ++m) {
        s.MijnGer(m) = r.number("MIJN_GER", posKey(m), -board::VehicleCount, board::Eiland2);
        s.MijnReb(m) = r.number("MIJN_REB", posKey(m), -board::VehicleCount, board::Eiland2);
    }
    const char* const komp[2] = {"KOMP_LOK", "KOMP_EXT"};
    for (int side = 0; side < 2; ++side)
        s.KompRes(sides[side]) = r.number(komp[side], "RES", 0, board::AlleKompagnies);
    for (int side = 0; side < 2; ++side)
        s.KompKmp(sides[side]) = r.number(komp[side], "KMP", 0, board::AlleKompagnies);
    for (int side = 0; side < 2; ++side)
        s.KompPrs(sides[side]) = r.number(komp[side], "PRS", 0, board::AlleKompagnies);
    const char* const card[2] = {"CARD_LOK", "CARD_EXT"};
    for (int side = 0; side < 2; ++side) {
        const Leger a = sides[side];
        spel.deck.CardCnt(a) = r.number(card[side], "CNT", 0, turn::HandSlots);
        spel.deck.CardCrd(a, 1) = r.number(card[side], "CRD1", 0, turn::KaartenTotaal);
        spel.deck.CardCrd(a, 2) = r.number(card[side], "CRD2", 0, turn::KaartenTotaal);
    }
    for (int p = 1; p <= turn::KaartenTotaal; ++p)
        spel.deck.Stack(p) = r.number("STACK", cardKey(p), 0, turn::KaartenTotaal);
    spel.deck.StackPoint = r.number("STACK", "POINT", 0, turn::KaartenTotaal);
    if (!r.error().isEmpty())
        return refuse(r.error());

    // The position as a whole: what follows from the positions, then the rules it keeps.
    if (const QString fault = deckFault(spel.deck); !fault.isEmpty())
        return refuse(fault);
    board::rebuildOccupancy(s);
    if (const QStringList faults = board::checkInvariants(s); !faults.isEmpty())
        return refuse(faults.first());
    return saved;
}

void Laad_Spel(turn::Spel& spel, const Bewaard& saved, const QString& path)
{
    const turn::Spel& from = saved.spel;
    spel.Lok = from.Lok;
    spel.Ext = from.Ext;
    spel.beurt.Beurt = from.beurt.Beurt;
    spel.Brandstof = from.Brandstof;
    spel.Tsetse = from.Tsetse;
    spel.TsetseVeh = from.TsetseVeh;
    spel.deck = from.deck;
    const board::Leger zicht = spel.state.ZichtLeger;
    spel.state = from.state;
    spel.state.ZichtLeger = zicht;
    board::rebuildOccupancy(spel.state);
    if (!path.isEmpty() && QFileInfo::exists(path))
        QFile::remove(path);
}

} // namespace saved_game
