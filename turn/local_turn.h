#pragma once

#include "base/guards.h"
#include "turn/card_draws.h"
#include "turn/spel.h"
#include "turn/turn_panel.h"

#include <QObject>

class DicePanel;

// The local player's turn: Eigen_Beurt runs one own turn through the turn states. For each
// state it sets up the turn panel, puts a hint on the message board and waits, processing
// window events, until a handler (dice and buttons, vehicle and board double-clicks, the card
// panel) moves the state on. Each completed step is reported to the opponent in a message file.
// What the turn hands on to the camp loading and the cards goes out through its signals,
// connected in app/.
class LocalTurn : public QObject {
    Q_OBJECT
public:
    LocalTurn(turn::TurnPanel& panel, turn::Spel& spel, Guards& guards, DicePanel& dice, QObject* parent = nullptr);

    // One own turn. The game sequence calls it with the turn fields at their start values and
    // the game running; it returns after the end-of-turn steps, or at once when the game stops.
    void Eigen_Beurt();

    // The compass-card draws at the end of the turn, with their own signals to the cards.
    CardDraws draws;

signals:
    // The first load of a camp vehicle just chosen (camp loading of the local army).
    void Lading_Kampvoertuig(qint16 veh);
    // Plays the Personnel card in Card before the roll.
    void Gebruik_Personnel_Kaart();

private:
    void process(turn::BeurtFase s);
    void beurtStart();
    void kaartGebruiken();
    void naKaart();
    void dobbelsteenKiezen();
    void voertuigKeuze(turn::BeurtFase s);
    void actieKeuze(turn::BeurtFase s);
    void eenSteenOver(turn::BeurtFase s);
    void beurtEinde();

    // Waits until the state differs from `s` or the game has stopped; meanwhile the other
    // copy's stop file is watched.
    void waitForNewState(turn::BeurtFase s);
    void reportRoll();
    void hint(const QString& text);

    turn::TurnPanel& panel_;
    turn::Spel& spel_;
    Guards& guards_;
    DicePanel& dice_;
};
