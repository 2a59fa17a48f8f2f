/*
 * Keeps the external players in the settings, three keys per slot plus a separate count. Writes
 * store what they are given; count, name and flag are checked on reading, where a bad value is
 * replaced by a usable one instead of being reported. Storing or clearing a slot leaves the count
 * as it was.
 */
#include "link/player_settings.h"

#include "link/player_names.h"
#include "platform/settings.h"

#include <algorithm>

using platform::GetSetting;
using platform::SaveSetting;
using player_names::twoDigitSuffix;

namespace player_settings {
namespace {

QString folderKey(int i) { return QStringLiteral("Folder") + twoDigitSuffix(i); }
QString userKey(int i) { return QStringLiteral("External_User") + twoDigitSuffix(i); }
QString activeKey(int i) { return QStringLiteral("Active") + twoDigitSuffix(i); }

} // namespace

int readExtUsersCount()
{
    bool ok = false;
    const int count = GetSetting(QStringLiteral("ExtUsersCount"), QStringLiteral("0")).trimmed().toInt(&ok);
    if (!ok || count < 0)
        return 0;
    return std::min(count, MaxExternalPlayers);
}

void storeExtUsersCount(int count)
{
    SaveSetting(QStringLiteral("ExtUsersCount"), QString::number(count));
}

ExternalPlayer readSlot(int i)
{
    ExternalPlayer player;
    player.folder = GetSetting(folderKey(i));
    player.name = GetSetting(userKey(i), player_names::placeholderName(i));
    // The name goes into file names, so one that fails is replaced. Another slot's placeholder
    // fails too, as does the empty name that clearSlot writes.
    if (!player_names::isExternalPlayerName(player.name, i))
        player.name = player_names::placeholderName(i);
    player.active = readBoolean(GetSetting(activeKey(i), QStringLiteral("False")));
    return player;
}

void storeSlot(int i, const ExternalPlayer& player)
{
    SaveSetting(folderKey(i), player.folder);
    SaveSetting(userKey(i), player.name);
    SaveSetting(activeKey(i), booleanText(player.active));
}

void storeExternalUser(int i, const QString& name)
{
    SaveSetting(userKey(i), name);
}

void clearSlot(int i)
{
    SaveSetting(folderKey(i), QString());
    SaveSetting(userKey(i), QString());
    SaveSetting(activeKey(i), QString());
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool readBoolean(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double number = t.toDouble(&ok);
    // "-1" and "1" are both true and "0" is false; text that is no number leaves ok false and so
    // gives false.
    return ok && number != 0.0;
}

} // namespace player_settings
