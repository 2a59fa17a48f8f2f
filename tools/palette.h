#pragma once

#include <QColor>

// The colours of the game's pictures, in one place so that the board, the pieces and the cards
// agree: army 1 is green, army 2 brown, the roads sand on an olive land by a blue sea.
namespace art {

struct ArmyColours {
    QColor body;     // the vehicle's hull, the company token
    QColor light;    // the nose, highlights
    QColor dark;     // outlines, text on light ground
    QColor tint;     // a light wash on the board (ambush zone)
};

inline ArmyColours armyColours(int army)
{
    if (army == 1)
        return {QColor(0x2f, 0x7a, 0x2f), QColor(0x8f, 0xd0, 0x7a), QColor(0x0e, 0x2a, 0x0e), QColor(0x4c, 0xb0, 0x3c, 70)};
    return {QColor(0x8e, 0x4e, 0x1c), QColor(0xe6, 0xb0, 0x6e), QColor(0x2e, 0x15, 0x05), QColor(0xd0, 0x78, 0x28, 70)};
}

// The other army of a (1 <-> 2).
inline int enemyOf(int army) { return army == 1 ? 2 : 1; }

inline const QColor Outline{0x14, 0x12, 0x10};     // the dark edge of every piece
inline const QColor Cream{0xfb, 0xf6, 0xe6};       // badge and cargo ground on a piece

inline const QColor Land{0xb4, 0xc2, 0x84};
inline const QColor LandDark{0x9c, 0xae, 0x6c};
inline const QColor Sea{0x5e, 0x9c, 0xd0};
inline const QColor SeaDark{0x3d, 0x78, 0xb0};
inline const QColor Beach{0xe8, 0xd8, 0xa4};
inline const QColor RoadBed{0x80, 0x70, 0x58};     // the ribbon that joins the squares
inline const QColor RoadTile{0xee, 0xe0, 0xb8};    // every square: the colour under a piece place
inline const QColor TileEdge{0x6a, 0x58, 0x3c};
inline const QColor CoastEdge{0x2f, 0x6a, 0xa8};
inline const QColor Concrete{0xcf, 0xcb, 0xbf};   // camps and HQs
inline const QColor ConcreteDark{0x8a, 0x86, 0x7c};
inline const QColor Plain{0xe4, 0xe0, 0xd4};      // under the fixed panels
inline const QColor HarbourRoute{0x1d, 0x4f, 0x91};
inline const QColor AirRoute{0xf5, 0xf8, 0xff};
inline const QColor LandRoute{0xa0, 0x2a, 0x22};
inline const QColor Gold{0xf2, 0xc0, 0x2e};

} // namespace art
