#include "link/game_buttons.h"

#include "base/global.h"
#include "base/guards.h"
#include "base/logboek.h"
#include "link/game_sequence.h"
#include "link/idle_reset.h"
#include "link/new_game.h"
#include "link/saved_game.h"
#include "platform/message_box.h"
#include "turn/spel.h"
#include "turn/turn_panel.h"
#include "base/game_sounds.h"

#include <QFile>
#include <QFileInfo>

using link_views::GameControlView;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

GameButtons::GameButtons(const link_views::LinkViews& views, turn::Spel& spel, Guards& guards, GameSounds& sound,
                         GameSequence& sequence)
    : stop(views.panel, spel, guards, sequence)
    , views_(views)
    , spel_(spel)
    , guards_(guards)
    , sound_(sound)
    , sequence_(sequence)
{
    // A start refused on this side is told to the other copy as the stop tells him.
    QObject::connect(&sequence_, &GameSequence::startRefused, &sequence_, [this] { stop.refuseStart(); });
}

void GameButtons::cmdStart_Click()
{
    Global& g = global();

    // A game still running is given up on this machine.
    if (guards_.SpelActief) {
        sound_.Speel(2);
        if (MsgBox(QStringLiteral("Het huidig spel is nog niet afgelopen. Wilt u dit beëindigen en een nieuw spel starten?"),
                   MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Spel Bezig")) != MsgResult::Yes)
            return;
    }
    g.BoardMessage.clear();
    guards_.SpelActief = false;

    // The saved game against this player, checked before the handshake tells the opponent
    // whether this side continues it.
    sequence_.VorigSpel = false;
    sequence_.vorig.reset();
    const QString bewaard = saved_game::BewaardSpel();
    if (!bewaard.isEmpty() && QFileInfo(bewaard).isFile()) {
        if (MsgBox(QStringLiteral("Er is nog een vorig spel opgeslagen, wilt u dit verder spelen?"), MsgButtons::YesNo,
                   MsgIcon::Question, QStringLiteral("Vorig spel verder zetten?")) == MsgResult::Yes) {
            QString fault;
            sequence_.vorig = saved_game::readSavedGame(bewaard, &fault);
            if (sequence_.vorig) {
                sequence_.VorigSpel = true;
            } else {
                Logboek(QStringLiteral("saved game refused (%1) at ").arg(fault));
                MsgBox(QStringLiteral("Het bewaarde spel is beschadigd en kan niet verder gespeeld worden. Er wordt een nieuw spel gestart."),
                       MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Vorig spel beschadigd"));
                QFile::remove(bewaard);
            }
        }
    }
    Logboek(QStringLiteral("starting game with ") + g.ExtUsers.currentName() + QStringLiteral(" at "));

    // Every piece and panel of the last game out of sight.
    views_.board.hideGame(true);

    // The buttons of the idle window wait; the stop button cancels the start until the first
    // turn, which offers it anew.
    views_.control.setUsable(GameControlView::Button::cmdStart, false);
    views_.control.setUsable(GameControlView::Button::cmdDisconnect, false);
    views_.control.setUsable(GameControlView::Button::cmdSluiten, false);
    views_.panel.setEnabled(turn::PanelItem::cmdStop, true);

    new_game::Nieuw_Spel(views_.board, spel_, guards_);
    sequence_.Start_Spel();
}

void GameButtons::cmdStop_Click()
{
    if (!guards_.SpelActief)
        idleReset(views_, guards_);
    else
        stopGame();
}

void GameButtons::stopGame()
{
    // A stop already running (its waits keep the window alive) is not started twice.
    if (stop.stopping())
        return;
    sound_.Speel(2);
    if (MsgBox(QStringLiteral("Bent u zeker dat u het huidig spel wilt stoppen?"), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("Spel stoppen?")) != MsgResult::Yes)
        return;
    if (!guards_.SpelActief)
        return;

    // Before the first turn nothing is on the board yet: the start is called off.
    if (sequence_.beforeFirstTurn()) {
        stop.cancel();
        return;
    }

    if (MsgBox(QStringLiteral("Wilt u het spel bewaren om op een andere keer verder te spelen?"), MsgButtons::YesNo,
               MsgIcon::Question, QStringLiteral("Spel Bewaren?")) == MsgResult::Yes) {
        stop.saveAndStop();
    } else {
        MsgBox(QStringLiteral("U heeft het spel beëindigd zonder te bewaren, hiermee gaf je je nederlaag toe."), MsgButtons::Ok,
               MsgIcon::None, QStringLiteral("U heeft verloren!"));
        stop.concede();
    }
}
