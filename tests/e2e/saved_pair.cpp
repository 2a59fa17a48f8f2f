// Writes a mirrored pair of saved games for the end-to-end tests, built with the real board code
// and written with the real Bewaar_Spel, one from each army's side:
//
//     tarvelon_saved_pair [--flag] GREEN_FILE BROWN_FILE
//
// The card position: the green army is to move (turn 3) and holds card 22; the brown army holds
// cards 24 and 25. The green jeep, with two freed prisoners, stands in the brown army's ambush
// zone; each army has two companies in the other's prison, so that card 22 has something to
// exchange. Every other card lies in the deck in order. Prints the green jeep's square.
//
// The flag position (--flag): the green army is to move (turn 5) and all five of its flags wait
// at its reserve square. Its three infanterie stand on road squares chosen with the game's own
// move check so that every die value 1..6 gives at least one of them an exact road that loads a
// flag: one stands on the reserve square and loads on its way off, the other two load on their
// way onto it once it is free. No cards in hand. Prints the squares as JSON: {"reserve": R,
// "infanterie": {"3": S, ...}, "values": {"1": [3], ...}} (the infanterie that load with each
// die value as the position stands).
//
// Exits 1 when the position breaks a rule of the game.
#include "board/board_geometry.h"
#include "board/invariants.h"
#include "board/occupancy.h"
#include "board/squares.h"
#include "board/vehicle_tag.h"
#include "link/saved_game.h"
#include "turn/counter_questions.h"
#include "turn/path_validation.h"
#include "turn/spel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

