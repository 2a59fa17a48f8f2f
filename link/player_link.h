#pragma once

#include "link/external_players.h"
#include "link/invitations.h"
#include "link/known_peers.h"
#include "link/link_views.h"
#include "link/local_player.h"
#include "link/presence.h"

#include <QObject>

class QTimer;
struct Guards;
class GameSounds;

// The player link of the main window: who the local player is, the external players and their
// shared folders, and the poll timer that keeps them in touch: presence and invitations.
class PlayerLink : public QObject {
    Q_OBJECT
public:
    // `guards` are the main window's.
    PlayerLink(const link_views::LinkViews& views, GameSounds& sound, Guards& guards);

    // The link's controls in their start state, and the poll timer; once the controls exist.
    void setUp(QTimer& pollTimer);

    // Start-up of the link: identity (which names this copy's temporary files), name (asked for
    // when there is none), external players, empty shared folders (their message files and this
    // copy's leftover temporary files go, and so do those of the data folder), the welcome texts, the idle window and the poll timer. Returns only
    // once the local player has a name.
    void Init_ExternUsers();

    // The poll timer's tick, every 250 ms once start-up has switched it on: the invitation poll
    // and the presence poll in turn, each every 500 ms (the invitations first, 250 ms after the
    // start). A tick that comes while a poll still runs (inside its dialog or its pause) is let
    // go; the timer wakes the program for nothing else.
    void Action_Timer_Timer();

    NameBox nameBox;
    ExternalPlayers externalPlayers;
    KnownPeers knownPeers;
    Presence presence;
    Invitations invitations;

private:
    // This copy's temporary files that a write killed halfway left in the data folder and in
    // every shared folder, removed and logged.
    void removeLeftoverTemporaryFiles();

    link_views::LinkViews views_;
    Guards& guards_;
    QTimer* pollTimer_ = nullptr;
    qint16 Tick = 0;
    bool polling_ = false;
};
