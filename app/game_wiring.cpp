#include "app/hoofdvenster.h"

#include "link/saved_game.h"
#include "opponent/question_answers.h"
#include "turn/safe_conduct.h"

// The parts of the game call each other through the routines handed to them here, so that a
// lower layer never includes a higher one.
void Hoofdvenster::wireGame()
{
    sequence.idleReset = [this] { cmdStop_Click(); };
    sequence.Beurt_Tegenspeler = [this] { opponentTurn.Beurt_Tegenspeler(); };

    mouse.boardDblClick.vraagVrijgeleide = turn::vrijgeleideVraag(spel, guards, piecePictures);

    opponentTurn.Beantwoord_Vraag = [this](qint16 code) {
        opponent::Beantwoord_Vraag(spel, guards, piecePictures, code);
    };
    opponentTurn.Bewaar_Spel = [this] { saved_game::Bewaar_Spel(spel, saved_game::BewaardSpel()); };
}
