#pragma once

#include "turn/spel.h"

#include <QString>

// "Meer Info...": the information box on the Personnel card that the card box shows.
namespace cards {

struct CardInfo {
    QString title;
    QString text;
};

// The information box of Personnel card `card`; empty texts for any other number.
CardInfo personnelInfo(int card);

// The click on "Meer Info...". The box describes the card whose face the card box shows
// (`box.card`): the local player's card opened from a thumbnail, the opponent's card while his
// play is followed, or a card shown by the Radio Yambo espionage; nothing for any other card.
// The slot the turn reads is not touched.
void cmd_Info_Click(const turn::CardBox& box);

} // namespace cards
