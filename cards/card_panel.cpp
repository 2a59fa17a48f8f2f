#include "cards/card_panel.h"

#include "cards/card_boxes.h"
#include "cards/personnel_picks.h"
#include <optional>

using namespace turn;

bool playableBeforeRoll(const Spel& spel, KompasKaart card)
{
    return cards::hasLegalTarget(spel.state, spel.Lok, card);
}

CardPanel::CardPanel(const cards::CardViews& views, Spel& spel)
    : views_(views)
    , spel_(spel)
{
}

int CardPanel::shownSlot() const
{
    return spel_.cardBox.slot;
}

KompasKaart CardPanel::shownCard() const
{
    const int slot = shownSlot();
    if (slot == DrawnCardSlot)
        return spel_.beurt.Card;
    if (slot < 1 || slot > HandSlots)
        return 0;
    return spel_.deck.CardCrd(spel_.Lok, slot);
}

void CardPanel::openView(int slot, KompasKaart card)
{
    TurnPanel& panel = views_.panel;
    panel.setShown({PanelItem::KK1, PanelItem::KK2, PanelItem::cmdGooi}, false);
    for (PanelItem b : {PanelItem::cmdKompasSluit, PanelItem::cmdKompasGebruik})
        panel.showAndEnable(b);
    // A counter card, or a card without a target, is shown but cannot be played now.
    if (spel_.beurt.BeurtStatus == KaartBekijken && !playableBeforeRoll(spel_, card))
        panel.setEnabled(PanelItem::cmdKompasGebruik, false);
    panel.setEnabled(PanelItem::cmdEindeBeurt, false);
    cards::showPersonnelCard(views_, spel_.cardBox, card);
    panel.raisePersonnel();
    spel_.cardBox.slot = slot;
}

namespace {

// The state a thumbnail click leads to, and the caption of the card button; nothing in any
// state where the thumbnail has no meaning. `handSlot` is false for KK3, which serves only the
// exchange.
std::optional<BeurtFase> viewState(BeurtFase s, bool handSlot)
{
    if (s == BeurtStart && handSlot)
        return KaartBekijken;
    if (s == VerwerpWacht1)
        return Verwerpen1;
    if (s == VerwerpWacht2)
        return Verwerpen2;
    return std::nullopt;
}

} // namespace

void CardPanel::openHandSlot(int slot)
{
    const auto to = viewState(spel_.beurt.BeurtStatus, true);
    if (!to)
        return;
    spel_.beurt.BeurtStatus = *to;
    views_.panel.setGebruikCaption(*to == KaartBekijken ? QStringLiteral("Gebruik") : QStringLiteral("Verwerp"));
    openView(slot, spel_.deck.CardCrd(spel_.Lok, slot));
}

void CardPanel::KK1_Click()
{
    openHandSlot(1);
}

void CardPanel::KK2_Click()
{
    openHandSlot(2);
}

void CardPanel::KK3_Click()
{
    const auto to = viewState(spel_.beurt.BeurtStatus, false);
    if (!to)
        return;
    spel_.beurt.BeurtStatus = *to;
    views_.panel.setGebruikCaption(QStringLiteral("Verwerp"));
    openView(DrawnCardSlot, spel_.beurt.Card);
}

void CardPanel::cmdKompasSluit_Click()
{
    TurnFields& b = spel_.beurt;
    TurnPanel& panel = views_.panel;
    if (b.BeurtStatus == KaartBekijken) {
        b.BeurtStatus = BeurtStart;
        panel.setShown(PanelItem::cmdGooi, true);
        panel.setEnabled(PanelItem::cmdEindeBeurt, true);
    } else if (b.BeurtStatus == Verwerpen1 || b.BeurtStatus == Verwerpen2) {
        b.BeurtStatus = b.BeurtStatus == Verwerpen1 ? VerwerpWacht1 : VerwerpWacht2;
        panel.setShown(PanelItem::KK3, true);
        panel.setShown(PanelItem::cmdGooi, false);
        panel.setEnabled(PanelItem::cmdEindeBeurt, false);
    } else {
        return;
    }
    panel.setShown(PanelItem::Personnel, false);
    panel.setShown(PanelItem::KK1, true);
    if (spel_.deck.CardCnt(spel_.Lok) == 2)
        panel.setShown(PanelItem::KK2, true);
    panel.setShown({PanelItem::cmdKompasSluit, PanelItem::cmdKompasGebruik}, false);
}

void CardPanel::cmdKompasGebruik_Click()
{
    TurnFields& b = spel_.beurt;
    switch (b.BeurtStatus) {
    case KaartBekijken:
        // Counter cards act when the opponent asks; playing one now would never be announced
        // and the two decks would drift apart. A card without a target would wait for ever
        // for its pick once spent.
        if (playableBeforeRoll(spel_, shownCard()))
            b.BeurtStatus = KaartGebruiken;
        break;
    case Verwerpen1:
        b.BeurtStatus = KompasTrekken2;
        break;
    case Verwerpen2:
        b.BeurtStatus = BeurtEinde;
        break;
    default:
        break;
    }
}
