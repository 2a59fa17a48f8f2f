#pragma once

#include "cards/ambush_answers.h"
#include "cards/personnel_mirror.h"
#include "cards/radio_yambo_choice.h"
#include "cards/radio_yambo_mirror.h"
#include "link_core.h"
#include "opponent/opponent_turn.h"
#include "opponent/question_answers.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/fake_card_boxes.h"
#include "tests/turn/rules_fixture.h"

// One copy without a window that also follows the opponent's turn: the opponent's turn built on
// the recorded card views and pictures, and what it hands on (his questions, his Personnel and
// Radio Yambo cards) connected to the cards' routines as the main window connects them. The
// game sequence's signal for his turn is left to the test.
class LinkCoreOpponent : public LinkCore {
protected:
    void SetUp() override
    {
        LinkCore::SetUp();
        QObject::connect(&opponentTurn, &OpponentTurn::Beantwoord_Vraag, [this](qint16 code) {
            opponent::Beantwoord_Vraag(spel, guards, pictures, code, [this](turn::Vraag vraag) {
                cards::Beantwoord_Hinderlaag(cardViews, spel, guards, pictures, vraag);
            });
        });
        QObject::connect(&opponentTurn, &OpponentTurn::Spiegel_Personnel_Kaart,
                         [this] { cards::Spiegel_Personnel_Kaart(frames, spel, guards, pictures); });
        QObject::connect(&opponentTurn, &OpponentTurn::Spiegel_RadioYambo, [this] { cards::Spiegel_RadioYambo(spel, pictures); });
        QObject::connect(&opponentTurn, &OpponentTurn::Spiegel_RadioYambo_Keuze,
                         [this](qint16 veh1, qint16 veh2) { radioYamboChoice.Spiegel_RadioYambo_Keuze(veh1, veh2); });
    }

    FakeBoardFrames frames;
    FakeCardBoxes cardBoxes;
    rules_test::RecordedPictures pictures;
    cards::CardViews cardViews{fakes.panel, frames, cardBoxes};
    OpponentTurn opponentTurn{cardViews, guards, spel, pictures};
    cards::RadioYamboChoice radioYamboChoice{spel, guards, pictures};
};
