#include "tools/fonts.h"
#include "tools/palette.h"
#include "tools/pieces.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace art {
namespace {

// Picture sizes in pixels: 750 x 330 twips and 330 x 750 twips at 15 twips per pixel.
constexpr int Long = 50;
constexpr int Short = 22;

// The kind letters a player reads on the hull.
const char KindLetters[] = {'T', 'K', 'I', 'C', 'G', 'J'};

// Maps the vehicle's own frame (u along the hull from back 0 to front 50, v across it from 0 to
// 22, drawn facing right) onto the picture for a screen direction.
QTransform frameFor(ScreenDir dir)
{
    switch (dir) {
    case ScreenDir::Right: return QTransform();
    case ScreenDir::Left: return QTransform(-1, 0, 0, -1, Long, Short);
    case ScreenDir::Down: return QTransform(0, 1, -1, 0, Short, 0);
    case ScreenDir::Up: break;
    }
    return QTransform(0, -1, 1, 0, 0, Long);
}

void drawHull(QPainter& p, const VehicleLook& look)
{
    const ArmyColours colours = armyColours(look.army);
    // The hull fills the whole picture, so that nothing of the slot under it shows.
    p.setPen(QPen(Outline, 1.0));
    p.setBrush(colours.body);
    p.drawRoundedRect(QRectF(0.5, 0.5, 49.0, 21.0), 2.0, 2.0);
    // A tank runs on tracks: dark bands along both sides of the hull.
    if (look.kind == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(colours.dark);
        p.drawRect(QRectF(2.0, 1.0, 38.0, 2.5));
        p.drawRect(QRectF(2.0, 18.5, 38.0, 2.5));
    }
    // The nose: a wedge in the light army colour at the front; it shows where the vehicle heads.
    QPainterPath nose;
    nose.moveTo(41.0, 1.5);
    nose.lineTo(49.0, 11.0);
    nose.lineTo(41.0, 20.5);
    nose.closeSubpath();
    p.setPen(QPen(Outline, 1.0));
    p.setBrush(colours.light);
    p.drawPath(nose);
    // A kanon has a long barrel through the nose.
    if (look.kind == 1) {
        p.setPen(QPen(Outline, 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(36.0, 11.0), QPointF(49.5, 11.0));
    }
}

// The centre of a slot along the hull, on the picture.
QPointF slot(const QTransform& frame, double u)
{
    return frame.map(QPointF(u, 11.0));
}

void drawUpright(QPainter& p, const VehicleLook& look, const QTransform& frame)
{
    const ArmyColours colours = armyColours(look.army);
    // The kind letter, at the back of the hull.
    const QPointF letter = slot(frame, 7.5);
    p.setPen(Cream);
    p.setFont(font(Face::Serif, 16, true));
    p.drawText(QRectF(letter.x() - 9, letter.y() - 9, 18, 18), Qt::AlignCenter, QString(QChar(KindLetters[look.kind])));
    // The companies aboard, a dark digit on a cream badge.
    const QPointF badge = slot(frame, 20.0);
    p.setPen(QPen(Outline, 1.0));
    p.setBrush(Cream);
    p.drawEllipse(badge, 6.2, 6.2);
    p.setPen(Outline);
    p.setFont(font(Face::Sans, 12, true));
    p.drawText(QRectF(badge.x() - 7, badge.y() - 7, 14, 14), Qt::AlignCenter, QString::number(look.companies));
    // The cargo: a flag or a mine, as large as the hull allows, on cream ground.
    if (look.cargo > 0) {
        const QPointF cargo = slot(frame, 33.5);
        p.setPen(QPen(colours.dark, 1.0));
        p.setBrush(Cream);
        p.drawRoundedRect(QRectF(cargo.x() - 7, cargo.y() - 7, 14, 14), 2, 2);
        if (look.kind == 2)
            drawFlagSymbol(p, cargo + QPointF(0.5, 0.5), 13.0, look.army, true);
        else
            drawMineSymbol(p, cargo, 13.0, look.cargo == 2 ? enemyOf(look.army) : look.army);
    }
}

} // namespace

ScreenDir screenDirection(int heading, int view)
{
    static const ScreenDir green[] = {ScreenDir::Up, ScreenDir::Right, ScreenDir::Down, ScreenDir::Left};
    static const ScreenDir brown[] = {ScreenDir::Down, ScreenDir::Left, ScreenDir::Up, ScreenDir::Right};
    const int h = heading & 3;
    return view == 2 ? brown[h] : green[h];
}

const std::vector<VehicleKind>& vehicleKinds()
{
    static const std::vector<VehicleKind> kinds{
        {"tank", 5, -1}, {"kanon", 4, -1},   {"infanterie", 3, 1},
        {"commando", 2, 1}, {"genie", 2, 2}, {"jeep", 3, -1},
    };
    return kinds;
}

std::vector<NamedLook> allVehicleLooks(int army)
{
    static const char Letters[] = {'n', 'o', 'z', 'w'};
    std::vector<NamedLook> looks;
    const auto& kinds = vehicleKinds();
    for (int k = 0; k < static_cast<int>(kinds.size()); ++k) {
        for (int companies = 0; companies <= kinds[static_cast<size_t>(k)].capacity; ++companies) {
            const int maxCargo = kinds[static_cast<size_t>(k)].maxCargo;
            for (int cargo = 0; cargo <= std::max(0, maxCargo); ++cargo) {
                for (int heading = 0; heading < 4; ++heading) {
                    QString name = QStringLiteral("%1_%2_%3_").arg(QLatin1String(kinds[static_cast<size_t>(k)].word)).arg(army).arg(companies);
                    if (maxCargo >= 0)
                        name += QStringLiteral("%1_").arg(cargo);
                    name += QLatin1Char(Letters[heading]);
                    looks.push_back({name, VehicleLook{k, army, companies, cargo, heading}});
                }
            }
        }
    }
    return looks;
}

QImage drawVehicle(const VehicleLook& look, int view)
{
    const ScreenDir dir = screenDirection(look.heading, view);
    const bool upright = dir == ScreenDir::Up || dir == ScreenDir::Down;
    QImage image(upright ? Short : Long, upright ? Long : Short, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QTransform frame = frameFor(dir);
    p.setTransform(frame);
    drawHull(p, look);
    p.resetTransform();
    drawUpright(p, look, frame);
    return image;
}

} // namespace art
