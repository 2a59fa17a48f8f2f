#include "link/saved_game.h"

#include "board/invariants.h"
#include "platform/ini_file.h"
#include "tests/support/anna_against_bob.h"
#include "tests/turn/rules_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <sys/resource.h>

using namespace board;

namespace {

// A game some turns in: vehicles on the road, in the HQ and carrying a mine, a mine laid, cards
// in both hands and the card counters running.
turn::Spel gameUnderWay()
{
    rules_test::Board b;
    b.put(Geregeld, 0, 40, Oost, 2);
    b.put(Geregeld, 6, 60, Noord, 1);
    b.carryMine(Geregeld, 6, Geregeld, 1);
    b.putInHq(Rebellen, 3, 0, 1);
    b.putInHq(Rebellen, 8, 1);
    b.layMine(Rebellen, 2, 30);
    turn::Spel spel;
    spel.state = b.s;
    spel.Lok = Geregeld;
    spel.Ext = Rebellen;
    spel.beurt.Beurt = 7;
    spel.Brandstof(Rebellen) = 2;
    spel.Tsetse(Geregeld) = 1;
    spel.TsetseVeh = 4;
    for (int i = 1; i <= turn::KaartenTotaal; ++i)
        spel.deck.Stack(i) = qint16(i <= 20 ? 21 - i : i);  // Personnel cards on top
    spel.deck.StackPoint = 32;
    spel.deck.takeTopCard(Geregeld);
    spel.deck.takeTopCard(Rebellen);
    spel.deck.takeTopCard(Rebellen);
    return spel;
}

// A position that fills every kind of field: a flag aboard an infanterie and one on its reserve
// square's way, an own mine carried by a commando and an enemy mine by a genie, freed prisoners
// on a jeep, companies in prison, both armies' fuel and tsetse counters running, a full hand and
// a deck half drawn.
turn::Spel richPosition()
{
    rules_test::Board b;
    b.put(Geregeld, 0, 40, Oost, 2);
    b.put(Geregeld, 3, 52, Zuid, 1);
    b.giveFlag(Geregeld, 3);
    b.put(Geregeld, 6, 60, Noord, 1);
    b.carryMine(Geregeld, 6, Geregeld, 1);
    b.put(Geregeld, Jeep, 71, West);
    b.putInHq(Rebellen, 3, 0, 1);
    b.putInHq(Rebellen, 8, 1);
    b.carryMine(Rebellen, 8, Geregeld, 3);
    b.layMine(Rebellen, 2, 30);
    b.put(Rebellen, 1, 88, West, 3);
    b.s.KompKmp(Rebellen) -= 2;
    b.s.KompPrs(Rebellen) += 2;
    b.freePrisoners(Geregeld, 2);
    turn::Spel spel;
    spel.state = b.s;
    spel.Lok = Rebellen;
    spel.Ext = Geregeld;
    spel.beurt.Beurt = 23;
    spel.Brandstof(Geregeld) = 1;
    spel.Brandstof(Rebellen) = 3;
    spel.Tsetse(Geregeld) = 2;
    spel.Tsetse(Rebellen) = 1;
    spel.TsetseVeh = 9;
    for (int i = 1; i <= turn::KaartenTotaal; ++i)
        spel.deck.Stack(i) = qint16(i <= 20 ? (i * 7) % 20 + 1 : 53 - i);  // Personnel cards first
    spel.deck.StackPoint = 32;
    for (int i = 0; i < 3; ++i)
        spel.deck.takeTopCard(i == 1 ? Geregeld : Rebellen);
    spel.deck.takeTopCard(Geregeld);
    return spel;
}

// The file as a list of "[SECTION]" and "KEY" lines, values left out, and the values by
// "SECTION/KEY".
QStringList layout(const QString& path, QMap<QString, QString>* values = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QStringList lines;
    QString section;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.size() - 2);
            lines << line;
        } else {
            const QString key = line.section(QLatin1Char('='), 0, 0);
            lines << key;
            if (values)
                (*values)[section + QLatin1Char('/') + key] = line.section(QLatin1Char('='), 1);
        }
    }
    return lines;
}

