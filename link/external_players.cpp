/*
 * Keeps three copies of the external players in step: the list in global().ExtUsers, the items of
 * the list view and the numbered slots in the settings. Loading runs from the settings to memory
 * and view, while adding and removing update all three. Slots and players count from 1, so a
 * player's number is also his item in the view, where item 0 stands for no player. Selections made
 * here pass through the combo's click handler, which sets CurExtUser.
 */
#include "link/external_players.h"

#include "base/game_sounds.h"
#include "base/global.h"
#include "base/guards.h"
#include "base/logboek.h"
#include "link/player_names.h"
#include "link/player_settings.h"

using link_views::PlayerListView;
using player_settings::MaxExternalPlayers;

ExternalPlayers::ExternalPlayers(PlayerListView& list, link_views::LinkDialogs& dialogs, GameSounds& sound, Guards& guards)
    : list_(list)
    , dialogs_(dialogs)
    , sound_(sound)
    , guards_(guards)
{
}

void ExternalPlayers::warn(const QString& text, const QString& title)
{
    sound_.Speel(2);
    dialogs_.ask(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title);
}

void ExternalPlayers::setUp()
{
    list_.showPresent(false);
}

void ExternalPlayers::clear()
{
    global().ExtUsers.clear();
    list_.showNoPlayers();
    select(0);
}

void ExternalPlayers::load()
{
    PlayerList& players = global().ExtUsers;
    const int count = player_settings::readExtUsersCount();
    players.clear();
    // The list is rebuilt from the settings, even if a folder was added meanwhile.
    list_.showNoPlayers();
    for (int i = 1; i <= count; ++i) {
        const ExternalPlayer player = player_settings::readSlot(i);
        players.append(player);
        list_.addPlayer(player.name);
    }
    if (count >= 1)
        list_.setUsable(PlayerListView::Item::Cmd_RemoveFolder, true);
    select(0);
}

void ExternalPlayers::select(int index)
{
    list_.select(index);
    // Selecting the same item again tells nothing: the handler runs here in any case.
    Combo_ExternUsers_Click();
}

// Without a selected item (a negative index), or when the item is already CurExtUser, this returns
// early and leaves the presence display as it is.
void ExternalPlayers::Combo_ExternUsers_Click()
{
    PlayerList& players = global().ExtUsers;
    const int index = list_.selected();
    if (index < 0 || index == players.CurExtUser)
        return;
    Logboek(QStringLiteral("selecting extern user at "));
    players.CurExtUser = static_cast<qint16>(index);
    list_.showPresent(false);
}

void ExternalPlayers::Cmd_AddFolder_Click()
{
    PlayerList& players = global().ExtUsers;
    // A hundredth slot would share the suffix "00" and then "01" with others.
    if (players.count() >= MaxExternalPlayers) {
        warn(QStringLiteral("Je deelt al %1 mappen met externe spelers: meer kan niet.\n"
                            "Verwijder eerst een map voordat je een nieuwe toevoegt.").arg(MaxExternalPlayers),
             QStringLiteral("Te veel mappen"));
        return;
    }
    const QString p = dialogs_.pickFolder();
    // An empty path means no folder was chosen, and nothing has been changed yet.
    if (p.isEmpty())
        return;
    for (const ExternalPlayer& player : players) {
        if (player.folder == p) {
            warn(QStringLiteral("De gekozen map is reeds gelinkt aan een andere externe speler!!!\n"
                                "Aangezien je elke map enkel maar met \u00e9\u00e9n externe speler kan delen,\n"
                                "is het niet nodig deze map opnieuw toe te voegen."),
                 QStringLiteral("Map in gebruik"));
            return;
        }
    }
    const GuardHold busy(guards_, &Guards::Busy);
    // The number is taken before the append: with 3 players the new one gets slot 4 and the stored
    // count becomes 4.
    const int n = players.count() + 1;
    player_settings::storeExtUsersCount(n);
    const ExternalPlayer player{p, player_names::placeholderName(n), false};
    list_.addPlayer(player.name);
    players.append(player);
    player_settings::storeSlot(n, player);
}

void ExternalPlayers::Cmd_RemoveFolder_Click()
{
    dialogs_.chooseFolderToRemove([this](int sel) { removePlayer(sel); });
    Combo_ExternUsers_Click();
}

void ExternalPlayers::removePlayer(int sel)
{
    PlayerList& players = global().ExtUsers;
    if (!players.player(sel))
        return;
    // Read before the item leaves the view, because the new selection is worked out from the old
    // numbering.
    const int cur = list_.selected();
    const GuardHold busy(guards_, &Guards::Busy);
    list_.removePlayer(sel);
    // The count before the removal is also the number of the slot that falls free. Removing player
    // 2 of 5 rewrites slots 2 to 4 from the shortened list, clears slot 5 and stores a count of 4.
    const int last = players.count();
    players.remove(sel);
    for (int i = sel; i < last; ++i)
        player_settings::storeSlot(i, *players.player(i));
    player_settings::clearSlot(last);
    player_settings::storeExtUsersCount(players.count());

    // With item 4 selected, removing 2 selects 3, removing 5 keeps 4, and removing 4 selects 0.
    const int selection = sel == cur ? 0 : (sel < cur ? cur - 1 : cur);
    select(selection);
}
