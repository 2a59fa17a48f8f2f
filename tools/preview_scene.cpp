/*
 * Turns the installed picture files into a few large images to be judged by eye. viewFolder picks
 * one army's picture folder; renderBoardScene hands composeStartScene a loader over that folder,
 * while renderPieceSheet loads its sample files itself. writePreviews renders its whole list first
 * and then saves it in order, so a picture that could not be built shows up as a failed save.
 */
#include "tools/preview_scene.h"

#include "tools/fonts.h"
#include "tools/scene.h"

#include <QDir>
#include <QPainter>

namespace art {
namespace {

QString viewFolder(const QString& folder, int view)
{
    return QDir(folder).filePath(view == 1 ? QStringLiteral("groen_leger") : QStringLiteral("bruin_leger"));
}

} // namespace

QImage renderBoardScene(const QString& folder, int view)
{
    const QDir dir(viewFolder(folder, view));
    const QImage board(dir.filePath(QStringLiteral("yambo_%1.bmp").arg(view)));
    // The lambda keeps its own copy of dir. A piece file that cannot be loaded gives a null image
    // and is left out of the scene; a board that cannot be loaded makes the whole scene null.
    return composeStartScene(board, view, [dir](const QString& file) { return QImage(dir.filePath(file)); }, true);
}

QImage renderPieceSheet(const QString& folder)
{
    const QStringList names = {
        QStringLiteral("tank_%1_3_%2"),          QStringLiteral("kanon_%1_4_%2"),
        QStringLiteral("infanterie_%1_2_1_%2"),  QStringLiteral("commando_%1_1_1_%2"),
        QStringLiteral("genie_%1_2_2_%2"),       QStringLiteral("jeep_%1_0_%2"),
    };
    const QString headings = QStringLiteral("nozw");
    const int scale = 2;
    // A piece 50 pixels long is drawn 100 long, which leaves 12 pixels to its neighbour.
    const int cell = 56 * scale;
    QImage sheet(8 * cell + 40, 2 * static_cast<int>(names.size()) * cell + 40, QImage::Format_RGB32);
    sheet.fill(QColor(0xee, 0xe0, 0xb8));
    QPainter p(&sheet);
    p.setFont(font(Face::Sans, 20, true));
    for (int view = 1; view <= 2; ++view) {
        const QDir dir(viewFolder(folder, view));
        for (int army = 1; army <= 2; ++army) {
            for (int k = 0; k < names.size(); ++k) {
                for (int h = 0; h < 4; ++h) {
                    const QString name = names[k].arg(army).arg(headings[h]);
                    const QImage piece(dir.filePath(name + QStringLiteral(".gif")));
                    // Columns run by view, then heading; rows by army, then kind. View 2 with
                    // heading o starts at x = 20 + 5 * 112 = 580, and army 2's first row at y = 40
                    // + 6 * 112 = 712.
                    const int x = 20 + ((view - 1) * 4 + h) * cell;
                    const int y = 40 + ((army - 1) * static_cast<int>(names.size()) + k) * cell;
                    p.drawImage(QRect(x, y, piece.width() * scale, piece.height() * scale), piece);
                }
            }
        }
        p.drawText(QRect(20 + (view - 1) * 4 * cell, 0, 4 * cell, 36), Qt::AlignCenter,
                   view == 1 ? QStringLiteral("groen_leger: n o z w") : QStringLiteral("bruin_leger: n o z w"));
    }
    return sheet;
}

bool writePreviews(const QString& folder, const QString& output, QString* failed)
{
    QDir out(output);
    out.mkpath(QStringLiteral("."));
    const struct {
        QString name;
        QImage image;
    } previews[] = {
        {QStringLiteral("board_groen.png"), renderBoardScene(folder, 1)},
        {QStringLiteral("board_bruin.png"), renderBoardScene(folder, 2)},
        {QStringLiteral("pieces.png"), renderPieceSheet(folder)},
        // Two parts of the green board at twice the size, as a player at a large screen sees them.
        {QStringLiteral("detail_links.png"), renderBoardScene(folder, 1).copy(0, 250, 700, 450).scaled(1400, 900)},
        {QStringLiteral("detail_rechts.png"), renderBoardScene(folder, 1).copy(987, 0, 700, 450).scaled(1400, 900)},
    };
    for (const auto& preview : previews) {
        if (!preview.image.save(out.filePath(preview.name))) {
            *failed = out.filePath(preview.name);
            // The files saved before this one stay in the output folder.
            return false;
        }
    }
    return true;
}

} // namespace art
