#include "link/invitations.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "link/external_players.h"
#include "link/known_peers.h"
#include "link/link_files.h"
#include "base/guards.h"
#include "link/player_names.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/wait.h"
#include "widgets/controls.h"
#include "base/game_sounds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

using link_files::AcceptanceExtension;
using link_files::InvitationExtension;
using platform::File_Exists;

namespace {

// Player i's name once his presence file has told it; a placeholder name sends nothing.
bool nameLearned(int i)
{
    const ExternalPlayer* player = global().ExtUsers.player(i);
    return player && player_names::isPlayerName(player->name);
}

// Whether this copy is connected, and the "Verbonden" box that shows it.
void setConnected(const Controls& ui, bool connected)
{
    global().ExtUsers.Verbonden = connected;
    ui.Check1->setChecked(connected);
}

} // namespace

Invitations::Invitations(Controls& ui, GameSounds& sound, Guards& guards, ExternalPlayers& players, KnownPeers& peers)
    : ui_(ui)
    , sound_(sound)
    , guards_(guards)
    , players_(players)
    , peers_(peers)
{
}

void Invitations::setUp()
{
    connect(ui_.cmdRequestToPlay, &QPushButton::clicked, this, [this] { cmdRequestToPlay_Click(); });
    connect(ui_.cmdDisconnect, &QPushButton::clicked, this, [this] { cmdDisconnect_Click(); });
}

void Invitations::cmdRequestToPlay_Click()
{
    const PlayerList& players = global().ExtUsers;
    const ExternalPlayer* invited = players.current();
    if (!invited)
        return;
    Logboek(QStringLiteral("sending ") + invited->name + QStringLiteral(" a request to play at "));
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
    ui_.cmdRequestToPlay->setEnabled(selected && ui_.ShareStatus->isChecked() && selected->active);

    if (players.Verbonden)
        return;
    for (int i = 1; i <= players.count(); ++i) {
        const QString invitation = link_files::peerFile(i, InvitationExtension);
        if (!nameLearned(i) || invitation.isEmpty() || !File_Exists(invitation))
            continue;
        if (!believable(i, invitation, false))
            continue;
        if (answerInvitation(i))
            return;
    }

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

bool Invitations::answerInvitation(int i)
{
    const QString name = global().ExtUsers.player(i)->name;
    const QString invitation = link_files::peerFile(i, InvitationExtension);
    Logboek(QStringLiteral("recieved a request to play from ") + name + QStringLiteral(" at "));
    const GuardHold busy(guards_, &Guards::Busy);
    sound_.Speel(2);
    const platform::MsgResult answer = platform::MsgBox(
        QStringLiteral("U ontving een uitnodiging van ") + name + QStringLiteral(". Aanvaardt u deze uitnodiging?"),
        platform::MsgButtons::YesNo, platform::MsgIcon::Question, QStringLiteral("Spelletje 'Tarvelon!' spelen???"),
        ui_.Combo_ExternUsers->window());
    // The list may have changed while the question was open; the player is found by his file.
    if (answer != platform::MsgResult::Yes || link_files::peerFile(i, InvitationExtension) != invitation) {
        link_files::removeUntilGone(invitation);
        return false;
    }
    lockWith(i);
    Logboek(QStringLiteral("sending acceptance to play at "));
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
    platform::MsgBox(name + QStringLiteral(" heeft jouw uitnodiging aanvaard."),
                     platform::MsgButtons::Ok, platform::MsgIcon::None, QStringLiteral("Spelen maar!!!"),
                     ui_.Combo_ExternUsers->window());
    lockWith(i);
    announceConnection(name);
    QFile::remove(acceptance);
}

void Invitations::lockWith(int i)
{
    ui_.frExtern->setEnabled(false);
    setConnected(ui_, true);
    ui_.Combo_ExternUsers->setCurrentIndex(i);
    players_.Combo_ExternUsers_Click();
    ui_.frLokaal->setEnabled(false);
}

void Invitations::announceConnection(const QString& name)
{
    ui_.cmdStart->setEnabled(true);
    global().BoardMessage = Format_Board_Message(QStringLiteral("U bent nu verbonden met ") + name
                                                 + QStringLiteral(". druk op 'spel starten' om Tarvelon te beginnen..."));
    Logboek(QStringLiteral("connected and locked with ") + name + QStringLiteral(" at "));
}

void Invitations::cmdDisconnect_Click()
{
    Global& g = global();
    g.BoardMessage.clear();
    const GuardHold busy(guards_, &Guards::Busy);
    platform::Wait(100);

    link_files::removeLinkFiles(g.ExtUsers.currentFolder());
    peers_.invitedFolders.clear();

    setConnected(ui_, false);
    ui_.Combo_ExternUsers->setCurrentIndex(0);
    players_.Combo_ExternUsers_Click();
    g.ExtUsers.CurExtUser = 0;

    ui_.frExtern->setEnabled(true);
    ui_.ShareStatus->setEnabled(true);
    ui_.ShareStatus->setChecked(false);

    ui_.cmdStart->setEnabled(false);
    ui_.cmdStop->setEnabled(false);
}
