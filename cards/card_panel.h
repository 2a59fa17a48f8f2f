#pragma once

#include "cards/card_box_view.h"
#include "turn/spel.h"

// The Personnel card panel of the turn: the thumbnails KK1 and KK2 (the hand's two cards) and
// KK3 (a drawn third card), the card box Personnel that shows the card of one of them (its slot
// kept in Spel::cardBox), and its buttons "Sluit" and "Gebruik"/"Verwerp". The handlers move the turn state and
// set up the panel; the turn machine does the rest.
class CardPanel {
public:
    CardPanel(const cards::CardViews& views, turn::Spel& spel);

    // Open the card view on hand slot 1 or 2 (before the roll to play it, during an exchange to
    // send it back).
    void KK1_Click();
    void KK2_Click();
    // Opens the card view on the drawn third card; the card draws also call it directly.
    void KK3_Click();
    // "Sluit": closes the card view.
    void cmdKompasSluit_Click();
    // "Gebruik" plays the shown card before the roll; "Verwerp" sends it back.
    void cmdKompasGebruik_Click();

    // Which card the box was opened on: hand slot 1 or 2, 3 for the drawn card; 0 before any.
    int shownSlot() const;

private:
    void openHandSlot(int slot);
    void openView(int slot, turn::KompasKaart card);
    // The card shown in the card box.
    turn::KompasKaart shownCard() const;

    cards::CardViews views_;
    turn::Spel& spel_;
};

// The card may be played before the roll: it has a legal target on the board. Counter cards act
// only when the opponent asks (a shot at the jeep, a Personnel card) and never qualify.
bool playableBeforeRoll(const turn::Spel& spel, turn::KompasKaart card);