class SavedGame : public AnnaAgainstBob {
protected:
    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        ASSERT_TRUE(data.isValid());
        global().DataFolder = data.path() + QLatin1Char('/');
        spel = gameUnderWay();
        ASSERT_EQ(checkInvariants(spel.state), QStringList());
        ASSERT_EQ(turn::checkDeck(spel.deck), QStringList());
        path = saved_game::BewaardSpel();
    }
    QTemporaryDir data;
    turn::Spel spel;
    QString path;
};

TEST_F(SavedGame, IsNamedAfterTheOpponentInTheDataFolder)
{
    EXPECT_EQ(path, data.path() + QStringLiteral("/bob.tvl"));
    global().ExtUsers.player(1)->name = QStringLiteral("../x");
    EXPECT_EQ(saved_game::BewaardSpel(), QString());
}

TEST_F(SavedGame, LoadsBackTheGameItSaved)
{
    saved_game::Bewaar_Spel(spel, path);
    const std::optional<saved_game::Bewaard> read = saved_game::readSavedGame(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(QFile::exists(path)) << "reading alone keeps the file";

    turn::Spel loaded;  // a new game in the green view
    saved_game::Laad_Spel(loaded, *read, path);
    EXPECT_EQ(loaded.state, spel.state);
    EXPECT_EQ(loaded.deck, spel.deck);
    EXPECT_EQ(loaded.Lok, Geregeld);
    EXPECT_EQ(loaded.Ext, Rebellen);
    EXPECT_EQ(loaded.beurt.Beurt, 7);
    EXPECT_EQ(loaded.Brandstof, spel.Brandstof);
    EXPECT_EQ(loaded.Tsetse, spel.Tsetse);
    EXPECT_EQ(loaded.TsetseVeh, 4);
    EXPECT_EQ(loaded.state.MijnGer(1), mineInOwnVehicle(6)) << "a carried mine keeps its sign";
    EXPECT_EQ(loaded.state.HQAantal(Rebellen), 2);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SavedGame, WritesSectionsAndKeysInTheirOrder)
{
    saved_game::Bewaar_Spel(spel, path);
    saved_game::Bewaar_Spel(spel, path);  // a second save replaces the first

    QStringList expected{"[MAIN]", "LOK", "EXT", "BEURT", "BRANDSTOF1", "BRANDSTOF2", "TSETSE1", "TSETSE2", "TSETSEVEH"};
    for (const char* stem : {"VEHPOS", "CMPVEH", "DIRVEH", "VEHTAG"}) {
        for (const char* side : {"_LOK", "_EXT"}) {
            expected << QStringLiteral("[%1%2]").arg(stem, side);
            for (int v = 0; v <= 10; ++v)
                expected << QStringLiteral("VEH%1").arg(v, 2, 10, QLatin1Char('0'));
        }
    }
    expected << "[VLAG_LOK]" << "RES" << "VEH" << "KMP" << "[VLAG_EXT]" << "RES" << "VEH" << "KMP";
    for (const char* mines : {"[MIJN_GER]", "[MIJN_REB]"}) {
        expected << mines;
        for (int m = 0; m <= 4; ++m)
            expected << QStringLiteral("POS0%1").arg(m);
    }
    expected << "[KOMP_LOK]" << "RES" << "KMP" << "PRS" << "[KOMP_EXT]" << "RES" << "KMP" << "PRS";
    expected << "[CARD_LOK]" << "CNT" << "CRD1" << "CRD2" << "[CARD_EXT]" << "CNT" << "CRD1" << "CRD2" << "[STACK]";
    for (int p = 1; p <= 32; ++p)
        expected << QStringLiteral("CARD%1").arg(p, 2, 10, QLatin1Char('0'));
    expected << "POINT";
    EXPECT_EQ(layout(path), expected);
}

TEST_F(SavedGame, BothSidesFilesMirrorEachOther)
{
    const QString green = data.filePath(QStringLiteral("green.tvl"));
    const QString brown = data.filePath(QStringLiteral("brown.tvl"));
    saved_game::Bewaar_Spel(spel, green);
    turn::Spel other = spel;
    other.Lok = Rebellen;
    other.Ext = Geregeld;
    saved_game::Bewaar_Spel(other, brown);

    QMap<QString, QString> g, b;
    layout(green, &g);
    layout(brown, &b);
    ASSERT_EQ(g.size(), b.size());
    EXPECT_EQ(g["MAIN/LOK"], "1");
    EXPECT_EQ(b["MAIN/LOK"], "2");
    EXPECT_EQ(g["VEHPOS_LOK/VEH00"], "40");
    for (auto it = g.cbegin(); it != g.cend(); ++it) {
        QString mirrored = it.key();
        if (mirrored.contains("_LOK/"))
            mirrored.replace("_LOK/", "_EXT/");
        else if (mirrored.contains("_EXT/"))
            mirrored.replace("_EXT/", "_LOK/");
        else if (mirrored == "MAIN/LOK")
            mirrored = "MAIN/EXT";
        else if (mirrored == "MAIN/EXT")
            mirrored = "MAIN/LOK";
        EXPECT_EQ(b.value(mirrored), it.value()) << qPrintable(it.key());
    }
}

// The bytes a saved game of a rich position is made of, as a Windows copy reads them too: one
// CRLF line a key, the sections in the order of their first key, no byte-order mark.
TEST_F(SavedGame, RichPositionIsWrittenByteForByte)
{
    const turn::Spel rich = richPosition();
    ASSERT_EQ(checkInvariants(rich.state), QStringList());
    ASSERT_EQ(turn::checkDeck(rich.deck), QStringList());
    QFile expected(QStringLiteral(TARVELON_TEST_DATA "/rich_position.tvl"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QByteArray want = expected.readAll();

    QFile::remove(path);
    saved_game::Bewaar_Spel(rich, path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), want);

    // A save over an older, different game gives the same bytes.
    saved_game::Bewaar_Spel(spel, path);
    saved_game::Bewaar_Spel(rich, path);
    written.close();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), want);

    const std::optional<saved_game::Bewaard> read = saved_game::readSavedGame(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->spel.state, rich.state);
    EXPECT_EQ(read->spel.deck, rich.deck);
}

