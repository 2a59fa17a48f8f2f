/*
 * Carries out the Radio Yambo cards that need no decision. A table links a card number to its
 * effect, to the army it takes and to whether the other copy repeats it. Both entry points go
 * through one routine that finds the row, runs the effect for the right army, redraws the counters
 * of both armies and checks the board in debug builds. The effects change the shared game state
 * directly or through the move and loss helpers, and leave the counters to that routine.
 */
#include "cards/radio_yambo_effects.h"

#include "board/board_graph.h"
#include "board/invariants.h"
#include "cards/company_loss.h"
#include "cards/radio_yambo_moves.h"

#include <array>

namespace cards {

using namespace board;

namespace {

constexpr qint16 KaartBeurten = 4;  // turns without fuel, turns asleep

// Where a card leaves a vehicle alone: its camp, the Stock, and for some cards its island.
bool inCampOrStock(const GameState& s, Leger a, int v)
{
    const Vak p = s.VehPos(a, v);
    return p == armySquares(a).camp || p == Arsenaal;
}

bool outOfAction(const GameState& s, Leger a, int v)
{
    // Adds the prison island to the places where a vehicle is left alone.
    return inCampOrStock(s, a, v) || s.VehPos(a, v) == armySquares(a).island;
}

// The vehicle's picture name and picture follow its new companies.
void showCompanies(GameState& s, turn::PiecePictures& pictures, Leger a, qint16 v)
{
    // The tag is built from the current company count, so CmpVeh must be changed before this call
    // or the picture shows the old number.
    s.Tag(a, v) = withCompanies(s.Tag(a, v), v, s.CmpVeh(a, v));
    pictures.setVehiclePicture(a, v, s.Tag(a, v));
}

// Named relative to the drawer and not as a fixed army, so the same row serves both copies.
enum class Doel { Drawer, Opponent };

struct KaartRegel {
    int card;
    KaartEffect effect;
    Doel acts;      // the army the effect takes
    bool mirrored;  // the other copy applies it too
};

// Cards 4, 6, 7, 12, 18 and 19 have no row and are therefore refused by both entry points. A row
// with false at the end is refused only when mirroring.
const std::array<KaartRegel, 14> Regels{{
    {1, Brandstofdienst, Doel::Drawer, false},
    {2, Luchtaanval, Doel::Opponent, true},
    {3, RaadVoorDeDienstplicht, Doel::Drawer, true},
    {5, Muiterij, Doel::Drawer, true},
    {8, MilitaireAanslag, Doel::Drawer, true},
    {9, Voedselvergiftiging, Doel::Drawer, true},
    {10, MilitaireAmbulance, Doel::Drawer, true},
    {11, TseTseVlieg, Doel::Drawer, false},
    {13, VerlovenIngetrokken, Doel::Drawer, true},
    {14, GeleKoorts, Doel::Drawer, true},
    {15, Nieuwjaarsfeest, Doel::Drawer, true},
    {16, Weerbericht, Doel::Drawer, true},
    {17, Carnavalsfeest, Doel::Drawer, true},
    {20, AlarmMijnopruimingsdienst, Doel::Drawer, true},
}};

const KaartRegel* regel(int card)
{
    for (const KaartRegel& r : Regels)
        if (r.card == card)
            return &r;
    return nullptr;
}

// Carries out the card's effect with `drawer` the drawer's army, then redraws the counters.
bool apply(turn::Spel& spel, turn::PiecePictures& pictures, int card, Leger drawer, bool mirror)
{
    const KaartRegel* r = regel(card);
    // Refused before anything is touched, so false means that neither the state nor the counters
    // changed.
    if (!r || (mirror && !r->mirrored))
        return false;
    // For card 2 the drawer's copy passes the army opposite Lok and the mirror the army opposite
    // Ext. For the other rows the drawer's army goes in as it is.
    r->effect(spel, pictures, r->acts == Doel::Drawer ? drawer : otherArmy(drawer));
    // Both armies are redrawn whatever the card, because an effect can reach the other side: card
    // 16 clears vehicles of either army.
    for (Leger a : Legers)
        pictures.countersChanged(a);
    checkInvariantsInDebug(spel.state, "a Radio Yambo card");
    return true;
}

} // namespace

void Brandstofdienst(turn::Spel& spel, turn::PiecePictures&, Leger army)
{
    // The count is set and not added to: with 1 turn left, a new card makes it 4 and not 5.
    spel.Brandstof(army) = KaartBeurten;
}

void Luchtaanval(turn::Spel& spel, turn::PiecePictures& pictures, Leger army)
{
    Verlies_Kompagnies(spel.state, pictures, army, 2);
}

void RaadVoorDeDienstplicht(turn::Spel& spel, turn::PiecePictures&, Leger army)
{
    // The move stops at what the reserve holds: with 2 companies there, 2 go to the camp and not
    // 3.
    moveCompanies(spel.state, army, &GameState::KompRes, &GameState::KompKmp, 3);
}

void Muiterij(turn::Spel& spel, turn::PiecePictures&, Leger army)
{
    // Prisoners go straight to the camp counter; the reserve is not involved.
    moveCompanies(spel.state, army, &GameState::KompPrs, &GameState::KompKmp, 2);
}

void MilitaireAanslag(turn::Spel& spel, turn::PiecePictures& pictures, Leger army)
{
    Verlies_Kompagnies(spel.state, pictures, army, 3);
}

void Carnavalsfeest(turn::Spel& spel, turn::PiecePictures& pictures, Leger army)
{
    Verlies_Kompagnies(spel.state, pictures, army, 3);
}

void Voedselvergiftiging(turn::Spel& spel, turn::PiecePictures& pictures, Leger army)
{
    GameState& s = spel.state;
    // Stops before the jeep, whose companies stay as they are.
    for (qint16 v = 0; v < Jeep; ++v) {
        // Only a vehicle that gives companies changes: one with 0 or 1 keeps its picture.
        if (inCampOrStock(s, army, v) || s.CmpVeh(army, v) <= 1)
            continue;
        // The camp is credited before the vehicle is cut to 1, because the share is worked out
        // from the old count. A vehicle with 4 companies gives 3 and keeps 1, so the total stays
        // equal.
        s.KompKmp(army) += qint16(s.CmpVeh(army, v) - 1);
        s.CmpVeh(army, v) = 1;
        showCompanies(s, pictures, army, v);
    }
}

void MilitaireAmbulance(turn::Spel& spel, turn::PiecePictures&, Leger army)
{
    moveCompanies(spel.state, army, &GameState::KompRes, &GameState::KompKmp, 2);
}

void VerlovenIngetrokken(turn::Spel& spel, turn::PiecePictures& pictures, Leger army)
{
    // Shares the routine of card 10, so a change to that effect changes this card as well.
    MilitaireAmbulance(spel, pictures, army);
}

void TseTseVlieg(turn::Spel& spel, turn::PiecePictures&, Leger army)
{
    // Walks the army's own road order from its far end back to 1, so the first match is the
    // vehicle furthest along. If none is found, Tsetse and TsetseVeh keep their values.
    for (int i = RoadSquareCount; i >= 1; --i) {
        const VakInhoud b = spel.state.Bezetting(VakVolgorde(army, i));
        // The square's code is read as an army and a vehicle only after it is known to be a
        // vehicle code. The jeep is passed over and the search goes on behind it.
        if (isVehicleCode(b) && occupantArmy(b) == army && occupantVehicle(b) != Jeep) {
            spel.Tsetse(army) = KaartBeurten;
            spel.TsetseVeh = qint16(occupantVehicle(b));
            return;
        }
    }
}

void GeleKoorts(turn::Spel& spel, turn::PiecePictures& pictures, Leger army)
{
    GameState& s = spel.state;
    for (qint16 v = 0; v < VehicleCount; ++v) {
        // Here the jeep is included. A vehicle without companies is skipped, so the count cannot
        // drop below 0; one with a single company ends at 0 and stays where it is.
        if (outOfAction(s, army, v) || s.CmpVeh(army, v) <= 0)
            continue;
        s.KompRes(army) += 1;
        s.CmpVeh(army, v) -= 1;
        showCompanies(s, pictures, army, v);
    }
}

void Nieuwjaarsfeest(turn::Spel& spel, turn::PiecePictures& pictures, Leger army)
{
    // The jeep is left out. The vehicles stay in play, so they take the plain card move without
    // the unloading that precedes a removal.
    for (qint16 v = 0; v < Jeep; ++v)
        if (!outOfAction(spel.state, army, v))
            cardMove(spel.state, pictures, army, v, armySquares(army).camp);
}

void Weerbericht(turn::Spel& spel, turn::PiecePictures& pictures, Leger)
{
    GameState& s = spel.state;
    for (const Vak sq : Kustweg) {
        // The code is copied before the moves below, which free the square; the army and vehicle
        // are both taken from this copy.
        const VakInhoud b = s.Bezetting(sq);
        if (!isVehicleCode(b))
            continue;
        const Leger a = occupantArmy(b);
        const qint16 v = qint16(occupantVehicle(b));
        // The camp comes first, so the companies get off there and the square is freed before the
        // vehicle goes to the Stock.
        passThroughCamp(s, pictures, a, v);
        toStock(s, pictures, a, v);
    }
}

void AlarmMijnopruimingsdienst(turn::Spel& spel, turn::PiecePictures& pictures, Leger army)
{
    GameState& s = spel.state;
    for (qint16 v = 6; v <= 9; ++v) {
        // A commando or genie with its own mine, or a genie with the enemy's.
        if (s.VehPos(army, v) == armySquares(army).camp || s.VehPos(army, v) == Arsenaal ||
            tagCargo(s.Tag(army, v), v) <= 0)
            continue;
        // Kept before the vehicle passes through its camp, where its companies get off. With 5 in
        // the camp and 3 aboard, the camp goes to 8, then back to 5, and the reserve gains 3. A
        // vehicle already in camp must be skipped above: it would hand nothing over, and the camp
        // would lose companies it never received.
        const qint16 companies = s.CmpVeh(army, v);
        passThroughCamp(s, pictures, army, v);
        // The companies the camp received are lost to the reserve.
        s.KompRes(army) += companies;
        s.KompKmp(army) -= companies;
        toStock(s, pictures, army, v);
    }
}

bool drawnCardEffect(turn::Spel& spel, turn::PiecePictures& pictures, int card)
{
    return apply(spel, pictures, card, spel.Lok, false);
}

bool mirroredCardEffect(turn::Spel& spel, turn::PiecePictures& pictures, int card)
{
    // The mirror flag makes cards 1 and 11 return false here, although they have a row.
    return apply(spel, pictures, card, spel.Ext, true);
}

QString radioYamboTitle(int card)
{
    static const std::array<const char*, 20> titles{
        "dringend brandstofdienst",
        "vertrouwelijk luchtaanval",
        "mededeling raad voor de dienstplicht",
        "speciaal algemene mobilisatie",
        "exclusief muiterij",
        "operatie luipaard",
        "stop brandinstrukties uitvoeren",
        "laatste nieuws militaire aanslag",
        "telex voedselvergiftiging",
        "voorrang militaire ambulance",
        "nieuwsbericht tse tse vlieg",
        "officieel ministerie van oorlog",
        "bericht verloven ingetrokken",
        "oproep van het rode kruis gele koorts",
        "nieuwsbericht nieuwjaarsfeest",
        "melding weerbericht",
        "rechtstreekse uitzending carnavalsfeest",
        "laatste nieuws hulp van de geallieerden",
        "zeer geheim spionage",
        "alarm mijnopruimingsdienst",
    };
    // Checked before the conversion to an unsigned index, where card 0 would turn into a huge
    // number.
    if (card < 1 || card > 20)
        return {};
    return QString::fromLatin1(titles[std::size_t(card - 1)]);
}

} // namespace cards
