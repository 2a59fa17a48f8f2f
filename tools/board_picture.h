#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <vector>

// The board pictures "yambo_1.bmp" (the board as army 1 sees it) and "yambo_2.bmp" (turned by
// 180 degrees for army 2), 1687 x 881 pixels (25300 x 13210 twips).
namespace art {

struct BoardPictures {
    QImage green;
    QImage brown;
    // Where the pictures carry text (square numbers, names), in pixels of the green picture. The
    // brown picture is the green one turned, except inside these boxes turned: there its text
    // is drawn again upright.
    std::vector<QRect> textBoxes;
    // The same boxes in twips of the army-1 view: every symbol, and every text (square numbers
    // marked as such).
    std::vector<QRectF> symbolBoxes;
    struct Words {
        QRectF box;
        bool squareNumber;
    };
    std::vector<Words> wordBoxes;
    // Both pictures before their text and upright symbols were drawn.
    QImage greenBase;
    QImage brownBase;
};

BoardPictures drawBoards();

// A small picture of the board for the rules page.
QImage drawRulesBoard();

} // namespace art
