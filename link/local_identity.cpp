/*
 * Draws a random identity once and keeps it in the settings for later starts.
 */
#include "link/local_identity.h"

#include "base/global.h"
#include "platform/settings.h"

#include <QRandomGenerator>

QString randomIdentity()
{
    // One digit per draw, 10 giving "A", so leading zeros stay and the length is fixed.
    QString digits;
    for (int i = 0; i < 12; ++i)
        digits += QString::number(QRandomGenerator::system()->bounded(16), 16).toUpper();
    return digits;
}

void establishLocalID()
{
    Global& g = global();
    g.LocalID = platform::GetSetting(QStringLiteral("LocalID"));
    if (!g.LocalID.isEmpty())
        return;
    g.LocalID = randomIdentity();
    platform::SaveSetting(QStringLiteral("LocalID"), g.LocalID);
}
