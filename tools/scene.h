#pragma once

#include <QImage>
#include <QString>
#include <functional>

// The board as a player sees it with pieces on it: for the rules page and for looking at the
// pictures by eye.
namespace art {

// Gives the picture of a file of a view's picture folder ("tank_1_0_o.gif", "mijn_2_top.gif").
using PictureSource = std::function<QImage(const QString& fileName)>;

// The pictures as the generator draws them for view (1 or 2); a null image for unknown names.
PictureSource drawnPictures(int view);

// The board picture of view with every piece at its start place (vehicles in the camps, the
// jeeps on the islands, the mines in the depots); with samples, a few vehicles of both armies
// in every heading and laid mines on road squares as well.
QImage composeStartScene(const QImage& board, int view, const PictureSource& source, bool samples = false);

} // namespace art
