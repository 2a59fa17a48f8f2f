/*
 * Checks the rules for player names as pure functions, with no window or settings: which key codes
 * the name box lets through, which finished strings may serve as a file name, and how a slot
 * number becomes a suffix and a placeholder name. Tables pair each input with its verdict, and the
 * failing input is printed.
 */
#include "link/player_names.h"

#include <gtest/gtest.h>

using namespace player_names;

TEST(PlayerNames, KeyRuleAtTheEdgesOfEveryRange)
{
    struct Case { int code; bool accepted; };
    // Neighbours on both sides pin each range: 31 and 41 fail around 32 to 40, 64 and 91 around 65
    // to 90.
    const Case cases[] = {
        {0, false}, {7, false}, {8, true}, {9, true}, {10, false}, {12, false}, {14, false},
        {26, false}, {27, true}, {28, false}, {31, false}, {32, true}, {40, true}, {41, false},
        {44, false}, {45, true}, {46, true}, {47, false}, {48, false}, {57, false}, {64, false},
        {65, true}, {90, true}, {91, false}, {95, false}, {96, false}, {97, true}, {122, true},
        {123, false}, {127, false}, {200, false}, {255, false}, {256, false}, {0x20AC, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameKeyAccepted(c.code), c.accepted) << c.code;
}

TEST(PlayerNames, OnlyNamesTheNameBoxCouldHoldMayNameAFile)
{
    struct Case { const char* name; bool valid; };
    // Ten characters pass ("O'Neil-Jr."), eleven fail ("Abcdefghijk"). Tab is an accepted key, yet
    // a name holding one is refused.
    const Case cases[] = {
        {"Piet", true}, {"Jan de Wit", true}, {"O'Neil-Jr.", true}, {"!\"#$%&'(", true},
        {"", false}, {"Abcdefghijk", false}, {"Jan2", false}, {"jan_b", false},
        {".", false}, {"..", false}, {"...", true}, {"../x", false}, {"a/b", false}, {"a\\b", false},
        {"x\ty", false}, {"a:b", false}, {"*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlayerName(QString::fromLatin1(c.name)), c.valid) << c.name;
    EXPECT_FALSE(isPlayerName(QStringLiteral("J\u00e9r\u00f4me")));
}

TEST(PlayerNames, SuffixIsTheLastTwoDigitsOfNPlusHundred)
{
    EXPECT_EQ(twoDigitSuffix(1), QStringLiteral("01"));
    EXPECT_EQ(twoDigitSuffix(12), QStringLiteral("12"));
    EXPECT_EQ(twoDigitSuffix(99), QStringLiteral("99"));
    // 100 + 100 = 200, whose last two digits are "00".
    EXPECT_EQ(twoDigitSuffix(100), QStringLiteral("00"));
    EXPECT_EQ(placeholderName(3), QStringLiteral("ExtSpeler03"));
    // The placeholder has digits and 11 characters: only its own slot may use it.
    EXPECT_TRUE(isExternalPlayerName(QStringLiteral("ExtSpeler03"), 3));
    EXPECT_FALSE(isExternalPlayerName(QStringLiteral("ExtSpeler03"), 4));
}
