#pragma once

#include "turn/spel.h"
#include "turn/turn_panel.h"

#include <initializer_list>

class GameSounds;

// The turn panel frDices: the roll button "Gooien", "Einde Beurt", the two dice with their small
// copies, the image for both dice and the frame that marks the chosen die. The handlers change
// only the dice, the turn state and the panel; the turn machine reacts to the new state. The
// roll button also serves the toss (Beurt 0), where it only rolls and shows the dice.
class DicePanel {
public:
    DicePanel(turn::TurnPanel& panel, turn::Spel& spel, GameSounds& sound);

    // Resets the panel for a new throw: dice 0, "Gooien" shown and enabled, the card buttons,
    // "Einde Beurt" and the dice out of reach, the thumbnails hidden.
    void Init_Gooien();

    // Rolls both dice: the first after 200 ms with the dice sound, the second 1800 ms later,
    // both shown and stored together at the end.
    void cmdGooi_Click();

    void Dice_1_DblClick();
    void Dice_2_DblClick();
    void Dices_DblClick();

    void cmdEindeBeurt_Click();

private:
    void choose(turn::PanelItem image, std::initializer_list<turn::PanelItem> others, qint16 dice);

    turn::TurnPanel& panel_;
    turn::Spel& spel_;
    GameSounds& sound_;
};
