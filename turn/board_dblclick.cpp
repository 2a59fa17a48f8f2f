#include "turn/board_dblclick.h"

#include "base/guards.h"
#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "board/mirror.h"
#include "platform/message_box.h"
#include "turn/action_rules.h"
#include "turn/move.h"
#include "turn/safe_conduct.h"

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
    const ActionStep* step = actionStep(t.BeurtStatus);
    if (!step)
        return;
    const bool second = step->slot == 2;
    (second ? t.To2 : t.To1) = sq;

    // Only in the local player's own turn.
    if (t.Beurt == 0 || t.armyToMove() != spel_.Lok)
        return;
    carryOut(*step, sq);
}

// The chosen vehicle acts on the target as the rules allow, and the turn moves on.
void BoardDoubleClick::carryOut(const ActionStep& step, Vak sq)
{
    TurnFields& t = spel_.beurt;
    const Leger lok = spel_.Lok;
    TargetRule rule = judgeTarget(spel_.state, t, lok, sq, spel_.zij);
    spel_.zij = rule.zij;
    if (!rule.allowed) {
        // A refused way out of the camp with both dice takes the frame away; any other refusal
        // leaves the choice standing for another target.
        if (rule.pathChecked)
            hideFrame();
        return;
    }
    Actie& act = step.slot == 2 ? t.Act2 : t.Act1;
    const qint16 veh = step.slot == 2 ? t.Veh2 : t.Veh1;

    // Without fuel a vehicle on the board may shoot but not move: the choice is undone.
    if (!step.fromCamp && spel_.Brandstof(lok) > 0 && !rule.zij.Schot) {
        spel_.zij.clear();
        hideFrame();
        t.BeurtStatus = step.beforeDice;
        return;
    }

    if (rule.act == Schieten) {
        // The turn state still names the action while the shot runs: the safe-conduct annuls
        // the action of its slot.
        act = Schieten;
        SideResults& zij = spel_.zij;
        zij.SchotDoel = qint16(std::abs(zij.SchotDoel) - 1);
        if (isVehicle(zij.SchotDoel))
            Schiet_Op_Voertuig(spel_.state, pictures_, lok, lok, zij.SchotDoel, vrijgeleideVraag(spel_, guards_, pictures_));
    } else {
        const bool loadFlag = rule.flagQuestion &&
                              MsgBox(QStringLiteral("Wilt u een vlag opladen?"), MsgButtons::YesNo, MsgIcon::Question,
                                     QStringLiteral("Vlag beschikbaar")) == MsgResult::Yes;
        const bool dropMine =
            rule.mineQuestion && MsgBox(QStringLiteral("Wilt u de mijn afzetten op het vakje dat u verlaat?"),
                                        MsgButtons::YesNo, MsgIcon::Question,
                                        QStringLiteral("Mijn afzetten?")) == MsgResult::Yes;
        applyAnswers(rule, loadFlag, dropMine);
        spel_.zij = rule.zij;
        act = rule.act;
        move(veh, rule.route, rule.dropMine);
    }
    hideFrame();
    t.BeurtStatus = step.done;
}

void BoardDoubleClick::move(qint16 veh, Route route, bool dropMine)
{
    Verplaats_Voertuig(spel_.state, spel_.zij, spel_.beurt.KaartenTeTrekken, pictures_, spel_.Lok, veh, route, dropMine);
}

void BoardDoubleClick::hideFrame()
{
    frames_.setShown(BoardFrame::Red, false);
}

} // namespace turn
