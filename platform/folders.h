#pragma once

#include <QString>

// Where the game finds its installed data and keeps the user's own files.
namespace platform {

// The folder of the running executable; the installed data lies beside it.
QString programFolder();

// The user's data folder (~/.local/share, following XDG_DATA_HOME), without a trailing slash.
QString localDataFolder();

// True when a file or folder of that name exists; any error gives false.
bool File_Exists(const QString& path);

// The path with one trailing separator: unchanged when it ends in "/", else path + "/".
// The game's paths use "/" on this platform; no backslash is ever carried into a path.
QString Add_Backslash(const QString& path);

} // namespace platform
