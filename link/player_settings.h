#pragma once

#include "base/players.h"

#include <QString>

// The player link's keys in the per-user settings (group "DropBox"). External player i
// (1-based) is kept under "Folder", "External_User" and "Active" followed by the two-digit
// suffix of i; "ExtUsersCount" holds how many there are.
namespace player_settings {

// The most external players the two-digit suffix can tell apart.
inline constexpr int MaxExternalPlayers = 99;

// "ExtUsersCount" as a number of slots to read: a missing key gives 0, as does a value that is
// not a whole number; a count beyond 99 reads as 99.
int readExtUsersCount();
void storeExtUsersCount(int count);

// External player i as stored. A missing name key gives the slot's placeholder name, and so
// does a stored name that may not name a file. "Active" reads "True"/"False" in any case, or a
// number (non-zero is true); anything else is false.
ExternalPlayer readSlot(int i);
void storeSlot(int i, const ExternalPlayer& player);
// Stores the name of external player i ("External_User" + nn).
void storeExternalUser(int i, const QString& name);
// Writes the slot's three keys with empty values.
void clearSlot(int i);

// "True" or "False", as the settings hold a Boolean.
QString booleanText(bool value);
bool readBoolean(const QString& text);

} // namespace player_settings
