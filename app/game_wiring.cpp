#include "app/hoofdvenster.h"

#include "cards/ambush_answers.h"
#include "cards/card_info.h"
#include "cards/personnel_mirror.h"
#include "cards/personnel_play.h"
#include "cards/radio_yambo_mirror.h"
#include "cards/stock_return.h"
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
        opponent::Beantwoord_Vraag(spel, guards, piecePictures, code, [this](turn::Vraag vraag) {
            cards::Beantwoord_Hinderlaag(ui, spel, guards, piecePictures, vraag);
        });
    };
    // The opponent's Personnel cards mirrored, and the ambush questions about the jeep.
    opponentTurn.Spiegel_Personnel_Kaart = [this] { cards::Spiegel_Personnel_Kaart(ui, spel, guards, piecePictures); };

    // Every wait for the other copy offers the stop and looks for his stop file.
    guards.opponentWait.offerStop = [this](bool usable) { return gameButtons.stop.offerStop(usable); };
    guards.opponentWait.watch = [this](bool waiting) { gameButtons.stop.watch(waiting); };

    connectTurn();

    // Radio Yambo: the drawn card shown and carried out, its mirror, the card boxes.
    localTurn.draws.Toon_RadioYambo_Kaart = [this] { radioYamboShow.Toon_RadioYambo_Kaart(); };
    opponentTurn.Spiegel_RadioYambo = [this] { cards::Spiegel_RadioYambo(spel, piecePictures); };
    cardBoxes.init();
    connect(ui.imgPersonnel, &Picture::doubleClicked, this, [this] { cardBoxes.imgPersonnel_DblClick(); });
    connect(ui.imgPersTekst, &Picture::doubleClicked, this, [this] { cardBoxes.imgPersTekst_DblClick(); });
    connect(ui.imgRadioYambo, &Picture::doubleClicked, this, [this] { cardBoxes.imgRadioYambo_DblClick(); });
    connect(ui.imgRaYaTekst, &Picture::doubleClicked, this, [this] { cardBoxes.imgRaYaTekst_DblClick(); });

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
    radioYamboShow.RadioYamboKeuze = [this](turn::KompasKaart card) { radioYamboChoice.RadioYamboKeuze(card); };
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
    localTurn.draws.KK3_Click = [this] { cardPanel.KK3_Click(); };

    // Playing an own Personnel card, and "Meer Info..." on the card shown.
    localTurn.Gebruik_Personnel_Kaart = [this] {
        cards::Gebruik_Personnel_Kaart(spel, guards, piecePictures, [this] { ui.Personnel->hide(); });
    };
    connect(ui.cmd_Info, &QPushButton::clicked, this, [this] { cards::cmd_Info_Click(spel.cardBox); });
}
