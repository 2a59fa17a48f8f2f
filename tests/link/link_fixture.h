#pragma once

#include "app/link_colours.h"
#include "link/player_settings.h"
#include "link_window.h"
#include "platform/ini_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPalette>
#include <QTemporaryDir>

// The main window after start-up as the local player "Bob" (identity BOB000000001) with two
// shared folders: "Anna" in the first, "Carl" in the second, neither selected yet. Helpers
// write and read the other players' link files in those folders.
class LinkFixture : public LinkWindow {
protected:
    static inline const QString AnnaId = QStringLiteral("ANNA00000001");
    static inline const QString CarlId = QStringLiteral("CARL00000001");

    void SetUp() override
    {
        LinkWindow::SetUp();
        Global& g = global();
        g.LocalUser = QStringLiteral("Bob");
        g.LocalID = QStringLiteral("BOB000000001");
        player_settings::storeExtUsersCount(2);
        player_settings::storeSlot(1, {annaDir.path(), QStringLiteral("Anna"), false});
        player_settings::storeSlot(2, {carlDir.path(), QStringLiteral("Carl"), false});
        window->players.externalPlayers.clear();
        window->players.externalPlayers.load();
        window->ui.frExtern->setEnabled(true);
        window->ui.frLokaal->setEnabled(true);
        window->ui.ShareStatus->setEnabled(true);
    }

    Controls& ui() { return window->ui; }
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

    void select(int i) { ui().Combo_ExternUsers->setCurrentIndex(i); }
    void polls(int n)
    {
        for (int k = 0; k < n; ++k)
            window->players.presence.Poll_Presence();
    }
    // Polls until the presence cycle stands at `step`.
    void pollTo(int step)
    {
        do
            polls(1);
        while (window->players.presence.actionCounter() != step);
    }
    QColor listColour() { return ui().Combo_ExternUsers->palette().color(QPalette::Button); }

    QTemporaryDir annaDir;
    QTemporaryDir carlDir;
};
