#pragma once

#include "base/guards.h"
#include "messages/message_file.h"
#include "opponent/question_answers.h"

// The opponent's question file read as the opponent's-turn loop reads it: its QUESTION once it
// is written, the file deleted, then the answer.
inline void answerQuestionFile(turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures,
                               const opponent::HinderlaagVraag& hinderlaag = {})
{
    const message_file::MessageReader vraag(message_kinds::Kind::VraagBestand);
    if (!vraag.awaitCompletion([&] { return guards.SpelActief && vraag.exists(); }))
        return;
    const qint16 code = vraag.number("QUESTION");
    vraag.remove();
    opponent::Beantwoord_Vraag(spel, guards, pictures, code, hinderlaag);
}
