#include "link/player_link.h"

#include "widgets/controls.h"
#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "messages/message_kinds.h"
#include "link/idle_reset.h"
#include "link/local_identity.h"
#include "link/player_names.h"
#include "platform/settings.h"
#include "platform/wait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using platform::Wait;

namespace {

// A stored name of the local player, or "" when it may not name a file.
QString storedName(const QString& key)
{
    const QString name = platform::GetSetting(key);
    return player_names::isPlayerName(name) ? name : QString();
}

} // namespace

PlayerLink::PlayerLink(Controls& ui, GameSounds& sound, Guards& guards)
    : nameBox(ui, sound)
    , externalPlayers(ui, sound, guards)
    , presence(ui, guards, knownPeers)
    , invitations(ui, sound, guards, externalPlayers, knownPeers)
    , ui_(ui)
    , guards_(guards)
{
}

void PlayerLink::setUp()
{
    QWidget* disabled[] = {ui_.frLokaal, ui_.frExtern, ui_.ShareStatus, ui_.Check1, ui_.cmdDisconnect,
                           ui_.cmdRequestToPlay, ui_.Cmd_RemoveFolder, ui_.cmdStart, ui_.cmdStop};
    for (QWidget* control : disabled)
        control->setEnabled(false);
    ui_.Cmd_AddFolder->setEnabled(true);
    ui_.Action_Timer->stop();
    nameBox.setUp();
    externalPlayers.setUp();
    presence.setUp();
    invitations.setUp();
    connect(ui_.Action_Timer, &QTimer::timeout, this, [this] { Action_Timer_Timer(); });
}

void PlayerLink::Init_ExternUsers()
{
    Global& g = global();
    Logboek(QStringLiteral("Initiating extern user interface at "));
    g.ExtUsers.CurExtUser = 0;
    externalPlayers.clear();

    Logboek(QStringLiteral("getting identity data of local player at "));
    establishLocalID();

    g.LocalUser = storedName(QStringLiteral("LocalUser"));
    g.OldLocalUser = storedName(QStringLiteral("OldLocalUser"));
    if (g.LocalUser.isEmpty())
        g.LocalUser = g.OldLocalUser;
    if (g.LocalUser.isEmpty()) {
        Logboek(QStringLiteral("asking for name local player at "));
        ui_.frLokaal->setEnabled(true);
        ui_.ShareStatus->setEnabled(false);
        ui_.ShareStatus->setChecked(false);
        g.BoardMessage = Format_Board_Message(QStringLiteral(
            "gelieve je naam (maximum 10 tekens) in te vullen in het vak 'lokale speler' waar momenteel 'je_naam' staat, druk daarna op de enter-toets."));
        platform::waitUntil([&g] { return !g.LocalUser.isEmpty(); });
        g.BoardMessage.clear();
        Wait(1000);
    }

    ui_.ShareStatus->setEnabled(true);
    Logboek(QStringLiteral("getting data of extern players at "));
    platform::SaveSetting(QStringLiteral("LocalUser"), g.LocalUser);
    ui_.User_Name->setText(g.LocalUser);
    ui_.frLokaal->setEnabled(false);
    g.BoardMessage = Format_Board_Message(QStringLiteral("welkom ") + g.LocalUser
                                          + QStringLiteral(". de gegevens van je externe spelers worden opgehaald. even geduld aub..."));

    externalPlayers.load();
    // Whatever messages a previous run left behind; other files stay.
    for (const ExternalPlayer& player : g.ExtUsers)
        message_kinds::deleteMessageFiles(player.folder);

    g.ExtUsers.CurExtUser = 0;
    Wait(8500);
    g.BoardMessage.clear();
    ui_.frLokaal->setEnabled(true);
    ui_.frExtern->setEnabled(true);
    Wait(500);
    g.BoardMessage = Format_Board_Message(QStringLiteral(
        "veel plezier met tarvelon! druk op 'Spelregels...' of 'Hoe verbinden?' voor verdere instructies."));
    Wait(9500);
    g.BoardMessage.clear();

    // The window between games, as the stop button leaves it while no game runs.
    idleReset(ui_, guards_);
    Logboek(QStringLiteral("enabling poll timer at "));
    ui_.Action_Timer->start();
}

void PlayerLink::Action_Timer_Timer()
{
    if (polling_)
        return;
    polling_ = true;
    Tick = static_cast<qint16>((Tick + 1) % 2);
    if (Tick == 1)
        invitations.Poll_Invitations();
    else
        presence.Poll_Presence();
    polling_ = false;
}
