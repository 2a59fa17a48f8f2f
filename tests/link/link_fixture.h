#pragma once

#include "link/player_settings.h"
#include "link_core.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The link after start-up as the local player "Bob" (identity BOB000000001) with two shared
// folders: "Anna" in the first, "Carl" in the second, neither selected yet. Helpers write and
// read the other players' link files in those folders.
class LinkFixture : public LinkCore {
protected:
    using LocalItem = link_views::LocalPlayerView::Item;
    using ListItem = link_views::PlayerListView::Item;
    using Button = link_views::GameControlView::Button;

    static inline const QString AnnaId = QStringLiteral("ANNA00000001");
    static inline const QString CarlId = QStringLiteral("CARL00000001");

    void SetUp() override
    {
        LinkCore::SetUp();
        Global& g = global();
        g.LocalUser = QStringLiteral("Bob");
        g.LocalID = QStringLiteral("BOB000000001");
        player_settings::storeExtUsersCount(2);
        player_settings::storeSlot(1, {annaDir.path(), QStringLiteral("Anna"), false});
        player_settings::storeSlot(2, {carlDir.path(), QStringLiteral("Carl"), false});
        link.externalPlayers.clear();
        link.externalPlayers.load();
        fakes.list.setUsable(ListItem::frExtern, true);
        fakes.local.setUsable(LocalItem::frLokaal, true);
        fakes.local.setUsable(LocalItem::ShareStatus, true);
    }

    QDir folder(int i) const { return QDir(i == 1 ? annaDir.path() : carlDir.path()); }

    // A link file as the other copy writes it: "[GENERAL]" "USER_ID" = `id`.
    void writeLinkFile(int i, const QString& name, const QString& id) const
    {
        platform::writeProfileString(QStringLiteral("GENERAL"), QStringLiteral("USER_ID"), id, folder(i).filePath(name));
    }
    bool has(int i, const QString& name) const { return QFile::exists(folder(i).filePath(name)); }
    QString userId(int i, const QString& name) const
    {
        return platform::readProfileString(QStringLiteral("GENERAL"), QStringLiteral("USER_ID"), QStringLiteral("none"),
                                           folder(i).filePath(name));
    }

    void select(int i) { fakes.list.select(i); }
    void polls(int n)
    {
        for (int k = 0; k < n; ++k)
            link.presence.Poll_Presence();
    }
    // Polls until the presence cycle stands at `step`.
    void pollTo(int step)
    {
        do
            polls(1);
        while (link.presence.actionCounter() != step);
    }
    // The selected player shown present: the list green.
    bool listPresent() const { return fakes.list.shownPresent; }
    // "Uitnodigen" as the player clicks it: nothing while it is not usable.
    void clickRequestToPlay()
    {
        if (fakes.list.usable(ListItem::cmdRequestToPlay))
            link.invitations.cmdRequestToPlay_Click();
    }

    QTemporaryDir annaDir;
    QTemporaryDir carlDir;
};
