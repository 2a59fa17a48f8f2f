#pragma once

#include "board/squares.h"

#include <QtGlobal>

// The fields one turn works with: the turn number and state, the two action slots, the dice,
// the compass cards earned and the card in play. They hold no picture.
namespace turn {

using board::Leger;

// BeurtFase, the values of BeurtStatus. 6, 11, 15, 20 and 24 are never assigned.
using BeurtFase = qint16;
inline constexpr BeurtFase BeurtStart = 0;
inline constexpr BeurtFase KaartBekijken = 1;
inline constexpr BeurtFase KaartGebruiken = 2;
inline constexpr BeurtFase NaKaart = 3;
inline constexpr BeurtFase DobbelsteenKiezen = 4;
inline constexpr BeurtFase Steen1Eerst = 5;
inline constexpr BeurtFase Steen1EersteKamp = 7;
inline constexpr BeurtFase Steen1EersteBord = 8;
inline constexpr BeurtFase Steen2Over = 9;
inline constexpr BeurtFase Steen2Tweede = 10;
inline constexpr BeurtFase Steen2TweedeKamp = 12;
inline constexpr BeurtFase Steen2TweedeBord = 13;
inline constexpr BeurtFase Steen2Eerst = 14;
inline constexpr BeurtFase Steen2EersteKamp = 16;
inline constexpr BeurtFase Steen2EersteBord = 17;
inline constexpr BeurtFase Steen1Over = 18;
inline constexpr BeurtFase Steen1Tweede = 19;
inline constexpr BeurtFase Steen1TweedeKamp = 21;
inline constexpr BeurtFase Steen1TweedeBord = 22;
inline constexpr BeurtFase BeideStenen = 23;
inline constexpr BeurtFase BeideStenenKamp = 25;
inline constexpr BeurtFase BeideStenenBord = 26;
inline constexpr BeurtFase KompasTrekken1 = 27;
inline constexpr BeurtFase RadioYambo1 = 28;
inline constexpr BeurtFase Personnel1 = 29;
inline constexpr BeurtFase DerdeKaart1 = 30;
inline constexpr BeurtFase Verwerpen1 = 31;
inline constexpr BeurtFase VerwerpWacht1 = 32;
inline constexpr BeurtFase KompasTrekken2 = 33;
inline constexpr BeurtFase RadioYambo2 = 34;
inline constexpr BeurtFase Personnel2 = 35;
inline constexpr BeurtFase DerdeKaart2 = 36;
inline constexpr BeurtFase Verwerpen2 = 37;
inline constexpr BeurtFase VerwerpWacht2 = 38;
inline constexpr BeurtFase BeurtEinde = 39;

inline constexpr bool isBeurtFase(int c)
{
    return c >= BeurtStart && c <= BeurtEinde && c != 6 && c != 11 && c != 15 && c != 20 && c != 24;
}

// The states in which the player chooses a vehicle (5, 10, 14, 19, 23). Choosing a vehicle in
// its own camp leads to c + 2, any other own vehicle to c + 3.
inline constexpr bool isVoertuigKeuze(BeurtFase c)
{
    return c == Steen1Eerst || c == Steen2Tweede || c == Steen2Eerst || c == Steen1Tweede || c == BeideStenen;
}
inline constexpr BeurtFase naKampKeuze(BeurtFase c) { return BeurtFase(c + 2); }
inline constexpr BeurtFase naBordKeuze(BeurtFase c) { return BeurtFase(c + 3); }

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
    qint16 KaartenTeTrekken = 0;      // compass cards earned this turn
    bool KampVoertuigNieuw = false;   // a camp vehicle was just chosen: the next load starts afresh
    qint16 Card = 0;                  // the compass card in play (1..32)

    // The start of every turn: state 0, no cards earned, dice not rolled, all eight slot words -1.
    void beurtStart();

    // The army to move: 2 - (Beurt mod 2).
    Leger armyToMove() const { return Leger(2 - (Beurt % 2)); }
};

} // namespace turn
