#include "opponent/opponent_turn.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "cards/card_boxes.h"
#include "cards/personnel_mirror.h"
#include "cards/stock_return.h"
#include "messages/message_file.h"
#include "messages/opponent_wait.h"
#include "opponent/card_draws.h"
#include "platform/clock.h"
#include "platform/folder_watch.h"
#include "platform/message_box.h"
#include "platform/wait.h"
#include "turn/counter_questions.h"

#include <QFileInfo>

using message_file::MessageReader;
using message_kinds::Kind;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using turn::PanelItem;

namespace {

const QString Missing = QStringLiteral("-1");
// The completion value of the files the writer finishes with V3.
constexpr qint16 RecordCompleet = 100;
// The separator line after a pass that replayed an action.
constexpr int PassSeparator = 56;

const QString RadioYamboTitle = QStringLiteral("Tegenspeler trok Radio Yambo kaart");
const QString RadioYamboInfo = QStringLiteral(
    "Je tegenspeler heeft als kompaskaart het radio yambo bericht ontvangen die u nu te zien krijgt. "
    "Klik 'OK' om dit bericht en de kaart te sluiten.");
const QString RadioYamboAutomatic = QStringLiteral(
    "Je tegenspeler heeft als kompaskaart het radio yambo bericht ontvangen die u nu te zien krijgt. "
    "Klik 'OK' om dit bericht en de kaart te sluiten, en de instructies uit te voeren.");

bool isOneOf(int v, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Cards that are only shown on this side.
bool isInfoCard(int c) { return isOneOf(c, {1, 11, 19}); }

} // namespace

void OpponentTurn::Beurt_Tegenspeler()
{
    // The opponent and the folder stay the same for the whole turn: his files' paths too.
    const std::span<const message_kinds::KindInfo> kinds = message_kinds::kinds();
    paths_.resize(static_cast<qsizetype>(kinds.size()));
    for (const message_kinds::KindInfo& info : kinds)
        paths_[static_cast<qsizetype>(info.kind)] = message_file::opponentFile(info.kind);

    // His folder is watched for the whole turn, so that a change that comes while a pass is
    // busy (the replay's pause, a box) is not lost: the next pass then starts at once.
    const platform::FolderWatch folder(global().ExtUsers.currentFolder());
    do {
        const quint64 seen = folder.changes();
        const qint64 passStart = platform::monotonicNs();
        // Wait until the opponent has consumed this side's last file. The wait looks for his
        // stop file first, as every wait for him does: a stop ends the turn here.
        if (!message_file::Wacht_Op_Tegenspeler(guards_))
            return;

        // His files, always in this order.
        questionFile();
        if (endOfTurnFile())
            return;
        diceFile();
        radioYamboFile();
        radioYamboChoiceFile();
        personnelDrawFile();
        personnelPlayFile();
        personnelExchangeFile();
        if (actionFile())
            LogboekSeparator(PassSeparator);

        if (!guards_.SpelActief)
            return;
        // The next pass once the folder has changed since this one began, at the latest at the
        // slow poll behind the watch, or, where the folder is not watched, at the poll tick.
        platform::pauseForFolder(folder, seen, passStart, passPauseMs, [this] { return !guards_.SpelActief; });
    } while (guards_.SpelActief);
}

MessageReader OpponentTurn::reader(Kind kind) const
{
    return MessageReader(kind, paths_.value(static_cast<qsizetype>(kind)));
}

bool OpponentTurn::stillWanted(const MessageReader& file) const
{
    // A poll for one of his files is a wait for him: his stop is looked for at every poll.
    message_file::watchOpponent(guards_, true);
    return guards_.SpelActief && file.exists();
}

// Polls `key` until the opponent has written it (its text is no longer `missing`). False when
// the game stopped or the file went away meanwhile.
bool OpponentTurn::awaitKey(const MessageReader& file, const char* key, const QString& missing) const
{
    message_file::pollFile(file.path(), [&] { return !stillWanted(file) || file.text(key, missing) != missing; });
    return stillWanted(file) && file.text(key, missing) != missing;
}

void OpponentTurn::refuseFile(const MessageReader& file, const QString& reason) const
{
    Logboek(QStringLiteral("refused opponent's file %1 (%2) at ").arg(QFileInfo(file.path()).fileName(), reason));
    file.remove();
}

// True while a file of the opponent other than his end of turn still lies in the folder.
bool OpponentTurn::otherFilesWaiting() const
{
    for (Kind kind : {Kind::StopBestand, Kind::VraagBestand, Kind::WorpBestand, Kind::RadioYamboBestand,
                      Kind::RadioYamboKeuzeBestand, Kind::PersonnelTrekBestand, Kind::PersonnelGebruikBestand,
                      Kind::PersonnelRuilBestand, Kind::ActieBestand})
        if (reader(kind).exists())
            return true;
    return false;
}

void OpponentTurn::questionFile()
{
    const MessageReader vraag = reader(Kind::VraagBestand);
    if (!vraag.exists() || !awaitKey(vraag, "QUESTION", Missing))
        return;
    const qint16 code = vraag.number("QUESTION");
    if (code < 0) {
        refuseFile(vraag, QStringLiteral("QUESTION is no number"));
        return;
    }
    // The question goes before any answer is written.
    vraag.remove();
    emit Beantwoord_Vraag(code);
}

bool OpponentTurn::endOfTurnFile()
{
    const MessageReader einde = reader(Kind::EindeBeurtBestand);
    if (!einde.exists() || !awaitKey(einde, "TURN", Missing))
        return false;
    const qint16 turn = einde.number("TURN");
    if (turn < 0) {
        refuseFile(einde, QStringLiteral("TURN is no number"));
        return false;
    }
    // The end of a turn already over (a sync engine brought it back after this side had
    // deleted it) goes, so that its writer's wait for its deletion ends.
    if (turn < spel_.beurt.Beurt) {
        Logboek(QStringLiteral("deleted opponent's file %1 of a finished turn at ").arg(QFileInfo(einde.path()).fileName()));
        einde.remove();
        return false;
    }
    // A later turn's file stays; so does this one while a file of his turn is still there
    // (one that arrived late would otherwise be lost and the decks would drift).
    if (turn != spel_.beurt.Beurt || otherFilesWaiting())
        return false;
    Logboek(QStringLiteral("opponent's turn ended at "));
    const QString theirState = einde.text("STATE", QString());
    einde.remove();
    // His turn followed: both copies should now hold one game.
    stateCheck_.compare(spel_, theirState);
    return true;
}

void OpponentTurn::diceFile()
{
    const MessageReader worp = reader(Kind::WorpBestand);
    if (!worp.exists())
        return;
    views_.panel.setShown(PanelItem::Personnel, false);
    if (!awaitKey(worp, "D1", Missing) || !awaitKey(worp, "D2", Missing))
        return;
    const qint16 d1 = worp.number("D1");
    const qint16 d2 = worp.number("D2");
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) {
        refuseFile(worp, QStringLiteral("dice %1 and %2").arg(worp.text("D1"), worp.text("D2")));
        return;
    }
    spel_.beurt.ExtD1 = d1;
    spel_.beurt.ExtD2 = d2;
    Logboek(QStringLiteral("result of opponent rolling dices: %1 and %2 at ").arg(d1).arg(d2));
    turn::TurnPanel& panel = views_.panel;
    panel.showFace(PanelItem::Dice_1, d1);
    panel.showFace(PanelItem::Dice_2, d2);
    panel.showFace(PanelItem::MiniDice_1, d1);
    panel.showFace(PanelItem::MiniDice_2, d2);
    panel.setShown({PanelItem::Dice_1, PanelItem::Dice_2, PanelItem::MiniDice_1, PanelItem::MiniDice_2}, true);
    worp.remove();
}

