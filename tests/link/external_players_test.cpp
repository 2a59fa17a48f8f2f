/*
 * Drives the list of external player folders with a scripted folder picker and a fake list view.
 * After each click or removal the tests compare three places that must stay in step: the stored
 * settings, the ExtUsers list in the globals and the items on screen. The first item on screen
 * stands for no player, so item n belongs to folder n and a selection of 0 means nobody.
 */
#include "link_core.h"
#include "platform/settings.h"
#include "tests/support/player_list.h"

#include <QDir>

namespace {

class ExternalPlayersTest : public LinkCore {
protected:
    using ListItem = link_views::PlayerListView::Item;

    void SetUp() override
    {
        LinkCore::SetUp();
        link.externalPlayers.clear();
        fakes.list.setUsable(ListItem::frExtern, true);
    }

    // The picker answers with these folders, one per click on "Map Toevoegen", then cancels.
    void addFolders(const QStringList& folders)
    {
        fakes.dialogs.folders = folders;
        for (qsizetype i = 0; i < folders.size(); ++i)
            link.externalPlayers.Cmd_AddFolder_Click();
    }

    const QStringList& items() const { return fakes.list.items; }

    QTemporaryDir a;
    QTemporaryDir b;
    QTemporaryDir c;
};

} // namespace

TEST_F(ExternalPlayersTest, AddedFoldersGetSlotsWithPlaceholderNames)
{
    // Read before the folders are added, because the test asks only that adding leaves this button
    // as it was, whichever state that is.
    const bool removeButton = fakes.list.usable(ListItem::Cmd_RemoveFolder);
    addFolders({a.path(), b.path()});

    EXPECT_EQ(setting("ExtUsersCount"), QStringLiteral("2"));
    EXPECT_EQ(setting("Folder01"), a.path());
    EXPECT_EQ(setting("External_User01"), QStringLiteral("ExtSpeler01"));
    EXPECT_EQ(setting("Active01"), QStringLiteral("False"));
    EXPECT_EQ(setting("Folder02"), b.path());
    EXPECT_EQ(setting("External_User02"), QStringLiteral("ExtSpeler02"));
    EXPECT_EQ(setting("Active02"), QStringLiteral("False"));
    EXPECT_EQ(items(), (QStringList{QStringLiteral("Geen Speler"), QStringLiteral("ExtSpeler01"), QStringLiteral("ExtSpeler02")}));
    EXPECT_EQ(player_list::folders(global().ExtUsers), (QStringList{a.path(), b.path()}));
    EXPECT_EQ(fakes.list.usable(ListItem::Cmd_RemoveFolder), removeButton);
    // Adding folders selects nobody: the selection stays on the first item.
    EXPECT_EQ(global().ExtUsers.CurExtUser, 0);
    EXPECT_FALSE(guards.Busy);
    EXPECT_TRUE(messageTitles.isEmpty());
}

TEST_F(ExternalPlayersTest, SameFolderTwiceIsRefusedAndCancelChangesNothing)
{
    addFolders({a.path()});
    // Forgets the sounds of the first, accepted folder, so that the check below sees only those of
    // the refusal and the cancel.
    chimes.clear();
    // Two clicks: the first offers the known folder and is refused with a box, the second gets an
    // empty path, which is the cancel. One folder and two items remain.
    addFolders({a.path(), QString()});
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Map in gebruik")});
    EXPECT_EQ(chimes, std::vector<int>{2});
    EXPECT_EQ(setting("ExtUsersCount"), QStringLiteral("1"));
    EXPECT_EQ(setting("Folder02"), MissingSetting);
    EXPECT_EQ(global().ExtUsers.count(), 1);
    EXPECT_EQ(items().size(), 2);

    // Another letter case is another folder.
    addFolders({a.path().toUpper()});
    EXPECT_EQ(setting("Folder02"), a.path().toUpper());
    EXPECT_EQ(global().ExtUsers.count(), 2);
}

TEST_F(ExternalPlayersTest, NoHundredthFolder)
{
    Global& g = global();
    for (int i = 1; i <= 99; ++i) {
        // Fills the list directly, past the button, so no settings are written. That is why
        // ExtUsersCount must still be missing at the end.
        g.ExtUsers.append({QStringLiteral("/srv/deel%1").arg(i), QStringLiteral("speler"), false});
    }
    fakes.dialogs.folders = {QStringLiteral("/srv/nieuw")};
    link.externalPlayers.Cmd_AddFolder_Click();
    EXPECT_EQ(fakes.dialogs.folders.size(), 1);  // the picker was not shown
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Te veel mappen")});
    EXPECT_EQ(g.ExtUsers.count(), 99);
    EXPECT_EQ(setting("ExtUsersCount"), MissingSetting);
    // Slot numbers have two digits, and 100 cut to two digits is 00. No such key may appear.
    EXPECT_EQ(setting("Folder00"), MissingSetting);
}

TEST_F(ExternalPlayersTest, SelectionFollowsItsPlayerOrFallsBackToNone)
{
    struct Case { int selected; int removed; int after; };
    // Removing a player moves the later ones up one place. With 2 selected, removing 1 makes it 1,
    // removing 2 itself gives 0, and removing 3 leaves it at 2.
    const Case cases[] = {{2, 1, 1}, {2, 2, 0}, {2, 3, 2}, {0, 1, 0}, {3, 3, 0}, {1, 3, 1}};
    for (const Case& k : cases) {
        link.externalPlayers.clear();
        addFolders({a.path(), b.path(), c.path()});
        fakes.list.select(k.selected);
        // Remember the folder, not the number: the numbers shift with the removal, and only the
        // folder tells whether the same player is still selected.
        const QString selectedFolder = global().ExtUsers.currentFolder();
        link.externalPlayers.removePlayer(k.removed);
        EXPECT_EQ(fakes.list.selected(), k.after) << k.selected << " " << k.removed;
        EXPECT_EQ(global().ExtUsers.CurExtUser, k.after) << k.selected << " " << k.removed;
        EXPECT_EQ(items().size(), 3);
        EXPECT_EQ(global().ExtUsers.count(), 2);
        // The current player is still the one selected, in his own folder, or nobody.
        EXPECT_EQ(global().ExtUsers.currentFolder(), k.selected == k.removed ? QString() : selectedFolder)
            << k.selected << " " << k.removed;
    }
}
