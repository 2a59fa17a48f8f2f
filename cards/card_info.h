#pragma once

#include <QString>

struct Controls;

// "Meer Info...": the information box on the Personnel card that the card box shows.
namespace cards {

struct CardInfo {
    QString title;
    QString text;
};

// The information box of Personnel card `card`; empty texts for any other number.
CardInfo personnelInfo(int card);

// The Personnel card (21..32) whose face the picture `picturePath` shows, when it is one of the
// cards' faces in the program folder `appPath`; 0 otherwise.
int personnelCardOfPicture(const QString& appPath, const QString& picturePath);

// The click on "Meer Info...". The box describes the card whose face the card box shows: the
// local player's card opened from a thumbnail, the opponent's card while his play is followed,
// or a card shown by the Radio Yambo espionage; nothing for any other picture. The card box's
// Tag, which the turn reads, is not touched.
void cmd_Info_Click(const Controls& ui);

} // namespace cards
