#pragma once

#include "board/panel_places.h"
#include "board/position.h"
#include "board/squares.h"

#include <QString>

class Picture;
class QWidget;
struct Controls;
namespace board { struct GameState; }

// The board as one army sees it. Army 1 sees the board as drawn (the green view, ZichtLeger 1);
// army 2 sees it turned by 180 degrees (the brown view, ZichtLeger 2). Every table holds
// army-1 places; the helpers here put a picture at an army-1 place in the view shown, so code
// that moves a piece never mirrors by hand.
namespace board_view {

using board::Leger;
using board::Point;
using board::Richting;
using board::Size;
using board::Twips;
using board::Vak;

// ---- Placing pictures in the view shown ----

// The picture folder of the view of army zicht: "groen_leger/" or "bruin_leger/" under the
// program folder.
QString pictureFolder(Leger zicht);
// Loads fileName ("tank_1_0_o.gif") from the picture folder of view zicht.
void loadViewPicture(Picture* picture, Leger zicht, const QString& fileName);

// Gives w the size (width, height) and puts it where a picture of that size with army-1
// place (x, y) stands in the view of army zicht: as given in the green view, turned in the
// brown view (Left = W - x - width, Top = H - y - height).
void placePicture(QWidget* w, Leger zicht, Twips x, Twips y, Twips width, Twips height);
void placePicture(QWidget* w, Leger zicht, Point p, Size s);

// A vehicle picture on road square s facing r: 330 x 750 at column 1 facing n or z, 750 x 330
// at column 0 facing o or w.
void placeOnSquare(Picture* vehicle, Leger zicht, Vak s, Richting r);
// A vehicle picture, 750 x 330, at its camp place (veh 0..9), at HQ slot 0..2 or on the
// army's prison island.
void placeInCamp(Picture* vehicle, Leger zicht, Leger army, int veh);
void placeInHQ(Picture* vehicle, Leger zicht, Leger army, int slot);
void placeOnIsland(Picture* vehicle, Leger zicht, Leger army);
// A mine picture, 205 x 330, at a depot place (army-1 view); the brown view turns depot
// places as if the mine were 220 wide, as the game always has.
void placeInDepot(Picture* mine, Leger zicht, Point depot);
// Mine picture of army `army` laid on road square s: its picture and size by the square's mine
// style ("mijn_1_l.gif" 330 x 750, "mijn_1_u.gif" 750 x 330, "mijn_1_r.gif" 330 x 750). Returns
// false and leaves the picture alone when s takes no mine.
bool placeLaidMine(Picture* mine, Leger zicht, Leger army, Vak s);

// Puts the panel p (the turn panel, the message board, a camp company box, a prisoner box or a
// flag cover) at its place in the view of army zicht; its size stays.
void placePanel(Controls& ui, board::Paneel p, Leger zicht);

// ---- Vehicles out of play ----

// The vehicles out of play stand in the Stock frame at Left 120, Top 360 + 480 * veh (frame
// coordinates, the same in both views); those of the army not shown stand on the window under
// the frame, at Left 120, Top 1095 + 480 * veh, so they are not seen.
void putOutOfPlay(Controls& ui, Leger zicht, Leger army, int veh);
// A vehicle picture out of play at `place`, 750 x 330: inside the Stock frame (frame
// coordinates) or on the window (window coordinates, never turned). Keeps its visibility.
void moveOutOfPlay(Controls& ui, Picture* vehicle, bool inStockFrame, Point place);
// Puts a vehicle picture that may stand in the Stock frame back on the board, among the
// pieces (above the mines, under the red and blue frames). Keeps its visibility.
void putOnBoard(Controls& ui, Picture* vehicle);

// ---- The whole board ----

// Draws the whole board in the green or the brown view from the game state: sets ZichtLeger,
// rebuilds the occupancy of the road squares and the HQ slots from the positions
// (rebuildOccupancy, so a second redraw gives the same state), loads the board picture and
// places the panels, every mine and every vehicle.
void Toon_Speelveld_Groen(Controls& ui, board::GameState& state);
void Toon_Speelveld_Bruin(Controls& ui, board::GameState& state);
// Turns the view: empties the reserve images, then draws the other view. Draws nothing while
// ZichtLeger is neither 1 nor 2.
void Draai_Speelveld(Controls& ui, board::GameState& state);

} // namespace board_view
