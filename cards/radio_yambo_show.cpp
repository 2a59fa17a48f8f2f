/*
 * Shows the drawn card until its board message is answered, then sends it down one of four paths:
 * card 7, the look at the opponent's hand, a signal for cards with a choice, or the automatic
 * effects. The box is closed before the effect starts. Waits for the opponent's cards also end
 * when the game stops.
 */
#include "cards/radio_yambo_show.h"

#include "base/logboek.h"
#include "base/message_board.h"
#include "cards/card_boxes.h"
#include "cards/radio_yambo_effects.h"
#include "cards/radio_yambo_mirror.h"
#include "cards/stock_return.h"
#include "platform/message_box.h"
#include "platform/wait.h"

using turn::KompasKaart;

namespace {

constexpr KompasKaart BrandinstruktiesKaart = 7;
constexpr KompasKaart SpionageKaart = 19;

} // namespace

void RadioYamboShow::Toon_RadioYambo_Kaart()
{
    const KompasKaart card = spel_.beurt.Card;
    if (!turn::isRadioYambo(card)) {
        Logboek(QStringLiteral("no radio yambo card to show: %1 at ").arg(card));
        return;
    }

    // The card on screen until the player clicks the message board.
    views_.boxes.showCardText(cards::Box::RadioYambo, card);
    views_.boxes.setRadioYamboShown(true);
    views_.boxes.raiseRadioYambo();
    showBoardMessageAndWait(cards::radioYamboTitle(card) + QString::fromLatin1(cards::RadioYamboKlikTekst));
    views_.boxes.setRadioYamboShown(false);

    // The card carried out for the drawer.
    if (card == BrandinstruktiesKaart) {
        // Lok is the drawer on this copy; the mirror calls the same routine with Ext.
        cards::Brandinstrukties_Kaart(spel_, pictures_, spel_.Lok);
    } else if (card == SpionageKaart) {
        Geheime_Spionage();
    } else if (cards::isChoiceCard(card)) {
        // Only announced here: the choice, its waiting and its file belong to the receiver of the
        // signal.
        emit RadioYamboKeuze(card);
    } else {
        cards::drawnCardEffect(spel_, pictures_, card);
    }
}

void RadioYamboShow::Geheime_Spionage()
{
    const turn::Deck& deck = spel_.deck;
    const board::Leger ext = spel_.Ext;
    // An empty hand is reported and ends the card here, so the hand view is not opened with
    // nothing to show.
    if (deck.CardCnt(ext) <= 0) {
        platform::MsgBox(QStringLiteral("Uw tegenstander heeft momenteel geen Personnel kaarten in bezit."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                         QStringLiteral("Geheime Spionage"));
        return;
    }
    boxes_.setOpponentHandShown(true);
    // Hand slots count from 1, and the loop stops at HandSlots even if the count is higher. After
    // a stopped game the remaining waits end at once, so the loop runs out and the view is still
    // closed.
    for (int i = 1; i <= std::min<int>(deck.CardCnt(ext), turn::HandSlots); ++i) {
        boxes_.showOpponentCard(spel_.cardBox, deck.CardCrd(ext, i));
        // Until the player double-clicks the card away (or the game is stopped under it).
        platform::waitUntil([this] { return boxes_.opponentCardClosed() || !guards_.SpelActief; });
    }
    views_.panel.setShown(turn::PanelItem::Personnel, false);
    boxes_.setOpponentHandShown(false);
}
