#pragma once

#include "platform/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// Points the per-user settings at a fresh folder for as long as it lives, so a test starts
// with no settings and never touches the player's own; afterwards they are where they were.
class TempSettings {
public:
    TempSettings() { use(); }
    ~TempSettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, before_); }

    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    // Another empty settings folder: a second machine, or a first start again.
    void renew()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        use();
    }
    QString path() const { return dir_->path(); }

private:
    void use() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->path()); }

    // The folder the settings file lies below ("<folder>/Tarvelon/Tarvelon.ini").
    const QString before_ = QFileInfo(QFileInfo(platform::settingsFilePath()).path()).path();
    std::unique_ptr<QTemporaryDir> dir_ = std::make_unique<QTemporaryDir>();
};

// What setting() gives for a key that is not stored.
inline const QString MissingSetting = QStringLiteral("<missing>");

// The stored setting `key`, or MissingSetting.
inline QString setting(const char* key)
{
    return platform::GetSetting(QString::fromLatin1(key), MissingSetting);
}
