#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <vector>

// The piece pictures: vehicles, mines and company tokens, for one army's picture folder.
namespace art {

// Where a picture's front points on the screen.
enum class ScreenDir { Up, Right, Down, Left };

// The screen direction of a heading (0 n, 1 o, 2 z, 3 w) in the view of army view (1 or 2): the
// army-2 view shows the board turned by 180 degrees, so there n points down and o left.
ScreenDir screenDirection(int heading, int view);

// One vehicle kind: the word of its picture name, its capacity and its highest cargo value
// (-1 for a kind that carries nothing).
struct VehicleKind {
    const char* word;
    int capacity;
    int maxCargo;
};
const std::vector<VehicleKind>& vehicleKinds();

// A vehicle as its picture shows it.
struct VehicleLook {
    int kind = 0;       // index into vehicleKinds()
    int army = 1;
    int companies = 0;
    int cargo = 0;      // 0 none, 1 own flag or own mine, 2 an enemy mine
    int heading = 1;    // 0..3
};

// Every picture name the game can give a vehicle of army (1 or 2), with its look.
struct NamedLook {
    QString name;
    VehicleLook look;
};
std::vector<NamedLook> allVehicleLooks(int army);

// The vehicle picture for the army-view view: 50 x 22 pixels facing o or w, 22 x 50 facing n or z.
QImage drawVehicle(const VehicleLook& look, int view);

// Mines: in a depot (14 x 22, upright) and laid on a square: style "u" lies (50 x 22), "l" and
// "r" stand (22 x 50) with the mine's warning pennant on the left or the right.
QImage drawDepotMine(int army);
QImage drawLaidMine(int army, char style, int view);

// The company token (8 x 8).
QImage drawCompany(int army);

// Small symbols shared with the board and the cards, drawn centred on a point at a given size.
// The plain flag is a pennant, for the smallest pictures.
void drawFlagSymbol(class QPainter& p, QPointF centre, double size, int army, bool plain = false);
void drawMineSymbol(class QPainter& p, QPointF centre, double size, int army);

} // namespace art
