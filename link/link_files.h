#pragma once

#include <QString>

// The player link's own files in a shared folder: the presence file ".xid", the invitation
// ".rqs" and the acceptance ".acc". Each is "[GENERAL]" with the one key "USER_ID", the
// writer's LocalID. They are written and read with their own paths, never through the message
// exchange, and nobody waits for their deletion: their presence is their message.
namespace link_files {

inline const QString IdExtension = QStringLiteral(".xid");
inline const QString InvitationExtension = QStringLiteral(".rqs");
inline const QString AcceptanceExtension = QStringLiteral(".acc");

// The file `name` + `extension` in shared folder i (1-based); empty when slot i does not exist,
// or the folder or the name is empty or holds a path separator.
QString slotFile(int i, const QString& name, const QString& extension);

// The local player's own file in shared folder i.
QString ownFile(int i, const QString& extension);
// External player i's file in his shared folder.
QString peerFile(int i, const QString& extension);

// Writes "[GENERAL]" "USER_ID" = LocalID into `path`; a failure goes unnoticed.
void writeUserId(const QString& path);
// The file's USER_ID. A file without one reads as our own LocalID, so it is never taken for
// the peer's.
QString readUserId(const QString& path);
// The file's USER_ID as it stands in the file; "" when it has none.
QString writtenUserId(const QString& path);

// Deletes `path` and repeats the deletion a few times, with window events processed between
// the tries, while it still exists; a file that stays is logged and left for the next poll.
void removeUntilGone(const QString& path);

// Deletes every presence, invitation and acceptance file (any letter case) in `folder`:
// regular files only, no recursion, errors ignored.
void removeLinkFiles(const QString& folder);

} // namespace link_files
