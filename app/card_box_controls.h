/*
 * Declares the widget side of the card boxes, which keeps only a reference to the controls, so
 * these must outlive it and each call acts directly on them.
 */
#pragma once

#include "cards/card_box_view.h"

class Picture;
struct Controls;

// The card boxes on the main window's controls.
class CardBoxControls : public cards::CardBoxView {
public:
    explicit CardBoxControls(Controls& ui) : ui_(ui) {}

    void showCardText(cards::Box box, turn::KompasKaart card) override;
    void setHint(cards::Box box, const QString& hint) override;
    void setRadioYamboShown(bool shown) override;
    void raiseRadioYambo() override;
    void placeRadioYambo(bool rechts) override;

private:
    Controls& ui_;
};
