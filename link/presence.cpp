/*
 * Tells whether other players are on line by means of small files in shared folders. Each poll
 * first puts our own files right, then handles the peers' files according to the step: absence is
 * judged at step 0, files are deleted at step 1, and a file seen later in the cycle means
 * presence. At step 60 the folders are also searched for clashing identities and changed names.
 * All of this works on ActionCounter and the player list in global().
 */
#include "link/presence.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "link/known_peers.h"
#include "link/link_files.h"
#include "base/guards.h"
#include "link/player_names.h"
#include "link/player_settings.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>

using link_files::IdExtension;
using platform::File_Exists;

namespace {

// The step of the cycle at which the peer's file must be there, at which it is deleted, and at
// which the names are learned.
constexpr qint16 CheckStep = 0;
// Deleting right after the check leaves a peer 79 polls to write its file again before the next
// check, about 40 seconds at 500 ms a poll.
constexpr qint16 DeleteStep = 1;
constexpr qint16 NameStep = 60;
constexpr qint16 CycleSteps = 80;

// The presence files in a folder, in the order the file system lists them: only names that end
// in ".xid" exactly (lower case), as the game writes them.
QStringList presenceFiles(const QDir& folder)
{
    // Hidden and system files are asked for by name, because QDir leaves them out otherwise.
    return folder.entryList({QStringLiteral("*") + IdExtension},
                            QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive, QDir::Unsorted);
}

} // namespace

Presence::Presence(link_views::LocalPlayerView& local, link_views::PlayerListView& list, Guards& guards, KnownPeers& peers)
    : local_(local)
    , list_(list)
    , guards_(guards)
    , peers_(peers)
{
}

void Presence::ShareStatus_Click()
{
    const bool present = local_.present();
    Logboek(present ? QStringLiteral("switch on-line status on at ") : QStringLiteral("switch on-line status off at "));
    local_.showPresent(present);
}

void Presence::logStep(const char* code, const QString& tail) const
{
    Logboek(QStringLiteral("timer 1 event ") + QLatin1String(code) + QStringLiteral(" - action counter = ")
            + QString::number(ActionCounter) + tail);
}

void Presence::Poll_Presence()
{
    const PlayerList& players = global().ExtUsers;
    // The counter stands still as well while Busy is set or the list is empty, so the cycle
    // resumes where it stopped and no step is skipped.
    if (players.count() == 0 || guards_.Busy)
        return;
    // Starting from 0, the first counted poll is step 1, so leftover files are deleted before a
    // missing one is judged; 79 wraps to 0.
    ActionCounter = static_cast<qint16>((ActionCounter + 1) % CycleSteps);

    const bool connected = players.Verbonden;
    keepOwnFiles(connected);
    if (connected) {
        checkPeer(players.CurExtUser, true);
    } else {
        for (int i = 1; i <= players.count(); ++i)
            checkPeer(i, false);
    }
    if (ActionCounter == NameStep) {
        for (int i = 1; i <= players.count(); ++i) {
            noteSharedIdentity(i);
            learnName(i);
        }
    }
}

// Runs at every counted poll, because the other side deletes our file once per cycle and only its
// return shows that we are still here. When connected to player 2 of 3, it keeps the file for 2
// and removes those for 1 and 3; when not connected, each slot with a path gets one.
void Presence::keepOwnFiles(bool connected)
{
    const PlayerList& players = global().ExtUsers;
    const bool present = local_.present();
    for (int i = 1; i <= players.count(); ++i) {
        const QString own = link_files::ownFile(i, IdExtension);
        if (own.isEmpty())
            continue;
        const QString name = players.player(i)->name;
        const QString removing = QStringLiteral(" - removing local player ID file for ") + name + QStringLiteral(" at ");
        const QString writing = QStringLiteral(" - writing local player ID file for ") + name + QStringLiteral(" at ");
        if (!present) {
            if (File_Exists(own)) {
                logStep("1d", removing);
                link_files::removeUntilGone(own);
            }
        } else if (connected && i != players.CurExtUser) {
            if (File_Exists(own)) {
                logStep("1b", removing);
                link_files::removeUntilGone(own);
            }
        } else if (!File_Exists(own)) {
            logStep(connected ? "1a" : "1c", writing);
            link_files::writeUserId(own);
        }
    }
}

