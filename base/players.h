#pragma once

#include <QList>
#include <QString>

// One external player: the shared folder this side plays him through, the name he goes by
// there, and whether the presence poll has seen him present.
struct ExternalPlayer {
    QString folder;
    QString name;
    bool active = false;
};

// The external players, numbered from 1 as the list of players shows them (item 0 is "Geen
// Speler") and as the settings keep them ("Folder01", ...). Every lookup by number goes
// through player() or current(), which give nullptr for a number that names nobody.
class PlayerList {
public:
    // How many players there are: the settings' "ExtUsersCount".
    int count() const { return int(players_.size()); }

    // Player i (1 to count()); nullptr for any other number.
    ExternalPlayer* player(int i);
    const ExternalPlayer* player(int i) const;

    // The selected or connected player, player(CurExtUser); nullptr while nobody is.
    ExternalPlayer* current() { return player(CurExtUser); }
    const ExternalPlayer* current() const { return player(CurExtUser); }
    // The current player's shared folder and name; empty while nobody is selected.
    QString currentFolder() const;
    QString currentName() const;

    // Adds a player after the last; he becomes player count().
    void append(const ExternalPlayer& player) { players_.append(player); }
    // Removes player i; the later players move down one. The selection is left alone: the list
    // of players chooses it again.
    void remove(int i);
    // No players; the selection is left alone.
    void clear() { players_.clear(); }

    // The players in their order, for a look at all of them.
    auto begin() const { return players_.cbegin(); }
    auto end() const { return players_.cend(); }

    // The selected or connected player, 0 = none.
    qint16 CurExtUser = 0;
    // This copy is connected with the current player: from an accepted invitation (either way)
    // until "Verbreken". The "Verbonden" box shows it.
    bool Verbonden = false;

private:
    QList<ExternalPlayer> players_;
};
