#pragma once

#include "turn/piece_pictures.h"
#include "turn/spel.h"

// The effects of the automatic Radio Yambo cards on the game. The copy that draws the card and
// the copy that mirrors it call the same function for the same army (the drawer's copy passes
// its Lok, the mirror its Ext; card 2 the other way round), so both boards end the same; only
// the pictures follow each copy's view. Showing the card, its texts and its log lines are the
// caller's.
namespace cards {

// One card's effect on `army`, the army it acts on (see each card). The counters are not
// redrawn: drawnCardEffect and mirroredCardEffect do that once the card is done.
using KaartEffect = void (*)(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);

// 1: the drawer's vehicles have no fuel for 4 turns (army: the drawer). Not mirrored.
void Brandstofdienst(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 2: army (the drawer's opponent) loses 2 companies.
void Luchtaanval(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 3: up to 3 of the drawer's reserve companies to his camp.
void RaadVoorDeDienstplicht(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 5: up to 2 of the drawer's prisoners back to his camp.
void Muiterij(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 8 and 17: the drawer loses 3 companies.
void MilitaireAanslag(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
void Carnavalsfeest(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 9: the drawer's vehicles 0..9 in play keep 1 company each, the rest to his camp.
void Voedselvergiftiging(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 10 and 13: up to 2 of the drawer's reserve companies to his camp.
void MilitaireAmbulance(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
void VerlovenIngetrokken(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 11: the crew of the drawer's most advanced vehicle on the road (not the jeep) sleeps for 4
// turns: Tsetse and TsetseVeh. Not mirrored.
void TseTseVlieg(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 14: each of the drawer's vehicles in play loses one company (the jeep a freed prisoner) to
// his reserve.
void GeleKoorts(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 15: the drawer's vehicles 0..9 in play return to his camp.
void Nieuwjaarsfeest(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 16: every vehicle of either army on a coast road goes out of play through its camp, a flag
// aboard back to its reserve, an enemy mine aboard back to its owner (army is not used).
void Weerbericht(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);
// 20: the drawer's commandos and genies carrying a mine go out of play, their companies to his
// reserve, an enemy mine back to its owner.
void AlarmMijnopruimingsdienst(turn::Spel& spel, turn::PiecePictures& pictures, board::Leger army);

// The drawer's copy: carries out the drawn card (1, 2, 3, 5, 8, 9, 10, 11, 13, 14, 15, 16, 17,
// 20) for spel.Lok, the drawer, and redraws both armies' counters. False, with nothing changed,
// for every other number: the cards with a choice, card 7, card 19 (only shown).
bool drawnCardEffect(turn::Spel& spel, turn::PiecePictures& pictures, int card);

// The other copy: mirrors the automatic card (2, 3, 5, 8, 9, 10, 13, 14, 15, 16, 17, 20) for
// spel.Ext, the drawer, and redraws both armies' counters. False, with nothing changed, for every
// other number (1, 11 and 19 are only shown; 4, 6, 12, 18 come with the drawer's choice; 7).
bool mirroredCardEffect(turn::Spel& spel, turn::PiecePictures& pictures, int card);

// The card names' titles, as the board shows them before " - klik op deze boodschap om de
// Radio Yambo kaart te sluiten en uit te voeren"; empty outside 1..20.
QString radioYamboTitle(int card);
inline constexpr const char* RadioYamboKlikTekst =
    " - klik op deze boodschap om de Radio Yambo kaart te sluiten en uit te voeren";

// The mirror's log line of cards 8 and 17, followed by the time of day.
inline constexpr const char* AanslagLogTekst = "opponent looses 3 compagnies due to radio yambo card at ";

} // namespace cards
