#pragma once

#include "turn/board_frames.h"
#include "turn/spel.h"
#include "turn/turn_panel.h"

#include <QString>

// The two card boxes over the board as the cards and the opponent's turn show them: the card
// face in each box (imgPersTekst in the Personnel box, imgRaYaTekst in the Radio Yambo box, the
// file board::KaartBestand gives for the card's number), the hints on a box's two images, and
// the Radio Yambo box itself, which stands centred or right-aligned on the board. The Personnel
// box is shown, hidden and raised as part of the turn panel. The main window implements it on
// its controls; tests record it.
namespace cards {

enum class Box { Personnel, RadioYambo };

class CardBoxView {
public:
    virtual ~CardBoxView() = default;

    // The face of card `card` (1..32) in the box.
    virtual void showCardText(Box box, turn::KompasKaart card) = 0;
    // The tooltip of both images of the box (imgPersonnel and imgPersTekst, or imgRadioYambo and
    // imgRaYaTekst); empty for none.
    virtual void setHint(Box box, const QString& hint) = 0;

    virtual void setRadioYamboShown(bool shown) = 0;
    // The Radio Yambo box comes on top of what it covers.
    virtual void raiseRadioYambo() = 0;
    // The Radio Yambo box moves against the right edge of the board, or back to its centre; its
    // height on the board stays.
    virtual void placeRadioYambo(bool rechts) = 0;
};

// What the card flows and the opponent's turn show: the turn panel (with the Personnel box),
// the red and blue frames over the board and the card boxes.
struct CardViews {
    turn::TurnPanel& panel;
    turn::BoardFrames& frames;
    CardBoxView& boxes;
};

// Shows the face of Personnel card `card` (21..32) in the Personnel box, and keeps it as the
// card the box shows (`box.card`), which "Meer Info..." describes.
void showPersonnelCard(const CardViews& views, turn::CardBox& box, turn::KompasKaart card);

} // namespace cards
