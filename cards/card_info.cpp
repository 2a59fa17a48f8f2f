/*
 * Looks up the fixed title and explanation of a Personnel card by number and shows them in a
 * message box. The number becomes an index into one constant table, and a number outside it yields
 * empty strings. The click handler takes an empty title as the sign that there is nothing to show,
 * so no box opens then. Nothing here keeps state or changes the card box.
 */
#include "cards/card_info.h"

#include "platform/message_box.h"

namespace cards {

namespace {

// Titles and texts of the twelve Personnel cards, 21 first.
struct InfoText {
    // Both pointers refer to string literals, which last as long as the program, so the table can
    // be constexpr; the QStrings are made on lookup.
    const char* title;
    const char* text;
};
// The position is the only link between a text and its card: index 0 is card 21 and index 11 is
// card 32. An entry inserted or removed in the middle gives every later card the wrong text.
constexpr InfoText InfoTexts[] = {
    {"Info: Camouflage",
     "Bij gebruik van deze kaart dient u een voertuig aan te wijzen. Afhankelijk van het aantal beschikbare vrije "
     "plaatsen in het voertuig, en het aantal beschikbare kompagnieën in uw kamp worden er tot maximum twee "
     "kompagnieën aan het voertuig toegevoegd."},
    {"Info: Uitwisseling van gevangenen",
     "Aangezien deze kaart een uitwisseling betreft, doe je er best aan om het aantal gevangen kompagnieën van je "
     "tegenstander te bekijken, want er worden niet meer kompagnieën uitgewisseld dan mogelijk is, met een maximum "
     "van 2."},
    {"Info: Landingsvaartuigen",
     "Als u deze kaart gebruikt, duidt u eerst het betreffende voertuig aan, en vervolgens de bestemming."},
    {"Info: Contra spionage",
     "Deze kaart kan enkel worden gebruikt om het gebruik van een Personnel kaart door je tegenstander te "
     "verijdelen. U wordt gevraagd of u deze kaart wilt gebruiken zodra je tegenstander aangeeft een personnel "
     "kaart te gebruiken, en welke zijn bedoelingen daarmee zijn."},
    {"Info: Hinderlaag",
     "Hiermee kunt u een voertuig dat voorbij je voorposten is gekomen vernietigen. Dat voertuig wordt dus uit het "
     "spel genomen, alsook de aanwezige kompagnieën."},
    {"Info: Helikopter",
     "Deze kaart geeft je veel vrijheid om een voertuig van of naar het hoofdkwartier te verplaatsen. Je kan zelfs "
     "de Jeep met krijgsgevangenen van het gevangenen eiland naar het hoofdkwartier overplaatsen."},
    {"Info: Luchtlandingstroepen",
     "Net als de kaart 'Helikopter' biedt deze kaart ruime mogelijkheden. De enige vereiste is dat het voertuig "
     "zich op één van de 4 luchthavens moet bevinden."},
    {"Info: Militaire Politie",
     "Deze kaart is geen aanval op de Jeep maar een aanhouding. De kaart 'Vrijgeleide' kan deze kaart niet "
     "verijdelen."},
    {"Info: Vrijgeleide",
     "Enkel als je Jeep wordt aangevallen kan je deze kaart gebruiken. Dit geldt ook als de tegenstander de kaart "
     "'Hinderlaag' gebruikt tegen je Jeep."},
    {"Info: Mijnopruimingsdienst",
     "Gewoon de betreffende mijn aanduiden, en klaar is Kees. Let wel, enkel tegen vijandelijke mijnen te "
     "gebruiken."},
    {"Info: Marine luchtvaartdienst",
     "Deze kaart is iets beperkter dan sommige andere kaarten qua verplaatsingsmogelijkheden, maar kan best heel "
     "nuttig zijn. Gewoon voertuig en daarna bestemming aanduiden."},
    {"Info: Verbindingsdienst",
     "Iets beperkter dan de kaart 'Helikopter' maar biedt sowieso de mogelijkheid tot een verrassingsaanval met een "
     "uitweg indien de aanval niet slaagt."},
};

constexpr int EerstePersonnelKaart = 21;

} // namespace

CardInfo personnelInfo(int card)
{
    const int i = card - EerstePersonnelKaart;
    // Both bounds are tested before the table is read: card 0 gives -20 and card 33 gives 12, and
    // both return empty texts. The upper bound follows the length of the table.
    if (i < 0 || i >= int(std::size(InfoTexts)))
        return {};
    // The texts hold letters such as ë and é, which take two bytes each in UTF-8; read as Latin-1
    // they would show as two wrong characters.
    return {QString::fromUtf8(InfoTexts[i].title), QString::fromUtf8(InfoTexts[i].text)};
}

void cmd_Info_Click(const turn::CardBox& box)
{
    const CardInfo info = personnelInfo(box.card);
    if (info.title.isEmpty())
        return;
    // The message box takes the text first and the title last, the reverse of the order in
    // CardInfo.
    platform::MsgBox(info.text, platform::MsgButtons::Ok, platform::MsgIcon::Information, info.title);
}

} // namespace cards
