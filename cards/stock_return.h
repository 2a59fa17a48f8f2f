#pragma once

#include "board/game_state.h"
#include "turn/choice_picks.h"
#include "turn/piece_pictures.h"

#include <QList>
#include <QString>

// The Radio Yambo cards with a choice: 4, 12 and 18 bring the drawer's vehicles back from the
// Stock, 6 takes one of the opponent's vehicles out of play. The drawer's copy applies each pick
// as the player makes it; the other copy applies the same picks from the ".ray" file. Both call
// the same routines, so the two boards stay equal.
namespace cards {

inline constexpr int AlgemeneMobilisatie = 4;
inline constexpr int OperatieLuipaard = 6;
inline constexpr int MinisterieVanOorlog = 12;
inline constexpr int HulpVanDeGeallieerden = 18;
inline constexpr qint16 GeenVoertuig = 100;  // V1 or V2 of the ".ray" file: no vehicle

bool isChoiceCard(int card);
bool isStockCard(int card);  // 4, 12, 18

// The companies a Stock card moves from the drawer's reserve to his camp before the choice:
// up to 3 on card 4, 1 on cards 12 and 18.
void mobilise(board::GameState& s, board::Leger drawer, int card);

// The drawer's vehicles in the Stock, counted after the companies have moved.
int stockCount(const board::GameState& s, board::Leger drawer);
// How many vehicles the drawer picks: card 4 one when the Stock holds any, cards 12 and 18 one
// or two as the Stock holds; 0 for an empty Stock or another card.
int stockPicks(const board::GameState& s, board::Leger drawer, int card);

// A legal pick of a Stock card: one of the army's vehicles 0..10 in the Stock.
bool isStockPick(const board::GameState& s, board::Leger army, int v);
// A legal pick of card 6: one of the army's vehicles 0..10 in play.
bool isLeopardPick(const board::GameState& s, board::Leger army, int v);

// Vehicle v of army comes back from the Stock: to its camp (the jeep to its prison island) with
// that place's fixed heading and the picture name of its companies (a jeep keeps its freed
// prisoners), without cargo. False, and nothing changes, unless isStockPick.
bool Terug_Uit_Stock(board::GameState& s, turn::PiecePictures& pictures, board::Leger army, qint16 v);

// Card 6, operation leopard: vehicle v of army (the drawer's opponent) goes out of play. It
// passes through its camp first (the jeep goes to its prison island, keeping its freed
// prisoners); a flag aboard goes back to the flag reserve, an enemy mine back to its owner's
// camp. False, and nothing changes, unless isLeopardPick.
bool Operatie_Luipaard(board::GameState& s, turn::PiecePictures& pictures, board::Leger army, qint16 v);

// The drawer's picks, made with the vehicle double-click, carried out on the board of `s`
// through the two routines above.
class BoardPicks : public turn::ChoicePicks {
public:
    BoardPicks(board::GameState& s, turn::PiecePictures& pictures) : s_(s), pictures_(pictures) {}

    bool Terug_Uit_Stock(board::Leger A, qint16 Index) override
    {
        return cards::Terug_Uit_Stock(s_, pictures_, A, Index);
    }
    bool Operatie_Luipaard(board::Leger A, qint16 Index) override
    {
        return cards::Operatie_Luipaard(s_, pictures_, A, Index);
    }

private:
    board::GameState& s_;
    turn::PiecePictures& pictures_;
};

// The drawer's choice as the ".ray" file carries it.
struct RayKeuze {
    qint16 card = 0;
    qint16 v1 = GeenVoertuig;  // the vehicle chosen; of two, the one chosen second
    qint16 v2 = GeenVoertuig;  // of two, the vehicle chosen first
};

// What is wrong with the values of a ".ray" file before anything is applied: a card other than
// 4, 6, 12, 18, a V1 or V2 that is neither a vehicle 0..10 nor GeenVoertuig, card 6 with a V2,
// or a Stock card naming one vehicle twice. Card 6 without a vehicle is the drawer's answer when
// the receiver had no vehicle in play. Empty when they may be used.
QString rayFault(const RayKeuze& keuze);

// The other copy's side of a choice card (Spiegel_RadioYambo_Keuze), with `drawer` its Ext:
// the companies moved, then each pick placed (V2 first is the order of the drawer's clicks; the
// file's order V1 then V2 is kept), or the vehicle of card 6 removed. A pick that is not legal
// on this board (not in the drawer's Stock, more picks than the Stock held, a card-6 vehicle
// out of play) is skipped and reported. Call only with values rayFault accepts.
struct KeuzeUitkomst {
    QList<qint16> placed;   // Stock vehicles brought back, in order
    qint16 removed = -1;    // card 6: the receiver's vehicle taken out of play
    QStringList skipped;    // one English line per pick that was refused
};
KeuzeUitkomst mirrorChoice(board::GameState& s, turn::PiecePictures& pictures, board::Leger drawer, const RayKeuze& keuze);

// The mirror's log text for drawer's vehicle v brought back on `card` ("opponent got his tank
// back at "), to be followed by the time of day; and card 6's line for the receiver.
QString stockReturnLogText(int card, int v);
inline constexpr const char* LuipaardLogTekst = "lost one of my vehicles due to operation leopard at ";

} // namespace cards
