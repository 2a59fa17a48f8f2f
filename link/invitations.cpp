/*
 * Connects this player with one opponent through small files: one side writes an invitation, the
 * other answers with an acceptance, and each side locks its player list on the other.
 * Poll_Invitations has to be called repeatedly; it takes invitations before acceptances, while the
 * click handlers send an invitation or end the connection. The connected flag and the chosen
 * player live in global(), and guards_.Busy keeps a poll from starting while a box is open or a
 * disconnect is under way.
 */
#include "link/invitations.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "link/external_players.h"
#include "link/known_peers.h"
#include "link/link_files.h"
#include "base/guards.h"
#include "link/player_names.h"
#include "platform/folders.h"
#include "platform/wait.h"
#include "base/game_sounds.h"
#include "turn/turn_panel.h"

#include <QFile>

using link_files::AcceptanceExtension;
using link_files::InvitationExtension;
using link_views::GameControlView;
using link_views::LocalPlayerView;
using link_views::PlayerListView;
using platform::File_Exists;

namespace {

// Player i's name once his presence file has told it; a placeholder name sends nothing.
bool nameLearned(int i)
{
    // A number without a player gives a null pointer here and counts as a name not learned, so
    // callers that passed this test may use the player unchecked.
    const ExternalPlayer* player = global().ExtUsers.player(i);
    return player && player_names::isPlayerName(player->name);
}

} // namespace

Invitations::Invitations(const link_views::LinkViews& views, GameSounds& sound, Guards& guards, ExternalPlayers& players,
                         KnownPeers& peers)
    : views_(views)
    , sound_(sound)
    , guards_(guards)
    , players_(players)
    , peers_(peers)
{
}

void Invitations::setConnected(bool connected)
{
    global().ExtUsers.Verbonden = connected;
    views_.local.showConnected(connected);
}

void Invitations::cmdRequestToPlay_Click()
{
    const PlayerList& players = global().ExtUsers;
    const ExternalPlayer* invited = players.current();
    if (!invited)
        return;
    Logboek(QStringLiteral("sending ") + invited->name + QStringLiteral(" a request to play at "));
    // An acceptance is believed only from a folder in this set; without the entry believable would
    // delete his answer as uninvited.
    peers_.invitedFolders.insert(invited->folder);
    link_files::writeUserId(link_files::ownFile(players.CurExtUser, InvitationExtension));
}

void Invitations::Poll_Invitations()
{
    const PlayerList& players = global().ExtUsers;
    if (players.count() == 0 || guards_.Busy)
        return;

    // Inviting only a player who is there.
    const ExternalPlayer* selected = players.current();
    views_.list.setUsable(PlayerListView::Item::cmdRequestToPlay, selected && views_.local.present() && selected->active);

    if (players.Verbonden) {
        // The connected player invites again only when his copy has started anew and no longer
        // knows the connection; between games that invitation is answered as any other.
        if (!guards_.SpelActief)
            takeInvitation(players.CurExtUser);
        return;
    }
    // Numbers start at 1, as 0 means nobody is chosen. The first accepted invitation ends the
    // poll; a declined one returns false, so the next player's file is still looked at. The count
    // is read again each round because a question may have been open meanwhile.
    for (int i = 1; i <= players.count(); ++i)
        if (takeInvitation(i))
            return;

    // The flag is read afresh after possible questions above, so that no acceptance is taken on
    // top of a connection.
    if (players.Verbonden)
        return;
    for (int i = 1; i <= players.count(); ++i) {
        const QString acceptance = link_files::peerFile(i, AcceptanceExtension);
        if (!nameLearned(i) || acceptance.isEmpty() || !File_Exists(acceptance))
            continue;
        if (believable(i, acceptance, true)) {
            takeAcceptance(i);
            return;
        }
    }
}

// Checks the user id in the file against what peers_ holds for that folder and, for an acceptance,
// that this side invited him. A file that fails is deleted, so that the next poll does not meet it
// again. Player i must exist: the pointer is not tested here, and both callers run nameLearned
// first.
bool Invitations::believable(int i, const QString& path, bool needsInvitation)
{
    const ExternalPlayer& player = *global().ExtUsers.player(i);
    const bool invited = !needsInvitation || peers_.invitedFolders.contains(player.folder);
    if (invited && peers_.fits(player.folder, link_files::readUserId(path), global().LocalID))
        return true;
    Logboek(QStringLiteral("ignoring ") + path + QStringLiteral(" that does not come from an invited ")
            + player.name + QStringLiteral(" at "));
    link_files::removeUntilGone(path);
    return false;
}

