#include "turn/safe_conduct.h"

#include "base/logboek.h"
#include "platform/message_box.h"
#include "turn/counter_questions.h"
#include "turn/jeep_island.h"

namespace turn {

using namespace board;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

const QString VrijgeleideTitel = QStringLiteral("Jeep heeft vrijgeleide!");

// The exchange runs only for the local player's own shot at the opponent's jeep, when the
// opponent holds a card and the shooter does not hold the one card 29 himself.
bool exchangeRuns(const Spel& spel, Leger Army, qint16 TargetVeh)
{
    return Army == spel.Lok && TargetVeh == Jeep && spel.deck.CardCnt(spel.Ext) >= 1
           && !spel.deck.holds(spel.Lok, Vrijgeleide);
}

// The shooter may void the safe-conduct with his card 24: true when he holds it and says Yes.
bool counterWithContraSpionage(const Spel& spel)
{
    if (!spel.deck.holds(spel.Lok, ContraSpionage))
        return false;
    const QString how = spel.deck.CardCnt(spel.Lok) == 1 ? QStringLiteral("mits") : QStringLiteral("door");
    const QString text = QStringLiteral("De jeep beschikt over een vrijgeleide, maar dit kan worden verijdeld %1 uw "
                                        "contra spionage. Wilt u die gebruiken?")
                             .arg(how);
    return MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, VrijgeleideTitel) == MsgResult::Yes;
}

// The shot is recorded as annulled in the slot of the action being carried out.
void annulAction(TurnFields& beurt)
{
    switch (beurt.BeurtStatus) {
    case Steen1EersteBord:
    case Steen2EersteBord:
    case BeideStenenBord:
        beurt.Act1 = Onderschept;
        break;
    case Steen2TweedeBord:
    case Steen1TweedeBord:
        beurt.Act2 = Onderschept;
        break;
    default:
        break;
    }
}

} // namespace

bool Vraag_Vrijgeleide_Schot(Spel& spel, Guards& guards, PiecePictures& pictures, Leger Army, qint16 TargetVeh)
{
    if (!exchangeRuns(spel, Army, TargetVeh))
        return true;

    // Ask whether the jeep has a safe-conduct.
    Stel_Vraag(guards, Vraag::JeepBeschoten);
    MsgBox(QStringLiteral("Er wordt geinformeerd of uw tegenstander beschikt over een vrijgeleide omdat zijn jeep "
                          "wordt aangevallen..."),
           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Jeep kan over een vrijgeleide beschikken"));
    const std::optional<Antwoord> answer = Wacht_Op_Antwoord(guards);
    if (!answer)
        return false;
    if (*answer != Antwoord::Gebruikt)
        return true;

    // The card 29 leaves the opponent's hand for the bottom of the deck. An answer 2 from a
    // hand that holds no 29 cannot be honoured: the shot goes ahead, as the other copy's replay
    // of it will also do.
    if (!spel.deck.handCardUnderDeck(spel.Ext, Vrijgeleide)) {
        Logboek(QStringLiteral("opponent used card 29 that his hand does not hold, shot goes ahead at "));
        return true;
    }

    // The shooter voids the safe-conduct with his card 24: the shot goes ahead.
    if (counterWithContraSpionage(spel)) {
        const QString vraag = Stel_Vraag(guards, Vraag::VrijgeleideVerijdeld);
        spel.deck.handCardUnderDeck(spel.Lok, ContraSpionage);
        return awaitQuestionRead(guards, vraag);
    }

    // The safe-conduct stands: no shot, the jeep goes home.
    MsgBox(QStringLiteral("Uw tegenstander heeft een vrijgeleide voor zijn jeep gebruikt."), MsgButtons::Ok,
           MsgIcon::Exclamation, VrijgeleideTitel);
    if (!awaitQuestionRead(guards, Stel_Vraag(guards, Vraag::VrijgeleideAanvaard)))
        return false;
    Jeep_Naar_Eiland(spel.state, pictures, spel.Ext);
    annulAction(spel.beurt);
    return false;
}

VrijgeleideVraag vrijgeleideVraag(Spel& spel, Guards& guards, PiecePictures& pictures)
{
    return [&spel, &guards, &pictures](Leger Army, qint16 TargetVeh) {
        return Vraag_Vrijgeleide_Schot(spel, guards, pictures, Army, TargetVeh);
    };
}

} // namespace turn
