#include "turn/vehicle_choice.h"

#include "base/guards.h"
#include "board/board_geometry.h"
#include "platform/message_box.h"
#include "turn/action_rules.h"
#include "turn/move.h"
#include "turn/shot.h"

#include <algorithm>

namespace turn {

using namespace board;

namespace {

// The Personnel cards that target an own vehicle; Hinderlaag (25) targets an enemy one.
constexpr std::array<qint16, 6> OwnVehicleCards{21, 23, 26, 27, 31, 32};
constexpr qint16 Hinderlaag = 25;

// The die picture chosen for the vehicle choice in state `c`.
PanelItem diePicture(BeurtFase c)
{
    switch (c) {
    case Steen1Eerst:
    case Steen1Tweede: return PanelItem::Dice_1;
    case Steen2Eerst:
    case Steen2Tweede: return PanelItem::Dice_2;
    default: return PanelItem::Dices;
    }
}

} // namespace

void VehicleChoice::Kies_Voertuig(Leger A, qint16 Index)
{
    if (!isVehicle(Index))
        return;
    const bool own = A == spel_.Lok;

    if (guards_.PersBezig)
        return cardPick(own, Index);
    if (spel_.StockKeuzes > 0) {
        if (own)
            stockReturn(A, Index);
        return;
    }
    if (spel_.KiesVijand && !own)
        return removeFromPlay(A, Index);
    if (!own)
        return shotTarget(A, Index);
    if (spel_.Tsetse(spel_.Lok) > 0 && spel_.TsetseVeh == Index) {
        platform::MsgBox(QStringLiteral("De bemanning van het gekozen voertuig slaapt door toedoen van tse tse vliegen, "
                                        "en kan niets doen."),
                         platform::MsgButtons::Ok, platform::MsgIcon::None, QStringLiteral("Voertuig niet paraat"));
        return;
    }
    if (waitsForTarget(spel_.beurt.BeurtStatus))
        return cancel(A);
    if (isVoertuigKeuze(spel_.beurt.BeurtStatus))
        choose(A, Index);
}

// A Personnel card being played takes the vehicle as its target; the card judges it.
void VehicleChoice::cardPick(bool own, qint16 Index)
{
    const qint16 card = spel_.beurt.Card;
    const bool ownCard = std::find(OwnVehicleCards.begin(), OwnVehicleCards.end(), card) != OwnVehicleCards.end();
    if ((own && ownCard) || (!own && card == Hinderlaag))
        spel_.PersVeh = Index;
}

// A vehicle of the Stock goes back to its camp place, the jeep to its prison island. The first
// of two picks fills Veh2, the second Veh1.
void VehicleChoice::stockReturn(Leger A, qint16 Index)
{
    if (!picks_.Terug_Uit_Stock(A, Index))
        return;
    if (spel_.StockKeuzes == 1)
        spel_.beurt.Veh1 = Index;
    else if (spel_.StockKeuzes == 2)
        spel_.beurt.Veh2 = Index;
    spel_.StockKeuzes -= 1;
}

// Operatie Luipaard: the enemy vehicle is brought home, its flag or captured mine settled
// first, and goes out of play.
void VehicleChoice::removeFromPlay(Leger A, qint16 Index)
{
    if (!picks_.Operatie_Luipaard(A, Index))  // already out of play: nothing to take
        return;
    spel_.beurt.Veh1 = Index;
    spel_.KiesVijand = false;
}

// An enemy vehicle double-clicked while an own board vehicle waits: the shot's target, handed
// to the board double-click as the centre of its square.
void VehicleChoice::shotTarget(Leger A, qint16 Index)
{
    TurnFields& t = spel_.beurt;
    if (!isBordKeuze(t.BeurtStatus))
        return;
    const Vak target = spel_.state.VehPos(A, Index);
    if (target == Arsenaal)
        return;
    (slotOf(t.BeurtStatus) == 2 ? t.Act2 : t.Act1) = Schieten;
    board_.doubleClickSquare(target);
}

// The own vehicle that acts with the chosen dice.
void VehicleChoice::choose(Leger A, qint16 Index)
{
    GameState& s = spel_.state;
    TurnFields& t = spel_.beurt;
    const BeurtFase state = t.BeurtStatus;
    const std::optional<BeurtFase> next = vehicleChosen(s, t, A, Index);
    // Without fuel no vehicle leaves the camp.
    if (!next || (isKampKeuze(*next) && spel_.Brandstof(spel_.Lok) > 0))
        return;
    const Vak pos = s.VehPos(A, Index);
    if (pos == armySquares(A).island)
        boardFreedPrisoners(s, pictures_, A);

    const bool second = slotOf(state) == 2;
    (second ? t.Veh2 : t.Veh1) = Index;
    t.BeurtStatus = *next;
    panel_.setEnabled(diePicture(state), false);
    (second ? t.From2 : t.From1) = pos;
    frames_.frameVehicle(BoardFrame::Red, A, Index);
    frames_.setShown(BoardFrame::Red, true);
}

// A cancelled choice of the jeep on its island puts its passengers back among the prisoners.
void VehicleChoice::returnPrisoners(Leger A, qint16 Index)
{
    GameState& s = spel_.state;
    if (Index != Jeep || s.VehPos(A, Index) != armySquares(A).island || s.CmpVeh(A, Index) <= 0)
        return;
    s.KompPrs(A) += s.CmpVeh(A, Index);
    s.CmpVeh(A, Index) = 0;
    const QString name = withCompanies(s.Tag(A, Index), Index, 0);
    s.Tag(A, Index) = name;
    pictures_.setVehiclePicture(A, Index, name);
    pictures_.countersChanged(A);
}

// A double-click on any own vehicle while the chosen one waits for its target undoes the choice.
void VehicleChoice::cancel(Leger A)
{
    TurnFields& t = spel_.beurt;
    const BeurtFase state = t.BeurtStatus;
    const bool second = slotOf(state) == 2;
    qint16& veh = second ? t.Veh2 : t.Veh1;
    Actie& act = second ? t.Act2 : t.Act1;

    frames_.setShown(BoardFrame::Red, false);
    if (isVehicle(veh)) {
        if (isKampKeuze(state))
            campRoundTrip(A, veh);
        else
            returnPrisoners(A, veh);
    }
    if (!second)
        t.BeurtStatus = DobbelsteenKiezen;
    else
        t.BeurtStatus = (state == Steen2TweedeKamp || state == Steen2TweedeBord) ? Steen2Over : Steen1Over;
    veh = -1;
    act = GeenActie;
}

// The load taken in the camp goes back: the vehicle comes home to its camp, which unloads its
// companies and its mine there and rebuilds its picture; the HQ is not touched.
void VehicleChoice::campRoundTrip(Leger A, qint16 veh)
{
    const ArmySquares& own = armySquares(A);
    if (spel_.state.VehPos(A, veh) == own.camp)
        moveHome(A, veh, own.camp);
}

// A move that no path check precedes: it picks up, drops and loads nothing on its way.
void VehicleChoice::moveHome(Leger A, qint16 veh, Vak to)
{
    GameState& s = spel_.state;
    SideResults r = SideResults::withoutCheck(s.DirVeh(A, veh));
    qint16 noCards = 0;
    Verplaats_Voertuig(s, r, noCards, pictures_, A, veh, {s.VehPos(A, veh), to}, false);
}

} // namespace turn
