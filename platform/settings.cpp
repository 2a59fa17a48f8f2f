/*
 * Reads, writes and removes string values in one group of a per-user INI file, each call opening
 * its own QSettings so that callers hold no settings object.
 */
#include "platform/settings.h"

#include <QSettings>

namespace platform {
namespace {

const QString Application = QStringLiteral("Tarvelon");
const QString Section = QStringLiteral("DropBox");

} // namespace

QString GetSetting(const QString& key, const QString& defaultValue)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, Application, Application);
    settings.beginGroup(Section);
    // The default stands in only for an absent key; a stored empty string comes back empty.
    return settings.value(key, defaultValue).toString();
}

void SaveSetting(const QString& key, const QString& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, Application, Application);
    settings.beginGroup(Section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

void DeleteSetting(const QString& key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, Application, Application);
    settings.beginGroup(Section);
    // With an empty key QSettings removes every key of the open group.
    settings.remove(key);
    settings.endGroup();
    settings.sync();
}

QString settingsFilePath()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, Application, Application);
    return settings.fileName();
}

} // namespace platform
