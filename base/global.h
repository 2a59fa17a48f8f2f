#pragma once

#include "base/message_board.h"
#include "base/players.h"

#include <QString>
#include <array>

// The program-wide variables of the game, one object for the whole run.
struct Global {
    QString ProgName;       // "Tarvelon": lock, settings and data-folder name, log-file name
    QString RegSection;     // "DropBox": the settings section
    QString AppPath;        // the program's folder, with a trailing "/"
    QString LocalAppData;   // the user's data folder, with a trailing "/"
    QString DataFolder;     // LocalAppData + ProgName + "/": the log and the saved games
    std::array<QString, 2> ArmyFolder; // picture folder per view army - 1: groen_leger/, bruin_leger/
    QString LogFile;
    BoardText BoardMessage; // the text on the scrolling message board; empty = board hidden
    quint64 BoardClicks = 0; // the player's clicks on the board so far: his "continue"
    std::array<qint16, 24000> DiceTable{}; // the shuffled die faces

    // The players.
    QString LocalID;        // the local player's identity (12 characters)
    QString LocalUser;      // the local player's name; names every file this side writes
    QString OldLocalUser;
    PlayerList ExtUsers;      // the external players, the selected one and the connection
};

Global& global();
