#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// What this side knows of the players in its shared folders beyond their names, keyed by the
// shared folder (a folder belongs to one player, and stays his when the list shifts): the
// identity his presence file gave, and whether he has been invited since the last disconnect.
// An invitation or acceptance is believed only when it fits what is known here.
struct KnownPeers {
    QHash<QString, QString> idByFolder;
    QSet<QString> invitedFolders;

    // Remembers the identity read from the presence file in `folder`; our own one is no peer's.
    void noteId(const QString& folder, const QString& id, const QString& localId)
    {
        if (!folder.isEmpty() && id != localId)
            idByFolder.insert(folder, id);
    }

    // True when an invitation or acceptance carrying `id` may come from the player of `folder`:
    // not our own identity, and the one his presence file gave when there was one.
    bool fits(const QString& folder, const QString& id, const QString& localId) const
    {
        if (id == localId)
            return false;
        const auto known = idByFolder.constFind(folder);
        return known == idByFolder.constEnd() || known.value() == id;
    }
};
