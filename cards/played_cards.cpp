/*
 * Builds the board text of a Radio Yambo card and runs its display. The card number comes from the
 * turn's Card field and selects both the picture loaded into the box and the title on the message
 * board. The display blocks on that board message and then hides the box; the card's effect is not
 * carried out here.
 */
#include "cards/played_cards.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "board/kaart_bestand.h"
#include "widgets/controls.h"
#include "widgets/picture.h"

#include <QFrame>

using namespace turn;

QString radioYamboBoardText(KompasKaart card)
{
    static const char* const titles[] = {
        "dringend brandstofdienst", "vertrouwelijk luchtaanval", "mededeling raad voor de dienstplicht",
        "speciaal algemene mobilisatie", "exclusief muiterij", "operatie luipaard",
        "stop brandinstrukties uitvoeren", "laatste nieuws militaire aanslag", "telex voedselvergiftiging",
        "voorrang militaire ambulance", "nieuwsbericht tse tse vlieg", "officieel ministerie van oorlog",
        "bericht verloven ingetrokken", "oproep van het rode kruis gele koorts", "nieuwsbericht nieuwjaarsfeest",
        "melding weerbericht", "rechtstreekse uitzending carnavalsfeest", "laatste nieuws hulp van de geallieerden",
        "zeer geheim spionage", "alarm mijnopruimingsdienst",
    };
    if (!isRadioYambo(card))
        return {};
    // Cards count from 1 and the table from 0, so card 1 reads titles[0] and card 20 reads
    // titles[19]. The check above keeps the index inside the table.
    return QString::fromLatin1(titles[card - 1]) +
           QStringLiteral(" - klik op deze boodschap om de Radio Yambo kaart te sluiten en uit te voeren");
}

void Toon_RadioYambo_Kaart(Controls& ui, const Spel& spel)
{
    const KompasKaart card = spel.beurt.Card;
    if (!isRadioYambo(card)) {
        LogboekRaw(QStringLiteral("no radio yambo card to show: ") + QString::number(card));
        return;
    }
    ui.imgRaYaTekst->loadPicture(global().AppPath + board::KaartBestand(card));
    ui.RadioYambo->show();
    ui.RadioYambo->raise();
    // The box must be visible and on top before this call, because nothing after it runs until the
    // message is answered.
    showBoardMessageAndWait(radioYamboBoardText(card));
    ui.RadioYambo->hide();
}
