#include "app/hoofdvenster.h"

#include "cards/ambush_answers.h"
#include "cards/card_info.h"
#include "cards/personnel_mirror.h"
#include "cards/personnel_play.h"
#include "cards/radio_yambo_mirror.h"
#include "opponent/question_answers.h"
#include "widgets/picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

// A lower part of the game hands on to a higher one through a signal, connected here, so that a
// lower layer never includes a higher one; tests/app/wiring_test.cpp fails when one of them is
// left unconnected.
void Hoofdvenster::wireGame()
{
    // Every wait for the other copy offers the stop and watches for his stop file.
    guards.setOpponentWait(gameButtons.stop);
    connect(&sequence, &GameSequence::Eigen_Beurt, &localTurn, &LocalTurn::Eigen_Beurt);
    connect(&sequence, &GameSequence::Beurt_Tegenspeler, &opponentTurn, &OpponentTurn::Beurt_Tegenspeler);
    connect(&sequence, &GameSequence::Init_Gooien, this, [this] { dicePanel.Init_Gooien(); });

    connect(&localTurn, &LocalTurn::Lading_Kampvoertuig, this,
            [this](qint16 veh) { mouse.campLoading.Lading_Kampvoertuig(spel.Lok, veh); });

    // The opponent's questions about the jeep, with the ambush questions answered by the cards,
    // and his Personnel cards mirrored.
    connect(&opponentTurn, &OpponentTurn::Beantwoord_Vraag, this, [this](qint16 code) {
        opponent::Beantwoord_Vraag(spel, guards, piecePictures, code, [this](turn::Vraag vraag) {
            cards::Beantwoord_Hinderlaag(cardViews, spel, guards, piecePictures, vraag);
        });
    });
    connect(&opponentTurn, &OpponentTurn::Spiegel_Personnel_Kaart, this,
            [this] { cards::Spiegel_Personnel_Kaart(boardFrames, spel, guards, piecePictures); });

    connectTurn();

    // Radio Yambo: the drawn card shown and carried out, its mirror, the card boxes.
    connect(&localTurn.draws, &CardDraws::Toon_RadioYambo_Kaart, &radioYamboShow, &RadioYamboShow::Toon_RadioYambo_Kaart);
    connect(&opponentTurn, &OpponentTurn::Spiegel_RadioYambo, this, [this] { cards::Spiegel_RadioYambo(spel, piecePictures); });
    cardBoxes.init();
    connect(ui.imgPersonnel, &Picture::doubleClicked, this, [this] { cardBoxes.imgPersonnel_DblClick(); });
    connect(ui.imgPersTekst, &Picture::doubleClicked, this, [this] { cardBoxes.imgPersTekst_DblClick(); });
    connect(ui.imgRadioYambo, &Picture::doubleClicked, this, [this] { cardBoxes.imgRadioYambo_DblClick(); });
    connect(ui.imgRaYaTekst, &Picture::doubleClicked, this, [this] { cardBoxes.imgRaYaTekst_DblClick(); });

    // Radio Yambo cards with a choice: the vehicle double-click carries the picks out through
    // the cards' routines (choicePicks), the drawer's side follows the shown card, the
    // opponent's choice is mirrored from his ".ray" file.
    connect(&radioYamboShow, &RadioYamboShow::RadioYamboKeuze, this,
            [this](turn::KompasKaart card) { radioYamboChoice.RadioYamboKeuze(card); });
    connect(&opponentTurn, &OpponentTurn::Spiegel_RadioYambo_Keuze, this,
            [this](qint16 veh1, qint16 veh2) { radioYamboChoice.Spiegel_RadioYambo_Keuze(veh1, veh2); });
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

    // The drawn third card opens in the card panel: the cards sit above the turn.
    connect(&localTurn.draws, &CardDraws::KK3_Click, this, [this] { cardPanel.KK3_Click(); });

    // Playing an own Personnel card, and "Meer Info..." on the card shown.
    connect(&localTurn, &LocalTurn::Gebruik_Personnel_Kaart, this, [this] {
        cards::Gebruik_Personnel_Kaart(spel, guards, piecePictures, [this] { ui.Personnel->hide(); });
    });
    connect(ui.cmd_Info, &QPushButton::clicked, this, [this] { cards::cmd_Info_Click(spel.cardBox); });
}

void Hoofdvenster::wireLink()
{
    localPlayer.setUpNameBox(players.nameBox);
    connect(ui.ShareStatus, &QCheckBox::toggled, this, [this] { players.presence.ShareStatus_Click(); });
    connect(ui.Combo_ExternUsers, &QComboBox::currentIndexChanged, this,
            [this] { players.externalPlayers.Combo_ExternUsers_Click(); });
    connect(ui.Cmd_AddFolder, &QPushButton::clicked, this, [this] { players.externalPlayers.Cmd_AddFolder_Click(); });
    connect(ui.Cmd_RemoveFolder, &QPushButton::clicked, this, [this] { players.externalPlayers.Cmd_RemoveFolder_Click(); });
    connect(ui.cmdRequestToPlay, &QPushButton::clicked, this, [this] { players.invitations.cmdRequestToPlay_Click(); });
    connect(ui.cmdDisconnect, &QPushButton::clicked, this, [this] { players.invitations.cmdDisconnect_Click(); });
}
