/*
 * Carries the card box calls out on the widgets: the card text picture, the tooltips, and the
 * visibility, stacking and place of the Radio Yambo box. Box::Personnel selects the Personnel
 * pictures and any other value the Radio Yambo ones.
 */
#include "app/card_box_controls.h"

#include "base/global.h"
#include "board/board_geometry.h"
#include "board/kaart_bestand.h"
#include "app/window_layout.h"
#include "widgets/controls.h"
#include "widgets/picture.h"
#include "widgets/twips.h"

#include <QFrame>

using cards::Box;

void CardBoxControls::showCardText(Box box, turn::KompasKaart card)
{
    Picture* text = box == Box::Personnel ? ui_.imgPersTekst : ui_.imgRaYaTekst;
    text->loadPicture(global().AppPath + board::KaartBestand(card));
}

void CardBoxControls::setHint(Box box, const QString& hint)
{
    const bool personnel = box == Box::Personnel;
    for (Picture* image : {personnel ? ui_.imgPersonnel : ui_.imgRadioYambo, personnel ? ui_.imgPersTekst : ui_.imgRaYaTekst})
        image->setToolTip(hint);
}

void CardBoxControls::setRadioYamboShown(bool shown)
{
    ui_.RadioYambo->setVisible(shown);
}

void CardBoxControls::raiseRadioYambo()
{
    ui_.RadioYambo->raise();
}

void CardBoxControls::placeRadioYambo(bool rechts)
{
    constexpr double width = window_layout::RadioYamboSize.width;
    // Against the right edge, or centred with the fraction dropped: a spare width of 4001 gives a
    // left of 2000. The box keeps its present top.
    const double left = rechts ? board::SpeelveldBreedte - width : double(int((board::SpeelveldBreedte - width) / 2));
    twips::move(ui_.RadioYambo, left, twips::geometry(ui_.RadioYambo).top);
}
