#include "base/global.h"
#include "link/local_identity.h"
#include "platform/random_source.h"
#include "platform/settings.h"
#include "temp_settings.h"
#include "tests/support/global_reset.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Two first starts draw two identities of 12 hexadecimal digits and store them, even when the
// game's random source is seeded alike on both (as two test copies are); a stored identity,
// whatever its form, is read back and kept.
TEST(LocalIdentity, AFirstStartDrawsItsOwnAndAStoredOneIsKept)
{
    const GlobalReset globals;
    TempSettings settings;
    const QRegularExpression twelveHexDigits(QStringLiteral("^[0-9A-F]{12}$"));
    QStringList drawn;
    for (int copy = 0; copy < 2; ++copy) {
        settings.renew();
        platform::randomSource().seed(13);
        establishLocalID();
        const QString id = global().LocalID;
        EXPECT_TRUE(twelveHexDigits.match(id).hasMatch()) << id.toStdString();
        EXPECT_EQ(platform::GetSetting(QStringLiteral("LocalID")), id);
        drawn << id;
    }
    EXPECT_NE(drawn[0], drawn[1]);

    for (const char* stored : {"001A2B3C4D5E", "02fc00000001"}) {
        platform::SaveSetting(QStringLiteral("LocalID"), QString::fromLatin1(stored));
        establishLocalID();
        EXPECT_EQ(global().LocalID, QString::fromLatin1(stored));
        EXPECT_EQ(platform::GetSetting(QStringLiteral("LocalID")), QString::fromLatin1(stored));
    }
}
