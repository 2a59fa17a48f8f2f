/*
 * Runs one question-and-answer exchange between the two copies of the game through files. The
 * asker writes with Stel_Vraag and then, depending on expectsAnswer, either waits in
 * Wacht_Op_Antwoord or hands the returned path to awaitQuestionRead. The other side replies with
 * Schrijf_Antwoord.
 */
#include "turn/counter_questions.h"

#include "messages/message_file.h"
#include "messages/opponent_wait.h"
#include "platform/folders.h"

namespace turn {

using message_file::MessageReader;
using message_file::MessageWriter;
using message_kinds::Kind;

std::optional<Vraag> vraagFromNumber(int code)
{
    // The range test is enough because the codes run from 1 to 6 without gaps: 0 and 7 give
    // nothing, 4 gives HinderlaagVrijgeleide.
    if (code < static_cast<int>(Vraag::JeepBeschoten) || code > static_cast<int>(Vraag::HinderlaagContraSpionage))
        return std::nullopt;
    return static_cast<Vraag>(code);
}

bool expectsAnswer(Vraag v)
{
    return v == Vraag::JeepBeschoten || v == Vraag::HinderlaagVrijgeleide || v == Vraag::HinderlaagContraSpionage;
}

QString Stel_Vraag(Guards& guards, Vraag v)
{
    MessageWriter vraag(Kind::VraagBestand);
    vraag.write("QUESTION", static_cast<int>(v));
    vraag.finish(guards);
    return vraag.path();
}

bool awaitQuestionRead(Guards& guards, const QString& path)
{
    const GuardHold waiting(guards, &Guards::Wachten);
    // The file's disappearance is the only receipt; nothing is read back.
    return message_file::waitForOpponent(guards, [&] { return !platform::File_Exists(path); });
}

std::optional<Antwoord> Wacht_Op_Antwoord(Guards& guards)
{
    const MessageReader antwoord(Kind::AntwoordBestand);
    {
        // Wachten is held for this block only, so it is released before the polling below.
        const GuardHold waiting(guards, &Guards::Wachten);
        if (!message_file::waitForOpponent(guards, [&] { return antwoord.exists(); }))
            return std::nullopt;
    }

    // Only 1 and 2 are answers; anything else is taken for a file still being written.
    std::optional<Antwoord> answer;
    message_file::waitForOpponent(
        guards,
        [&] {
            const qint16 value = antwoord.number("ANSWER");
            if (value == static_cast<qint16>(Antwoord::NietGebruikt) || value == static_cast<qint16>(Antwoord::Gebruikt))
                answer = static_cast<Antwoord>(value);
            return answer.has_value();
        },
        [&] { return antwoord.exists(); });
    // Removed only once a valid value is held, so a half-written file stays to be polled again.
    if (answer)
        antwoord.remove();
    return answer;
}

void Schrijf_Antwoord(Guards& guards, Antwoord a)
{
    MessageWriter antwoord(Kind::AntwoordBestand);
    antwoord.write("ANSWER", static_cast<int>(a));
    antwoord.finish(guards);
}

} // namespace turn
