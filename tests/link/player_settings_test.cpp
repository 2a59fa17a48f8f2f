/*
 * Checks how external player slots are read from and written to the settings store. The tests put
 * raw text under the keys with SaveSetting and read it back through the slot functions, or store a
 * slot and inspect its keys, so both directions are pinned to the same key names. Each test
 * declares its own TempSettings before touching the store.
 */
#include "link/player_settings.h"
#include "platform/settings.h"
#include "temp_settings.h"

#include <gtest/gtest.h>

using namespace player_settings;
using platform::GetSetting;
using platform::SaveSetting;

TEST(PlayerSettings, CountReadsOnlyAWholeNumberUpToNinetyNine)
{
    TempSettings settings;
    // With no count stored yet, the result is zero players.
    EXPECT_EQ(readExtUsersCount(), 0);
    struct Case { const char* stored; int count; };
    // Surrounding blanks are ignored, text and negative numbers give 0, and 150 is capped at 99,
    // the highest number two digits can hold.
    const Case cases[] = {{"3", 3}, {"0", 0}, {" 2 ", 2}, {"abc", 0}, {"-3", 0}, {"", 0}, {"99", 99}, {"150", 99}};
    for (const Case& c : cases) {
        SaveSetting(QStringLiteral("ExtUsersCount"), QString::fromLatin1(c.stored));
        EXPECT_EQ(readExtUsersCount(), c.count) << c.stored;
    }
}

TEST(PlayerSettings, SlotDefaultsAndNamesThatMayNotNameAFile)
{
    TempSettings settings;
    ExternalPlayer empty = readSlot(4);
    EXPECT_EQ(empty.folder, QString());
    EXPECT_EQ(empty.name, QStringLiteral("ExtSpeler04"));
    EXPECT_FALSE(empty.active);

    struct Case { const char* stored; const char* read; };
    // A refused name gives way to the placeholder of the slot being read: "ExtSpeler05" stored in
    // slot 2 belongs to slot 5, so it reads as "ExtSpeler02".
    const Case cases[] = {
        {"bob", "bob"}, {"ExtSpeler02", "ExtSpeler02"}, {"ExtSpeler05", "ExtSpeler02"},
        {"../../etc", "ExtSpeler02"}, {"", "ExtSpeler02"}, {"bob/x", "ExtSpeler02"},
    };
    for (const Case& c : cases) {
        SaveSetting(QStringLiteral("External_User02"), QString::fromLatin1(c.stored));
        EXPECT_EQ(readSlot(2).name, QString::fromLatin1(c.read)) << c.stored;
    }
}

TEST(PlayerSettings, ActiveReadsTrueFalseAndNumbers)
{
    TempSettings settings;
    struct Case { const char* stored; bool active; };
    // Case does not matter for the word, a number counts as true unless it is zero, and other text
    // such as "ja" reads as false.
    const Case cases[] = {{"True", true}, {"true", true}, {"False", false}, {"0", false}, {"-1", true},
                          {"1", true}, {"ja", false}, {"", false}};
    for (const Case& c : cases) {
        SaveSetting(QStringLiteral("Active01"), QString::fromLatin1(c.stored));
        EXPECT_EQ(readSlot(1).active, c.active) << c.stored;
    }
}

TEST(PlayerSettings, SlotKeysCarryTheTwoDigitSuffix)
{
    TempSettings settings;
    storeSlot(12, ExternalPlayer{QStringLiteral("/srv/deel"), QStringLiteral("bob"), true});
    EXPECT_EQ(GetSetting(QStringLiteral("Folder12")), QStringLiteral("/srv/deel"));
    EXPECT_EQ(GetSetting(QStringLiteral("External_User12")), QStringLiteral("bob"));
    EXPECT_EQ(GetSetting(QStringLiteral("Active12")), QStringLiteral("True"));
    // Reading with the fallback "missing" tells an emptied key from an absent one, which would
    // return the fallback.
    clearSlot(12);
    // Emptied, not removed: the keys exist with empty values.
    EXPECT_EQ(GetSetting(QStringLiteral("Folder12"), QStringLiteral("missing")), QString());
    EXPECT_EQ(GetSetting(QStringLiteral("External_User12"), QStringLiteral("missing")), QString());
    EXPECT_EQ(GetSetting(QStringLiteral("Active12"), QStringLiteral("missing")), QString());
}
