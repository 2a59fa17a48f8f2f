#pragma once

#include "board/squares.h"

#include <QString>

// The vehicles of an army and their picture name, the Tag: kind "_" army "_" companies "_"
// [cargo "_"] heading letter, e.g. "infanterie_1_2_1_z". Every field is one character, so the
// digits stand at fixed positions; the Tag is part of the game state (it alone records which
// infanterie carries a flag) and names the vehicle's picture file (Tag + ".gif").
namespace board {

using VoertuigNr = qint16;  // vehicle index 0..10 within its army
inline constexpr int VehicleCount = 11;
inline constexpr VoertuigNr Jeep = 10;

inline constexpr bool isVehicle(int v) { return v >= 0 && v < VehicleCount; }

enum class VoertuigSoort { Tank, Kanon, Infanterie, Commando, Genie, Jeep };

// The kind of vehicle index v (0..10); any other index is a programming error.
VoertuigSoort kindOf(int v);
// Companies a kind can carry (freed prisoners for the jeep): 5, 4, 3, 2, 2, 3.
int capacity(VoertuigSoort k);
// The highest cargo digit of a kind: infanterie 1 (a flag), commando 1 (its mine), genie 2
// (1 an own mine, 2 an enemy mine); 0 for the kinds whose Tag has no cargo digit.
int maxCargo(VoertuigSoort k);
bool hasCargoDigit(VoertuigSoort k);
// "tank", "kanon", "infanterie", "commando", "genie", "jeep".
QString kindWord(VoertuigSoort k);

// Character positions in the Tag, counting from 1; cargo 0 where the kind has none.
struct TagPositions {
    int army;
    int companies;
    int cargo;
    int heading;  // the last character
    int length;
};
TagPositions tagPositions(VoertuigSoort k);

// The Tag of vehicle Veh of army Army. Accepts any input: an index outside 0..10 gives no kind
// word, a heading outside 0..3 no letter (the result then ends in "_"); cargo is used only for
// indexes 3..9.
QString Maak_Voertuig_Tag(qint16 Veh, Leger Army, qint16 Companies, qint16 Cargo, qint16 Facing);

// Readers of the fixed positions for vehicle index veh. A character that is missing or not a
// digit, or an index outside 0..10, gives -1; tagCargo gives 0 for kinds without a cargo digit.
qint16 tagCompanies(const QString& tag, int veh);
qint16 tagCargo(const QString& tag, int veh);
// The heading of the last letter ("n", "o", "z", "w" give 0..3), -1 for anything else.
Richting tagHeading(const QString& tag);

// Writers that replace the one character concerned. A value that is not one digit (0..9), a
// heading outside 0..3, an index outside 0..10 or a Tag too short for the position leaves the
// Tag unchanged.
QString withCompanies(const QString& tag, int veh, int companies);
QString withCargo(const QString& tag, int veh, int cargo);
QString withHeading(const QString& tag, Richting heading);

// True only when tag is a picture name that vehicle veh of army can carry: the kind word of
// veh, the army digit, companies 0..capacity, an allowed cargo digit for the kind and a heading
// letter, in exactly the Tag format. A name from the shared folder or a saved game passes this
// before it names a file; anything else ("../x", "tank_3_0_o", "tank_1_6_o") is refused.
bool isValidTag(const QString& tag, int veh, Leger army);

} // namespace board
