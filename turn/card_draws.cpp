#include "turn/card_draws.h"

#include "base/logboek.h"
#include "messages/message_file.h"
#include "platform/message_box.h"
#include "turn/state_wait.h"
#include "turn/turn_messages.h"

using namespace turn;
using message_file::Wacht_Op_Tegenspeler;

namespace {
const QString PersonnelTitle = QStringLiteral("Personnel kaart");
} // namespace

CardDraws::CardDraws(TurnPanel& panel, Spel& spel, Guards& guards, QObject* parent)
    : QObject(parent)
    , panel_(panel)
    , spel_(spel)
    , guards_(guards)
{
}

bool CardDraws::isDrawState(BeurtFase s)
{
    return s >= KompasTrekken1 && s <= VerwerpWacht2;
}

BeurtFase CardDraws::afterDraw(BeurtFase s)
{
    return s < KompasTrekken2 ? KompasTrekken2 : BeurtEinde;
}

void CardDraws::process(BeurtFase s)
{
    switch (s) {
    case KompasTrekken1:
        panel_.setShown({PanelItem::Dice_1, PanelItem::Dice_2, PanelItem::MiniDice_1, PanelItem::MiniDice_2,
                         PanelItem::DiceKader},
                        false);
        kompasTrekken(s);
        break;
    case KompasTrekken2:
        kompasTrekken(s);
        break;
    case RadioYambo1:
    case RadioYambo2:
        radioYambo(s);
        break;
    case Personnel1:
    case Personnel2:
        personnel(s);
        break;
    case DerdeKaart1:
    case DerdeKaart2:
        derdeKaart(s);
        break;
    case Verwerpen1:
    case Verwerpen2:
        verwerpen(s);
        break;
    case VerwerpWacht1:
    case VerwerpWacht2:
        verwerpWacht(s);
        break;
    default:
        break;
    }
}

void CardDraws::logNextCard() const
{
    LogboekRaw(QStringLiteral("next compas card is number %1").arg(spel_.deck.topCard()));
}

// At most two draws a turn: cards earned beyond two are not drawn.
void CardDraws::kompasTrekken(BeurtFase s)
{
    TurnFields& b = spel_.beurt;
    const KompasKaart top = spel_.deck.topCard();
    if (b.KaartenTeTrekken <= 0 || !isKompasKaart(top)) {
        if (b.KaartenTeTrekken > 0)
            LogboekRaw(QStringLiteral("no compas card left to draw"));
        b.BeurtStatus = BeurtEinde;
        return;
    }
    const bool first = s == KompasTrekken1;
    if (isRadioYambo(top))
        b.BeurtStatus = first ? RadioYambo1 : RadioYambo2;
    else
        b.BeurtStatus = first ? Personnel1 : Personnel2;
    b.KaartenTeTrekken -= 1;
}

// A Radio Yambo card goes under the deck, is announced and is carried out at once.
void CardDraws::radioYambo(BeurtFase s)
{
    if (!Wacht_Op_Tegenspeler(guards_))
        return;
    Deck& deck = spel_.deck;
    spel_.beurt.Card = deck.topCard();
    Logboek(QStringLiteral("taking compas card number %1 at ").arg(spel_.beurt.Card));
    deck.Bovenste_Kaart_Onderaan();
    logNextCard();
    writeRadioYamboBestand(guards_, spel_.beurt.Card);
    emit Toon_RadioYambo_Kaart();
    spel_.beurt.BeurtStatus = afterDraw(s);
}

// A Personnel card goes into the hand; a third one must be exchanged first.
void CardDraws::personnel(BeurtFase s)
{
    Deck& deck = spel_.deck;
    const Leger lok = spel_.Lok;
    if (deck.CardCnt(lok) >= HandSlots) {
        platform::MsgBox(QStringLiteral("U hebt een 3e Personnel kaart getrokken. U mag er slechts twee houden, dus kan "
                                        "je je kaarten bekijken en kiezen welke je niet wilt behouden."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, PersonnelTitle);
        spel_.beurt.BeurtStatus = s == Personnel1 ? DerdeKaart1 : DerdeKaart2;
        return;
    }
    const KompasKaart card = deck.topCard();
    deck.takeTopCard(lok);
    Logboek(QStringLiteral("taking compas card number %1 at ").arg(card));
    if (!Wacht_Op_Tegenspeler(guards_))
        return;
    writePersonnelTrekBestand(guards_, card);
    logNextCard();
    platform::MsgBox(QStringLiteral("U hebt een Personnel kaart getrokken. U kan die bekijken vanaf het begin van uw "
                                    "volgende beurt."),
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, PersonnelTitle);
    spel_.beurt.BeurtStatus = afterDraw(s);
}

// The drawn card stays on top of the deck while the player chooses which card goes back.
void CardDraws::derdeKaart(BeurtFase s)
{
    spel_.beurt.Card = spel_.deck.topCard();
    Logboek(QStringLiteral("taking compas card number %1 at ").arg(spel_.beurt.Card));
    LogboekRaw(QStringLiteral("3rd personnel card, this or another card must be returned"));
    panel_.setEnabled({PanelItem::KK1, PanelItem::KK2, PanelItem::KK3}, true);
    spel_.beurt.BeurtStatus = s == DerdeKaart1 ? VerwerpWacht1 : VerwerpWacht2;
    emit KK3_Click();
}

void CardDraws::verwerpen(BeurtFase s)
{
    // The stop button is out of reach since the roll, so only the card panel or his stop moves
    // on from here.
    waitForNewState(guards_, spel_.beurt, s);
    const BeurtFase sentBack = afterDraw(s);
    if (spel_.beurt.BeurtStatus != sentBack)
        return;  // "Sluit": back to the three thumbnails, or his stop

    panel_.setShown({PanelItem::Personnel, PanelItem::KK3}, false);
    panel_.setShown({PanelItem::KK1, PanelItem::KK2}, true);
    panel_.setShown({PanelItem::cmdKompasSluit, PanelItem::cmdKompasGebruik}, false);

    if (!Wacht_Op_Tegenspeler(guards_))
        return;
    Deck& deck = spel_.deck;
    const Leger lok = spel_.Lok;
    const KompasKaart drawn = spel_.beurt.Card;
    const int n = spel_.cardBox.slot;
    if (n >= 1 && n <= HandSlots) {
        writePersonnelRuilBestand(guards_, deck.CardCrd(lok, n), drawn, n == 1 ? RuilKeuze::Plaats1 : RuilKeuze::Plaats2);
        // The hand card takes the drawn card's place on top of the deck.
        deck.swapWithTop(lok, n);
    } else {
        writePersonnelRuilBestand(guards_, drawn, drawn, RuilKeuze::NieuweKaartTerug);
    }
    Logboek(QStringLiteral("returning compas card number %1 at ").arg(deck.topCard()));
    spel_.beurt.Card = deck.topCard();
    deck.Bovenste_Kaart_Onderaan();
    logNextCard();
}

// The view is closed, the card to send back not yet chosen: only the thumbnails move on.
void CardDraws::verwerpWacht(BeurtFase s)
{
    waitForNewState(guards_, spel_.beurt, s);
}
