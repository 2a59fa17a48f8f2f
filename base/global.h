#pragma once

#include "base/message_board.h"

#include <QString>
#include <QStringList>
#include <QVector>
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
    std::array<qint16, 24000> DiceTable{}; // the shuffled die faces

    // The players.
    QString LocalID;        // the local player's identity (12 characters)
    QString LocalUser;      // the local player's name; names every file this side writes
    QString OldLocalUser;
    qint16 ExtUsersCount = 0;
    QStringList Folder;       // index 1..ExtUsersCount (index 0 unused): shared folder per player
    QStringList ExternalUser; // index 1..ExtUsersCount: the player's name
    QVector<bool> Active;     // index 1..ExtUsersCount: the player has been seen present
    qint16 CurExtUser = 0;    // the selected or connected player, 0 = none
};

Global& global();
