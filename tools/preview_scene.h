#pragma once

#include <QImage>
#include <QString>

namespace art {

// The board of view (1 or 2) as the installed pictures in folder show it, with every piece at
// its start place and a few vehicles and mines on road squares.
QImage renderBoardScene(const QString& folder, int view);

// A sample of the installed piece pictures of both views, enlarged.
QImage renderPieceSheet(const QString& folder);

// Writes board_groen.png, board_bruin.png and pieces.png into output.
bool writePreviews(const QString& folder, const QString& output, QString* failed);

} // namespace art
