#pragma once

#include "base/guards.h"
#include "cards/card_box_view.h"
#include "messages/message_kinds.h"
#include "opponent/replay.h"
#include "opponent/state_check.h"
#include "turn/spel.h"

#include <QList>
#include <QObject>
#include <QString>

namespace message_file { class MessageReader; }

// The opponent's turn on the waiting side: Beurt_Tegenspeler follows his turn through the
// message files he writes into the shared folder, one pass after the other, until his turn
// ends, he stops the game or the game stops being active. Every value read is checked before
// use; a file that fails the checks is logged and deleted, and the turn goes on.
class OpponentTurn : public QObject {
    Q_OBJECT
public:
    OpponentTurn(const cards::CardViews& views, Guards& guards, turn::Spel& spel, turn::PiecePictures& pictures,
                 QObject* parent = nullptr)
        : QObject(parent), replay(views.panel, views.frames, spel, pictures), views_(views), guards_(guards), spel_(spel)
    {
    }

    // Runs the opponent's turn. Returns after his end-of-turn file for this turn (Beurt), or
    // once SpelActief has fallen: a stop on this side, or his stop file, which the waits for
    // him look for (Guards::opponentWait) before his other files.
    void Beurt_Tegenspeler();

    ActionReplay replay;

    // Where his folder cannot be watched, the next pass starts this many game milliseconds
    // after the start of the one before (the poll tick); a watched folder starts it on a change.
    double passPauseMs = 50;

signals:
    // What the loop hands on to the other parts of the game (connected in app/); each runs
    // inside the emit.
    // The opponent's question (.ask), already deleted: its QUESTION code.
    void Beantwoord_Vraag(qint16 vraag);
    // An automatic Radio Yambo card the opponent drew; its number is in spel.beurt.Card.
    void Spiegel_RadioYambo();
    // A Radio Yambo card with the drawer's choice (spel.beurt.Card) and the vehicles he chose.
    void Spiegel_RadioYambo_Keuze(qint16 veh1, qint16 veh2);
    // A Personnel card the opponent played: its code in spel.beurt.Card, his targets in
    // spel.PersVeh and spel.PersVak. It writes this side's answer.
    void Spiegel_Personnel_Kaart();

private:
    // The opponent's file of `kind`, at the path built when his turn started.
    message_file::MessageReader reader(message_kinds::Kind kind) const;
    bool stillWanted(const message_file::MessageReader& file) const;
    bool awaitKey(const message_file::MessageReader& file, const char* key, const QString& missing) const;
    void refuseFile(const message_file::MessageReader& file, const QString& reason) const;
    bool otherFilesWaiting() const;

    void questionFile();
    bool endOfTurnFile();
    void diceFile();
    void radioYamboFile();
    void radioYamboChoiceFile();
    void personnelDrawFile();
    void personnelPlayFile();
    void refusePersonnelPlay(const message_file::MessageReader& file, const QString& reason);
    void personnelExchangeFile();
    bool actionFile();

    void showRadioYambo(qint16 card, const QString& text);

    cards::CardViews views_;
    Guards& guards_;
    turn::Spel& spel_;
    opponent::StateCheck stateCheck_;
    // His files' paths by kind, for the turn that runs.
    QList<QString> paths_;
};
