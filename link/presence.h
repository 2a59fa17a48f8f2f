#pragma once

#include "link/link_views.h"

#include <QSet>
#include <QString>

struct Guards;
struct KnownPeers;

// The presence heartbeat. Each side keeps its own presence file (LocalUser + ".xid") in the
// shared folders while "Aanwezig" is ticked; each side deletes the other side's file once per
// cycle of 80 polls and looks whether it comes back. From the same files a side learns the name
// the other player goes by.
class Presence {
public:
    Presence(link_views::LocalPlayerView& local, link_views::PlayerListView& list, Guards& guards, KnownPeers& peers);

    // One step of the presence cycle, every 500 ms from the poll timer.
    void Poll_Presence();

    // "Aanwezig" ticked or not: the log line and the colour of the name box. The next poll
    // writes or deletes the own presence files.
    void ShareStatus_Click();

    // The position in the presence cycle, 0-79.
    qint16 actionCounter() const { return ActionCounter; }

private:
    // The own presence file in every shared folder, as "Aanwezig" and the connection want it.
    void keepOwnFiles(bool connected);
    // The peer's presence file of player i at this step of the cycle.
    void checkPeer(int i, bool connected);
    // At step 60: the name under which player i's presence file lies, when it is not the known one.
    void learnName(int i);
    // The first presence file in the shared folder `shared` of somebody else whose name may be
    // a player's; empty when there is none.
    QString otherPlayersName(const QString& shared);
    // At step 60: a presence file in folder i that carries our identity under another name, or
    // our name under another identity: another player who cannot be told from us. Logged once
    // per file, and told on the board once, as soon as the board is free.
    void noteSharedIdentity(int i);

    void logStep(const char* code, const QString& tail) const;

    link_views::LocalPlayerView& local_;
    link_views::PlayerListView& list_;
    Guards& guards_;
    KnownPeers& peers_;
    qint16 ActionCounter = 0;
    QSet<QString> sharedIdentityFiles_;  // the files already logged by noteSharedIdentity
    bool sharedIdentityTold_ = false;
};
