#include "cards/personnel_announce.h"

#include "base/logboek.h"
#include "cards/personnel_effects.h"
#include "messages/message_file.h"
#include "platform/message_box.h"
#include "turn/counter_questions.h"

#include <functional>

namespace cards {

using message_file::MessageWriter;
using message_kinds::Kind;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using turn::Antwoord;
using turn::Vraag;

namespace {

const QString ContraSpionageTitel = QStringLiteral("Tegenstander kan over Contra Spionage beschikken");

// The shape all three exchanges share: the message is written, the notice shown (the message
// is already in the folder while it is open), the answer awaited; on answer 2 the counter card
// leaves the opponent's hand for the bottom of the deck.
TegenKaart askOpponent(turn::Spel& spel, Guards& guards, const std::function<void()>& writeMessage,
                       const QString& title, const QString& text, turn::KompasKaart counterCard)
{
    writeMessage();
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, title);
    const std::optional<Antwoord> answer = turn::Wacht_Op_Antwoord(guards);
    if (!answer)
        return TegenKaart::SpelGestopt;
    if (*answer != Antwoord::Gebruikt)
        return TegenKaart::NietGebruikt;
    // The opponent answers 2 only with the card in his hand, and both copies hold the same
    // hands; a hand recorded without it is logged and left alone, and the answer still stands,
    // as the opponent acts on it.
    if (!spel.deck.handCardUnderDeck(spel.Ext, counterCard))
        Logboek(QStringLiteral("opponent used card %1 that his hand does not hold at ").arg(counterCard));
    return TegenKaart::Gebruikt;
}

// Question 3 or 5, which get no answer: the opponent's deletion of the file is the signal.
bool tellOpponent(Guards& guards, Vraag v)
{
    return turn::awaitQuestionRead(guards, turn::Stel_Vraag(guards, v));
}

} // namespace

TegenKaart Meld_Personnel_Kaart(turn::Spel& spel, Guards& guards, qint16 CardCode)
{
    if (!message_file::Wacht_Op_Tegenspeler(guards))
        return TegenKaart::SpelGestopt;
    return askOpponent(
        spel, guards,
        [&] {
            // No pending file: the answer tells that the card file was read.
            MessageWriter pnu(Kind::PersonnelGebruikBestand);
            pnu.write("CARD", CardCode);
            pnu.write("V1", spel.PersVeh);
            pnu.write("V2", spel.PersVak);
            pnu.write("V3", 100);
            pnu.finish(guards);
        },
        ContraSpionageTitel,
        QStringLiteral("Uw tegenstander wordt op de hoogte gesteld dat u een Pesonnel kaart gebruikt. Deze kan over "
                       "Contra Spionage beschikken die uw kaart kan ontkrachten..."),
        turn::ContraSpionage);
}

TegenKaart Vraag_Vrijgeleide(turn::Spel& spel, Guards& guards)
{
    if (!message_file::Wacht_Op_Tegenspeler(guards))
        return TegenKaart::SpelGestopt;
    return askOpponent(
        spel, guards, [&] { turn::Stel_Vraag(guards, Vraag::HinderlaagVrijgeleide); },
        QStringLiteral("Jeep kan over een vrijgeleide beschikken"),
        QStringLiteral("Uw tegenstander wordt op de hoogte gesteld dat u zijn jeep belaagt met een hinderlaag. "
                       "Mogelijks beschikt de jeep over een vrijgeleide..."),
        turn::Vrijgeleide);
}

TegenKaart Vraag_Contra_Spionage(turn::Spel& spel, Guards& guards)
{
    // Asked right after question 4's answer: nothing of this side is pending.
    return askOpponent(
        spel, guards, [&] { turn::Stel_Vraag(guards, Vraag::HinderlaagContraSpionage); }, ContraSpionageTitel,
        QStringLiteral("Er wordt geinformeerd of uw tegenstander beschikt over Contra Spionage om uw Hinderlaag "
                       "kaart te ontkrachten..."),
        turn::ContraSpionage);
}

void hinderlaagOpJeep(turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures)
{
    const TegenKaart vrijgeleide = Vraag_Vrijgeleide(spel, guards);
    if (vrijgeleide == TegenKaart::SpelGestopt)
        return;

    // No safe-conduct: the opponent may still annul the ambush with his card 24.
    if (vrijgeleide == TegenKaart::NietGebruikt) {
        if (Vraag_Contra_Spionage(spel, guards) == TegenKaart::NietGebruikt)
            ambush(spel.state, pictures, spel.Lok, board::Jeep);
        return;
    }

    // The safe-conduct stands unless the local player voids it with his card 24, the one card
    // left in his hand after the ambush card.
    bool verijdeld = false;
    if (spel.deck.CardCnt(spel.Lok) == 1 && spel.deck.CardCrd(spel.Lok, 1) == turn::ContraSpionage) {
        verijdeld = MsgBox(QString::fromLatin1(SafeConductCounterQuestion), MsgButtons::YesNo, MsgIcon::Question,
                           QString::fromLatin1(SafeConductTitle)) == MsgResult::Yes;
        if (verijdeld)
            spel.deck.handCardUnderDeck(spel.Lok, turn::ContraSpionage);
    } else {
        MsgBox(QString::fromLatin1(SafeConductNotice), MsgButtons::Ok, MsgIcon::Exclamation,
               QString::fromLatin1(SafeConductTitle));
    }

    if (verijdeld) {
        if (tellOpponent(guards, Vraag::VrijgeleideGeblokkeerd))
            ambush(spel.state, pictures, spel.Lok, board::Jeep);
    } else if (tellOpponent(guards, Vraag::VrijgeleideAanvaard)) {
        jeepSafeConductHome(spel.state, pictures, spel.Lok);
    }
}

} // namespace cards
