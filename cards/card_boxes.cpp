/*
 * Controls what the two card boxes show and how they react to a double-click. The Personnel box
 * closes on one only while its images carry the tag that setOpponentHandShown gives them; closing
 * sets opponentCardClosed_, which showOpponentCard clears for the next card. The Radio Yambo box
 * instead changes sides, with RadioYamboRechts as the record of where it stands.
 */
#include "cards/card_boxes.h"

using cards::Box;
using turn::PanelItem;

namespace {

const QString SpionageTag = QStringLiteral("DK");
const QString SluitTekst = QStringLiteral("Dubbelklik op deze kaart om te sluiten.");
const QString NaarRechtsTekst = QStringLiteral("Dubbelklik om deze kaart naar rechts te verplaatsen");
const QString NaarMiddenTekst = QStringLiteral("Dubbelklik om deze kaart naar het midden te verplaatsen");

} // namespace

void cards::showPersonnelCard(const CardViews& views, turn::CardBox& box, turn::KompasKaart card)
{
    views.boxes.showCardText(Box::Personnel, card);
    box.card = card;
    views.panel.setShown(PanelItem::Personnel, true);
}

void CardBoxes::init()
{
    // Sets the flag and the matching hint without moving the box, which must therefore already
    // stand centred.
    RadioYamboRechts = false;
    views_.boxes.setHint(Box::RadioYambo, NaarRechtsTekst);
}

void CardBoxes::imgPersonnel_DblClick() { closePersonnel(imgPersonnelTag); }
void CardBoxes::imgPersTekst_DblClick() { closePersonnel(imgPersTekstTag); }
void CardBoxes::imgRadioYambo_DblClick() { moveRadioYambo(); }
void CardBoxes::imgRaYaTekst_DblClick() { moveRadioYambo(); }

void CardBoxes::setOpponentHandShown(bool shown)
{
    imgPersonnelTag = imgPersTekstTag = shown ? SpionageTag : QString();
    views_.boxes.setHint(Box::Personnel, shown ? SluitTekst : QString());
}

void CardBoxes::showOpponentCard(turn::CardBox& box, turn::KompasKaart card)
{
    // Cleared before the card appears, so that a close of the previous card is not taken for a
    // close of this one.
    opponentCardClosed_ = false;
    cards::showPersonnelCard(views_, box, card);
    views_.panel.raisePersonnel();
}

void CardBoxes::closePersonnel(const QString& tag)
{
    if (tag != SpionageTag)
        return;
    views_.panel.setShown(PanelItem::Personnel, false);
    opponentCardClosed_ = true;
}

void CardBoxes::moveRadioYambo()
{
    views_.boxes.setRadioYamboShown(false);
    // The place comes from the flag, not from the widget, so a layout that placed the box anew
    // never leaves the two out of step for more than one double-click.
    RadioYamboRechts = !RadioYamboRechts;
    // Place and hint both follow the flipped flag: from centred it becomes true, the box goes
    // right and the hint offers the middle.
    views_.boxes.placeRadioYambo(RadioYamboRechts);
    views_.boxes.setHint(Box::RadioYambo, RadioYamboRechts ? NaarMiddenTekst : NaarRechtsTekst);
    views_.boxes.setRadioYamboShown(true);
}
