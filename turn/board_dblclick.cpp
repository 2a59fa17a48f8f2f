#include "turn/board_dblclick.h"

#include "base/guards.h"
#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "board/mirror.h"
#include "platform/dialogs.h"
#include "turn/move.h"
#include "turn/path_validation.h"
#include "widgets/controls.h"

#include <QFrame>
#include <cmath>

namespace turn {

using namespace board;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

void BoardDoubleClick::Speelveld_MouseDown(Twips x, Twips y)
{
    if (guards_.Wachten)
        return;
    KlikX = Twips(std::lround(x));
    KlikY = Twips(std::lround(y));
}

Point BoardDoubleClick::viewCentre(Vak s) const
{
    // The mirror of a point is its own inverse: the view's point of an army-1 point.
    return pointFromView(spel_.state.ZichtLeger, squareCentre(s));
}

void BoardDoubleClick::doubleClickSquare(Vak s)
{
    const Point p = viewCentre(s);
    KlikX = p.x;
    KlikY = p.y;
    Speelveld_DblClick();
}

void BoardDoubleClick::Mijn_DblClick(Leger owner, int i)
{
    if (guards_.Wachten || i < 0 || i >= MineCount)
        return;
    // A mine picture shows only on a road square or in its owner's camp.
    const Vak pos = spel_.state.mijnen(owner)(i);
    if (pos < BordVakMin || pos > Eiland2)
        return;
    if (!guards_.PersBezig && !waitsForTarget(spel_.beurt.BeurtStatus))
        return;
    doubleClickSquare(pos);
}

void BoardDoubleClick::Speelveld_DblClick()
{
    if (guards_.Wachten || guards_.SpeelveldBezig)
        return;
    const GuardHold running(guards_, &Guards::SpeelveldBezig);

    // The square under the click.
    const Vak sq = hitSquareInView(spel_.state.ZichtLeger, {KlikX, KlikY});
    if (sq == GeenVak)
        return;

    // A Personnel card only names its square.
    if (guards_.PersBezig) {
        spel_.PersVak = sq;
        return;
    }

    // The target is recorded before any test, so a refused one stays recorded.
    TurnFields& t = spel_.beurt;
    const BeurtFase state = t.BeurtStatus;
    if (!waitsForTarget(state))
        return;
    const bool second = slotOf(state) == 2;
    (second ? t.To2 : t.To1) = sq;

    // Only in the local player's own turn.
    if (t.Beurt == 0 || t.armyToMove() != spel_.Lok)
        return;

    Actie& act = second ? t.Act2 : t.Act1;
    const qint16 veh = second ? t.Veh2 : t.Veh1;
    if (!isVehicle(veh))
        return;

    switch (state) {
    case Steen1EersteKamp: return hqEntry(sq, veh, act, Steen2Over);
    case Steen2EersteKamp: return hqEntry(sq, veh, act, Steen1Over);
    case Steen2TweedeKamp:
    case Steen1TweedeKamp: return hqEntry(sq, veh, act, KompasTrekken1);
    case BeideStenenKamp: return leaveCamp(sq);
    case Steen1EersteBord: return boardVehicle(sq, veh, act, t.D1, DobbelsteenKiezen, Steen2Over);
    case Steen2EersteBord: return boardVehicle(sq, veh, act, t.D2, DobbelsteenKiezen, Steen1Over);
    case Steen2TweedeBord: return boardVehicle(sq, veh, act, t.D2, Steen2Over, KompasTrekken1);
    case Steen1TweedeBord: return boardVehicle(sq, veh, act, t.D1, Steen1Over, KompasTrekken1);
    case BeideStenenBord: return boardVehicle(sq, veh, act, qint16(t.D1 + t.D2), DobbelsteenKiezen, KompasTrekken1);
    default: return;
    }
}

// A camp vehicle chosen with a six enters the first free slot of its HQ.
void BoardDoubleClick::hqEntry(Vak sq, qint16 veh, Actie& act, BeurtFase next)
{
    GameState& s = spel_.state;
    const Leger lok = spel_.Lok;
    const ArmySquares& own = armySquares(lok);
    if (s.HQAantal(lok) >= HqSlotCount || sq != own.hq || s.VehPos(lok, veh) != own.camp)
        return;
    act = Verplaatsen;
    spel_.beurt.BeurtStatus = next;
    spel_.zij = SideResults::withoutCheck(s.DirVeh(lok, veh));
    move(veh, {own.camp, own.hq}, false);
    hideFrame();
}

// A camp vehicle with both dice: a sum of six into the HQ only, otherwise a six and the other
// die plus one moves from the camp.
void BoardDoubleClick::leaveCamp(Vak sq)
{
    GameState& s = spel_.state;
    TurnFields& t = spel_.beurt;
    const Leger lok = spel_.Lok;
    const ArmySquares& own = armySquares(lok);
    if (s.VehPos(lok, t.Veh1) != own.camp)
        return;
    const CampDeparture way = campDeparture(s.HQAantal(lok), t.D1, t.D2);
    switch (way.way) {
    case CampDeparture::Way::Refused:
        return;
    case CampDeparture::Way::HqOnly:
        return hqEntry(sq, t.Veh1, t.Act1, KompasTrekken1);
    case CampDeparture::Way::Path:
        break;
    }
    if (Controleer_Pad(s, spel_.zij, lok, t.Veh1, {own.camp, sq}, way.steps, false)) {
        t.Act1 = spel_.zij.MijnOppikken ? MijnOpnemen : Verplaatsen;
        move(t.Veh1, {own.camp, sq}, false);
        t.BeurtStatus = KompasTrekken1;
    }
    hideFrame();
}

// A vehicle on the board (or in its HQ, or the jeep on its island) moves or shoots.
void BoardDoubleClick::boardVehicle(Vak sq, qint16 veh, Actie& act, qint16 steps, BeurtFase noFuel, BeurtFase next)
{
    GameState& s = spel_.state;
    TurnFields& t = spel_.beurt;
    SideResults& zij = spel_.zij;
    const Leger lok = spel_.Lok;
    const Vak from = s.VehPos(lok, veh);
    if (from < BordVakMin || from > Eiland2 || steps < 1)
        return;
    if (!Controleer_Pad(s, zij, lok, veh, {from, sq}, steps, true))
        return;

    // Without fuel a vehicle may shoot but not move: the choice is undone.
    if (spel_.Brandstof(lok) > 0 && !zij.Schot) {
        zij.clear();
        hideFrame();
        t.BeurtStatus = noFuel;
        return;
    }

    if (zij.Schot) {
        act = Schieten;
        zij.SchotDoel = qint16(std::abs(zij.SchotDoel) - 1);
        if (isVehicle(zij.SchotDoel))
            Schiet_Op_Voertuig(s, pictures_, lok, lok, zij.SchotDoel, vraagVrijgeleide);
    } else {
        act = zij.MijnOppikken ? MijnOpnemen : Verplaatsen;
        if (zij.VlagLaden) {
            if (MsgBox(QStringLiteral("Wilt u een vlag opladen?"), MsgButtons::YesNo, MsgIcon::Question,
                       QStringLiteral("Vlag beschikbaar")) == MsgResult::Yes)
                act = VlagOpladen;
            else
                zij.VlagLaden = false;
        }
        bool dropMine = false;
        if (kindOf(veh) == VoertuigSoort::Commando && isRoadSquare(from) && tagCargo(s.Tag(lok, veh), veh) == 1 &&
            MijnBeeld(from) > 0 &&
            MsgBox(QStringLiteral("Wilt u de mijn afzetten op het vakje dat u verlaat?"), MsgButtons::YesNo,
                   MsgIcon::Question, QStringLiteral("Mijn afzetten?")) == MsgResult::Yes) {
            dropMine = true;
            act = MijnAfzetten;
        }
        move(veh, {from, sq}, dropMine);
    }
    hideFrame();
    t.BeurtStatus = next;
}

void BoardDoubleClick::move(qint16 veh, Route route, bool dropMine)
{
    Verplaats_Voertuig(spel_.state, spel_.zij, spel_.beurt.KaartenTeTrekken, pictures_, spel_.Lok, veh, route, dropMine);
}

void BoardDoubleClick::hideFrame()
{
    ui_.Kader->hide();
}

} // namespace turn
