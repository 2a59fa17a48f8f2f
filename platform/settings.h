#pragma once

#include <QString>

// The per-user settings of the game: an INI file in the user's configuration folder
// (~/.config/Tarvelon/Tarvelon.ini), every key in the group "DropBox". Each write is synced at
// once, because the process may end without running destructors.
namespace platform {

QString GetSetting(const QString& key, const QString& defaultValue = QString());
void SaveSetting(const QString& key, const QString& value);
void DeleteSetting(const QString& key);
QString settingsFilePath();

} // namespace platform
