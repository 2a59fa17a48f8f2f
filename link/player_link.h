#pragma once

#include "link/external_players.h"
#include "link/local_player.h"

#include <QObject>
#include <functional>

struct Controls;
struct Guards;
class Sound;

// The player link of the main window: who the local player is, the external players and their
// shared folders, and the poll timer that will keep them in touch.
class PlayerLink : public QObject {
    Q_OBJECT
public:
    // `guards` are the main window's; `stopClick` is its stop button handler, whose idle
    // branch start-up runs.
    PlayerLink(Controls& ui, Sound& sound, Guards& guards, std::function<void()> stopClick);

    // The link's controls in their start state, with their handlers; once the controls exist.
    void setUp();

    // Start-up of the link: identity, name (asked for when there is none), external players,
    // empty shared folders, the welcome texts, the idle window and the poll timer. Returns only
    // once the local player has a name.
    void Init_ExternUsers();

    // The poll timer's tick, every 50 ms once start-up has switched it on.
    void Action_Timer_Timer();

    // Asks the network adapters for the machine's identity on a first start; tests replace it.
    std::function<void()> queryAdapters;

    NameBox nameBox;
    ExternalPlayers externalPlayers;

private:
    Controls& ui_;
    std::function<void()> stopClick_;
    qint16 Tick = 0;
};
