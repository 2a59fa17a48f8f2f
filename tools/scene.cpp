/*
 * Paints a board with its pieces by working out a file name and a place for each piece and asking
 * a PictureSource for the picture of that name. composeStartScene lists the pieces, and put moves
 * each to its place in the view and draws it. drawnPictures is a source that draws on demand;
 * another may read files. The source must be made for the same view as the scene, because put
 * moves a picture but does not turn it.
 */
#include "tools/scene.h"

#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "board/mirror.h"
#include "tools/pieces.h"

#include <QHash>
#include <QPainter>

namespace art {
namespace {

using namespace board;

// One sample piece. For a vehicle, heading must agree with the last letter of name: the name
// selects the picture, heading selects the column and the size it is stretched to. For a mine,
// name is just the army digit and heading is not read.
struct Placed {
    const char* name;
    int square;      // a road square, or 0 for a camp place (index) / island
    int heading;     // 0..3
};

// The start picture names of each army's vehicles 0..10.
QString startName(Leger army, int v)
{
    static const char* const Kinds[] = {"tank", "kanon", "kanon", "infanterie", "infanterie", "infanterie",
                                        "commando", "commando", "genie", "genie", "jeep"};
    // Infanterie, commando and genie names carry a cargo part, here "0_"; the other kinds have
    // none. So v = 3 gives "infanterie_1_0_0_o" for army 1, but v = 10 gives "jeep_1_0_w".
    const bool cargo = v >= 3 && v <= 9;
    // Army 1 faces o, its jeep w; army 2's tank, kanons and commandos face w, the rest o.
    const bool west = army == Geregeld ? v == 10 : (v <= 2 || v == 6 || v == 7);
    return QStringLiteral("%1_%2_0_%3%4").arg(QLatin1String(Kinds[v])).arg(armyNumber(army)).arg(cargo ? QStringLiteral("0_") : QString())
        .arg(west ? QLatin1Char('w') : QLatin1Char('o'));
}

void put(QPainter& p, int view, const PictureSource& source, const QString& file, Point place, Size size)
{
    // The size is needed too, since under a half turn the opposite corner of the piece becomes its
    // top left. Places and sizes are in twips, 15 to a pixel.
    const Point shown = placeInView(static_cast<Leger>(view), place, size);
    const QImage picture = source(file);
    p.drawImage(QRectF(shown.x / 15.0, shown.y / 15.0, size.width / 15.0, size.height / 15.0), picture);
}

} // namespace

PictureSource drawnPictures(int view)
{
    QHash<QString, VehicleLook> looks;
    for (int army = 1; army <= 2; ++army)
        for (const NamedLook& look : allVehicleLooks(army))
            looks.insert(look.name + QStringLiteral(".gif"), look.look);
    // The returned function owns copies of the table and the view, so it outlives this call. Both
    // armies are in the table because each view shows both.
    return [looks, view](const QString& file) -> QImage {
        if (looks.contains(file))
            return drawVehicle(looks.value(file), view);
        for (int army = 1; army <= 2; ++army) {
            if (file == QStringLiteral("mijn_%1_top.gif").arg(army))
                return drawDepotMine(army);
            for (char style : {'u', 'l', 'r'})
                if (file == QStringLiteral("mijn_%1_%2.gif").arg(army).arg(QLatin1Char(style)))
                    return drawLaidMine(army, style, view);
        }
        return {};
    };
}

QImage composeStartScene(const QImage& board, int view, const PictureSource& source, bool samples)
{
    // The conversion gives a format QPainter can draw on, even from a palette bitmap, and leaves
    // the caller's board unpainted.
    QImage scene = board.convertToFormat(QImage::Format_RGB32);
    QPainter p(&scene);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (Leger army : {Geregeld, Rebellen}) {
        for (int v = 0; v < 10; ++v)
            put(p, view, source, startName(army, v) + QStringLiteral(".gif"), campPlace(army, v), HorizontalPiece);
        const Vak island = armySquares(army).island;
        put(p, view, source, startName(army, 10) + QStringLiteral(".gif"), {double(VakX(island, 0)), double(VakY(island, 0))},
            HorizontalPiece);
        for (int i = 0; i < 5; ++i)
            put(p, view, source, QStringLiteral("mijn_%1_top.gif").arg(armyNumber(army)), ownMineDepotPlace(army, i), DepotMine);
    }
    if (samples) {
        const Placed vehicles[] = {
            {"tank_1_3_o", 20, 1},         {"kanon_1_4_z", 3, 2},   {"infanterie_1_2_1_n", 69, 0},
            {"commando_1_1_1_o", 74, 1},   {"genie_1_2_2_z", 54, 2}, {"jeep_1_2_o", 60, 1},
            {"tank_2_5_w", 45, 3},         {"kanon_2_2_n", 31, 0},  {"infanterie_2_3_1_w", 2, 3},
            {"genie_2_1_1_n", 98, 0},      {"commando_2_2_0_o", 13, 1},
        };
        for (const Placed& v : vehicles) {
            const int column = columnFor(static_cast<Richting>(v.heading));
            put(p, view, source, QLatin1String(v.name) + QStringLiteral(".gif"),
                {double(VakX(v.square, column)), double(VakY(v.square, column))}, pieceSize(static_cast<Richting>(v.heading)));
        }
        const Placed mines[] = {{"1", 5, 0}, {"2", 7, 0}, {"2", 12, 0}, {"1", 84, 0}, {"2", 81, 0}};
        for (const Placed& m : mines) {
            // The square decides how its mine lies, and the letter, the column and the size must
            // all follow from that one style, or the picture would be stretched.
            const MijnStijl style = MijnBeeld(m.square);
            const char letter = style == StijlL ? 'l' : style == StijlR ? 'r' : 'u';
            const int column = style == StijlU ? ColumnHorizontal : ColumnVertical;
            put(p, view, source, QStringLiteral("mijn_%1_%2.gif").arg(QLatin1String(m.name)).arg(QLatin1Char(letter)),
                {double(VakX(m.square, column)), double(VakY(m.square, column))},
                column == ColumnHorizontal ? HorizontalPiece : VerticalPiece);
        }
    }
    return scene;
}

} // namespace art
