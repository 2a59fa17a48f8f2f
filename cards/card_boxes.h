#pragma once

#include "cards/card_box_view.h"

#include <QString>

// The two card boxes over the board and their double-clicks. The Radio Yambo box moves between
// a centred and a right-aligned place, so the player can see the board under it; it keeps its
// place between cards. The Personnel box closes on a double-click only while it shows the
// opponent's hand for card 19 (its images' Tags "DK"); a player's own card stays open.
class CardBoxes {
public:
    explicit CardBoxes(const cards::CardViews& views) : views_(views) {}

    // The start tooltips of the Radio Yambo images; the box stands centred, as laid out.
    void init();

    void imgPersonnel_DblClick();
    void imgPersTekst_DblClick();
    void imgRadioYambo_DblClick();
    void imgRaYaTekst_DblClick();

    // Card 19 shows the opponent's hand: both Personnel images get the Tag "DK" and the tooltip
    // that says how to close the box; off clears both again.
    void setOpponentHandShown(bool shown);

    // Shows the opponent's card `card` for card 19, until the player double-clicks it away.
    void showOpponentCard(turn::CardBox& box, turn::KompasKaart card);
    // The opponent's card shown last was double-clicked away.
    bool opponentCardClosed() const { return opponentCardClosed_; }

    // The Tags of the Personnel box's images ("DK" or empty).
    QString imgPersonnelTag;
    QString imgPersTekstTag;

    // The Radio Yambo box stands right-aligned; false: centred.
    bool RadioYamboRechts = false;

private:
    void closePersonnel(const QString& tag);
    void moveRadioYambo();

    cards::CardViews views_;
    bool opponentCardClosed_ = false;
};