namespace {

using namespace board;

constexpr int FreedPrisoners = 2;
constexpr int InPrison = 2;

GameState position(Vak jeepSquare)
{
    GameState s = newGameState();
    const Richting dir = hasPiecePlace(jeepSquare, Oost) ? Oost : Noord;
    s.VehPos(Geregeld, Jeep) = jeepSquare;
    s.DirVeh(Geregeld, Jeep) = dir;
    s.CmpVeh(Geregeld, Jeep) = FreedPrisoners;
    s.KompKmp(Geregeld) -= FreedPrisoners;
    s.Tag(Geregeld, Jeep) = Maak_Voertuig_Tag(Jeep, Geregeld, FreedPrisoners, 0, dir);
    for (Leger a : Legers) {
        s.KompKmp(a) -= InPrison;
        s.KompPrs(a) += InPrison;
    }
    rebuildOccupancy(s);
    return s;
}

turn::Deck dealt()
{
    turn::Deck deck;
    deck.CardCnt(Geregeld) = 1;
    deck.CardCrd(Geregeld, 1) = 22;
    deck.CardCnt(Rebellen) = 2;
    deck.CardCrd(Rebellen, 1) = turn::ContraSpionage;
    deck.CardCrd(Rebellen, 2) = 25;
    for (turn::KompasKaart c = 1; c <= turn::KaartenTotaal; ++c)
        if (c != 22 && c != turn::ContraSpionage && c != 25)
            deck.Stack(++deck.StackPoint) = c;
    return deck;
}


// Flag position: which die values give infanterie veh on square `from` an exact road that loads
// a flag, as the game's own move check judges it: onto the army's reserve square, or, standing
// on it, off it to any free square.
using DieValues = std::set<int>;
constexpr std::array<int, 3> Infanterie = {3, 4, 5};
constexpr int CompaniesAboard = 2;

DieValues loadingValues(const GameState& s, Leger army, int veh, Vak from)
{
    const Vak reserve = armySquares(army).reserve;
    const auto loads = [&](Vak to, int die) {
        turn::SideResults r;
        return turn::Controleer_Pad(s, r, army, qint16(veh), Route{from, to}, qint16(die), false) && r.VlagLaden;
    };
    DieValues values;
    for (int die = 1; die <= 6; ++die) {
        if (from != reserve) {
            if (loads(reserve, die))
                values.insert(die);
            continue;
        }
        for (Vak to = BordVakMin; to <= BordVakMax; ++to)
            if (to != reserve && isRoadSquare(to) && loads(to, die)) {
                values.insert(die);
                break;
            }
    }
    return values;
}

GameState withInfanterie(const GameState& start, Leger army, const std::array<Vak, 3>& squares)
{
    GameState s = start;
    for (std::size_t i = 0; i < Infanterie.size(); ++i) {
        const int v = Infanterie[i];
        const Richting dir = hasPiecePlace(squares[i], Oost) ? Oost : Noord;
        s.VehPos(army, v) = squares[i];
        s.DirVeh(army, v) = dir;
        s.CmpVeh(army, v) = CompaniesAboard;
        s.KompKmp(army) -= CompaniesAboard;
        s.Tag(army, v) = Maak_Voertuig_Tag(qint16(v), army, CompaniesAboard, 0, dir);
    }
    rebuildOccupancy(s);
    return s;
}

// Each infanterie's loading die values in position s.
std::array<DieValues, 3> loadingValues(const GameState& s, Leger army)
{
    std::array<DieValues, 3> values;
    for (std::size_t i = 0; i < Infanterie.size(); ++i)
        values[i] = loadingValues(s, army, Infanterie[i], s.VehPos(army, Infanterie[i]));
    return values;
}

bool everyDieLoads(const std::array<DieValues, 3>& values)
{
    DieValues all;
    for (const DieValues& v : values)
        all.insert(v.begin(), v.end());
    return all.size() == 6;
}

// The roads near the reserve run in a line, so that a square reaches it with one die value
// only: no three infanterie cover six values onto it. The first infanterie waits on the reserve
// square (it declined a flag when it came) and loads with any die on its way off; the other two
// stand where two different die values bring them onto it once it is free, the first such pair
// in square order with which every die value still loads. nullopt when the board has none.
std::optional<GameState> flagPosition(const GameState& start, Leger army)
{
    const Vak reserve = armySquares(army).reserve;
    std::vector<std::pair<Vak, DieValues>> near;
    for (Vak sq = BordVakMin; sq <= BordVakMax; ++sq) {
        if (sq == reserve || !isRoadSquare(sq) || start.Bezetting(sq) != Leeg)
            continue;
        if (DieValues values = loadingValues(start, army, Infanterie[1], sq); !values.empty())
            near.emplace_back(sq, values);
    }
    for (std::size_t a = 0; a < near.size(); ++a)
        for (std::size_t b = a + 1; b < near.size(); ++b) {
            if (near[a].second == near[b].second)
                continue;
            GameState s = withInfanterie(start, army, {reserve, near[a].first, near[b].first});
            if (everyDieLoads(loadingValues(s, army)))
                return s;
        }
    return std::nullopt;
}

// The deck in order, no card in either hand.
turn::Deck fullDeck()
{
    turn::Deck deck;
    for (turn::KompasKaart c = 1; c <= turn::KaartenTotaal; ++c)
        deck.Stack(++deck.StackPoint) = c;
    return deck;
}

// Checks the position and writes it from both sides; false when it breaks a rule.
bool writePair(turn::Spel& spel, const char* greenFile, const char* brownFile)
{
    const QStringList faults = checkInvariants(spel.state) + turn::checkDeck(spel.deck);
    if (!faults.isEmpty()) {
        std::fprintf(stderr, "unsound position: %s\n", qPrintable(faults.join(QStringLiteral("; "))));
        return false;
    }
    for (Leger lok : Legers) {
        spel.Lok = lok;
        spel.Ext = otherArmy(lok);
        saved_game::Bewaar_Spel(spel, QString::fromLocal8Bit(lok == Geregeld ? greenFile : brownFile));
    }
    return true;
}

int cardPosition(const char* greenFile, const char* brownFile)
{
    const Vak jeepSquare = armySquares(Rebellen).ambushZone[0];
    turn::Spel spel;
    spel.state = position(jeepSquare);
    spel.deck = dealt();
    spel.beurt.Beurt = 3;
    if (!writePair(spel, greenFile, brownFile))
        return 1;
    std::printf("%d\n", jeepSquare);
    return 0;
}

int flagPosition(const char* greenFile, const char* brownFile)
{
    constexpr Leger army = Geregeld;
    const std::optional<GameState> position = flagPosition(newGameState(), army);
    if (!position) {
        std::fprintf(stderr, "no position loads a flag with every die value\n");
        return 1;
    }
    turn::Spel spel;
    spel.state = *position;
    spel.deck = fullDeck();
    spel.beurt.Beurt = 5;
    if (!writePair(spel, greenFile, brownFile))
        return 1;
    const std::array<DieValues, 3> values = loadingValues(spel.state, army);
    std::printf("{\"reserve\": %d, \"infanterie\": {", armySquares(army).reserve);
    for (std::size_t i = 0; i < Infanterie.size(); ++i)
        std::printf("%s\"%d\": %d", i ? ", " : "", Infanterie[i], spel.state.VehPos(army, Infanterie[i]));
    std::printf("}, \"values\": {");
    for (int die = 1; die <= 6; ++die) {
        std::printf("%s\"%d\": [", die > 1 ? ", " : "", die);
        bool first = true;
        for (std::size_t i = 0; i < Infanterie.size(); ++i)
            if (values[i].count(die)) {
                std::printf("%s%d", first ? "" : ", ", Infanterie[i]);
                first = false;
            }
        std::printf("]");
    }
    std::printf("}}\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool flag = argc == 4 && std::strcmp(argv[1], "--flag") == 0;
    if (argc != 3 && !flag) {
        std::fprintf(stderr, "usage: %s [--flag] GREEN_FILE BROWN_FILE\n", argv[0]);
        return 2;
    }
    return flag ? flagPosition(argv[2], argv[3]) : cardPosition(argv[1], argv[2]);
}
