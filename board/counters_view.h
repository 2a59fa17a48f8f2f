#pragma once

#include <QtGlobal>

struct Controls;
namespace board { struct GameState; }

// The company counters and the flags brought home, shown as pictures: a row of company images
// per count, and a cover over each army's strip of flags that shrinks by one fifth per flag
// home. Both read the game state and change none of it.
namespace counters_view {

// Army 1 for Army = 1, army 2 for any other value: the camp row (KmpCmp_1 or KmpCmp_2) shows
// KompKmp images, the prisoner row (GV1 or GV2) KompPrs images, and, only when that army's
// view is shown, the reserve row Image2 KompRes images. A count of 0 or less hides the whole
// row; a count above the row's images shows all of them.
void Toon_Kompagnies(Controls& ui, const board::GameState& state, qint16 Army);

// Army 1 for Army = 1: Vlagdekking_1 gets the height (5 - VlagKmp(1)) * 2120 / 5; any other
// value: Vlagdekking_2 gets the width (5 - VlagKmp(2)) * 2115 / 5. The cover keeps its Left and
// Top. A flag count outside 0..5 counts as the nearest of 0 and 5.
void Toon_Vlagdekking(Controls& ui, const board::GameState& state, qint16 Army);

} // namespace counters_view
