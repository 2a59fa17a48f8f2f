/*
 * Checks the text block that the action log writes for one action, and the reading of that action
 * from the turn's fields. The table gives actionLogLines a slot and compares the lines between the
 * fixed opening and closing ones. The last test makes sure that slot 2 is taken from the second
 * set of fields.
 */
#include "turn/turn_messages.h"

#include <gtest/gtest.h>

using namespace turn;

// The action log block describes the action in the slot: the dice, the vehicle and what it did,
// where it came from and where it went.
TEST(LogActie, DescribesTheActionOfTheSlot)
{
    const struct {
        // 1 and 2 name a single die and 3 both; another value, such as the 7 in the last row,
        // gives no dice line.
        qint16 dice;
        bool fromCamp;
        ActionSlot slot;
        QStringList middle;  // the lines between the time line and the closing hyphens
    } cases[] = {
        {1, true, {3, Verplaatsen, 113, 114}, {"using dice 1", "moving infantry", "from main camp", "to HQ"}},
        {2, false, {1, Schieten, 40, 41}, {"using dice 2", "shooting with canon", "from 40", "to vehicle at 41"}},
        {3, false, {10, Onderschept, 7, 9},
         {"using both dices", "attacking jeep, but was intercepted by opponent", "from 7", "to 9"}},
        {1, false, {6, MijnAfzetten, 12, 69}, {"using dice 1", "moving commando", "from 12", "to RESERVE", "leaves mine at 12"}},
        {2, false, {8, MijnOpnemen, 20, 21}, {"using dice 2", "moving deminer", "from 20", "to 21", "to pick up mine"}},
        {2, false, {5, VlagOpladen, 60, 115}, {"using dice 2", "moving infantry", "from 60", "to prison island", "loading flag"}},
        {1, false, {10, Schieten, 30, 31}, {"using dice 1", "moving jeep", "from 30", "to vehicle at 31"}},
        {7, false, {0, Verplaatsen, 5, 6}, {"moving tank", "from 5", "to 6"}},
    };
    const QString dashes(48, QLatin1Char('-'));
    for (const auto& c : cases) {
        const QStringList lines = actionLogLines(c.dice, c.fromCamp, c.slot);
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines.first(), dashes);
        EXPECT_EQ(lines.at(1), QStringLiteral("I take action with following details at "));
        EXPECT_EQ(lines.last(), dashes);
        // Skips two lines in front and one at the end: a block of seven lines gives mid(2, 4).
        EXPECT_EQ(lines.mid(2, lines.size() - 3), c.middle) << lines.join(QLatin1Char('|')).toStdString();
    }
}

TEST(LogActie, TheSecondActionIsReadFromSlotTwo)
{
    TurnFields b;
    // Differs from Veh2, so reading the wrong slot would show.
    b.Veh1 = 0;
    b.Veh2 = 9;
    b.Act2 = Verplaatsen;
    b.From2 = 3;
    b.To2 = 4;
    const ActionSlot s = actionSlot(b, 2);
    EXPECT_EQ(s.Veh, 9);
    EXPECT_EQ(s.From, 3);
    EXPECT_EQ(s.To, 4);
}
