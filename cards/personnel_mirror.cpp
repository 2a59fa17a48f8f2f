/*
 * Carries out on the waiting copy a Personnel card that the opponent has played, and answers
 * whether the local player countered it. Spiegel_Personnel_Kaart checks the received values, puts
 * the played card under the deck and looks up the code's row in mirroredCards for the frames and
 * texts. The effect is applied only after the box is closed, so the frames mark the pieces where
 * they stand before the card works. Both ways out end in one Schrijf_Antwoord, also for refused
 * values and for codes without a row.
 */
#include "cards/personnel_mirror.h"

#include "base/logboek.h"
#include "board/game_state.h"
#include "board/board_geometry.h"
#include "cards/personnel_effects.h"
#include "cards/personnel_picks.h"
#include "platform/message_box.h"
#include "turn/counter_questions.h"
#include "turn/mines.h"

namespace cards {

using namespace board;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// What the red frame marks for a card.
enum class RedFrame { None, OpponentVehicle, LocalVehicle, LocalMine };

// What this side shows and says for each code the opponent may announce.
struct MirroredCard {
    // The card number minus 20, so 5 stands for card 25. mirroredCard returns the first match, so
    // a second row with the same code would never be reached.
    int code;
    RedFrame red;
    bool blueOnSquare;  // the blue frame on the target square
    const char* log;
    const char* questionTitle;
    const char* infoTitle;
    const char* question;  // with Contra Spionage in the hand
    const char* info;      // without it
};

// The texts stand as the players know them, misspellings included.
const MirroredCard mirroredCards[] = {
    {1, RedFrame::OpponentVehicle, false,
     "opponent uses card 21 for sending up to 2 compagnies to one of his vehicles at ",
     "Personnel - Camouflage", "Personnel - Camouflage",
     "De kaart 'Camouflage' laat de tegenstander toe 2 kompagnieën te sturen naar het rood gemerkt voertuig. Wil je dit verijdelen met je kaart 'Contra Spionage'?",
     "De kaart 'Camouflage' laat de tegenstander toe 2 kompagnieën te sturen naar het rood gemerkt voertuig."},
    {2, RedFrame::None, false,
     "opponent uses card 22 for exchanging 2 compagnies in prison at ",
     "Personnel - Uitwisseling gevangenen", "Personnel - Uitwisseling gevangenen",
     "Tenzij u de kaart 'Contra Spionage' gebruikt, mogen er 2 gevangen kompagniëen uitgewisseld worden. Wilt u deze kaart gebruiken?",
     "Dank zij een vredesconferentie worden tot 2 gevangen kompagnieën uitgewisseld."},
    {3, RedFrame::OpponentVehicle, true,
     "opponent uses card 23 for embarking one of his vehicles somewhere on the coastline at ",
     "Personnel - Landingsvaartuigen", "Personnel - Landingsvaartuigen",
     "De tegenstander gaat het rood gemerkt voertuig middels landingsvaartuigen naar het blauw gemerkt vakje brengen. Wilt u de kaart 'Contra Spionage' gebruiken om dit te voorkomen?",
     "De tegenstander gaat het rood gemerkt voertuig middels landingsvaartuigen naar het blauw gemerkt vakje brengen."},
    {5, RedFrame::LocalVehicle, false,
     "opponent uses card 25 to destroy one of my vehicles in an ambush at ",
     "Personnel - Hinderlaag", "Personnel - Hinderlaag",
     "Het rood gemerkt voertuig dreigt in een hinderlaag van de vijand terecht te komen. Wilt u dit verijdelen door uw kaart 'Contra spionage' te gebruiken?",
     "Het rood gemerkt voertuig is in een hinderlaag van de vijand terecht te komen en wordt samen met de manschappen vernietigd."},
    {6, RedFrame::OpponentVehicle, true,
     "opponent uses card 26 for dropping one of his vehicles to or from the HQ to or from any other field at ",
     "Pesonnel - Helikopter", "Personnel - Helikopter",
     "Wilt u de kaart 'Contra Spionage' gebruiken om te verhinderen dat de vijand zijn rood gemerkt voertuig verplaatst naar het blauw gemerkt vakje of HQ?",
     "Dank zij de 'Vliegende Banaan' verplaats de tegenstander zijn rood gemerkt voeruig naar het blauw gemerkt vakje of HQ."},
    {7, RedFrame::OpponentVehicle, true,
     "opponent uses card 27 for dropping one of his vehicles from an airport to any other field at ",
     "Personnel - Luchtlandingstroepen", "Personnel - Luchtlandingstroepen",
     "Het op het vliegveld staand roodgemerkt vijandelijk voertuig zal worden neergelaten op het blauw gemerkt vakje. Wilt u uw kaart 'Contra Spionage' gebruiken om dit te verhinderen?",
     "Het op het vliegveld staand roodgemerkt vijandelijk voertuig zal worden neergelaten op het blauw gemerkt vakje."},
    {8, RedFrame::None, false,
     "opponent uses card 28 to stop my escaping compagnies and send them back to prison at ",
     "Personnel - Militaire Politie", "Personnel - Militaire Politie",
     "Wilt u uw kaart 'Contra Spionage' aanwenden zodat uw jeep niet terug moet worden gestuurd naar het gevangenenkamp?",
     "Door ingrijpen van de Militaire Politie wordt uw jeep met ontsnapte gevangenen onderschept en terug naar het gevangenenkamp gestuurd."},
    {10, RedFrame::LocalMine, false,
     "opponent uses card 30 to demine on of my planted mines at ",
     "Personnel - Mijnopruimingsdienst", "Personnel - Mijnopruimingsdienst",
     "De door u (rood gemerkte) geplaatste mijn dreigt door een verzetsgroep onschadelijk te worden gemaakt. Wilt u dit plan dwarsbomen door uw 'Contra Spionage' te gebruiken?",
     "De door u (rood gemerkte) geplaatste mijn werd door een verzetsgroep onschadelijk gemaakt."},
    {11, RedFrame::OpponentVehicle, true,
     "opponent uses card 31 for transferring one of his vehicles from a harbour to another harbour or airport at ",
     "Personnel - Marine luchtvaartdienst", "Personnel - Marine luchtvaartdienst",
     "Het rood gemerkt voertuig staat op het punt in te schepen op het vliegdekschep 'Admiraal' om zo het blauw gemerkt vakje te bereiken. Wilt u dit inschepen beletten door uw 'Contra Spionage' te gebruiken?",
     "Het rood gemerkt voertuig is ingescheept op het vliegdekschep 'Admiraal' om zo het blauw gemerkt vakje te bereiken."},
    {12, RedFrame::OpponentVehicle, true,
     "opponent uses card 32 for dropping one of his vehicles at the HQ to a strategic point at ",
     "Personnel - Verbindingsdienst", "Personnel - Verbindingsdienst",
     "De verbindingsdienst van de luchtmacht gaat het rood gemerkt voertuig verplaatsen naar het blauw gemerkt vakje. Wilt u uw 'Contra Spionage' gebruiken om dit te verbieden?",
     "De verbindingsdienst van de luchtmacht gaat het rood gemerkt voertuig verplaatsen naar het blauw gemerkt vakje."},
};

// Searches by code because the row index cannot be derived from it: codes 4 and 9 have no row, so
// code 5 sits in the fourth. A null result is a normal outcome that the caller must test.
const MirroredCard* mirroredCard(int code)
{
    for (const MirroredCard& c : mirroredCards)
        if (c.code == code)
            return &c;
    return nullptr;
}

// The hit rectangle of square s, where the blue frame marks the card's target.
turn::PicturePlace squareRectangle(Vak s)
{
    // The place is a corner followed by a size, not two corners: a square from 40 to 70 across
    // gives left 40 and width 30.
    return {{double(VakLinks(s)), double(VakBoven(s))},
            {double(VakRechts(s) - VakLinks(s)), double(VakOnder(s) - VakBoven(s))}};
}

// Shows the frames that the row asks for and leaves the others as they are. PersVeh is a vehicle
// number of the opponent's army or of ours, depending on the row; checkMirroredCard has already
// bounded it for the rows that frame a vehicle.
void showFrames(turn::BoardFrames& frames, const turn::Spel& spel, const MirroredCard& card)
{
    using turn::BoardFrame;
    const qint16 veh = spel.PersVeh;
    switch (card.red) {
    case RedFrame::None:
        break;
    case RedFrame::OpponentVehicle:
        frames.frameVehicle(BoardFrame::Red, spel.Ext, veh);
        frames.setShown(BoardFrame::Red, true);
        break;
    case RedFrame::LocalVehicle:
        frames.frameVehicle(BoardFrame::Red, spel.Lok, veh);
        frames.setShown(BoardFrame::Red, true);
        break;
    case RedFrame::LocalMine: {
        // The card names the mine by its square, but the frame needs its index in our own mine
        // list. A negative index means that no mine was found there; the box then still appears,
        // without a red frame.
        const int i = turn::findMine(spel.state.mijnen(spel.Lok), spel.PersVak);
        if (i >= 0) {
            frames.frameMine(BoardFrame::Red, spel.Lok, i);
            frames.setShown(BoardFrame::Red, true);
        }
        break;
    }
    }
    // Independent of the red frame: code 3 shows both, code 5 only the red one and code 2 neither.
    // For the helicopter the square can also be the opponent's HQ.
    if (card.blueOnSquare) {
        frames.framePlace(BoardFrame::Blue, squareRectangle(Vak(spel.PersVak)));
        frames.setShown(BoardFrame::Blue, true);
    }
}

// Tells the player what the card does; asks, when he holds card 24, whether to counter it.
// True when he counters it.
bool tellOrAsk(const MirroredCard& card, bool heeftContraSpionage)
{
    // Without card 24 there is nothing to decide, so the box has only an Ok button and its result
    // is not used.
    if (!heeftContraSpionage) {
        MsgBox(QString::fromUtf8(card.info), MsgButtons::Ok, MsgIcon::Exclamation, QString::fromUtf8(card.infoTitle));
        return false;
    }
    // Only Yes counts as countering; another result lets the card through. The hand is not touched
    // here, so the caller must still take card 24 out of it.
    return MsgBox(QString::fromUtf8(card.question), MsgButtons::YesNo, MsgIcon::Question,
                  QString::fromUtf8(card.questionTitle))
           == MsgResult::Yes;
}

} // namespace

