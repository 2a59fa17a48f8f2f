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
#include "widgets/sound.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

using link_files::AcceptanceExtension;
using link_files::InvitationExtension;
using platform::File_Exists;

namespace {

bool isConnected(const Controls& ui)
{
    return ui.Check1->isChecked();
}

// Player i's name once his presence file has told it; a placeholder name sends nothing.
bool nameLearned(int i)
{
    const Global& g = global();
    return i < g.ExternalUser.size() && player_names::isPlayerName(g.ExternalUser.at(i));
}

} // namespace

Invitations::Invitations(Controls& ui, Sound& sound, Guards& guards, ExternalPlayers& players, KnownPeers& peers)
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
    const Global& g = global();
    const int cur = g.CurExtUser;
    if (cur < 1 || cur >= g.Folder.size())
        return;
    Logboek(QStringLiteral("sending ") + g.ExternalUser.at(cur) + QStringLiteral(" a request to play at "));
    peers_.invitedFolders.insert(g.Folder.at(cur));
    link_files::writeUserId(link_files::ownFile(cur, InvitationExtension));
}

void Invitations::Poll_Invitations()
{
    const Global& g = global();
    if (g.ExtUsersCount == 0 || guards_.Busy)
        return;

    // Inviting only a player who is there.
    const int cur = g.CurExtUser;
    ui_.cmdRequestToPlay->setEnabled(cur >= 1 && cur < g.Active.size() && ui_.ShareStatus->isChecked()
                                     && g.Active.at(cur));

    if (isConnected(ui_))
        return;
    for (int i = 1; i <= g.ExtUsersCount; ++i) {
        const QString invitation = link_files::peerFile(i, InvitationExtension);
        if (!nameLearned(i) || invitation.isEmpty() || !File_Exists(invitation))
            continue;
        if (!believable(i, invitation, false))
            continue;
        if (answerInvitation(i))
            return;
    }

    if (isConnected(ui_))
        return;
    for (int i = 1; i <= g.ExtUsersCount; ++i) {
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
    const Global& g = global();
    const QString& folder = g.Folder.at(i);
    const bool invited = !needsInvitation || peers_.invitedFolders.contains(folder);
    if (invited && peers_.fits(folder, link_files::readUserId(path), g.LocalID))
        return true;
    Logboek(QStringLiteral("ignoring ") + path + QStringLiteral(" that does not come from an invited ")
            + g.ExternalUser.at(i) + QStringLiteral(" at "));
    link_files::removeUntilGone(path);
    return false;
}

bool Invitations::answerInvitation(int i)
{
    Global& g = global();
    const QString name = g.ExternalUser.at(i);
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
    announceConnection(i);
    return true;
}

void Invitations::takeAcceptance(int i)
{
    Global& g = global();
    const QString acceptance = link_files::peerFile(i, AcceptanceExtension);
    const GuardHold busy(guards_, &Guards::Busy);
    Logboek(QStringLiteral("recieved acceptance to play at "));
    sound_.Speel(2);
    platform::MsgBox(g.ExternalUser.at(i) + QStringLiteral(" heeft jouw uitnodiging aanvaard."),
                     platform::MsgButtons::Ok, platform::MsgIcon::None, QStringLiteral("Spelen maar!!!"),
                     ui_.Combo_ExternUsers->window());
    lockWith(i);
    announceConnection(i);
    QFile::remove(acceptance);
}

void Invitations::lockWith(int i)
{
    ui_.frExtern->setEnabled(false);
    ui_.Check1->setChecked(true);
    ui_.Combo_ExternUsers->setCurrentIndex(i);
    players_.Combo_ExternUsers_Click();
    ui_.frLokaal->setEnabled(false);
}

void Invitations::announceConnection(int i)
{
    Global& g = global();
    const QString& name = g.ExternalUser.at(i);
    ui_.cmdStart->setEnabled(true);
    g.BoardMessage = Format_Board_Message(QStringLiteral("U bent nu verbonden met ") + name
                                          + QStringLiteral(". druk op 'spel starten' om Tarvelon te beginnen..."));
    Logboek(QStringLiteral("connected and locked with ") + name + QStringLiteral(" at "));
}

void Invitations::cmdDisconnect_Click()
{
    Global& g = global();
    g.BoardMessage.clear();
    const GuardHold busy(guards_, &Guards::Busy);
    platform::Wait(100);

    const int cur = g.CurExtUser;
    if (cur >= 1 && cur < g.Folder.size())
        link_files::removeLinkFiles(g.Folder.at(cur));
    peers_.invitedFolders.clear();

    ui_.Check1->setChecked(false);
    ui_.Combo_ExternUsers->setCurrentIndex(0);
    players_.Combo_ExternUsers_Click();
    g.CurExtUser = 0;

    ui_.frExtern->setEnabled(true);
    ui_.ShareStatus->setEnabled(true);
    ui_.ShareStatus->setChecked(false);

    ui_.cmdStart->setEnabled(false);
    ui_.cmdStop->setEnabled(false);
}
