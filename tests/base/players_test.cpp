#include "base/players.h"

#include <gtest/gtest.h>

namespace {

PlayerList threePlayers()
{
    PlayerList players;
    players.append({QStringLiteral("/srv/a"), QStringLiteral("anna"), true});
    players.append({QStringLiteral("/srv/b"), QStringLiteral("bob"), false});
    players.append({QStringLiteral("/srv/c"), QStringLiteral("carl"), false});
    return players;
}

} // namespace

// The list counts from 1, as the list of players and the settings do; 0 is "Geen Speler" and
// any number past the last names nobody.
TEST(PlayerList, LooksPlayersUpByTheirNumberFromOne)
{
    const PlayerList players = threePlayers();
    struct Case { int number; const char* name; };
    const Case cases[] = {{-1, nullptr}, {0, nullptr}, {1, "anna"}, {2, "bob"}, {3, "carl"}, {4, nullptr}, {99, nullptr}};
    for (const Case& c : cases) {
        const ExternalPlayer* found = players.player(c.number);
        if (!c.name) {
            EXPECT_EQ(found, nullptr) << c.number;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.number;
        EXPECT_EQ(found->name, QString::fromLatin1(c.name));
    }
}

TEST(PlayerList, CurrentIsTheSelectedPlayerOrNobody)
{
    PlayerList players = threePlayers();
    struct Case { qint16 selected; const char* folder; const char* name; };
    const Case cases[] = {{0, "", ""}, {1, "/srv/a", "anna"}, {3, "/srv/c", "carl"}, {4, "", ""}, {-1, "", ""}};
    for (const Case& c : cases) {
        players.CurExtUser = c.selected;
        EXPECT_EQ(players.current() != nullptr, *c.name != '\0') << c.selected;
        EXPECT_EQ(players.currentFolder(), QString::fromLatin1(c.folder)) << c.selected;
        EXPECT_EQ(players.currentName(), QString::fromLatin1(c.name)) << c.selected;
    }
}

// A removal moves the later players down one; a selection left on the removed number names
// whoever moved there, and one past the end names nobody.
TEST(PlayerList, RemovalMovesTheLaterPlayersDown)
{
    PlayerList players = threePlayers();
    players.CurExtUser = 3;
    players.remove(1);
    ASSERT_EQ(players.count(), 2);
    EXPECT_EQ(players.player(1)->name, QStringLiteral("bob"));
    EXPECT_EQ(players.player(2)->folder, QStringLiteral("/srv/c"));
    EXPECT_EQ(players.current(), nullptr);
    EXPECT_EQ(players.currentFolder(), QString());

    for (int nobody : {0, 3, -1})
        players.remove(nobody);
    EXPECT_EQ(players.count(), 2);

    players.clear();
    EXPECT_EQ(players.count(), 0);
    players.CurExtUser = 1;
    EXPECT_EQ(players.current(), nullptr);
}
