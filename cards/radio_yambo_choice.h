#pragma once

#include "base/guards.h"
#include "turn/piece_pictures.h"
#include "turn/spel.h"

#include <QString>

// The Radio Yambo cards with a choice on both copies. The drawer's copy (RadioYamboKeuze) moves
// the companies, asks for the vehicles on the message board, waits while the player picks them
// with the vehicle double-click (which carries each pick out through the cards' routines), and
// sends the choice in the ".ray" file. The other copy (Spiegel_RadioYambo_Keuze) applies the
// same choice from that file's values.
namespace cards {

// The board texts of the drawer's side: the prompt for `card` with `picks` vehicles to pick, and
// the text shown while the opponent takes the choice over.
QString radioYamboChoicePrompt(int card, int picks);
inline constexpr const char* RadioYamboKeuzeWachtTekst =
    "even geduld aub, wijzigingen door deze radio yambo kaart worden aangebracht bij je tegenspeler";

class RadioYamboChoice {
public:
    RadioYamboChoice(turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures)
        : spel_(spel), guards_(guards), pictures_(pictures)
    {
    }

    // The effect of the drawn card 4, 6, 12 or 18 on the drawer's copy, after the card was shown.
    // Returns once the opponent has taken the ".ray" file, or at once when the game stops while
    // the player picks (then nothing is sent).
    void RadioYamboKeuze(qint16 card);

    // The opponent's choice: card spel.beurt.Card, the vehicles veh1 and veh2 of his ".ray" file,
    // applied to this copy's board (spel.Ext is the drawer), each placing logged.
    void Spiegel_RadioYambo_Keuze(qint16 veh1, qint16 veh2);

private:
    // Waits until the player has made every pick; false when the game stopped first.
    bool awaitPicks();
    void sendChoice(qint16 card, qint16 v1, qint16 v2);

    turn::Spel& spel_;
    Guards& guards_;
    turn::PiecePictures& pictures_;
};

} // namespace cards
