// The dialog "Verwijder Map" over the list of external players: what it offers and what a
// removal through it leaves.

#include "app/link_colours.h"
#include "app/remove_folder_dialog.h"
#include "link_window.h"
#include "platform/settings.h"
#include "tests/support/player_list.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Each test starts from an emptied player list, and the temporary directories stand for the
// folders that are shared with players.
class RemoveFolderDialog : public LinkWindow {
protected:
    void SetUp() override
    {
        LinkWindow::SetUp();
        window->players.externalPlayers.clear();
        window->ui.frExtern->setEnabled(true);
    }

    // Hands over the whole list of paths first, then presses the add button once per folder. Paths
    // {a, b} give two presses and the players in slots 1 and 2.
    void addFolders(const QStringList& folders)
    {
        pickFolders(folders);
        for (qsizetype i = 0; i < folders.size(); ++i)
            window->ui.Cmd_AddFolder->click();
    }

    QStringList items() const
    {
        QStringList all;
        for (int i = 0; i < list()->count(); ++i)
            all.append(list()->itemText(i));
        return all;
    }

    QComboBox* list() const { return window->ui.Combo_ExternUsers; }

    // Opens the removal dialog and lets `inside` work it while it is shown.
    void withRemoveDialog(const std::function<void(Remove_Folder&)>& inside)
    {
        bool seen = false;
        // Context object of the timer: if the function returns before the shot fires, Qt drops the
        // shot, so the lambda cannot run on dead locals.
        QObject timers;
        // Queued before the click below, because that click does not return until the modal dialog
        // closes; the lambda runs from the dialog's own event loop.
        QTimer::singleShot(0, &timers, [&] {
            auto* dialog = qobject_cast<Remove_Folder*>(QApplication::activeModalWidget());
            // A failed assertion leaves only the lambda. `seen` then stays false and the check
            // after the click fails as well.
            ASSERT_NE(dialog, nullptr);
            seen = true;
            inside(*dialog);
            // A removal closes the dialog by itself. In the other cases it has to be closed here,
            // or the click that opened it would never return.
            if (dialog->isVisible())
                dialog->Cmd_Close->click();
        });
        // click() does nothing on a disabled button, so the button is enabled whatever the list
        // holds.
        window->ui.Cmd_RemoveFolder->setEnabled(true);
        window->ui.Cmd_RemoveFolder->click();
        EXPECT_TRUE(seen);
    }

    QTemporaryDir a;
    QTemporaryDir b;
    QTemporaryDir c;
};

} // namespace

TEST_F(RemoveFolderDialog, RemovingTheFirstMovesTheOthersDownAndKeepsTheSelectedPlayer)
{
    addFolders({a.path(), b.path()});
    // Only the second player is active, so "True" in Active01 afterwards shows that the flag moved
    // down with him.
    global().ExtUsers.player(2)->active = true;
    list()->setCurrentIndex(2);
    ASSERT_EQ(global().ExtUsers.CurExtUser, 2);
    // Green beforehand, so that the red checked at the end can only come from a repaint during the
    // removal.
    link_colours::paintBackground(list(), link_colours::Groen);

    withRemoveDialog([](Remove_Folder& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Verwijder Map"));
        // "Geen Map" plus two folders. Entry 0 stands for no folder and keeps the remove button
        // off, so entry 1 is the folder of player 1.
        EXPECT_EQ(dialog.Combo_Folders->count(), 3);
        EXPECT_EQ(dialog.Combo_Folders->itemText(0), QStringLiteral("Geen Map"));
        EXPECT_FALSE(dialog.Cmd_Remove->isEnabled());
        dialog.Combo_Folders->setCurrentIndex(1);
        EXPECT_TRUE(dialog.Cmd_Remove->isEnabled());
        EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Geselecteerde Map wordt gedeeld met ExtSpeler01"));
        dialog.Cmd_Remove->click();
        EXPECT_FALSE(dialog.isVisible());
    });

    EXPECT_EQ(setting("ExtUsersCount"), QStringLiteral("1"));
    EXPECT_EQ(setting("Folder01"), b.path());
    EXPECT_EQ(setting("External_User01"), QStringLiteral("ExtSpeler02"));
    EXPECT_EQ(setting("Active01"), QStringLiteral("True"));
    // The last slot has to be emptied after the move, or folder b would stand under both 01 and
    // 02.
    EXPECT_EQ(setting("Folder02"), QString());
    EXPECT_EQ(setting("External_User02"), QString());
    EXPECT_EQ(setting("Active02"), QString());
    EXPECT_EQ(items(), (QStringList{QStringLiteral("Geen Speler"), QStringLiteral("ExtSpeler02")}));
    EXPECT_EQ(player_list::folders(global().ExtUsers), QStringList{b.path()});
    // The selection follows the player, not the number: he was 2, one slot before him went, so he
    // is 1.
    EXPECT_EQ(global().ExtUsers.CurExtUser, 1);
    EXPECT_EQ(list()->currentIndex(), 1);
    EXPECT_EQ(list()->palette().color(QPalette::Base), link_colours::Rood);
    EXPECT_EQ(logTexts().count(QStringLiteral("selecting extern user at ")), 2);
    EXPECT_FALSE(window->guards.Busy);
}

TEST_F(RemoveFolderDialog, RemovingTheOnlyFolderLeavesAnEmptyListAndTheButton)
{
    addFolders({a.path()});
    // Here the selected player is the one removed, so the selection has to fall back to 0, "Geen
    // Speler".
    list()->setCurrentIndex(1);
    withRemoveDialog([](Remove_Folder& dialog) {
        dialog.Combo_Folders->setCurrentIndex(1);
        dialog.Cmd_Remove->click();
    });
    EXPECT_EQ(setting("ExtUsersCount"), QStringLiteral("0"));
    EXPECT_EQ(setting("Folder01"), QString());
    EXPECT_EQ(items(), QStringList{QStringLiteral("Geen Speler")});
    EXPECT_EQ(global().ExtUsers.CurExtUser, 0);
    EXPECT_EQ(global().ExtUsers.count(), 0);
    EXPECT_TRUE(window->ui.Cmd_RemoveFolder->isEnabled());
    // Removal touches no file in the folder.
    EXPECT_TRUE(QDir(a.path()).exists());

    // The dialog still opens with no players left and then offers just "Geen Map".
    withRemoveDialog([](Remove_Folder& dialog) {
        EXPECT_EQ(dialog.Combo_Folders->count(), 1);
    });
}

TEST_F(RemoveFolderDialog, ClosingTheDialogChangesNothing)
{
    addFolders({a.path(), b.path()});
    list()->setCurrentIndex(1);
    withRemoveDialog([](Remove_Folder& dialog) {
        // Choosing a folder is not enough to remove it; without a press on Cmd_Remove both slots
        // stay.
        dialog.Combo_Folders->setCurrentIndex(2);
        dialog.Cmd_Close->click();
    });
    EXPECT_EQ(setting("ExtUsersCount"), QStringLiteral("2"));
    EXPECT_EQ(setting("Folder01"), a.path());
    EXPECT_EQ(setting("Folder02"), b.path());
    EXPECT_EQ(list()->count(), 3);
    EXPECT_EQ(global().ExtUsers.CurExtUser, 1);
}
