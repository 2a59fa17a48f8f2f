#pragma once

#include "board/squares.h"
#include "board/window_places.h"

struct Controls;
namespace board { struct GameState; }

// The main window as designed: the frames, boxes and card boxes around and over the board,
// the controls inside them, and the start places of every vehicle and mine picture. All in
// twips; the widgets convert to pixels where they are placed.
namespace window_layout {

// The look of the window as designed, applied once when the controls exist: the pictures
// the window holds itself (card backgrounds, card backs, both dice), the flag covers as plain
// boxes in the colour of the ground they hide, the Stock frame opaque so that it hides what
// lies under it, and everything but the board picture hidden until start-up or the game
// set-up shows it.
void applyDesign(Controls& ui);

// Every vehicle picture of both armies with its start picture name (Tag) and picture, 750 x 330,
// back on the board if it stood in the Stock frame: vehicles 0..9 at their camp places, the
// jeeps on their prison islands, in the view of army zicht. Visibility stays as it is.
void placeStartVehicles(Controls& ui, board::Leger zicht);
// Every mine picture, 205 x 330, at its depot place with its owner's picture: Mijn_1 and
// Mijn_2_1 "mijn_1_top.gif", Mijn_2 and Mijn_1_2 "mijn_2_top.gif". Visibility stays as it is.
void placeStartMines(Controls& ui, board::Leger zicht);

// The layout at start-up for army 1's view (ZichtLeger = 1): the panels at the edges, the
// card boxes, the company and prisoner boxes with their image rows, the flag covers, and every
// vehicle and mine picture at its start place with its picture from the view's folder. Clears
// the message board text and the board's occupancy. Shows the three frames at the edges and
// changes no other visibility.
void Init_Speelveld(Controls& ui, board::GameState& state);

} // namespace window_layout