QString checkMirroredCard(const GameState& s, Leger ext, int code, int v1, int v2)
{
    if (QString problem = checkPersonnelFile(s, ext, code, v1, v2); !problem.isEmpty())
        return problem;
    // The acting copy sends an ambush on the jeep to hinderlaagOpJeep instead of
    // Meld_Personnel_Kaart, so it does not belong in a card file. Other codes may name the jeep.
    if (code + 20 == Hinderlaag && v1 == Jeep)
        return QStringLiteral("an ambush on the jeep comes through the jeep questions");
    return {};
}

// The opponent is the actor throughout: spel.Ext goes into the check, the deck move and the
// effect, while spel.Lok supplies only the counter card. The board must still be in the state from
// before the card, because the check tests whether the picks are legal on it.
void Spiegel_Personnel_Kaart(turn::BoardFrames& frames, turn::Spel& spel, Guards& guards, turn::PiecePictures& pictures)
{
    const int code = spel.beurt.Card;
    // Comes before any change, because the steps below use the values as card, vehicle and square
    // without testing them again.
    if (const QString problem = checkMirroredCard(spel.state, spel.Ext, code, spel.PersVeh, spel.PersVak);
        !problem.isEmpty()) {
        Logboek(QStringLiteral("opponent's personnel card not followed (%1) at ").arg(problem));
        // A refusal gets the same answer as a card that was not countered, on which the acting
        // copy goes on to apply its effect. Neither the deck nor the board has changed here.
        turn::Schrijf_Antwoord(guards, turn::Antwoord::NietGebruikt);
        return;
    }
    // The check has limited the code to 1..12, so the cast yields a card from 21 to 32.
    const turn::KompasKaart played = turn::KompasKaart(code + 20);

    // The played card leaves his hand for the bottom of the deck, as on his copy.
    if (!spel.deck.handCardUnderDeck(spel.Ext, played))
        Logboek(QStringLiteral("opponent played card %1 that his hand does not hold; the deck is kept at ").arg(played));

    // Read before the box opens, and it only chooses between the question and the plain message.
    // Whether the counter succeeds is settled later, by the deck.
    const bool heeftContraSpionage = spel.deck.holds(spel.Lok, turn::ContraSpionage);
    bool geannuleerd = false;

    // Codes without a box (the counter cards) go straight to the answer.
    if (const MirroredCard* card = mirroredCard(code)) {
        // The log text is decoded as Latin-1 and the box texts as UTF-8, so an accented letter
        // belongs only in the latter; in a log text it would come out garbled.
        Logboek(QString::fromLatin1(card->log));
        showFrames(frames, spel, *card);
        if (tellOrAsk(*card, heeftContraSpionage)) {
            // A Yes is not enough: the card is annulled only if card 24 could really be moved from
            // the hand to the deck. Otherwise the flag stays false, the effect is applied and the
            // answer says not countered.
            geannuleerd = spel.deck.handCardUnderDeck(spel.Lok, turn::ContraSpionage);
            if (!geannuleerd)
                Logboek(QStringLiteral("card 24 is no longer in the hand at "));
        }
        // The acting copy makes the same call with its Lok as actor, and only when the answer is
        // NietGebruikt. The condition here and the answer below must therefore follow the same
        // flag, or the two boards would drift apart.
        if (!geannuleerd)
            applyPersonnelCard(spel.state, pictures, spel.Ext, played, spel.PersVeh, Vak(spel.PersVak));
    }

    // The answer.
    frames.setShown(turn::BoardFrame::Red, false);
    // Both frames are hidden whatever the row showed, so codes without frames or without a row
    // need no case of their own.
    frames.setShown(turn::BoardFrame::Blue, false);
    if (geannuleerd)
        Logboek(QStringLiteral("using personnel card number 24 to annul opponents card at "));
    turn::Schrijf_Antwoord(guards, geannuleerd ? turn::Antwoord::Gebruikt : turn::Antwoord::NietGebruikt);
}

} // namespace cards
