#include "app/hoofdvenster.h"

#include "cards/played_cards.h"
#include "cards/stock_return.h"
#include "link/saved_game.h"
#include "opponent/question_answers.h"
#include "turn/safe_conduct.h"
#include "widgets/picture.h"

#include <QPushButton>

// The parts of the game call each other through the routines handed to them here, so that a
// lower layer never includes a higher one.
void Hoofdvenster::wireGame()
{
    sequence.idleReset = [this] { cmdStop_Click(); };
    sequence.Eigen_Beurt = [this] { localTurn.Eigen_Beurt(); };
    sequence.Beurt_Tegenspeler = [this] { opponentTurn.Beurt_Tegenspeler(); };
    sequence.Init_Gooien = [this] { dicePanel.Init_Gooien(); };

    localTurn.Lading_Kampvoertuig = [this](qint16 veh) { mouse.campLoading.Lading_Kampvoertuig(spel.Lok, veh); };

    mouse.boardDblClick.vraagVrijgeleide = turn::vrijgeleideVraag(spel, guards, piecePictures);

    opponentTurn.Beantwoord_Vraag = [this](qint16 code) {
        opponent::Beantwoord_Vraag(spel, guards, piecePictures, code);
    };
    opponentTurn.Bewaar_Spel = [this] { saved_game::Bewaar_Spel(spel, saved_game::BewaardSpel()); };

    connectTurn();

    // Radio Yambo cards with a choice: the vehicle double-click carries the picks out through
    // the cards' routines, the drawer's side follows the shown card, the opponent's choice is
    // mirrored from his ".ray" file.
    turn::VehicleChoice& picks = mouse.vehicleChoice;
    picks.Terug_Uit_Stock = [this](board::Leger a, qint16 v) {
        return cards::Terug_Uit_Stock(spel.state, piecePictures, a, v);
    };
    picks.Operatie_Luipaard = [this](board::Leger a, qint16 v) {
        return cards::Operatie_Luipaard(spel.state, piecePictures, a, v);
    };
    localTurn.draws.Toon_RadioYambo_Kaart = [this, show = localTurn.draws.Toon_RadioYambo_Kaart] {
        show();
        if (cards::isChoiceCard(spel.beurt.Card))
            radioYamboChoice.RadioYamboKeuze(spel.beurt.Card);
    };
    opponentTurn.Spiegel_RadioYambo_Keuze = [this](qint16 veh1, qint16 veh2) {
        radioYamboChoice.Spiegel_RadioYambo_Keuze(veh1, veh2);
    };
}

void Hoofdvenster::connectTurn()
{
    connect(ui.cmdGooi, &QPushButton::clicked, this, [this] { dicePanel.cmdGooi_Click(); });
    connect(ui.cmdEindeBeurt, &QPushButton::clicked, this, [this] { dicePanel.cmdEindeBeurt_Click(); });
    connect(ui.Dice_1, &Picture::doubleClicked, this, [this] { dicePanel.Dice_1_DblClick(); });
    connect(ui.Dice_2, &Picture::doubleClicked, this, [this] { dicePanel.Dice_2_DblClick(); });
    connect(ui.Dices, &Picture::doubleClicked, this, [this] { dicePanel.Dices_DblClick(); });
    connect(ui.KK1, &Picture::clicked, this, [this] { cardPanel.KK1_Click(); });
    connect(ui.KK2, &Picture::clicked, this, [this] { cardPanel.KK2_Click(); });
    connect(ui.KK3, &Picture::clicked, this, [this] { cardPanel.KK3_Click(); });
    connect(ui.cmdKompasSluit, &QPushButton::clicked, this, [this] { cardPanel.cmdKompasSluit_Click(); });
    connect(ui.cmdKompasGebruik, &QPushButton::clicked, this, [this] { cardPanel.cmdKompasGebruik_Click(); });

    // The turn reaches the cards through hooks: the cards sit above the turn.
    localTurn.Gebruik_Personnel_Kaart = [this] { Gebruik_Personnel_Kaart(ui, spel, guards); };
    localTurn.draws.Toon_RadioYambo_Kaart = [this] { Toon_RadioYambo_Kaart(ui, spel); };
    localTurn.draws.KK3_Click = [this] { cardPanel.KK3_Click(); };
}
