#include "opponent/replay.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "board/board_geometry.h"
#include "board/occupancy.h"
#include "messages/message_file.h"
#include "platform/wait.h"
#include "turn/mines.h"

using namespace board;
using opponent::OpponentAction;
using turn::BoardFrame;
using turn::PanelItem;

namespace {

// The separator line that opens the log of each replayed action.
constexpr int ActionSeparator = 56;

QString numberText(int n) { return QString::number(n); }

// Where a vehicle stands on square `square`: its horizontal place, or its upright one on a
// square where a vehicle only stands upright.
turn::PicturePlace piecePlace(Vak square)
{
    const bool upright = VakX(square, ColumnHorizontal) == -1;
    const int column = upright ? ColumnVertical : ColumnHorizontal;
    return {Point{double(VakX(square, column)), double(VakY(square, column))}, upright ? VerticalPiece : HorizontalPiece};
}

} // namespace

bool ActionReplay::Speel_Actie_Na(const message_file::MessageReader& file, const std::function<bool()>& stillWanted)
{
    // Clear the board: the previous action's sentence stops as soon as a new action comes.
    global().BoardMessage.clear();

    // Wait for the complete file: VEHTAG is written last.
    if (!file.awaitCompletion(stillWanted))
        return false;
    OpponentAction a = opponent::readOpponentAction(file);
    LogboekSeparator(ActionSeparator);
    Logboek(QStringLiteral("opponent takes action with following details at "));

    // Every number is checked before it indexes anything, the picture name before it names a
    // file, and the action is judged by the rules of the game and tried on a copy of the game
    // before it touches the board.
    if (const QString problem = opponent::rangeProblem(a); !problem.isEmpty()) {
        refuse(file, problem);
        return true;
    }
    const Leger lok = spel_.Lok;
    const Leger ext = spel_.Ext;
    const QString tag = opponent::checkedTag(spel_.state, ext, a);
    if (tag != a.VEHTAG) {
        Logboek(QStringLiteral("opponent's picture name \"%1\" is not one of vehicle %2; \"%3\" is used at ")
                    .arg(a.VEHTAG.left(40))
                    .arg(a.VEH)
                    .arg(tag));
        a.VEHTAG = tag;
    }
    const opponent::FollowPlan plan = opponent::planAction(spel_.state, spel_.beurt, lok, ext, a);
    if (!plan.problem.isEmpty()) {
        refuse(file, plan.problem);
        return true;
    }
    opponent::recordAction(spel_.beurt, a, plan);

    // The action fields keep the last replayed action.
    turn::TurnFields& beurt = spel_.beurt;
    beurt.Veh1 = a.VEH;
    beurt.Act1 = a.ACT;
    beurt.From1 = a.FROM;
    beurt.To1 = a.TO;
    beurt.Card = a.DICE;
    beurt.Direct = a.DIRECT;

    // A shot at this side's jeep that the safe-conduct annulled: nothing to replay.
    if (a.ACT == turn::Onderschept) {
        file.remove();
        annulledShot(a);
        return true;
    }

    QString sentence = QStringLiteral("uw tegenstander gebruikt ") + frameUsedDie(a.DICE);
    panel_.setShown(PanelItem::DiceKader, true);

    // The load taken aboard on leaving the camp or the island, before the frames.
    const std::optional<QString> kindLine = opponent::applyDeparture(spel_.state, pictures_, ext, a);
    logDeparture(a, kindLine);

    frames_.frameVehicle(BoardFrame::Red, ext, a.VEH);
    sentence += frameTarget(a);
    if (a.ACT == turn::Schieten)
        beurt.Veh2 = opponent::shotTarget(spel_.state, lok, a);

    // Show and pause; the opponent goes on as soon as his file is gone.
    frames_.setShown(BoardFrame::Red, true);
    frames_.setShown(BoardFrame::Blue, true);
    file.remove();
    global().BoardMessage = Format_Board_Message(sentence);
    platform::Wait(pauseMs);

    // Hide and apply.
    panel_.setShown(PanelItem::DiceKader, false);
    frames_.setShown(BoardFrame::Red, false);
    frames_.setShown(BoardFrame::Blue, false);
    hideUsedDice(a.DICE);
    opponent::applyAction(spel_.state, pictures_, lok, ext, a, plan);
    return true;
}

void ActionReplay::refuse(const message_file::MessageReader& file, const QString& reason)
{
    Logboek(QStringLiteral("refused opponent's action (%1) at ").arg(reason));
    file.remove();
    global().BoardMessage = Format_Board_Message(QStringLiteral("de actie van uw tegenstander kon niet gevolgd worden"));
}

void ActionReplay::annulledShot(const OpponentAction& a)
{
    switch (a.DICE) {
    case turn::Dobbelsteen1:
        LogboekRaw(QStringLiteral("uses dice 1 to shoot at your jeep, but was annuled with your card"));
        break;
    case turn::Dobbelsteen2:
        LogboekRaw(QStringLiteral("uses dice 2 to shoot at your jeep, but was annuled with your card"));
        break;
    default:
        LogboekRaw(QStringLiteral("uses both dices to shoot at your jeep, but was annuled with your card"));
        break;
    }
    hideUsedDice(a.DICE);
}