// The deletion applies to whichever slot is passed in, but only the selected player is labelled,
// since showPresent takes no slot number.
void Presence::checkPeer(int i, bool connected)
{
    PlayerList& players = global().ExtUsers;
    ExternalPlayer* player = players.player(i);
    const QString peer = link_files::peerFile(i, IdExtension);
    if (peer.isEmpty() || !player)
        return;
    const bool selected = i == players.CurExtUser;
    const QString name = player->name;
    if (ActionCounter == CheckStep) {
        if (!File_Exists(peer) && selected) {
            logStep(connected ? "2b" : "2e", QStringLiteral(" - labeling ") + name + QStringLiteral(" as absent at "));
            list_.showPresent(false);
            player->active = false;
        }
    } else if (ActionCounter == DeleteStep) {
        if (File_Exists(peer)) {
            logStep(connected ? "2a" : "2d", QStringLiteral(" - removing ID file from ") + name + QStringLiteral(" at "));
            link_files::removeUntilGone(peer);
        }
    } else if (File_Exists(peer) && !player->active && selected) {
        // Reached at steps 2 to 79. The active flag keeps this from repeating at each poll; step 0
        // clears it when the file is missing.
        logStep(connected ? "2c" : "2f", QStringLiteral(" - labeling ") + name + QStringLiteral(" as present at "));
        list_.showPresent(true);
        player->active = true;
        peers_.noteId(player->folder, link_files::readUserId(peer), global().LocalID);
    }
}

void Presence::learnName(int i)
{
    const QString& localId = global().LocalID;
    ExternalPlayer* player = global().ExtUsers.player(i);
    if (!player)
        return;
    const QString peer = link_files::peerFile(i, IdExtension);
    // A file under the known name with an identity other than ours confirms that name. If it is
    // missing, or carries our own identity, the folder is searched for another name.
    if (!peer.isEmpty() && File_Exists(peer)) {
        const QString id = link_files::readUserId(peer);
        if (id != localId) {
            peers_.noteId(player->folder, id, localId);
            return;
        }
    }
    const QString name = otherPlayersName(player->folder);
    if (name.isEmpty())
        return;
    // Logged before the assignment below, because the text needs the old name.
    logStep("3", QStringLiteral(" - name of external player ") + player->name + QStringLiteral(" changed to ")
                     + name + QStringLiteral(" at "));
    player->name = name;
    player_settings::storeExternalUser(i, name);
    list_.renamePlayer(i, name);
}

QString Presence::otherPlayersName(const QString& shared)
{
    const Global& g = global();
    const QDir folder(shared);
    const QStringList files = presenceFiles(folder);
    for (const QString& file : files) {
        const QString path = folder.filePath(file);
        const QString id = link_files::readUserId(path);
        if (id == g.LocalID)
            continue;
        const QString name = file.chopped(IdExtension.size());
        // The name becomes part of paths here and in the saved games: only a name the name box
        // could have given, and never our own.
        if (!player_names::isPlayerName(name) || name.compare(g.LocalUser, Qt::CaseInsensitive) == 0) {
            Logboek(QStringLiteral("skipping presence file ") + file + QStringLiteral(" that names no other player at "));
            continue;
        }
        // The listing is unsorted, so when several other players have files in one folder, the
        // first acceptable one listed decides the name.
        peers_.noteId(shared, id, g.LocalID);
        return name;
    }
    return {};
}

void Presence::noteSharedIdentity(int i)
{
    Global& g = global();
    const ExternalPlayer* player = g.ExtUsers.player(i);
    if (!player || player->folder.isEmpty())
        return;
    // The empty check keeps a file called just ".xid" from matching a player name that is not set.
    const auto named = [](const QString& name, const QString& player) {
        return !player.isEmpty() && name.compare(player, Qt::CaseInsensitive) == 0;
    };
    const QDir folder(player->folder);
    const QStringList files = presenceFiles(folder);
    for (const QString& file : files) {
        const QString path = folder.filePath(file);
        const QString id = link_files::writtenUserId(path);
        const QString name = file.chopped(IdExtension.size());
        // With LocalUser "Ab", ab.xid under a foreign identity is a name clash, and Cd.xid under
        // ours is an identity clash. When both flags are equal there is no clash.
        const bool ourId = id == g.LocalID;
        const bool ourName = named(name, g.LocalUser);
        // Our own file, somebody else's, one without an identity, or ours from before the
        // player changed his name.
        if (ourId == ourName || id.isEmpty() || (ourId && named(name, g.OldLocalUser)))
            continue;
        if (sharedIdentityFiles_.contains(path))
            continue;
        sharedIdentityFiles_.insert(path);
        Logboek(QStringLiteral("presence file ") + path
                + (ourId ? QStringLiteral(" carries our own identity under another name at ")
                         : QStringLiteral(" carries our own name under another identity at ")));
    }
    // The board tells it once, when it shows nothing else, so that no message of the game is
    // lost under it.
    if (!sharedIdentityFiles_.isEmpty() && !sharedIdentityTold_ && g.BoardMessage.isEmpty()) {
        // The set keeps earlier finds, so a message held back by an occupied board gets another
        // chance at a later step 60.
        sharedIdentityTold_ = true;
        g.BoardMessage = Format_Board_Message(
            QStringLiteral("een andere speler in deze map gebruikt dezelfde naam of identiteit"));
    }
}
