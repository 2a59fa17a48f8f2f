#pragma once

#include "board/squares.h"

#include <QtGlobal>
#include <optional>

// The fields one turn works with: the turn number and state, the two action slots, the dice,
// the compass cards earned and the card in play. They hold no picture.
namespace turn {

using board::Leger;

// BeurtFase, the values of BeurtStatus, with the numbers a saved game writes. 6, 11, 15, 20
// and 24 are never assigned.
enum class BeurtFase : qint16 {
    BeurtStart = 0,
    KaartBekijken = 1,
    KaartGebruiken = 2,
    NaKaart = 3,
    DobbelsteenKiezen = 4,
    Steen1Eerst = 5,
    Steen1EersteKamp = 7,
    Steen1EersteBord = 8,
    Steen2Over = 9,
    Steen2Tweede = 10,
    Steen2TweedeKamp = 12,
    Steen2TweedeBord = 13,
    Steen2Eerst = 14,
    Steen2EersteKamp = 16,
    Steen2EersteBord = 17,
    Steen1Over = 18,
    Steen1Tweede = 19,
    Steen1TweedeKamp = 21,
    Steen1TweedeBord = 22,
    BeideStenen = 23,
    BeideStenenKamp = 25,
    BeideStenenBord = 26,
    KompasTrekken1 = 27,
    RadioYambo1 = 28,
    Personnel1 = 29,
    DerdeKaart1 = 30,
    Verwerpen1 = 31,
    VerwerpWacht1 = 32,
    KompasTrekken2 = 33,
    RadioYambo2 = 34,
    Personnel2 = 35,
    DerdeKaart2 = 36,
    Verwerpen2 = 37,
    VerwerpWacht2 = 38,
    BeurtEinde = 39,
};
using enum BeurtFase;

inline constexpr int beurtFaseNumber(BeurtFase c) { return static_cast<int>(c); }

inline constexpr bool isBeurtFase(int c)
{
    return c >= beurtFaseNumber(BeurtStart) && c <= beurtFaseNumber(BeurtEinde) && c != 6 && c != 11 && c != 15 &&
           c != 20 && c != 24;
}
inline constexpr bool isBeurtFase(BeurtFase c) { return isBeurtFase(beurtFaseNumber(c)); }
// The state of a number read from a saved game; nothing for a number that is no state.
inline constexpr std::optional<BeurtFase> beurtFaseFromNumber(int c)
{
    return isBeurtFase(c) ? std::optional<BeurtFase>(static_cast<BeurtFase>(c)) : std::nullopt;
}

// The states in which the player chooses a vehicle (5, 10, 14, 19, 23). Choosing a vehicle in
// its own camp leads to c + 2, any other own vehicle to c + 3.
inline constexpr bool isVoertuigKeuze(BeurtFase c)
{
    return c == Steen1Eerst || c == Steen2Tweede || c == Steen2Eerst || c == Steen1Tweede || c == BeideStenen;
}
inline constexpr BeurtFase naKampKeuze(BeurtFase c) { return static_cast<BeurtFase>(beurtFaseNumber(c) + 2); }
inline constexpr BeurtFase naBordKeuze(BeurtFase c) { return static_cast<BeurtFase>(beurtFaseNumber(c) + 3); }

// Actie, the values of Act1, Act2 and the key ACT of the action file.
using Actie = qint16;
inline constexpr Actie GeenActie = -1;     // slot empty
inline constexpr Actie Onderschept = 0;    // shot at the enemy jeep annulled by its safe-conduct
inline constexpr Actie Verplaatsen = 1;
inline constexpr Actie Schieten = 2;
inline constexpr Actie MijnAfzetten = 3;   // move and leave the commando's mine behind
inline constexpr Actie MijnOpnemen = 4;    // move onto a mine and pick it up (genie)
inline constexpr Actie VlagOpladen = 5;    // move and take a flag aboard (infanterie)

inline constexpr bool isActie(int c) { return c >= GeenActie && c <= VlagOpladen; }

// The opponent's shot at this side's jeep in this turn: no exchange, card 29 used against it,
// the safe-conduct stood (his action file then reports the shot annulled).
inline constexpr qint16 GeenVrijgeleide = 0;
inline constexpr qint16 VrijgeleideGebruikt = 1;
inline constexpr qint16 VrijgeleideAanvaard = 2;

// Dobbelsteen, which dice an action used (the key DICE of the action file).
inline constexpr qint16 Dobbelsteen1 = 1;
inline constexpr qint16 Dobbelsteen2 = 2;
inline constexpr qint16 BeideDobbelstenen = 3;

struct TurnFields {
    qint16 Beurt = 0;                 // turn number; odd turns are army 1's, 0 before the first
    BeurtFase BeurtStatus = BeurtStart;

    // Action slots: slot 1 is the turn's first action, slot 2 its second; -1 = none.
    qint16 Veh1 = -1, Veh2 = -1;        // vehicle index 0..10
    Actie Act1 = GeenActie, Act2 = GeenActie;
    board::Vak From1 = -1, From2 = -1;  // square the vehicle started from
    board::Vak To1 = -1, To2 = -1;      // target square of a move or shot

    board::Richting Direct = board::Noord;  // heading after the last action

    qint16 D1 = 0, D2 = 0;            // the local dice, 0 = not rolled
    qint16 ExtD1 = 0, ExtD2 = 0;      // the opponent's dice

    // The opponent's turn as this side follows it: the state his actions have brought it to
    // (his die choice is open until his first action), the vehicle and code of his first
    // action, and the safe-conduct exchange of his shot at this side's jeep.
    BeurtFase ExtStatus = DobbelsteenKiezen;
    qint16 ExtVeh1 = -1;
    Actie ExtAct1 = GeenActie;
    qint16 ExtVrijgeleide = GeenVrijgeleide;
    qint16 KaartenTeTrekken = 0;      // compass cards earned this turn
    bool KampVoertuigNieuw = false;   // a camp vehicle was just chosen: the next load starts afresh
    qint16 Card = 0;                  // the compass card in play (1..32)

    // The start of every turn: state 0, no cards earned, dice not rolled, all eight slot words -1,
    // the opponent's turn not followed yet.
    void beurtStart();

    // The army to move: 2 - (Beurt mod 2).
    Leger armyToMove() const { return Beurt % 2 == 0 ? board::Rebellen : board::Geregeld; }
};

} // namespace turn
