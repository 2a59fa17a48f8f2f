#pragma once

#include "base/guards.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// The questions about the opponent's jeep and their answers. The side whose turn it is writes a
// question file (.ask, one key QUESTION); the other side reads and deletes it and, for the
// questions that expect one, writes an answer file (.ans, one key ANSWER). The asker waits for
// the answer, or for a question that gets none until the opponent has deleted it.
namespace turn {

// Vraag: the code of a question (key QUESTION).
enum class Vraag : qint16 {
    JeepBeschoten = 1,            // your jeep is shot at: do you use card 29?
    VrijgeleideVerijdeld = 2,     // your card 29 is countered by my card 24
    VrijgeleideAanvaard = 3,      // your card 29 stands: jeep to its island, passengers to camp
    HinderlaagVrijgeleide = 4,    // your jeep is ambushed: do you use card 29?
    VrijgeleideGeblokkeerd = 5,   // your card 29 against the ambush is countered by my card 24
    HinderlaagContraSpionage = 6, // your jeep is ambushed: do you annul it with card 24?
};

// The question of a number read from a file; nothing for any number but 1..6.
std::optional<Vraag> vraagFromNumber(int code);

// True for the questions whose asker waits for an answer file (1, 4 and 6).
bool expectsAnswer(Vraag v);

// Antwoord: the value of the key ANSWER.
enum class Antwoord : qint16 {
    NogGeenAntwoord = -1,  // not written yet
    NietGebruikt = 1,      // the counter card is not used or not held
    Gebruikt = 2,          // used
};

// The counter cards.
inline constexpr qint16 ContraSpionage = 24;
inline constexpr qint16 Vrijgeleide = 29;

// Writes this side's question file with QUESTION = the code, in one write, and returns its
// path. No pending file is set: the asker waits for the answer or for the file's deletion.
// While the game runs; a stopped game writes no question.
QString Stel_Vraag(Guards& guards, Vraag v);

// Waits, with Wachten held, until the opponent has deleted the question file `path`. False when
// the game stopped first. A wait for the other copy: the stop is usable meanwhile.
bool awaitQuestionRead(Guards& guards, const QString& path);

// Waits for the opponent's answer file (Wachten held while it is absent), polls ANSWER every
// 50 ms until it reads 1 or 2 (anything else counts as not written yet) and deletes the file,
// errors ignored. Nothing when the game stopped first; the file is then left alone. A wait for
// the other copy: the stop is usable meanwhile.
std::optional<Antwoord> Wacht_Op_Antwoord(Guards& guards);

// Writes this side's answer file with ANSWER = the answer and makes it the pending file, so
// that this side's next message waits until the asker has read it.
void Schrijf_Antwoord(Guards& guards, Antwoord a);

} // namespace turn