QString ActionReplay::frameUsedDie(qint16 dice)
{
    struct UsedDie {
        const char* log;
        PanelItem picture;
        const char* sentence;
    };
    const UsedDie dies[] = {
        {"uses dice 1", PanelItem::Dice_1, "dobbelsteen 1, "},
        {"uses dice 2", PanelItem::Dice_2, "dobbelsteen 2, "},
        {"uses both dices", PanelItem::Dices, "beide dobbelstenen, "},
    };
    const UsedDie& die = dies[dice - turn::Dobbelsteen1];
    LogboekRaw(QString::fromLatin1(die.log));
    panel_.frameDie(die.picture);
    return QString::fromLatin1(die.sentence);
}

void ActionReplay::logDeparture(const OpponentAction& a, const std::optional<QString>& kindLine)
{
    if (kindLine) {
        LogboekRaw(*kindLine);
        if (a.FROM == armySquares(spel_.Ext).camp)
            LogboekRaw(QStringLiteral("from main camp"));
        return;
    }
    LogboekRaw(a.ACT == turn::Schieten ? QStringLiteral("shoots with vehicle") : QStringLiteral("moves vehicle"));
    LogboekRaw(QStringLiteral("from ") + numberText(a.FROM));
}

QString ActionReplay::frameTarget(const OpponentAction& a)
{
    const Leger ext = spel_.Ext;
    const ArmySquares& his = armySquares(ext);
    if (a.TO == his.camp) {
        LogboekRaw(QStringLiteral("to main camp"));
        // The jeep has no camp place: the blue frame stays where it last stood.
        if (a.VEH != Jeep)
            frames_.framePlace(BoardFrame::Blue, {campPlace(ext, a.VEH), HorizontalPiece});
        return {};
    }
    if (a.TO == his.hq) {
        LogboekRaw(QStringLiteral("to HQ"));
        // The slot where the vehicle will stand.
        if (const int slot = firstFreeHqSlot(spel_.state, ext); slot != GeenHQPlek)
            frames_.framePlace(BoardFrame::Blue, {hqPlace(ext, slot), HorizontalPiece});
        return {};
    }
    if (a.TO == his.island)
        LogboekRaw(QStringLiteral("to prison"));
    else if (a.ACT == turn::Schieten)
        LogboekRaw(QStringLiteral("to vehicle at ") + numberText(a.TO));
    else
        LogboekRaw(QStringLiteral("to ") + numberText(a.TO));

    switch (a.ACT) {
    case turn::Verplaatsen:
        frames_.framePlace(BoardFrame::Blue, piecePlace(a.TO));
        return QStringLiteral("en verplaatst het rood gemerkt voertuig naar het blauw gemerkt vakje");
    case turn::Schieten: {
        const qint16 target = opponent::shotTarget(spel_.state, spel_.Lok, a);
        frames_.frameVehicle(BoardFrame::Blue, spel_.Lok, target);
        return QStringLiteral("en schiet met het rood gemerkt voertuig op jouw blauw gemerkt voertuig");
    }
    case turn::MijnAfzetten:
        frames_.framePlace(BoardFrame::Blue, piecePlace(a.TO));
        LogboekRaw(QStringLiteral("leaves mine at ") + numberText(a.FROM));
        return QStringLiteral("en verplaatst het rood gemerkt voertuig, de mijn op dat vakje achterlatend, naar het blauw gemerkt vakje");
    case turn::MijnOpnemen: {
        const Leger owner = isRoadSquare(a.TO) && spel_.state.Bezetting(a.TO) == Mijn1 ? Geregeld : Rebellen;
        const int i = turn::findMine(spel_.state.mijnen(owner), a.TO);
        if (i >= 0)
            frames_.frameMine(BoardFrame::Blue, owner, i);
        LogboekRaw(QStringLiteral("to pick up mine"));
        return QStringLiteral("en verplaatst het rood gemerkt voertuig naar het blauw gemerkt vakje om aldaar de aanwezige mijn op te pikken");
    }
    case turn::VlagOpladen:
        frames_.framePlace(BoardFrame::Blue, piecePlace(a.TO));
        LogboekRaw(QStringLiteral("loads flag"));
        return QStringLiteral("en verplaatst het rood gemerkt voertuig naar het blauw gemerkt vakje en neemt een vlag aan boord");
    default:
        return {};
    }
}

void ActionReplay::hideUsedDice(qint16 dice)
{
    if (dice == turn::Dobbelsteen1 || dice == turn::BeideDobbelstenen)
        panel_.setShown(PanelItem::Dice_1, false);
    if (dice == turn::Dobbelsteen2 || dice == turn::BeideDobbelstenen)
        panel_.setShown(PanelItem::Dice_2, false);
    panel_.setShown({PanelItem::MiniDice_1, PanelItem::MiniDice_2}, false);
}
