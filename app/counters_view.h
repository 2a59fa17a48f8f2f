#pragma once

#include "board/squares.h"

struct Controls;
namespace board { struct GameState; }

// The company counters and the flags brought home, shown as pictures: a row of company images
// per count, and a cover over each army's strip of flags that shrinks by one fifth per flag
// home. Both read the game state and change none of it.
namespace counters_view {

// The pictures of every company row at the set-up of a game, from the picture folder of view
// zicht: army 1's camp and prisoner images (KmpCmp_1, GV1) "compagnie_1.gif", army 2's
// (KmpCmp_2, GV2) "compagnie_2.gif", and the reserve row as loadReservePictures loads it.
void loadCompanyPictures(Controls& ui, board::Leger zicht);
// The reserve row Image2 gets the company picture of the view army: "compagnie_1.gif" in the
// green view, "compagnie_2.gif" in the brown view.
void loadReservePictures(Controls& ui, board::Leger zicht);

// The camp row of army Army (KmpCmp_1 or KmpCmp_2) shows
// KompKmp images, the prisoner row (GV1 or GV2) KompPrs images, and, only when that army's
// view is shown, the reserve row Image2 KompRes images. A count of 0 or less hides the whole
// row; a count above the row's images shows all of them.
void Toon_Kompagnies(Controls& ui, const board::GameState& state, board::Leger Army);

// Army 1: Vlagdekking_1 gets the height (5 - VlagKmp(1)) * 2120 / 5; army 2: Vlagdekking_2 gets the width (5 - VlagKmp(2)) * 2115 / 5. The cover keeps its Left and
// Top. A flag count outside 0..5 counts as the nearest of 0 and 5.
void Toon_Vlagdekking(Controls& ui, const board::GameState& state, board::Leger Army);

} // namespace counters_view
