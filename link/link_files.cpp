/*
 * Turns a player's slot number into the path of a marker file in his shared folder, and writes,
 * reads and deletes such files. slotFile finds the folder in the global player list; ownFile and
 * peerFile only choose whose name goes into it. An unknown slot gives an empty path, which
 * writeUserId and the two removers pass over without touching the disk.
 */
#include "link/link_files.h"

#include "base/global.h"
#include "base/logboek.h"
#include "messages/message_file.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace link_files {
namespace {

const QString Section = QStringLiteral("GENERAL");
const QString UserIdKey = QStringLiteral("USER_ID");

// How often a file that will not go away is deleted before the poll gives up for this round.
constexpr int DeleteTries = 5;
constexpr double DeletePauseMs = 20;

} // namespace

QString slotFile(int i, const QString& name, const QString& extension)
{
    const ExternalPlayer* player = global().ExtUsers.player(i);
    return player ? message_file::messagePath(player->folder, name, extension) : QString();
}

QString ownFile(int i, const QString& extension)
{
    return slotFile(i, global().LocalUser, extension);
}

QString peerFile(int i, const QString& extension)
{
    const ExternalPlayer* player = global().ExtUsers.player(i);
    return player ? slotFile(i, player->name, extension) : QString();
}

void writeUserId(const QString& path)
{
    if (!path.isEmpty())
        platform::writeProfileString(Section, UserIdKey, global().LocalID, path);
}

QString readUserId(const QString& path)
{
    return platform::readProfileString(Section, UserIdKey, global().LocalID, path);
}

QString writtenUserId(const QString& path)
{
    // The empty default keeps a missing key apart from our own LocalID; readUserId gives the same
    // answer for both.
    return platform::readProfileString(Section, UserIdKey, QString(), path);
}

void removeUntilGone(const QString& path)
{
    if (path.isEmpty())
        return;
    QFile::remove(path);
    // The first deletion has already counted as a try, so 5 tries mean at most 4 pauses of 20 ms,
    // and none when the file goes at once.
    for (int tries = 1; tries < DeleteTries && platform::File_Exists(path); ++tries) {
        platform::Wait(DeletePauseMs);
        QFile::remove(path);
    }
    if (platform::File_Exists(path))
        Logboek(QStringLiteral("could not delete ") + path + QStringLiteral(" at "));
}

void removeLinkFiles(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QStringList patterns{QStringLiteral("*") + IdExtension, QStringLiteral("*") + InvitationExtension,
                               QStringLiteral("*") + AcceptanceExtension};
    // Hidden and system files are listed only on request; name patterns ignore letter case unless
    // QDir::CaseSensitive is given.
    const QFileInfoList entries = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        // isFile() follows a link to its target, so the second test is what leaves links alone.
        if (entry.isFile() && !entry.isSymLink())
            QFile::remove(entry.filePath());
    }
}

} // namespace link_files