void OpponentTurn::showRadioYambo(qint16 card, const QString& text)
{
    global().BoardMessage.clear();
    views_.boxes.showCardText(cards::Box::RadioYambo, card);
    views_.boxes.setRadioYamboShown(true);
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, RadioYamboTitle);
    views_.boxes.setRadioYamboShown(false);
}

void OpponentTurn::radioYamboFile()
{
    const MessageReader ryc = reader(Kind::RadioYamboBestand);
    if (!ryc.exists() || !awaitKey(ryc, "CARD", Missing))
        return;
    const qint16 card = ryc.number("CARD");
    if (!opponent::radioYamboDrawn(spel_.deck, card)) {
        refuseFile(ryc, QStringLiteral("Radio Yambo card %1").arg(ryc.text("CARD")));
        return;
    }
    spel_.beurt.Card = card;
    Logboek(QStringLiteral("opponent took compas card number %1 at ").arg(card));
    opponent::logTopCard(spel_.deck);
    const QString top = QString::number(spel_.deck.topCard());
    if (isInfoCard(card)) {
        LogboekRaw(QStringLiteral("showing radio yambo info") + top);
        showRadioYambo(card, RadioYamboInfo);
    } else if (!cards::isChoiceCard(card)) {
        showRadioYambo(card, RadioYamboAutomatic);
        LogboekRaw(QStringLiteral("executing automatic radio yambo procedure") + top);
        emit Spiegel_RadioYambo();
    }
    // Deleted only now: the drawer waits until this side has seen the card.
    ryc.remove();
}

