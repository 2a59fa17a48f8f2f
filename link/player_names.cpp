/*
 * Holds the single rule for player names: the name box's check for a typed key is reused character
 * by character, so typed, stored and learned names all meet the same test.
 */
#include "link/player_names.h"

namespace player_names {

bool nameKeyAccepted(int code)
{
    if (code == 8 || code == 9 || code == 27)
        return true;
    return (code >= 32 && code <= 40) || code == 45 || code == 46 || (code >= 65 && code <= 90)
        || (code >= 97 && code <= 122);
}

bool isPlayerName(const QString& name)
{
    if (name.isEmpty() || name.size() > MaxNameLength)
        return false;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // Control characters are keys, not characters of a name.
        if (c.unicode() < 32 || !nameKeyAccepted(c.unicode()))
            return false;
    }
    return true;
}

QString twoDigitSuffix(int n)
{
    return QString::number(n + 100).right(2);
}

// Slot 7 gives "ExtSpeler07". With 11 characters and two digits it fails isPlayerName, so a
// placeholder passes only through isExternalPlayerName.
QString placeholderName(int slot)
{
    return QStringLiteral("ExtSpeler") + twoDigitSuffix(slot);
}

bool isExternalPlayerName(const QString& name, int slot)
{
    return isPlayerName(name) || name == placeholderName(slot);
}

} // namespace player_names
