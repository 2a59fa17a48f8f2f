#include "link/external_players.h"

#include "widgets/controls.h"
#include "base/global.h"
#include "base/guards.h"
#include "base/logboek.h"
#include "base/game_sounds.h"
#include "link/link_colours.h"
#include "link/player_names.h"
#include "link/player_settings.h"
#include "link/remove_folder_dialog.h"
#include "platform/dialogs.h"
#include "platform/folder_picker.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

using player_settings::MaxExternalPlayers;

namespace {

const QString NoPlayer = QStringLiteral("Geen Speler");

void warn(GameSounds& sound, QWidget* window, const QString& text, const QString& title)
{
    sound.Speel(2);
    platform::MsgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title, window);
}

} // namespace

ExternalPlayers::ExternalPlayers(Controls& ui, GameSounds& sound, Guards& guards)
    : ui_(ui)
    , sound_(sound)
    , guards_(guards)
{
}

void ExternalPlayers::setUp()
{
    link_colours::paintBackground(ui_.Combo_ExternUsers, link_colours::Rood);
    connect(ui_.Combo_ExternUsers, &QComboBox::currentIndexChanged, this, [this] { Combo_ExternUsers_Click(); });
    connect(ui_.Cmd_AddFolder, &QPushButton::clicked, this, [this] { Cmd_AddFolder_Click(); });
    connect(ui_.Cmd_RemoveFolder, &QPushButton::clicked, this, [this] { Cmd_RemoveFolder_Click(); });
}

void ExternalPlayers::clear()
{
    global().ExtUsers.clear();
    {
        const QSignalBlocker quiet(ui_.Combo_ExternUsers);
        ui_.Combo_ExternUsers->clear();
        ui_.Combo_ExternUsers->addItem(NoPlayer);
    }
    select(0);
}

void ExternalPlayers::load()
{
    PlayerList& players = global().ExtUsers;
    const int count = player_settings::readExtUsersCount();
    players.clear();
    {
        // The list is rebuilt from the settings, even if a folder was added meanwhile.
        const QSignalBlocker quiet(ui_.Combo_ExternUsers);
        while (ui_.Combo_ExternUsers->count() > 1)
            ui_.Combo_ExternUsers->removeItem(ui_.Combo_ExternUsers->count() - 1);
        ui_.Combo_ExternUsers->setCurrentIndex(0);
    }
    for (int i = 1; i <= count; ++i) {
        const ExternalPlayer player = player_settings::readSlot(i);
        players.append(player);
        ui_.Combo_ExternUsers->addItem(player.name);
    }
    if (count >= 1)
        ui_.Cmd_RemoveFolder->setEnabled(true);
    select(0);
}

void ExternalPlayers::select(int index)
{
    ui_.Combo_ExternUsers->setCurrentIndex(index);
    // Setting the same index again emits nothing: the handler runs here in any case.
    Combo_ExternUsers_Click();
}

void ExternalPlayers::Combo_ExternUsers_Click()
{
    PlayerList& players = global().ExtUsers;
    const int index = ui_.Combo_ExternUsers->currentIndex();
    if (index < 0 || index == players.CurExtUser)
        return;
    Logboek(QStringLiteral("selecting extern user at "));
    players.CurExtUser = static_cast<qint16>(index);
    link_colours::paintBackground(ui_.Combo_ExternUsers, link_colours::Rood);
}

void ExternalPlayers::Cmd_AddFolder_Click()
{
    PlayerList& players = global().ExtUsers;
    QWidget* window = ui_.Combo_ExternUsers->window();
    // A hundredth slot would share the suffix "00" and then "01" with others.
    if (players.count() >= MaxExternalPlayers) {
        warn(sound_, window,
             QStringLiteral("Je deelt al %1 mappen met externe spelers: meer kan niet.\n"
                            "Verwijder eerst een map voordat je een nieuwe toevoegt.").arg(MaxExternalPlayers),
             QStringLiteral("Te veel mappen"));
        return;
    }
    const QString p = platform::Browse_For_Folder(window);
    if (p.isEmpty())
        return;
    for (const ExternalPlayer& player : players) {
        if (player.folder == p) {
            warn(sound_, window,
                 QStringLiteral("De gekozen map is reeds gelinkt aan een andere externe speler!!!\n"
                                "Aangezien je elke map enkel maar met \u00e9\u00e9n externe speler kan delen,\n"
                                "is het niet nodig deze map opnieuw toe te voegen."),
                 QStringLiteral("Map in gebruik"));
            return;
        }
    }
    const GuardHold busy(guards_, &Guards::Busy);
    const int n = players.count() + 1;
    player_settings::storeExtUsersCount(n);
    const ExternalPlayer player{p, player_names::placeholderName(n), false};
    ui_.Combo_ExternUsers->addItem(player.name);
    players.append(player);
    player_settings::storeSlot(n, player);
}

void ExternalPlayers::Cmd_RemoveFolder_Click()
{
    {
        Remove_Folder dialog(*this, ui_.Combo_ExternUsers->window());
        dialog.exec();
    }
    Combo_ExternUsers_Click();
}

void ExternalPlayers::removePlayer(int sel)
{
    PlayerList& players = global().ExtUsers;
    if (!players.player(sel))
        return;
    const int cur = ui_.Combo_ExternUsers->currentIndex();
    const GuardHold busy(guards_, &Guards::Busy);
    {
        const QSignalBlocker quiet(ui_.Combo_ExternUsers);
        ui_.Combo_ExternUsers->removeItem(sel);
    }
    const int last = players.count();
    players.remove(sel);
    for (int i = sel; i < last; ++i)
        player_settings::storeSlot(i, *players.player(i));
    player_settings::clearSlot(last);
    player_settings::storeExtUsersCount(players.count());

    const int selection = sel == cur ? 0 : (sel < cur ? cur - 1 : cur);
    select(selection);
}
