#pragma once

#include "board/board_geometry.h"

// Where the panels and boxes that follow the view stand: the turn panel, the message board,
// the camp company boxes, the prisoner boxes and the flag covers. The brown places are the
// game's own constants, not a mirror computed from the green ones: several differ from an
// exact mirror by a few twips, and the two camp company boxes are plain numbers.
namespace board {

enum class Paneel { frDices, msgBoard, KampComp0, KampComp1, Gevang_1, Gevang_2, Vlagdekking_1, Vlagdekking_2 };

inline constexpr Paneel AllePanelen[] = {
    Paneel::frDices,  Paneel::msgBoard, Paneel::KampComp0,     Paneel::KampComp1,
    Paneel::Gevang_1, Paneel::Gevang_2, Paneel::Vlagdekking_1, Paneel::Vlagdekking_2,
};

// Left and Top of panel p in the view of army zicht (1 green; any other value brown).
constexpr Point panelPlace(Paneel p, Leger zicht)
{
    constexpr Twips W = SpeelveldBreedte;
    constexpr Twips H = SpeelveldHoogte;
    const bool green = zicht == Geregeld;
    switch (p) {
    case Paneel::frDices: return green ? Point{12720, 6930} : Point{W - 15495, H - 9105};
    case Paneel::msgBoard: return green ? Point{7635, 5475} : Point{W - 17635, H - 5850};
    case Paneel::KampComp0: return green ? Point{3895, 10785} : Point{20550, 1570};
    case Paneel::KampComp1: return green ? Point{21265, 1200} : Point{2820, 11375};
    case Paneel::Gevang_1: return green ? Point{21760, 10255} : Point{W - 23320, H - 10615};
    case Paneel::Gevang_2: return green ? Point{1890, 1920} : Point{W - 3450, H - 2280};
    case Paneel::Vlagdekking_1: return green ? Point{2935, 7750} : Point{W - 3345, H - 9870};
    case Paneel::Vlagdekking_2: return green ? Point{20825, 4445} : Point{W - 22945, H - 4855};
    }
    return {};
}

} // namespace board