void OpponentTurn::radioYamboChoiceFile()
{
    const MessageReader ray = reader(Kind::RadioYamboKeuzeBestand);
    if (!ray.exists() || !ray.awaitCompletion([&] { return stillWanted(ray); }))
        return;
    const cards::RayKeuze keuze{ray.number("CARD"), ray.number("V1"), ray.number("V2")};
    // Only a card with a choice and vehicles that can be one: nothing is shown for another file.
    if (const QString fault = cards::rayFault(keuze); !fault.isEmpty()) {
        refuseFile(ray, fault);
        return;
    }
    // The choice belongs to the card his ".ryc" drew and turned in this deck; a choice for
    // another card would be carried out without the deck having turned.
    if (keuze.card != spel_.beurt.Card) {
        refuseFile(ray, QStringLiteral("CARD %1 is not the card drawn").arg(keuze.card));
        return;
    }
    showRadioYambo(keuze.card, RadioYamboAutomatic);
    const QString top = QString::number(spel_.deck.topCard());
    LogboekRaw(QStringLiteral("executing specific radio yambo procedure") + top);
    LogboekRaw(QStringLiteral("executing radio yambo mirror procedure") + top);
    emit Spiegel_RadioYambo_Keuze(keuze.v1, keuze.v2);
    ray.remove();
}

void OpponentTurn::personnelDrawFile()
{
    const MessageReader pna = reader(Kind::PersonnelTrekBestand);
    if (!pna.exists() || !awaitKey(pna, "CARD", Missing))
        return;
    const qint16 card = pna.number("CARD");
    if (!opponent::personnelDrawn(spel_.deck, spel_.Ext, card)) {
        refuseFile(pna, QStringLiteral("Personnel card %1 for a hand of %2").arg(pna.text("CARD")).arg(spel_.deck.CardCnt(spel_.Ext)));
        return;
    }
    Logboek(QStringLiteral("opponent took compas card number %1 at ").arg(card));
    opponent::logTopCard(spel_.deck);
    pna.remove();
}

void OpponentTurn::personnelPlayFile()
{
    const MessageReader pnu = reader(Kind::PersonnelGebruikBestand);
    if (!pnu.exists())
        return;
    // V3 is written last, as 100; any other value would never complete the file.
    const auto damaged = [&] { return pnu.text("V3", Missing) != Missing && pnu.number("V3") != RecordCompleet; };
    if (!pnu.awaitCompletion([&] { return stillWanted(pnu) && !damaged(); })) {
        if (stillWanted(pnu) && damaged())
            refusePersonnelPlay(pnu, QStringLiteral("V3 %1").arg(pnu.text("V3")));
        return;
    }
    const qint16 code = pnu.number("CARD");
    const qint16 veh = pnu.number("V1");
    const qint16 vak = pnu.number("V2");
    if (const QString problem = cards::checkMirroredCard(spel_.state, spel_.Ext, code, veh, vak); !problem.isEmpty()) {
        refusePersonnelPlay(pnu, problem);
        return;
    }
    spel_.beurt.Card = code;
    spel_.PersVeh = veh;
    spel_.PersVak = vak;
    Logboek(QStringLiteral("before rolling the dices, the opponent uses personnel card number %1 at ").arg(code));
    global().BoardMessage =
        Format_Board_Message(QStringLiteral("de tegenspeler gebruikt voor zijn beurt eerst de personnel kaart die u nu te zien krijgt"));
    cards::showPersonnelCard(views_, spel_.cardBox, turn::KompasKaart(code + 20));
    // Deleted before the mirror runs, which writes this side's answer.
    pnu.remove();
    emit Spiegel_Personnel_Kaart();
    views_.panel.setShown(PanelItem::Personnel, false);
}

// A card file this side cannot follow is deleted and answered "not countered", so that the
// opponent, who waits for the answer, goes on; nothing changes here.
void OpponentTurn::refusePersonnelPlay(const MessageReader& file, const QString& reason)
{
    refuseFile(file, reason);
    turn::Schrijf_Antwoord(guards_, turn::Antwoord::NietGebruikt);
}

void OpponentTurn::personnelExchangeFile()
{
    const MessageReader pnc = reader(Kind::PersonnelRuilBestand);
    if (!pnc.exists() || !awaitKey(pnc, "CARDIND", Missing) || !awaitKey(pnc, "CARDIN", Missing))
        return;
    const qint16 cardInd = pnc.number("CARDIND");
    const qint16 cardIn = pnc.number("CARDIN");
    const turn::KompasKaart dumped = opponent::personnelExchanged(spel_.deck, spel_.Ext, cardInd, cardIn);
    if (dumped == 0) {
        refuseFile(pnc, QStringLiteral("exchange %1 of card %2").arg(pnc.text("CARDIND"), pnc.text("CARDIN")));
        return;
    }
    spel_.beurt.Card = cardIn;
    Logboek(QStringLiteral("opponent dumped card number %1 at ").arg(dumped));
    opponent::logTopCard(spel_.deck);
    pnc.remove();
}

bool OpponentTurn::actionFile()
{
    const MessageReader act = reader(Kind::ActieBestand);
    if (!act.exists())
        return false;
    return replay.Speel_Actie_Na(act, [&] { return stillWanted(act); });
}
