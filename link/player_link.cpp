/*
 * Brings the player link up and then keeps it polling. setUp locks the controls and connects the
 * timer without starting it; Init_ExternUsers then settles the identity, the name and the external
 * players, clears old files and starts the timer as its last step. From there each accepted tick
 * runs one of the two polls. setUp has to come first, since without its timer the start-up ends
 * with no polling at all.
 */
#include "link/player_link.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "messages/message_kinds.h"
#include "link/idle_reset.h"
#include "link/local_identity.h"
#include "link/player_names.h"
#include "platform/settings.h"
#include "platform/temporary_files.h"
#include "platform/wait.h"
#include "turn/turn_panel.h"

#include <QTimer>

using link_views::GameControlView;
using link_views::LocalPlayerView;
using link_views::PlayerListView;
using platform::Wait;

namespace {

// A stored name of the local player, or "" when it may not name a file.
QString storedName(const QString& key)
{
    // The name goes into file names, so a stored one has to pass the same test as a typed one. A
    // name that fails counts as missing.
    const QString name = platform::GetSetting(key);
    return player_names::isPlayerName(name) ? name : QString();
}

} // namespace

// Members are built in the order of the header, so externalPlayers and knownPeers exist before
// presence and invitations take references to them. Both of these work on the one knownPeers.
PlayerLink::PlayerLink(const link_views::LinkViews& views, GameSounds& sound, Guards& guards)
    : nameBox(views.local, views.list, views.dialogs, sound)
    , externalPlayers(views.list, views.dialogs, sound, guards)
    , presence(views.local, views.list, guards, knownPeers)
    , invitations(views, sound, guards, externalPlayers, knownPeers)
    , views_(views)
    , guards_(guards)
{
}

void PlayerLink::setUp(QTimer& pollTimer)
{
    for (LocalPlayerView::Item item : {LocalPlayerView::Item::frLokaal, LocalPlayerView::Item::ShareStatus, LocalPlayerView::Item::Check1})
        views_.local.setUsable(item, false);
    for (PlayerListView::Item item : {PlayerListView::Item::frExtern, PlayerListView::Item::cmdRequestToPlay, PlayerListView::Item::Cmd_RemoveFolder})
        views_.list.setUsable(item, false);
    views_.control.setUsable(GameControlView::Button::cmdDisconnect, false);
    views_.control.setUsable(GameControlView::Button::cmdStart, false);
    views_.panel.setEnabled(turn::PanelItem::cmdStop, false);
    views_.list.setUsable(PlayerListView::Item::Cmd_AddFolder, true);
    pollTimer_ = &pollTimer;
    // Stays stopped until the end of Init_ExternUsers, so no poll runs while the name or the
    // player list is still incomplete.
    pollTimer.stop();
    nameBox.setUp();
    externalPlayers.setUp();
    connect(&pollTimer, &QTimer::timeout, this, [this] { Action_Timer_Timer(); });
}

void PlayerLink::Init_ExternUsers()
{
    Global& g = global();
    Logboek(QStringLiteral("Initiating extern user interface at "));
    g.ExtUsers.CurExtUser = 0;
    externalPlayers.clear();

    Logboek(QStringLiteral("getting identity data of local player at "));
    establishLocalID();
    // Needs the LocalID just established, and must precede removeLeftoverTemporaryFiles, which
    // goes by this owner to find this copy's files.
    platform::setTemporaryFileOwner(g.LocalID);

    g.LocalUser = storedName(QStringLiteral("LocalUser"));
    g.OldLocalUser = storedName(QStringLiteral("OldLocalUser"));
    // The previous name steps in when the current one is missing or refused; only when both are
    // empty is the player asked.
    if (g.LocalUser.isEmpty())
        g.LocalUser = g.OldLocalUser;
    if (g.LocalUser.isEmpty()) {
        Logboek(QStringLiteral("asking for name local player at "));
        views_.local.setUsable(LocalPlayerView::Item::frLokaal, true);
        views_.local.setUsable(LocalPlayerView::Item::ShareStatus, false);
        views_.local.setPresent(false);
        g.BoardMessage = Format_Board_Message(QStringLiteral(
            "gelieve je naam (maximum 10 tekens) in te vullen in het vak 'lokale speler' waar momenteel 'je_naam' staat, druk daarna op de enter-toets."));
        // LocalUser is filled by the name box's commit, so a refused name leaves it empty and the
        // wait goes on.
        platform::waitUntil([&g] { return !g.LocalUser.isEmpty(); });
        g.BoardMessage.clear();
        Wait(1000);
    }

    views_.local.setUsable(LocalPlayerView::Item::ShareStatus, true);
    Logboek(QStringLiteral("getting data of extern players at "));
    // Stored again because the name may have come from OldLocalUser, in which case the setting
    // "LocalUser" does not hold it yet.
    platform::SaveSetting(QStringLiteral("LocalUser"), g.LocalUser);
    views_.local.showName(g.LocalUser);
    views_.local.setUsable(LocalPlayerView::Item::frLokaal, false);
    g.BoardMessage = Format_Board_Message(QStringLiteral("welkom ") + g.LocalUser
                                          + QStringLiteral(". de gegevens van je externe spelers worden opgehaald. even geduld aub..."));

    // Has to run before the clean-up below, which finds the shared folders through the loaded
    // players.
    externalPlayers.load();
    // Whatever messages a previous run left behind, and the temporary files of a write it did
    // not finish; other files stay.
    for (const ExternalPlayer& player : g.ExtUsers)
        message_kinds::deleteMessageFiles(player.folder);
    removeLeftoverTemporaryFiles();

    g.ExtUsers.CurExtUser = 0;
    // The pauses from here on add up to 18.5 s (8.5, 0.5 and 9.5), and polling starts only after
    // them.
    Wait(8500);
    g.BoardMessage.clear();
    views_.local.setUsable(LocalPlayerView::Item::frLokaal, true);
    views_.list.setUsable(PlayerListView::Item::frExtern, true);
    Wait(500);
    g.BoardMessage = Format_Board_Message(QStringLiteral(
        "veel plezier met tarvelon! druk op 'Spelregels...' of 'Hoe verbinden?' voor verdere instructies."));
    Wait(9500);
    g.BoardMessage.clear();

    // The window between games, as the stop button leaves it while no game runs.
    idleReset(views_, guards_);
    Logboek(QStringLiteral("enabling poll timer at "));
    if (pollTimer_)
        pollTimer_->start();
}

void PlayerLink::removeLeftoverTemporaryFiles()
{
    const Global& g = global();
    // The data folder comes first, so it is cleaned even when there are no external players.
    QStringList folders{g.DataFolder};
    for (const ExternalPlayer& player : g.ExtUsers)
        folders << player.folder;
    for (const QString& folder : folders)
        for (const QString& path : platform::removeOwnTemporaryFiles(folder))
            Logboek(QStringLiteral("removed leftover temporary file ") + path + QStringLiteral(" at "));
}

void PlayerLink::Action_Timer_Timer()
{
    // A dialog or pause inside a poll processes window events, so the timer can fire again before
    // the poll has returned.
    if (polling_)
        return;
    polling_ = true;
    // Tick runs 1, 0, 1, 0. It changes only past the check above, so ticks dropped during a long
    // invitation dialog do not disturb the turns: the next one accepted is still the presence
    // poll's.
    Tick = static_cast<qint16>((Tick + 1) % 2);
    if (Tick == 1)
        invitations.Poll_Invitations();
    else
        presence.Poll_Presence();
    polling_ = false;
}
