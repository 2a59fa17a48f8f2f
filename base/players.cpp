/*
 * Maps player numbers from 1 to list indexes from 0. The range check sits in player() alone; the
 * other methods test its nullptr.
 */
#include "base/players.h"

ExternalPlayer* PlayerList::player(int i)
{
    return i >= 1 && i <= count() ? &players_[i - 1] : nullptr;
}

const ExternalPlayer* PlayerList::player(int i) const
{
    return i >= 1 && i <= count() ? &players_[i - 1] : nullptr;
}

QString PlayerList::currentFolder() const
{
    const ExternalPlayer* p = current();
    return p ? p->folder : QString();
}

QString PlayerList::currentName() const
{
    const ExternalPlayer* p = current();
    return p ? p->name : QString();
}

void PlayerList::remove(int i)
{
    // A number that names nobody removes nothing.
    if (player(i))
        players_.removeAt(i - 1);
}
