/*
 * Turns a card number from 1 to 32 into its Dutch title and effect, its foot line and its relative
 * file name. Two constant tables hold one title and effect per row, and a row's position is its
 * only link to a card number, so inserting or moving a row renumbers the cards after it. The
 * functions share no state and can be called in any order: the card drawing takes the texts and
 * foot line, and the code that writes the installed data takes the file name.
 */
#include "tools/cards.h"

namespace art {
namespace {

// Radio Yambo messages, cards 1..20: the title the message board also shows, then the effect.
const char* const RadioYambo[20][2] = {
    {"Dringend: brandstofdienst",
     "De brandstofbevoorrading ligt stil. Uw voertuigen kunnen de volgende drie beurten niet rijden. Schieten mag wel."},
    {"Vertrouwelijk: luchtaanval",
     "Uw luchtmacht bombardeert de vijand. Uw tegenstander verliest 2 kompagnieën."},
    {"Mededeling: raad voor de dienstplicht",
     "Een nieuwe lichting rekruten. Tot 3 kompagnieën uit uw reserve komen naar uw kamp."},
    {"Speciaal: algemene mobilisatie",
     "Tot 3 kompagnieën uit uw reserve komen naar uw kamp, en u haalt één voertuig uit het arsenaal terug naar uw kamp."},
    {"Exclusief: muiterij",
     "Muiterij bij de bewakers! Tot 2 van uw gevangen kompagnieën ontsnappen naar uw kamp."},
    {"Operatie luipaard",
     "Een geheime operatie: u neemt één voertuig van uw tegenstander naar keuze uit het spel."},
    {"Stop: brandinstrukties uitvoeren",
     "Brandalarm! Uw voertuigen in uw HQ en op de twee uitgangen van uw HQ keren terug naar uw kamp."},
    {"Laatste nieuws: militaire aanslag",
     "Een aanslag treft uw leger. U verliest 3 kompagnieën."},
    {"Telex: voedselvergiftiging",
     "Bedorven rantsoenen! In elk van uw voertuigen buiten het kamp (niet de jeep) blijft één kompagnie; de zieken gaan naar uw kamp."},
    {"Voorrang: militaire ambulance",
     "De gewonden zijn genezen. Tot 2 kompagnieën uit uw reserve komen naar uw kamp."},
    {"Nieuwsbericht: tse tse vlieg",
     "De bemanning van uw verst opgerukte voertuig (niet de jeep) slaapt drie beurten door tse tse vliegen en kan niets doen."},
    {"Officieel: ministerie van oorlog",
     "Eén kompagnie uit uw reserve komt naar uw kamp, en u haalt tot twee voertuigen uit het arsenaal terug naar uw kamp."},
    {"Bericht: verloven ingetrokken",
     "Alle verloven zijn ingetrokken. Tot 2 kompagnieën uit uw reserve komen naar uw kamp."},
    {"Oproep van het rode kruis: gele koorts",
     "Elk van uw voertuigen op het speelveld verliest één kompagnie aan uw reserve; uw jeep verliest één bevrijde gevangene."},
    {"Nieuwsbericht: nieuwjaarsfeest",
     "Iedereen viert feest: al uw voertuigen buiten het kamp (niet de jeep) keren terug naar uw kamp."},
    {"Melding: weerbericht",
     "Storm aan de kust! Elk voertuig op een kustweg, van beide legers, gaat uit het spel. Een vlag aan boord gaat terug naar de vlaggenreserve."},
    {"Rechtstreekse uitzending: carnavalsfeest",
     "Uw troepen vieren carnaval en komen niet terug. U verliest 3 kompagnieën."},
    {"Laatste nieuws: hulp van de geallieerden",
     "Eén kompagnie uit uw reserve komt naar uw kamp, en u haalt tot twee voertuigen uit het arsenaal terug naar uw kamp."},
    {"Zeer geheim: spionage",
     "Uw spionnen tonen u de Personnel kaarten die uw tegenstander in handen heeft."},
    {"Alarm: mijnopruimingsdienst",
     "Elke commando of genie van u met een mijn aan boord gaat uit het spel; zijn kompagnieën gaan naar uw reserve."},
};

// Personnel cards, cards 21..32: played before rolling the dice, except Contra spionage (24) and
// Vrijgeleide (29), which answer what the enemy does.
const char* const Personnel[12][2] = {
    {"Camouflage",
     "Tot twee kompagnieën uit uw kamp stappen in één van uw voertuigen, zolang er plaats is."},
    {"Uitwisseling van gevangenen",
     "Beide legers krijgen evenveel gevangen kompagnieën terug in hun kamp, hoogstens twee."},
    {"Landingsvaartuigen",
     "Een voertuig op een haven landt op een vrij vakje van een kustweg of op uw eigen vlaggenreserve."},
    {"Contra spionage",
     "Verijdel een Personnel kaart van uw tegenstander op het ogenblik dat hij ze gebruikt."},
    {"Hinderlaag",
     "Vernietig een vijandelijk voertuig dat voorbij uw voorposten in uw hinderlaag staat."},
    {"Helikopter",
     "Vlieg een eigen voertuig naar uw HQ, of van uw HQ naar een vrij vakje. Ook de jeep met gevangenen."},
    {"Luchtlandingstroepen",
     "Een voertuig op een luchthaven wordt gedropt op een vrij vakje, in uw kamp of in uw HQ."},
    {"Militaire Politie",
     "De jeep van uw tegenstander wordt aangehouden: terug naar zijn eiland, zijn bevrijde gevangenen weer gevangen."},
    {"Vrijgeleide",
     "Wordt uw jeep aangevallen, dan keert hij veilig terug naar zijn eiland en brengt zijn gevangenen naar huis."},
    {"Mijnopruimingsdienst",
     "Ruim een vijandelijke mijn op het speelveld op; de mijn komt in uw kamp."},
    {"Marine luchtvaartdienst",
     "Een voertuig op een haven vliegt naar de andere haven of naar een vrije luchthaven."},
    {"Verbindingsdienst",
     "Een voertuig op uw HQ gaat naar een vrij strategisch punt."},
};

} // namespace

// The table bytes are decoded as UTF-8 because the texts hold letters such as ë and é, which take
// two bytes each; read as Latin-1, each would show as two wrong characters.
CardText cardText(int n)
{
    // Card numbers start at 1 and rows at 0, so card 1 reads row 0 and card 20 reads row 19.
    // Testing both bounds keeps the index inside the table.
    if (n >= 1 && n <= 20)
        return {QString::fromUtf8(RadioYambo[n - 1][0]), QString::fromUtf8(RadioYambo[n - 1][1])};
    // The second table starts again at row 0 for card 21: card 24 reads row 3 and card 32 reads
    // row 11, the last. A longer table needs a new upper bound here and in the loop that writes
    // the card files.
    if (n >= 21 && n <= 32)
        return {QString::fromUtf8(Personnel[n - 21][0]), QString::fromUtf8(Personnel[n - 21][1])};
    // A number outside 1..32 gives two null strings instead of a read beyond a table.
    return {};
}

// Depends on the number alone and does not look at the tables, so a changed card text does not
// change its foot line.
QString personnelFooter(int n)
{
    // These are rows 3 and 8 of the Personnel table, the two cards played in reply to an enemy
    // move. The numbers are tied to those positions, so moving either row means changing this test
    // as well.
    if (n == 24 || n == 29)
        return QStringLiteral("deze kaart gebruikt u als antwoord op de vijand");
    return QStringLiteral("speel deze kaart voor u de dobbelstenen gooit");
}

// The result has no leading slash, so the caller can join it to the program folder. The kompas
// folder has to exist before a file is written under this name.
QString cardFile(int n)
{
    // The number is padded to two digits with zeros, so card 7 gives raya_07.gif and card 20 gives
    // raya_20.gif.
    if (n <= 20)
        return QStringLiteral("kompas/raya_%1.gif").arg(n, 2, 10, QLatin1Char('0'));
    // Personnel files count from 1 again: card 21 gives pers_01.gif and card 32 gives pers_12.gif.
    // The picture's heading also subtracts 20, so the number in the file name and the printed
    // number agree.
    return QStringLiteral("kompas/pers_%1.gif").arg(n - 20, 2, 10, QLatin1Char('0'));
}

} // namespace art
