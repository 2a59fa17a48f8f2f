#include "opponent/question_answers.h"

#include "base/logboek.h"
#include "platform/message_box.h"
#include "turn/jeep_island.h"

namespace opponent {

using namespace board;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using turn::Antwoord;
using turn::Vraag;

namespace {

// The opponent shoots at the local jeep: card 29 answers it when the player wants.
void jeepBeschoten(turn::Spel& spel, Guards& guards)
{
    const bool use =
        spel.deck.holds(spel.Lok, turn::Vrijgeleide)
        && MsgBox(QStringLiteral("Uw jeep wordt beschoten door de vijand, u beschikt over een vrijgeleide. Wilt u die "
                                 "gebruiken?"),
                  MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Jeep wordt aangevallen!"))
               == MsgResult::Yes;
    if (!use) {
        turn::Schrijf_Antwoord(guards, Antwoord::NietGebruikt);
        return;
    }
    turn::Schrijf_Antwoord(guards, Antwoord::Gebruikt);
    spel.deck.handCardUnderDeck(spel.Lok, turn::Vrijgeleide);
    spel.beurt.ExtVrijgeleide = turn::VrijgeleideGebruikt;
    Logboek(QStringLiteral("using personnel card number 29 against shooting at my jeep at "));
}

// The opponent voided the safe-conduct with his card 24; his shot follows in his action file.
void vrijgeleideVerijdeld(turn::Spel& spel)
{
    MsgBox(QStringLiteral("Uw vrijgeleide werd verijdeld door de contra spionage van de vijand"), MsgButtons::Ok,
           MsgIcon::Critical, QStringLiteral("Jeep toch vernietigd!"));
    spel.beurt.ExtVrijgeleide = turn::GeenVrijgeleide;
    if (!spel.deck.handCardUnderDeck(spel.Ext, turn::ContraSpionage)) {
        Logboek(QStringLiteral("opponent voided card 29 with a card 24 his hand does not hold at "));
        return;
    }
    Logboek(QStringLiteral("external player anulled my card 29 with card number 24 at "));
}

// The safe-conduct stands: the jeep goes home.
void vrijgeleideAanvaard(turn::Spel& spel, turn::PiecePictures& pictures)
{
    MsgBox(QStringLiteral("De vrijgeleide is aanvaard, de kompagnieën mogen naar het kamp en de jeep terug naar het "
                          "gevangenenkamp."),
           MsgButtons::Ok, MsgIcon::None, QStringLiteral("Vrijgeleide aanvaard!"));
    Logboek(QStringLiteral("using card 29 is approved at "));
    // His shot at the jeep is annulled: his action file reports it so.
    if (spel.beurt.ExtVrijgeleide == turn::VrijgeleideGebruikt)
        spel.beurt.ExtVrijgeleide = turn::VrijgeleideAanvaard;
    // Only a jeep on the road can have been shot at; one in the HQ, on its island or out of
    // play stays where it is.
    if (!isRoadSquare(spel.state.VehPos(spel.Lok, Jeep))) {
        Logboek(QStringLiteral("safe-conduct for a jeep that is not on the road ignored at "));
        return;
    }
    turn::Jeep_Naar_Eiland(spel.state, pictures, spel.Lok);
}

} // namespace

void Beantwoord_Vraag(turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures, qint16 code,
                      const HinderlaagVraag& hinderlaag)
{
    const std::optional<Vraag> vraag = turn::vraagFromNumber(code);
    if (!vraag) {
        Logboek(QStringLiteral("question %1 of the opponent is unknown, file deleted at ").arg(code));
        return;
    }
    switch (*vraag) {
    case Vraag::JeepBeschoten:
        jeepBeschoten(spel, guards);
        return;
    case Vraag::VrijgeleideVerijdeld:
        vrijgeleideVerijdeld(spel);
        return;
    case Vraag::VrijgeleideAanvaard:
        vrijgeleideAanvaard(spel, pictures);
        return;
    case Vraag::HinderlaagVrijgeleide:
    case Vraag::VrijgeleideGeblokkeerd:
    case Vraag::HinderlaagContraSpionage:
        if (hinderlaag) {
            hinderlaag(*vraag);
            return;
        }
        Logboek(QStringLiteral("question %1 of the opponent is not handled here at ").arg(code));
        if (turn::expectsAnswer(*vraag))
            turn::Schrijf_Antwoord(guards, Antwoord::NietGebruikt);
        return;
    }
}

} // namespace opponent
