/*
 * Handles the three ambush questions put to the player whose jeep was ambushed.
 * Beantwoord_Hinderlaag picks a handler by question; each logs the event, shows the opponent's
 * card in the Personnel box, settles the outcome and hides the box again. Questions 4 and 6 write
 * exactly one answer, through useCard or directly as not used, while the blocked safe-conduct
 * writes none. The deck and the board are changed through spel, so the order of card moves matters
 * to both hands.
 */
#include "cards/ambush_answers.h"

#include "base/logboek.h"
#include "cards/card_boxes.h"
#include "cards/personnel_effects.h"
#include "cards/personnel_mirror.h"
#include "platform/message_box.h"

namespace cards {

using namespace board;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using turn::Antwoord;
using turn::Vraag;

namespace {

const QString AttackTitle = QStringLiteral("Jeep wordt aangevallen!");

bool ask(const char* question)
{
    return MsgBox(QString::fromUtf8(question), MsgButtons::YesNo, MsgIcon::Question, AttackTitle) == MsgResult::Yes;
}

// The local player uses counter card c: answer 2, and c leaves his hand for the bottom of the
// deck.
void useCard(turn::Spel& spel, Guards& guards, turn::KompasKaart c, const QString& logLine)
{
    // The answer is written before the hand changes; callers have already made sure that the local
    // hand holds c.
    turn::Schrijf_Antwoord(guards, Antwoord::Gebruikt);
    spel.deck.handCardUnderDeck(spel.Lok, c);
    Logboek(logLine);
}

// The opponent's card c goes from his hand under the deck; one his hand does not hold moves
// nothing.
void opponentCardUnderDeck(turn::Spel& spel, turn::KompasKaart c)
{
    if (!spel.deck.handCardUnderDeck(spel.Ext, c))
        Logboek(QStringLiteral("opponent used card %1 that his hand does not hold; the deck is kept at ").arg(c));
}

void hidePersonnel(const CardViews& views)
{
    // Hides the panel item but leaves the card number that showPersonnelCard stored in the card
    // box.
    views.panel.setShown(turn::PanelItem::Personnel, false);
}

void logAmbush()
{
    Logboek(QStringLiteral("my jeep is heading into an ambush at "));
    LogboekRaw(QStringLiteral("opponent used personnel card 25"));
}

// The local jeep is destroyed by the ambush, as card 25 destroys any vehicle. Only a jeep on the
// road can have been ambushed.
void destroyJeep(turn::Spel& spel, turn::PiecePictures& pictures)
{
    // Tested when the jeep is about to be destroyed, so a jeep in a camp, an HQ or elsewhere off
    // the road squares is left alone and the event is only logged.
    if (!isRoadSquare(spel.state.VehPos(spel.Lok, Jeep))) {
        Logboek(QStringLiteral("ambush on a jeep that is not on the road ignored at "));
        return;
    }
    ambush(spel.state, pictures, spel.Ext, Jeep);
}

void hinderlaagVrijgeleide(const CardViews& views, turn::Spel& spel, Guards& guards)
{
    logAmbush();
    opponentCardUnderDeck(spel, Hinderlaag);
    showPersonnelCard(views, spel.cardBox, Hinderlaag);
    // A null question means that card 29 is not in the hand: no dialog appears and the answer is
    // "not used" straight away.
    const char* question = safeConductQuestion(spel.deck, spel.Lok);
    if (question && ask(question))
        useCard(spel, guards, Vrijgeleide, QStringLiteral("using personnel card number 29 against the ambush at "));
    else
        turn::Schrijf_Antwoord(guards, Antwoord::NietGebruikt);
    hidePersonnel(views);
}

void vrijgeleideGeblokkeerd(const CardViews& views, turn::Spel& spel, turn::PiecePictures& pictures)
{
    Logboek(QStringLiteral("external player anulled my card 29 with card number 24 at "));
    opponentCardUnderDeck(spel, ContraSpionage);
    showPersonnelCard(views, spel.cardBox, ContraSpionage);
    // The player is told first; the jeep leaves the board after this call returns.
    MsgBox(QStringLiteral("Uw tegenstander heeft uw Vrijgeleide geblokkeerd met zijn Contra Spionage."), MsgButtons::Ok,
           MsgIcon::Exclamation, QStringLiteral("Jeep wordt toch vernietigd"));
    destroyJeep(spel, pictures);
    hidePersonnel(views);
}

void hinderlaagContraSpionage(const CardViews& views, turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures)
{
    logAmbush();
    // Card 25 is only shown here; hinderlaagVrijgeleide is the handler that puts it under the
    // deck.
    showPersonnelCard(views, spel.cardBox, Hinderlaag);
    // The hand is tested first, so a player without card 24 gets no dialog and counts as having
    // declined.
    const bool use = spel.deck.holds(spel.Lok, ContraSpionage)
                     && ask("Uw jeep kwam in een hinderlaag terecht, u beschikt over Contra Spionage. Wilt u die gebruiken?");
    if (use)
        useCard(spel, guards, ContraSpionage, QStringLiteral("using personnel card number 24 against the ambush at "));
    else
        turn::Schrijf_Antwoord(guards, Antwoord::NietGebruikt);
    // Declining settles the ambush at once: the answer is written above and then the local board
    // loses the jeep. With card 24 used, the jeep stays where it is.
    if (!use)
        destroyJeep(spel, pictures);
    hidePersonnel(views);
}

} // namespace

const char* safeConductQuestion(const turn::Deck& deck, Leger lok)
{
    if (!deck.holds(lok, Vrijgeleide))
        return nullptr;
    // With a single card in the hand, which the test above showed to be the 29, there can be no
    // card 24 to mention.
    if (deck.CardCnt(lok) == 1)
        return "Uw jeep kwam in een hinderlaag terecht, u beschikt over een vrijgeleide. Wilt u die gebruiken?";
    // Holding both cards, the player has to know that No here does not give up card 24, whose use
    // is asked about separately in hinderlaagContraSpionage.
    if (deck.holds(lok, ContraSpionage))
        return "Uw jeep kwam in een hinderlaag terecht, u beschikt over een vrijgeleide, maar ook over contra spionage. "
               "Als u liever contra spionage, of geen van beide wilt gebruiken, antwoord dan neen op de volgende vraag: "
               "Wilt u de vrijgeleide gebruiken?";
    return "Uw jeep kwam in een hinderlaag terecht, u beschikt over een vrijgeleide, . Wilt u die gebruiken?";
}

void Beantwoord_Hinderlaag(const CardViews& views, turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures, Vraag vraag)
{
    switch (vraag) {
    case Vraag::HinderlaagVrijgeleide:
        hinderlaagVrijgeleide(views, spel, guards);
        return;
    case Vraag::VrijgeleideGeblokkeerd:
        vrijgeleideGeblokkeerd(views, spel, pictures);
        return;
    case Vraag::HinderlaagContraSpionage:
        hinderlaagContraSpionage(views, spel, guards, pictures);
        return;
    default:
        return;
    }
}

} // namespace cards
