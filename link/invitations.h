#pragma once

#include "link/link_views.h"

struct Guards;
struct KnownPeers;
class ExternalPlayers;
class GameSounds;

// Invitations and the connection. One player invites the selected player through their shared
// folder (".rqs"), the other accepts (".acc"), and from then on both sides treat that player as
// the opponent until the local player disconnects.
class Invitations {
public:
    Invitations(const link_views::LinkViews& views, GameSounds& sound, Guards& guards, ExternalPlayers& players,
                KnownPeers& peers);

    // "Uitnodigen": writes the invitation into the selected player's folder; the answer comes
    // through the poll.
    void cmdRequestToPlay_Click();

    // Every 500 ms from the poll timer: keeps "Uitnodigen" usable only when the selected player
    // is present, answers an invitation, and notices the acceptance of our own. Connected, it
    // answers only an invitation of the connected player, and only while no game runs.
    void Poll_Invitations();

    // "Verbreken": deletes the link's files in the opponent's folder and brings the link back
    // to no player, not present and not connected (PlayerList::Verbonden, which the "Verbonden"
    // box shows). The other side is not told.
    void cmdDisconnect_Click();

private:
    // Player i's invitation, when there is one to believe, put to the local player. True when he
    // accepted.
    bool takeInvitation(int i);
    // Asks the local player about player i's invitation. True when he accepted.
    bool answerInvitation(int i);
    // Player i accepted our invitation: connect.
    void takeAcceptance(int i);
    // True when the invitation or acceptance file of player i may be believed; otherwise it is
    // logged and deleted.
    bool believable(int i, const QString& path, bool needsInvitation);
    // Connecting with player i: the player frames locked, connected ("Verbonden"), player i
    // selected.
    void lockWith(int i);
    // The connection with `name` made: "Spel Starten" usable, the board and the log say with whom.
    void announceConnection(const QString& name);

    // Whether this copy is connected, and the "Verbonden" box that shows it.
    void setConnected(bool connected);

    link_views::LinkViews views_;
    GameSounds& sound_;
    Guards& guards_;
    ExternalPlayers& players_;
    KnownPeers& peers_;
};
