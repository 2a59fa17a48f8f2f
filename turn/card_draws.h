#pragma once

#include "base/guards.h"
#include "turn/spel.h"
#include "turn/turn_panel.h"

#include <QObject>

// The compass-card draws at the end of the own turn (turn states 27 to 38): at most two cards
// from the top of the deck. A Radio Yambo card goes under the deck and is carried out at once;
// a Personnel card goes into the hand, and when the hand is full the player sends one of the
// three cards back through the card panel. Every change of the deck and the hands is reported
// to the opponent, whose copy makes the same change. The cards, which sit above the turn, are
// reached through its signals.
class CardDraws : public QObject {
    Q_OBJECT
public:
    CardDraws(turn::TurnPanel& panel, turn::Spel& spel, Guards& guards, QObject* parent = nullptr);

    // True for the states 27..38.
    static bool isDrawState(turn::BeurtFase s);
    // Runs the processing of draw state `s`.
    void process(turn::BeurtFase s);

signals:
    // Shows and carries out the Radio Yambo card in Card.
    void Toon_RadioYambo_Kaart();
    // Opens the card view on the drawn third card (state 32 or 38 becomes 31 or 37).
    void KK3_Click();

private:
    void kompasTrekken(turn::BeurtFase s);
    void radioYambo(turn::BeurtFase s);
    void personnel(turn::BeurtFase s);
    void derdeKaart(turn::BeurtFase s);
    void verwerpen(turn::BeurtFase s);
    void verwerpWacht(turn::BeurtFase s);
    // The state after this draw: the second draw, or the end of the turn.
    static turn::BeurtFase afterDraw(turn::BeurtFase s);
    void logNextCard() const;

    turn::TurnPanel& panel_;
    turn::Spel& spel_;
    Guards& guards_;
};
