#pragma once

#include "base/guards.h"
#include "turn/spel.h"

#include <QString>

// The message files that report the local turn to the opponent: the dice (.wrp), each action
// (.act), a Radio Yambo card drawn (.ryc), a Personnel card drawn into the hand (.pna) and a
// third Personnel card exchanged (.pnc). Every writer first waits until the opponent has
// deleted the previous file (the caller calls Wacht_Op_Tegenspeler first, with its own steps
// in between where the turn has some), writes its keys one by one with the completion key last
// and makes its file the pending file, so the opponent meets the turn's files one at a time in
// writing order.
namespace turn {

// Where an action is described: its slot (1 or 2), the dice it used (Dobbelsteen code) and
// whether the vehicle left the own camp.
struct ActionReport {
    qint16 slot = 1;
    qint16 dice = Dobbelsteen1;
    bool fromCamp = false;
    // The action was chosen with die 1 first on a vehicle outside the camp: VEH is written
    // before DICE, as the other copy's reader has always seen it.
    bool vehBeforeDice = false;
};

// The slot's four words.
struct ActionSlot {
    qint16 Veh = -1;
    Actie Act = GeenActie;
    board::Vak From = -1;
    board::Vak To = -1;
};
ActionSlot actionSlot(const TurnFields& beurt, qint16 slot);

// The lines of the action log block, without times (the second line ends in " at ").
QStringList actionLogLines(qint16 Dice, bool FromCamp, const ActionSlot& s);

// Writes the action log block for the action in slot `Slot` to the diagnostic log.
void Log_Actie(const TurnFields& beurt, qint16 Dice, bool FromCamp, qint16 Slot);

// The dice: D1 then D2.
void writeWorpBestand(Guards& guards, qint16 D1, qint16 D2);

// The roll: waits, logs the dice and writes the dice file; nothing once the game has stopped.
void reportWorp(Guards& guards, qint16 D1, qint16 D2);

// One completed action: waits, logs it with Log_Actie and writes the action file from its slot,
// VEHTAG (the acting vehicle's picture name after the action) last; nothing once the game has
// stopped.
void reportActie(Guards& guards, const Spel& spel, const ActionReport& report);

// A Radio Yambo card drawn (CARD 1..20) and a Personnel card taken into the hand (CARD 21..32).
void writeRadioYamboBestand(Guards& guards, KompasKaart card);
void writePersonnelTrekBestand(Guards& guards, KompasKaart card);

// RuilKeuze: which card went back when a third Personnel card was drawn.
enum class RuilKeuze : qint16 { Plaats1 = 1, Plaats2 = 2, NieuweKaartTerug = 3 };

// The exchange of a third Personnel card: CARDOUT, CARDIN, then CARDIND.
void writePersonnelRuilBestand(Guards& guards, KompasKaart cardOut, KompasKaart cardIn, RuilKeuze keuze);

} // namespace turn
