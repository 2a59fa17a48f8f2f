#pragma once

#include <QImage>
#include <QString>

// The compass cards: their Dutch titles and what each does, and their pictures.
namespace art {

struct CardText {
    QString title;   // the card's title as the card shows it
    QString effect;  // what the card does, for the player
};

// Card n (1..20 Radio Yambo, 21..32 Personnel).
CardText cardText(int n);

// The line at the foot of Personnel card n (21..32): when the player uses it.
QString personnelFooter(int n);

// The card's text picture: a Radio Yambo card 435 x 166 pixels (6525 x 2490 twips), a Personnel
// card 288 x 204 (4320 x 3060 twips).
QImage drawCard(int n);

// The file of card n under the program folder, with "/" as separator: "kompas/raya_07.gif".
QString cardFile(int n);

} // namespace art