bool Invitations::takeInvitation(int i)
{
    const QString invitation = link_files::peerFile(i, InvitationExtension);
    if (!nameLearned(i) || invitation.isEmpty() || !File_Exists(invitation))
        return false;
    return believable(i, invitation, false) && answerInvitation(i);
}

bool Invitations::answerInvitation(int i)
{
    const QString name = global().ExtUsers.player(i)->name;
    // Kept for comparison after the question. If he was number 2 when asked and another folder is
    // number 2 afterwards, the paths differ and even a Yes connects nobody.
    const QString invitation = link_files::peerFile(i, InvitationExtension);
    Logboek(QStringLiteral("recieved a request to play from ") + name + QStringLiteral(" at "));
    const GuardHold busy(guards_, &Guards::Busy);
    sound_.Speel(2);
    const platform::MsgResult answer = views_.dialogs.ask(
        QStringLiteral("U ontving een uitnodiging van ") + name + QStringLiteral(". Aanvaardt u deze uitnodiging?"),
        platform::MsgButtons::YesNo, platform::MsgIcon::Question, QStringLiteral("Spelletje 'Tarvelon!' spelen???"));
    // The list may have changed while the question was open; the player is found by his file.
    if (answer != platform::MsgResult::Yes || link_files::peerFile(i, InvitationExtension) != invitation) {
        link_files::removeUntilGone(invitation);
        return false;
    }
    lockWith(i);
    Logboek(QStringLiteral("sending acceptance to play at "));
    // Polls still take invitations from the connected player between games, so this file left in
    // place would bring the same question up again.
    link_files::removeUntilGone(invitation);
    link_files::writeUserId(link_files::ownFile(i, AcceptanceExtension));
    announceConnection(name);
    return true;
}

void Invitations::takeAcceptance(int i)
{
    const QString name = global().ExtUsers.player(i)->name;
    const QString acceptance = link_files::peerFile(i, AcceptanceExtension);
    const GuardHold busy(guards_, &Guards::Busy);
    Logboek(QStringLiteral("recieved acceptance to play at "));
    sound_.Speel(2);
    views_.dialogs.ask(name + QStringLiteral(" heeft jouw uitnodiging aanvaard."), platform::MsgButtons::Ok,
                       platform::MsgIcon::None, QStringLiteral("Spelen maar!!!"));
    lockWith(i);
    announceConnection(name);
    // Tried once, without a check: a connected poll returns before it looks for acceptances.
    QFile::remove(acceptance);
}

// The list is closed to the player before the choice is set, and the connected flag is already
// true when the selection handler runs.
void Invitations::lockWith(int i)
{
    views_.list.setUsable(PlayerListView::Item::frExtern, false);
    setConnected(true);
    views_.list.select(i);
    players_.Combo_ExternUsers_Click();
    views_.local.setUsable(LocalPlayerView::Item::frLokaal, false);
}

void Invitations::announceConnection(const QString& name)
{
    // Both callers come here after lockWith, and the answering side only after writing its
    // acceptance, so its start button opens once the answer has been written.
    views_.control.setUsable(GameControlView::Button::cmdStart, true);
    global().BoardMessage = Format_Board_Message(QStringLiteral("U bent nu verbonden met ") + name
                                                 + QStringLiteral(". druk op 'spel starten' om Tarvelon te beginnen..."));
    Logboek(QStringLiteral("connected and locked with ") + name + QStringLiteral(" at "));
}

void Invitations::cmdDisconnect_Click()
{
    Global& g = global();
    g.BoardMessage.clear();
    // Held until the function returns, so a poll that comes during the wait below goes straight
    // back and takes no file of the connection being ended.
    const GuardHold busy(guards_, &Guards::Busy);
    platform::Wait(100);

    // This must come before the selection is reset below, while currentFolder still belongs to the
    // opponent being left.
    link_files::removeLinkFiles(g.ExtUsers.currentFolder());
    // From here an acceptance to an earlier invitation is refused and deleted, until that player
    // is invited again.
    peers_.invitedFolders.clear();

    setConnected(false);
    views_.list.select(0);
    players_.Combo_ExternUsers_Click();
    // Set after the handler has run, so that 0 stands at the end whatever the handler stored.
    g.ExtUsers.CurExtUser = 0;

    views_.list.setUsable(PlayerListView::Item::frExtern, true);
    views_.local.setUsable(LocalPlayerView::Item::ShareStatus, true);
    views_.local.setPresent(false);

    views_.control.setUsable(GameControlView::Button::cmdStart, false);
    views_.panel.setEnabled(turn::PanelItem::cmdStop, false);
}
