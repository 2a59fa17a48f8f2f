#pragma once

#include "base/guards.h"
#include "cards/card_box_view.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"

#include <QObject>

class CardBoxes;

// The drawer's side of a Radio Yambo card: the card in the Radio Yambo box, its title on the
// message board until the player clicks it, then the card carried out on this board. The other
// copy mirrors it from the .ryc (cards/radio_yambo_mirror) or from the drawer's choice.
class RadioYamboShow : public QObject {
    Q_OBJECT
public:
    RadioYamboShow(const cards::CardViews& views, turn::Spel& spel, turn::PiecePictures& pictures, Guards& guards,
                   CardBoxes& boxes, QObject* parent = nullptr)
        : QObject(parent), views_(views), spel_(spel), pictures_(pictures), guards_(guards), boxes_(boxes)
    {
    }

    // Shows the drawn card in spel.beurt.Card (1..20), waits for the click on the message board,
    // closes the box and carries the card out for spel.Lok. Returns when the card is done; a
    // number outside 1..20 is logged and nothing is shown.
    void Toon_RadioYambo_Kaart();

signals:
    // The cards with a choice (4, 6, 12, 18): the player's choice, its file to the opponent and
    // the effect (cards::RadioYamboChoice). Sent with the card once the box is closed.
    void RadioYamboKeuze(turn::KompasKaart card);

private:
    // Card 19: the opponent's Personnel hand, card by card, each until the player closes it.
    void Geheime_Spionage();

    cards::CardViews views_;
    turn::Spel& spel_;
    turn::PiecePictures& pictures_;
    Guards& guards_;
    CardBoxes& boxes_;
};
