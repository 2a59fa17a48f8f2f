#pragma once

#include "board/indexed.h"
#include "board/squares.h"
#include "board/vehicle_tag.h"

#include <QString>

// The whole state of one game: where every vehicle stands and faces, what it carries, what lies
// on the road squares, the company, flag and mine counters of both armies, the HQ occupation
// and the army whose view is shown. The main window owns one; the rules change it.
namespace board {

// Occupancy of a road square (Bezetting): 0 empty, veh + 1 an army-1 vehicle, -(veh + 1) an
// army-2 vehicle, 12 an army-1 mine, -12 an army-2 mine.
using VakInhoud = qint16;
inline constexpr VakInhoud Leeg = 0;
inline constexpr VakInhoud Mijn1 = 12;
inline constexpr VakInhoud Mijn2 = -12;

inline constexpr VakInhoud occupantCode(Leger a, int veh) { return VakInhoud(a == Geregeld ? veh + 1 : -(veh + 1)); }
inline constexpr VakInhoud mineCode(Leger a) { return a == Geregeld ? Mijn1 : Mijn2; }
inline constexpr bool isVehicleCode(VakInhoud c) { return c != 0 && c >= -VehicleCount && c <= VehicleCount; }
// The army and vehicle of a vehicle code (isVehicleCode).
inline constexpr Leger occupantArmy(VakInhoud c) { return c > 0 ? Geregeld : Rebellen; }
inline constexpr int occupantVehicle(VakInhoud c) { return (c > 0 ? c : -c) - 1; }

// Position codes of a mine (MijnPos) besides a road square 1..112 and a camp 113/116.
inline constexpr Vak mineInOwnVehicle(int veh) { return Vak(-veh); }        // commando 6, 7 or genie 8, 9
inline constexpr Vak mineInEnemyGenie(int veh) { return Vak(5 - veh); }     // the enemy's genie 8 or 9

inline constexpr qint16 AlleKompagnies = 25;  // companies of one army, wherever they are
inline constexpr qint16 AlleVlaggen = 5;      // flags of one army
inline constexpr int MineCount = 5;           // mines 0..4 of each army
inline constexpr int HqSlotCount = 3;         // places 0..2 of an HQ
inline constexpr qint16 GeenHQPlek = -1;      // a vehicle that stands in no HQ slot

using MineList = Indexed<Vak, 0, MineCount - 1>;

struct GameState {
    // Vehicles, read as VehPos(army, veh).
    PerArmyTable<Vak, 0, VehicleCount - 1> VehPos;        // square, 0 = out of play
    PerArmyTable<Richting, 0, VehicleCount - 1> DirVeh;   // heading 0..3
    PerArmyTable<qint16, 0, VehicleCount - 1> CmpVeh;     // companies (the jeep: freed prisoners)
    PerArmyTable<QString, 0, VehicleCount - 1> Tag;       // picture name, see vehicle_tag.h

    Indexed<VakInhoud, BordVakMin, BordVakMax> Bezetting;  // road squares 1..112

    // Companies, per army: reserve (out of play), camp, prisoners of the enemy.
    PerArmy<qint16> KompRes, KompKmp, KompPrs;
    // Flags, per army: at the reserve square, aboard an infanterie, home in the camp.
    PerArmy<qint16> VlagRes, VlagVeh, VlagKmp;
    // Mines of army 1 and of army 2 (MijnPos codes).
    MineList MijnGer, MijnReb;

    PerArmy<qint16> HQAantal;                 // vehicles in the army's HQ, 0..3
    PerArmyTable<bool, 0, HqSlotCount - 1> HQVrij;  // True while the HQ slot is free
    // The slot 0..2 of its HQ in which each vehicle stands; GeenHQPlek outside the HQ (and for a
    // fourth vehicle in a full HQ, which only gets the size of an HQ picture).
    PerArmyTable<qint16, 0, VehicleCount - 1> HQPlek;

    Leger ZichtLeger = Geregeld;  // the army whose view is shown

    // The mine list of army a: MijnGer for army 1, MijnReb for army 2.
    MineList& mijnen(Leger a);
    const MineList& mijnen(Leger a) const;

    bool operator==(const GameState&) const = default;
};

// The ends of a game: an army whose 25 companies are all in the reserve has lost; an army that
// has brought its five flags home has won.
inline bool hasLost(const GameState& s, Leger a) { return s.KompRes(a) == AlleKompagnies; }
inline bool hasWon(const GameState& s, Leger a) { return s.VlagKmp(a) == AlleVlaggen; }

// The heading vehicle veh of army a has at the start of a new game: army 1 faces o in its camp
// and its jeep w on island 115; army 2's tank, kanons and commandos face w, its infanterie and
// genies o, its jeep o on island 118.
Richting newGameHeading(Leger a, int veh);
// Where vehicle veh of army a stands at the start: its camp, the jeep on its prison island.
Vak newGamePosition(Leger a, int veh);

// The state a new game starts from: positions and headings above with the matching empty
// Tags, no companies aboard, empty board, 10 companies in reserve and 15 in the camp, five
// flags at the reserve square, every mine in its own camp, empty HQs, the green view.
GameState newGameState();

} // namespace board
