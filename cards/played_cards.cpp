#include "cards/played_cards.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "board/kaart_bestand.h"
#include "widgets/controls.h"
#include "widgets/picture.h"

#include <QFrame>

using namespace turn;

QString personnelPrompt(KompasKaart card)
{
    static const char* const names[] = {
        "camouflage", "uitwisseling van gevangenen", "landingsvaartuigen", nullptr, "hinderlaag", "helikopter",
        "luchtlandingstroepen", "militaire politie", nullptr, "mijnopruimingsdienst", "marine luchtvaartdienst",
        "verbindingsdienst",
    };
    if (!isPersonnel(card) || !names[personnelCode(card) - 1])
        return {};
    return QStringLiteral("personnel - ") + QString::fromLatin1(names[personnelCode(card) - 1]) +
           QStringLiteral(" - klik op deze boodschap om uw Personnel kaart uit te voeren");
}

void Gebruik_Personnel_Kaart(Controls& ui, Spel& spel, Guards& guards)
{
    const GuardHold playing(guards, &Guards::PersBezig);
    const QString prompt = personnelPrompt(spel.beurt.Card);
    if (!prompt.isEmpty())
        global().BoardMessage = Format_Board_Message(prompt);
    waitForBoardClick();
    ui.Personnel->hide();
}
