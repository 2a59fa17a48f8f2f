#pragma once

#include "base/players.h"

#include <QList>
#include <QStringList>

// One field of every external player, in the list's order, to compare with an expected list.
namespace player_list {

inline QStringList folders(const PlayerList& players)
{
    QStringList all;
    for (const ExternalPlayer& player : players)
        all.append(player.folder);
    return all;
}

inline QStringList names(const PlayerList& players)
{
    QStringList all;
    for (const ExternalPlayer& player : players)
        all.append(player.name);
    return all;
}

inline QList<bool> actives(const PlayerList& players)
{
    QList<bool> all;
    for (const ExternalPlayer& player : players)
        all.append(player.active);
    return all;
}

} // namespace player_list