// A save that cannot be written whole (here the disk takes no more than 100 bytes of a file)
// leaves the older saved game as it was, and nothing else in the folder.
TEST_F(SavedGame, AFailedSaveKeepsTheOlderGame)
{
    ASSERT_TRUE(saved_game::Bewaar_Spel(spel, path));
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    const QByteArray before = older.readAll();
    older.close();

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{100, limit.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = saved_game::Bewaar_Spel(richPosition(), path);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), before);
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("bob.tvl")});
}

// One key of a sound saved game changed; the file is refused and stays where it is.
struct Damage {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedSavedGame : public SavedGame, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSavedGame, IsRefused)
{
    const Damage& d = GetParam();
    saved_game::Bewaar_Spel(spel, path);
    ASSERT_TRUE(platform::writeProfileString(d.section, d.key, d.value, path));
    QString fault;
    EXPECT_FALSE(saved_game::readSavedGame(path, &fault));
    EXPECT_FALSE(fault.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedSavedGame, ::testing::Values(
    Damage{"army_3", "MAIN", "LOK", "3"},
    Damage{"same_army_twice", "MAIN", "EXT", "1"},
    Damage{"no_number", "MAIN", "BEURT", "zeven"},
    Damage{"empty_value", "KOMP_LOK", "RES", ""},
    Damage{"square_out_of_range", "VEHPOS_EXT", "VEH03", "200"},
    Damage{"heading_out_of_range", "DIRVEH_LOK", "VEH01", "7"},
    Damage{"picture_name_leaving_the_folder", "VEHTAG_LOK", "VEH00", "../../x"},
    Damage{"picture_of_another_vehicle", "VEHTAG_EXT", "VEH00", "jeep_2_0_o"},
    Damage{"tsetse_vehicle_out_of_range", "MAIN", "TSETSEVEH", "11"},
    Damage{"card_twice", "STACK", "CARD05", "1"},
    Damage{"deck_overfull", "STACK", "POINT", "32"},
    Damage{"companies_lost", "KOMP_EXT", "KMP", "3"},
    Damage{"two_vehicles_on_one_square", "VEHPOS_LOK", "VEH01", "40"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(SavedGame, AMissingKeyIsRefused)
{
    saved_game::Bewaar_Spel(spel, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    bytes.replace("POINT=29\r\n", "");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    EXPECT_FALSE(saved_game::readSavedGame(path));
}

} // namespace
