#include "link/local_identity.h"

#include "base/global.h"
#include "platform/network_identity.h"
#include "platform/settings.h"

#include <QRandomGenerator>

bool WMI_Aanwezig()
{
    return platform::routeTableReadable();
}

void Haal_WMI_Info()
{
    global().LocalID = platform::networkIdentity();
}

void queryNetworkAdapters()
{
    if (WMI_Aanwezig())
        Haal_WMI_Info();
}

QString randomIdentity()
{
    QString digits;
    for (int i = 0; i < 12; ++i)
        digits += QString::number(QRandomGenerator::system()->bounded(16), 16).toUpper();
    return digits;
}

void establishLocalID(const std::function<void()>& queryAdapters)
{
    Global& g = global();
    g.LocalID = platform::GetSetting(QStringLiteral("LocalID"));
    if (!g.LocalID.isEmpty())
        return;
    if (queryAdapters)
        queryAdapters();
    // Without a network identity both copies would otherwise share one fixed value and never
    // see each other: a random one tells them apart.
    if (g.LocalID.isEmpty())
        g.LocalID = randomIdentity();
    platform::SaveSetting(QStringLiteral("LocalID"), g.LocalID);
}
