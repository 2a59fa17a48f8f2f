/*
 * Runs the Radio Yambo cards that need a decision, on both copies of the game. On the drawer's
 * side the companies move first, then the pick fields of the turn are cleared, a counter or flag
 * opens the picking, and a wait lasts until that is closed again. The picks then go out as one
 * record, also when there was nothing to pick. On the other side the received values are checked
 * as a whole before they touch the board, and the outcome is logged.
 */
#include "cards/radio_yambo_choice.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "cards/stock_return.h"
#include "messages/message_file.h"
#include "platform/wait.h"

namespace cards {

using namespace board;
using message_file::MessageWriter;
using message_kinds::Kind;

namespace {

constexpr int RecordCompleet = 100;

bool anyLeopardPick(const GameState& s, Leger victim)
{
    for (int v = 0; v < VehicleCount; ++v)
        if (isLeopardPick(s, victim, v))
            return true;
    return false;
}

} // namespace

QString radioYamboChoicePrompt(int card, int picks)
{
    if (card == OperatieLuipaard)
        return QStringLiteral("U mag een voertuig van de tegenstander uit het spel nemen. dubbelklik op het gewenste voertuig.");
    if (card == AlgemeneMobilisatie)
        return QStringLiteral("U mag een voertuig naar je kamp overbrengen vanuit de 'stock'. dubbelklik op het gewenste voertuig.");
    // A count of zero or less gives an empty prompt, as does a card that takes nothing from the
    // Stock.
    if (!isStockCard(card) || picks <= 0)
        return {};
    return picks == 1
               ? QStringLiteral("U mag je voertuig naar je kamp overbrengen vanuit de 'Stock'. dubbelklik op het voertuig.")
               : QStringLiteral("U mag twee voertuigen naar je kamp overbrengen vanuit de 'Stock'. dubbelklik op de "
                                "gewenste voertuigen.");
}

// The card is checked first, so a number without a choice is logged and leaves the board, the turn
// and the opponent untouched.
void RadioYamboChoice::RadioYamboKeuze(qint16 card)
{
    if (!isChoiceCard(card)) {
        Logboek(QStringLiteral("radio yambo card %1 has no choice at ").arg(card));
        return;
    }
    GameState& s = spel_.state;
    const Leger drawer = spel_.Lok;
    turn::TurnFields& t = spel_.beurt;
    // Both start as no vehicle and keep that value when nothing can be picked. The record then
    // tells the other copy so.
    qint16 v1 = GeenVoertuig;
    qint16 v2 = GeenVoertuig;

    if (card == OperatieLuipaard) {
        // An opponent without a vehicle in play leaves nothing to pick: the wait would never end.
        if (anyLeopardPick(s, otherArmy(drawer))) {
            global().BoardMessage = Format_Board_Message(radioYamboChoicePrompt(card, 1));
            // Cleared before the wait, so a vehicle number left from an earlier step cannot be
            // sent as this pick.
            t.Veh1 = -1;
            spel_.KiesVijand = true;
            if (!awaitPicks())
                return;
            v1 = t.Veh1;
        }
    } else {
        mobilise(s, drawer, card);
        pictures_.countersChanged(drawer);
        // Counted before the player picks, since each pick takes a vehicle out of the Stock. With
        // an empty Stock this is 0 and the wait is skipped.
        const int picks = stockPicks(s, drawer, card);
        if (picks > 0) {
            t.Veh1 = -1;
            t.Veh2 = -1;
            spel_.StockKeuzes = qint16(picks);
            global().BoardMessage = Format_Board_Message(radioYamboChoicePrompt(card, picks));
            if (!awaitPicks())
                return;
            // Of two picks the first went to Veh2, the second to Veh1.
            v1 = t.Veh1;
            if (picks == 2)
                v2 = t.Veh2;
        }
    }
    // Reached without picks too: a stock card still moves companies, and the other copy must
    // repeat that.
    sendChoice(card, v1, v2);
}

bool RadioYamboChoice::awaitPicks()
{
    // Both kinds of pick share this wait: StockKeuzes must have dropped to 0 and KiesVijand must
    // be off. A stopped game also ends it, which is why SpelActief is tested again below.
    platform::waitUntil([this] { return !guards_.SpelActief || (spel_.StockKeuzes <= 0 && !spel_.KiesVijand); });
    global().BoardMessage.clear();
    if (guards_.SpelActief)
        return true;
    // A stopped game leaves no pick open for the next one.
    spel_.StockKeuzes = 0;
    spel_.KiesVijand = false;
    return false;
}

void RadioYamboChoice::sendChoice(qint16 card, qint16 v1, qint16 v2)
{
    // The card's ".ryc" goes first: written over an unread one, a later draw would be lost.
    if (!message_file::Wacht_Op_Tegenspeler(guards_))
        return;
    MessageWriter ray(Kind::RadioYamboKeuzeBestand);
    ray.write("CARD", card);
    ray.write("V1", v1);
    ray.write("V2", v2);
    ray.write("V3", RecordCompleet);
    global().BoardMessage = Format_Board_Message(QString::fromLatin1(RadioYamboKeuzeWachtTekst));
    ray.finish(guards_);
    // The second wait comes after the record is finished, so the routine returns only when this
    // wait is over.
    message_file::Wacht_Op_Tegenspeler(guards_);
}

void RadioYamboChoice::Spiegel_RadioYambo_Keuze(qint16 veh1, qint16 veh2)
{
    const RayKeuze keuze{spel_.beurt.Card, veh1, veh2};
    // A faulty record is refused before mirrorChoice runs, so not even the companies move for it.
    if (const QString fault = rayFault(keuze); !fault.isEmpty()) {
        Logboek(QStringLiteral("radio yambo choice not carried out: %1 at ").arg(fault));
        return;
    }
    const KeuzeUitkomst out = mirrorChoice(spel_.state, pictures_, spel_.Ext, keuze);
    for (qint16 v : out.placed)
        Logboek(stockReturnLogText(keuze.card, v));
    if (out.removed >= 0)
        Logboek(QString::fromLatin1(LuipaardLogTekst));
    // A skipped vehicle does not undo the rest of the choice; it only gets its own log line.
    for (const QString& skipped : out.skipped)
        Logboek(QStringLiteral("radio yambo choice skipped: %1 at ").arg(skipped));
}

} // namespace cards
