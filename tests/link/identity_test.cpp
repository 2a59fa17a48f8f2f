#include "base/global.h"
#include "link/local_identity.h"
#include "platform/folder_picker.h"
#include "platform/network_identity.h"
#include "platform/settings.h"
#include "temp_settings.h"
#include "tests/support/global_reset.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(NetworkIdentity, DefaultRouteComesFromTheRoutingTable)
{
    const QString table = QStringLiteral(
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "wlan0\t0000A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n"
        "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "tun0\t00000000\t00000000\t0001\t0\t0\t50\t00000000\t0\t0\t0\n"
        "down0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"
        "wlan0\t00000000\t0102A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
        "eth0\t00000000\t0101A8C0\t0003\t0\t0\t200\t00000000\t0\t0\t0\n"
        "broken\n");
    EXPECT_EQ(platform::defaultRouteInterfaces(table), (QStringList{QStringLiteral("eth0"), QStringLiteral("wlan0")}));
    EXPECT_TRUE(platform::defaultRouteInterfaces(QString()).isEmpty());
}

TEST(NetworkIdentity, HardwareAddressAsTwelveDigits)
{
    struct Case { const char* address; const char* digits; };
    const Case cases[] = {
        {"00:1A:2B:3C:4D:5E", "001A2B3C4D5E"}, {"02:fc:00:00:00:01", "02fc00000001"},
        {"00-1A-2B-3C-4D-5E", "001A2B3C4D5E"}, {"", ""}, {"00:1A:2B:3C:4D", ""},
        {"00:1A:2B:3C:4D:5E:6F", ""}, {"001A2B3C4D5E12345", ""}, {"00:1G:2B:3C:4D:5E", ""},
        {"00:00:00:00:00:00", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::macDigits(QString::fromLatin1(c.address)), QString::fromLatin1(c.digits)) << c.address;
}

TEST(LocalIdentity, CopiesWithoutNetworkIdentityStillDiffer)
{
    const GlobalReset globals;
    TempSettings settings;
    const QRegularExpression twelveHexDigits(QStringLiteral("^[0-9A-F]{12}$"));
    int queries = 0;
    const auto noNetwork = [&queries] { ++queries; global().LocalID.clear(); };

    establishLocalID(noNetwork);
    const QString first = global().LocalID;
    EXPECT_TRUE(twelveHexDigits.match(first).hasMatch()) << first.toStdString();
    EXPECT_EQ(platform::GetSetting(QStringLiteral("LocalID")), first);

    settings.renew(); // the other machine
    establishLocalID(noNetwork);
    const QString second = global().LocalID;
    EXPECT_TRUE(twelveHexDigits.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);
    EXPECT_EQ(queries, 2);

    // A stored identity is read back; nothing is asked or rebuilt.
    establishLocalID(noNetwork);
    EXPECT_EQ(global().LocalID, second);
    EXPECT_EQ(queries, 2);
}

TEST(LocalIdentity, NetworkIdentityIsStoredOnce)
{
    const GlobalReset globals;
    TempSettings settings;
    establishLocalID([] { global().LocalID = QStringLiteral("001A2B3C4D5E"); });
    EXPECT_EQ(platform::GetSetting(QStringLiteral("LocalID")), QStringLiteral("001A2B3C4D5E"));
    establishLocalID([] { global().LocalID = QStringLiteral("AAAAAAAAAAAA"); });
    EXPECT_EQ(global().LocalID, QStringLiteral("001A2B3C4D5E"));
}

TEST(FolderPicker, AnswerWithoutTrailingSeparator)
{
    struct Case { const char* answer; const char* path; };
    const Case cases[] = {{"/srv/deel/", "/srv/deel"}, {"/srv/deel", "/srv/deel"}, {"", ""}, {"/", "/"}};
    for (const Case& c : cases) {
        platform::setFolderPickerAnswerer([&c] { return QString::fromLatin1(c.answer); });
        EXPECT_EQ(platform::Browse_For_Folder(), QString::fromLatin1(c.path)) << c.answer;
    }
    platform::setFolderPickerAnswerer({});
}
