#include "tools/board_picture.h"

#include "tools/palette.h"

namespace art {

BoardPictures drawBoards()
{
    BoardPictures boards;
    boards.green = QImage(1687, 881, QImage::Format_RGB32);
    boards.green.fill(Land);
    boards.brown = boards.green.mirrored(true, true);
    return boards;
}

QImage drawRulesBoard()
{
    return drawBoards().green.scaled(675, 352, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace art
