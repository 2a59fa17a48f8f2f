#include "cards/card_boxes.h"

#include "base/global.h"
#include "board/board_geometry.h"
#include "board/kaart_bestand.h"
#include "board/window_layout.h"
#include "widgets/controls.h"
#include "widgets/picture.h"
#include "widgets/twips.h"

#include <QFrame>

namespace {

const QString SpionageTag = QStringLiteral("DK");
const QString SluitTekst = QStringLiteral("Dubbelklik op deze kaart om te sluiten.");
const QString NaarRechtsTekst = QStringLiteral("Dubbelklik om deze kaart naar rechts te verplaatsen");
const QString NaarMiddenTekst = QStringLiteral("Dubbelklik om deze kaart naar het midden te verplaatsen");

} // namespace

void cards::showPersonnelCard(Controls& ui, turn::CardBox& box, turn::KompasKaart card)
{
    ui.imgPersTekst->loadPicture(global().AppPath + board::KaartBestand(card));
    box.card = card;
    ui.Personnel->show();
}

void CardBoxes::init()
{
    RadioYamboRechts = false;
    for (Picture* image : {ui_.imgRadioYambo, ui_.imgRaYaTekst})
        image->setToolTip(NaarRechtsTekst);
}

void CardBoxes::imgPersonnel_DblClick() { closePersonnel(imgPersonnelTag); }
void CardBoxes::imgPersTekst_DblClick() { closePersonnel(imgPersTekstTag); }
void CardBoxes::imgRadioYambo_DblClick() { moveRadioYambo(); }
void CardBoxes::imgRaYaTekst_DblClick() { moveRadioYambo(); }

void CardBoxes::setOpponentHandShown(bool shown)
{
    imgPersonnelTag = imgPersTekstTag = shown ? SpionageTag : QString();
    for (Picture* image : {ui_.imgPersonnel, ui_.imgPersTekst})
        image->setToolTip(shown ? SluitTekst : QString());
}

void CardBoxes::closePersonnel(const QString& tag)
{
    if (tag == SpionageTag)
        ui_.Personnel->hide();
}

void CardBoxes::moveRadioYambo()
{
    constexpr double width = window_layout::RadioYamboSize.width;
    ui_.RadioYambo->hide();
    // The place comes from the flag, not from the widget, so a layout that placed the box anew
    // never leaves the two out of step for more than one double-click.
    RadioYamboRechts = !RadioYamboRechts;
    const double left = RadioYamboRechts ? board::SpeelveldBreedte - width
                                         : double(int((board::SpeelveldBreedte - width) / 2));
    twips::move(ui_.RadioYambo, left, twips::geometry(ui_.RadioYambo).top);
    for (Picture* image : {ui_.imgRadioYambo, ui_.imgRaYaTekst})
        image->setToolTip(RadioYamboRechts ? NaarMiddenTekst : NaarRechtsTekst);
    ui_.RadioYambo->show();
}
